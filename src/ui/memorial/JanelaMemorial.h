// TMemorial: the calculation memorial of the last run of a results window,
// read-only rich text, with "Salvar PDF...", "Imprimir..." and "Copiar"
// (rich and plain text on the clipboard). Its PDF and its printout carry the
// charts of the check.
#pragma once

#include <QDialog>

#include "core/app/DesignCase.h"
#include "core/app/Gravacao.h"
#include "core/memorial/Memorial.h"

class QPrinter;
class QPushButton;
class QTextBrowser;

class TMemorial : public QDialog {
    Q_OBJECT
public:
    explicit TMemorial(QWidget* parent);

    // Shows the memorial of `dc` (the state the run left) in the view; the
    // charts are drawn only for the PDF and the printer.
    void mostra(const Memorial& memorial, const DesignCase& dc, const QString& arquivoDoCaso);

    const Memorial& memorial() const { return memorial_; }
    // The PDF at `caminho`, with the charts; the reason when it could not
    // be written (the previous file stays).
    Gravacao::Resultado salvaPdf(const QString& caminho);
    // Prints on a printer already set up; printing to a PDF file writes it
    // as salvaPdf does.
    Gravacao::Resultado imprime(QPrinter& impressora);

    QTextBrowser* RichEdit1 = nullptr;
    QPushButton* BitBtnPdf = nullptr;       // "Salvar PDF..."
    QPushButton* BitBtnImprimir = nullptr;  // "Imprimir..."
    QPushButton* BitBtnCopiar = nullptr;    // "Copiar"
    QPushButton* BitBtnFechar = nullptr;    // "Fechar"

private:
    void pdfClick();
    void imprimirClick();
    void copiarClick();

    Memorial memorial_;
    DesignCase caso_;
    QString arquivoDoCaso_;
};
