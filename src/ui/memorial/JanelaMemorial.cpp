/*
 * Shows one memorial as HTML in a modal dialog and sends that same memorial to a PDF file, a
 * printer or the clipboard. mostra stores the memorial, its case and the name of the case's file,
 * and every output works from these members, so it must run first. The button handlers ask for the
 * destination and report a failure, while salvaPdf and imprime do the work and return a Resultado
 * with the reason. The charts are computed from the stored case at each save or print.
 */
#include "JanelaMemorial.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "DocumentoMemorial.h"
#include "ui/kit/Arquivos.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/MessageBoxes.h"

TMemorial::TMemorial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TMemorial"));
    setWindowTitle(QStringLiteral("Memorial de cálculo"));
    setModal(true);
    // CustomizeWindowHint drops the default title-bar hints, so only the buttons listed here are
    // asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // A click on a link does not navigate, so the view keeps showing the memorial.
    RichEdit1->setOpenLinks(false);
    layout->addWidget(RichEdit1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    // Auto-default is off so that focus does not make a button the default: Enter on any of the
    // others still goes to the dialog's default, BitBtnFechar.
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        b->setMinimumSize(110, 27);
        botoes->addWidget(b);
        return b;
    };
    BitBtnPdf = botao("BitBtnPdf", QStringLiteral("Salvar PDF..."));
    BitBtnImprimir = botao("BitBtnImprimir", QStringLiteral("Imprimir..."));
    BitBtnCopiar = botao("BitBtnCopiar", QStringLiteral("Copiar"));
    BitBtnFechar = botao("BitBtnFechar", QStringLiteral("Fechar"));
    layout->addLayout(botoes);
    BitBtnFechar->setDefault(true);
    resize(820, 640);

    connect(BitBtnPdf, &QPushButton::clicked, this, &TMemorial::pdfClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TMemorial::imprimirClick);
    connect(BitBtnCopiar, &QPushButton::clicked, this, &TMemorial::copiarClick);
    connect(BitBtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

// The case is kept along with the text because the charts are computed from it later. Calling this
// again replaces all three members, so the view and the outputs stay on the same memorial.
void TMemorial::mostra(const Memorial& memorial, const DesignCase& dc, const QString& arquivoDoCaso)
{
    memorial_ = memorial;
    caso_ = dc;
    arquivoDoCaso_ = arquivoDoCaso;
    RichEdit1->setHtml(QString::fromStdString(comoHtml(memorial_)));
    RichEdit1->moveCursor(QTextCursor::Start);
    BitBtnFechar->setFocus();
}

Gravacao::Resultado TMemorial::salvaPdf(const QString& caminho)
{
    std::vector<QImage> graficos;
    // A failure in the charts returns here, before escrevePdf is called, so the destination is not
    // touched.
    if (!guarded([&] { graficos = graficosDoMemorial(caso_); }))
        return {false, "os gráficos não puderam ser calculados"};
    // The date passed on is that of the save, not of the run; encodeName turns the path into the
    // bytes the file system expects.
    return escrevePdf(QFile::encodeName(caminho), memorial_, graficos, {arquivoDoCaso_, QDateTime::currentDateTime()});
}

// Takes one of two routes once the charts are ready: a PDF built in memory and written by
// gravaBytes, or pages drawn straight on the printer. Both use the same desenhaPaginas and the
// same heading data.
Gravacao::Resultado TMemorial::imprime(QPrinter& impressora)
{
    std::vector<QImage> graficos;
    if (!guarded([&] { graficos = graficosDoMemorial(caso_); }))
        return {false, "os gráficos não puderam ser calculados"};
    const PaginasMemorial paginas{arquivoDoCaso_, QDateTime::currentDateTime()};
    // Both conditions are needed: a real printer has no output file name, and only the PDF format
    // can be replaced by the writer below.
    if (impressora.outputFormat() == QPrinter::PdfFormat && !impressora.outputFileName().isEmpty()) {
        // Printing to a file is writing a PDF: drawn in memory on the
        // printer's page, then written as every file is.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        int total = 0;
        {
            // The block ends the writer's life before the buffer is read, so the bytes saved are
            // those of a finished document.
            QPdfWriter pdf(&buffer);
            // Resolution and page layout come from the printer, so the choices made in the print
            // dialog also hold for the file.
            pdf.setResolution(impressora.resolution());
            pdf.setPageLayout(impressora.pageLayout());
            preparaPdf(pdf);
            total = desenhaPaginas(pdf, memorial_, graficos, paginas);
        }
        // A page count of zero or less means that nothing usable was drawn; returning here leaves
        // the output file unwritten.
        if (total <= 0)
            return {false, "o documento não pôde ser montado"};
        return gravaBytes(impressora.outputFileName(), buffer.data());
    }
    if (desenhaPaginas(impressora, memorial_, graficos, paginas) <= 0)
        return {false, "a impressora não aceitou o documento"};
    return {true, {}};
}

void TMemorial::pdfClick()
{
    const QString filtro = QStringLiteral("Documento PDF (*.pdf)");
    QFileDialog dialogo(this, QStringLiteral("Salvar PDF"),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filtro);
    dialogo.setObjectName(QStringLiteral("SalvarPdf"));
    // Uses Qt's own file dialog instead of the platform's.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension: "viga" is saved as "viga.pdf".
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // completeBaseName removes only the last suffix, so a case file "viga.v2.dat" proposes
    // "viga.v2.pdf"; a case without a file proposes "memorial.pdf".
    const QString base = arquivoDoCaso_.isEmpty() ? QStringLiteral("memorial") : QFileInfo(arquivoDoCaso_).completeBaseName();
    dialogo.selectFile(base + QStringLiteral(".pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    Gravacao::Resultado salvo;
    {
        // The inner block limits the busy cursor to the save, so it is gone before a message box
        // opens.
        BusyCursor busy;
        salvo = salvaPdf(arquivo);
    }
    // Only a failure is reported; a successful save closes silently and the memorial stays open.
    if (!salvo.ok)
        showMessage(QStringLiteral("Não foi possível salvar o memorial em %1: %2.")
                        .arg(nomeLegivel(QDir::toNativeSeparators(arquivo)),
                             QString::fromStdString(salvo.motivo)));
}

void TMemorial::imprimirClick()
{
    QPrinter impressora(QPrinter::ScreenResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(QStringLiteral("Memorial de cálculo"));
    // The dialog works on this same printer object, so what the user picks there is what imprime
    // receives. A4 and the document name are set before it opens, as starting values.
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir memorial"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    Gravacao::Resultado impresso;
    {
        BusyCursor busy;
        impresso = imprime(impressora);
    }
    // The message names a file only when imprime took its PDF route; this test is the exact
    // negation of the one there, so the two must change together.
    if (!impresso.ok)
        showMessage(impressora.outputFileName().isEmpty() || impressora.outputFormat() != QPrinter::PdfFormat
                        ? QStringLiteral("Não foi possível imprimir o memorial: %1.")
                              .arg(QString::fromStdString(impresso.motivo))
                        : QStringLiteral("Não foi possível imprimir o memorial em %1: %2.")
                              .arg(nomeLegivel(QDir::toNativeSeparators(impressora.outputFileName())),
                                   QString::fromStdString(impresso.motivo)));
}

void TMemorial::copiarClick()
{
    // Both forms go in one object so that the receiving program can take the rich or the plain
    // text. The clipboard takes ownership of it, so it must not be deleted here.
    auto* dados = new QMimeData;
    dados->setHtml(QString::fromStdString(comoHtml(memorial_)));
    dados->setText(QString::fromStdString(comoTexto(memorial_)));
    QApplication::clipboard()->setMimeData(dados);
}
