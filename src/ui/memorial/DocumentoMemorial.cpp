/*
 * Lays out the calculation memorial with its charts and paints it page by page on a PDF writer or
 * another paged device. graficosDoMemorial renders the chart window to an image, montaDocumento
 * scales the images and loads the HTML, and desenhaPaginas sets the page size, moves stranded
 * headings and draws each slice of the document between a header and a footer. escrevePdf runs
 * that drawing into memory and writes the file only if pages came out. The order matters: page
 * size first, then content, then heading breaks, then the page count.
 */
#include "DocumentoMemorial.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "core/app/DesignCase.h"
#include "ui/charts/Grafico.h"
#include "ui/kit/Arquivos.h"

const char* const tituloDoCabecalho = "Tarvena — Memorial de cálculo";

namespace {
// A heading keeps at least this much of what follows it on its page (about
// three lines of the body), in the document's units.
constexpr qreal alturaJunto = 54;
// The charts take at most this share of a page's height.
constexpr qreal parteDaPagina = 0.6;

// Numbered from 1, so index 0 gives "grafico1". The same name serves as resource address and as
// the image name given to the HTML, and the two must agree for a picture to be found.
QString nomeDoGrafico(std::size_t i) { return QStringLiteral("grafico%1").arg(i + 1); }

// A heading too near the foot of its page starts the next one. Each break
// moves what follows, so the layout is redone before the next heading is
// looked at.
void mantemTitulosComTexto(QTextDocument& doc)
{
    const qreal altura = doc.pageSize().height();
    // Without a positive page height there are no pages to keep headings on, and the divisions
    // below would be meaningless.
    if (!(altura > 0))
        return;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() == 0)
            continue;
        // Block positions run on through the whole document, so dividing by the page height gives
        // the page. With a height of 900, a heading from 1750 to 1770 is on page 1 counted from 0;
        // 1770 + 54 = 1824 falls on page 2, so the heading is moved.
        const QRectF r = doc.documentLayout()->blockBoundingRect(b);
        const int pagina = static_cast<int>(r.top() / altura);
        // A heading already at the top of its page is left alone, since a break before it would
        // gain no room.
        const bool noTopo = r.top() - pagina * altura < 1;
        if (!noTopo && static_cast<int>((r.bottom() + alturaJunto) / altura) != pagina) {
            QTextCursor cursor(b);
            QTextBlockFormat f = b.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(f);
            doc.markContentsDirty(0, doc.characterCount());
        }
    }
}
}  // namespace

std::vector<QImage> graficosDoMemorial(const DesignCase& dc)
{
    TipoGrafico tipo;
    switch (dc.Tipo_Esforco) {
    case Esforco::Compressao: tipo = TipoGrafico::Compressao; break;
    case Esforco::Flexao: tipo = TipoGrafico::Flexao; break;
    case Esforco::Cisalhamento: tipo = TipoGrafico::Cisalhamento; break;
    case Esforco::Flexotracao: tipo = TipoGrafico::Flexotracao; break;
    case Esforco::Flexocompressao: tipo = TipoGrafico::Flexocompressao; break;
    // Efforts without a chart window give an empty list, which the document accepts. This return
    // also ensures that tipo is set whenever it is used below.
    default: return {};
    }
    TGrafico grafico(nullptr);
    grafico.monta(tipo, dc);
    if (grafico.graficos() == 0)
        return {};
    // Laid out as on screen, without being shown there.
    grafico.setAttribute(Qt::WA_DontShowOnScreen);
    // Showing the window makes Qt lay it out, so the image is taken between show and hide.
    grafico.show();
    const QImage imagem = grafico.imagem();
    grafico.hide();
    return {imagem};
}

void montaDocumento(QTextDocument& doc, const Memorial& m, const std::vector<QImage>& graficos, qreal larguraPagina)
{
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(4);
    QFont fonte = doc.defaultFont();
    fonte.setPointSizeF(9.5);
    // No ligatures: the text of the PDF reads back, and is found, letter
    // by letter ("fl" of "flexão" stays two letters).
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    doc.setDefaultFont(fonte);

    ImagensMemorial imagens;
    // The margin is taken off both sides. Without a page width, 640 is used; without a page
    // height, the limit below is too large to have any effect.
    const qreal largura = larguraPagina > 0 ? larguraPagina - 2 * doc.documentMargin() : 640;
    const qreal alturaMaxima = doc.pageSize().height() > 0 ? parteDaPagina * doc.pageSize().height() : 1e9;
    qreal escala = 1;
    for (std::size_t i = 0; i < graficos.size(); ++i) {
        const QImage& g = graficos[i];
        // A null image has no size, and the divisions below need one.
        if (g.isNull())
            continue;
        const QSizeF logico = g.deviceIndependentSize();
        // One scale serves all charts, the smallest that any of them needs, and starting from 1 it
        // never enlarges. With 650 of width and 540 of height available, a 1300 by 800 chart gives
        // min(1, 0.5, 0.675) = 0.5 and is shown 650 wide.
        escala = std::min({escala, largura / logico.width(), alturaMaxima / logico.height()});
        doc.addResource(QTextDocument::ImageResource, QUrl(nomeDoGrafico(i)), g);
        imagens.nomes.push_back(nomeDoGrafico(i).toStdString());
    }
    if (!graficos.empty() && !graficos.front().isNull())
        imagens.largura = static_cast<int>(graficos.front().deviceIndependentSize().width() * escala);
    doc.setHtml(QString::fromStdString(comoHtml(m, imagens)));
}

int desenhaPaginas(QPagedPaintDevice& dispositivo, const Memorial& m, const std::vector<QImage>& graficos,
                   const PaginasMemorial& paginas)
{
    QTextDocument doc;
    // The layout must measure text with the metrics of the target device, or line breaks and page
    // count would not fit what is painted.
    doc.documentLayout()->setPaintDevice(&dispositivo);
    const qreal largura = dispositivo.width();
    const qreal altura = dispositivo.height();

    QFont fonteCabecalho = doc.defaultFont();
    fonteCabecalho.setPointSizeF(8);
    fonteCabecalho.setStyleStrategy(QFont::PreferNoShaping);
    const qreal linha = QFontMetricsF(fonteCabecalho, &dispositivo).height();
    // Room for two header lines and the rule, with the footer reserved in the same way below. With
    // a line of 14 and a page of 1000, the header takes 38, the footer 22 and the body 940.
    const qreal topo = 2 * linha + 10;
    const qreal rodape = linha + 8;
    const qreal alturaCorpo = altura - topo - rodape;
    // Set before the document is filled, because montaDocumento limits the chart height by it and
    // the heading pass divides by it.
    doc.setPageSize(QSizeF(largura, alturaCorpo));
    montaDocumento(doc, m, graficos, largura);
    mantemTitulosComTexto(doc);
    // Counted after the heading breaks, which can add pages; the footer prints this total on each
    // page.
    const int total = doc.pageCount();

    QPainter p;
    // Zero pages tells the caller that painting could not start.
    if (!p.begin(&dispositivo))
        return 0;
    const QString data = paginas.data.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    for (int i = 0; i < total; ++i) {
        // The device starts on its first page, so a new one is requested only between pages.
        if (i > 0)
            dispositivo.newPage();
        p.setFont(fonteCabecalho);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, largura, linha), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(tituloDoCabecalho));
        p.drawText(QRectF(0, 0, largura, linha), Qt::AlignRight | Qt::AlignVCenter, data);
        if (!paginas.arquivoDoCaso.isEmpty())
            p.drawText(QRectF(0, linha, largura, linha), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Caso: ") + paginas.arquivoDoCaso);
        p.drawLine(QPointF(0, 2 * linha + 4), QPointF(largura, 2 * linha + 4));
        p.drawText(QRectF(0, altura - linha, largura, linha), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Página %1 de %2").arg(i + 1).arg(total));

        p.save();
        const QRectF corpo(0, i * alturaCorpo, largura, alturaCorpo);
        // Shifts the document so that slice i begins just under the header. For i = 2 with a body
        // of 940 and a header of 38, the shift is 38 - 1880 = -1842, which brings document height
        // 1880 to 38 on the page.
        p.translate(0, topo - corpo.top());
        // Set after the shift, so the rectangle is in document coordinates. It keeps lines of the
        // neighbouring slices out of the header and footer.
        p.setClipRect(corpo);
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.clip = corpo;
        contexto.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, contexto);
        // Undoes both the shift and the clip, which the next page's header must not inherit.
        p.restore();
    }
    p.end();
    return total;
}

void preparaPdf(QPdfWriter& pdf)
{
    pdf.setTitle(QStringLiteral("Memorial de cálculo"));
    pdf.setCreator(QStringLiteral("Tarvena"));
}

Gravacao::Resultado escrevePdf(const QByteArray& caminho, const Memorial& m, const std::vector<QImage>& graficos,
                               const PaginasMemorial& paginas)
{
    // Drawn in memory, then written as every file is: a failure leaves the
    // previous PDF.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int total = 0;
    {
        // The inner block ends the writer's life before the buffer is read, so the PDF is complete
        // by then.
        QPdfWriter pdf(&buffer);
        // The document's units are screen pixels, so that its sizes read as
        // on screen; the text stays vector, the charts keep their own pixels.
        pdf.setResolution(96);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 14, 18, 12),
                                      QPageLayout::Millimeter));
        preparaPdf(pdf);
        total = desenhaPaginas(pdf, m, graficos, paginas);
    }
    if (total <= 0)
        return {false, "o documento não pôde ser montado"};
    return gravaBytes(caminho, buffer.data());
}

Gravacao::Resultado escrevePdf(const QString& caminho, const Memorial& m, const std::vector<QImage>& graficos,
                               const PaginasMemorial& paginas)
{
    // Converts the name to the system's file-name bytes, so both overloads share one way of
    // writing.
    return escrevePdf(QFile::encodeName(caminho), m, graficos, paginas);
}
