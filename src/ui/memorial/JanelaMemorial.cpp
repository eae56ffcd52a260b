/*
 * Shows a calculation memorial as HTML and sends the same content to a PDF file, a printer or the
 * clipboard. mostra has to come first, because it stores the memorial, the case and the file name
 * that the buttons work from. The PDF and print handlers ask for a destination and then call
 * salvaPdf or imprime, which draw the charts afresh from the stored case and report success as a
 * bool.
 */
#include "JanelaMemorial.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "DocumentoMemorial.h"
#include "ui/kit/FaultGuard.h"
#include "ui/kit/MessageBoxes.h"

TMemorial::TMemorial(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TMemorial"));
    setWindowTitle(QStringLiteral("Memorial de cálculo"));
    setModal(true);
    // CustomizeWindowHint drops the default title-bar buttons, so only those listed appear: the
    // dialog can be maximised and closed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    // A click on a link cannot replace the memorial in the view with another document.
    RichEdit1->setOpenLinks(false);
    layout->addWidget(RichEdit1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    // Creates a button and appends it to the row, so the order of the calls is the order on
    // screen. Auto-default is off to leave "Fechar" as the one that answers Enter.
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

// Everything is copied because the dialog outlives the call: BotaoMemorial::abre passes a
// temporary Memorial, and the case may change while later output still has to match the text
// shown.
void TMemorial::mostra(const Memorial& memorial, const DesignCase& dc, const QString& arquivoDoCaso)
{
    memorial_ = memorial;
    caso_ = dc;
    arquivoDoCaso_ = arquivoDoCaso;
    RichEdit1->setHtml(QString::fromStdString(comoHtml(memorial_)));
    // The dialog is reused between runs, so the view is put back at the beginning.
    RichEdit1->moveCursor(QTextCursor::Start);
    BitBtnFechar->setFocus();
}

bool TMemorial::salvaPdf(const QString& caminho)
{
    std::vector<QImage> graficos;
    // If drawing the charts fails, the function leaves before the PDF writer exists, so the file
    // at the chosen path is not touched.
    if (!guarded([&] { graficos = graficosDoMemorial(caso_); }))
        return false;
    return escrevePdf(caminho, memorial_, graficos, {arquivoDoCaso_, QDateTime::currentDateTime()});
}

bool TMemorial::imprime(QPrinter& impressora)
{
    std::vector<QImage> graficos;
    if (!guarded([&] { graficos = graficosDoMemorial(caso_); }))
        return false;
    // A page count of zero means that painting could not begin on the printer.
    return desenhaPaginas(impressora, memorial_, graficos, {arquivoDoCaso_, QDateTime::currentDateTime()}) > 0;
}

void TMemorial::pdfClick()
{
    const QString filtro = QStringLiteral("Documento PDF (*.pdf)");
    QFileDialog dialogo(this, QStringLiteral("Salvar PDF"),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filtro);
    dialogo.setObjectName(QStringLiteral("SalvarPdf"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // completeBaseName drops only the last extension, so "viga.v2.dat" suggests "viga.v2.pdf";
    // without a case file the suggestion is "memorial.pdf".
    const QString base = arquivoDoCaso_.isEmpty() ? QStringLiteral("memorial") : QFileInfo(arquivoDoCaso_).completeBaseName();
    dialogo.selectFile(base + QStringLiteral(".pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    bool salvo = false;
    {
        // The inner block restores the cursor before a failure message can appear.
        BusyCursor busy;
        salvo = salvaPdf(arquivo);
    }
    if (!salvo)
        showMessage(QStringLiteral("Não foi possível salvar o memorial em ") + QDir::toNativeSeparators(arquivo)
                    + QStringLiteral("."));
}

void TMemorial::imprimirClick()
{
    // Screen resolution keeps the printer's units close to those of the PDF, so the fixed gaps and
    // chart limits of the page layout keep a similar size on paper.
    QPrinter impressora(QPrinter::ScreenResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setDocName(QStringLiteral("Memorial de cálculo"));
    QPrintDialog dialogo(&impressora, this);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setWindowTitle(QStringLiteral("Imprimir memorial"));
    // Cancelling ends quietly; the message below is kept for a print that was attempted and
    // failed.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    bool impresso = false;
    {
        BusyCursor busy;
        impresso = imprime(impressora);
    }
    if (!impresso)
        showMessage(QStringLiteral("Não foi possível imprimir o memorial."));
}

void TMemorial::copiarClick()
{
    // The clipboard takes ownership of this object, so it is not deleted here. Both formats travel
    // together and the program that pastes picks the one it can use.
    auto* dados = new QMimeData;
    dados->setHtml(QString::fromStdString(comoHtml(memorial_)));
    dados->setText(QString::fromStdString(comoTexto(memorial_)));
    QApplication::clipboard()->setMimeData(dados);
}
