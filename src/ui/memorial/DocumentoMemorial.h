// The memorial as a document on paper: its HTML in a QTextDocument with the
// charts of its check, laid out on A4 pages with a header (program, date,
// the case file's name) and "Página N de M", no heading left alone at the
// foot of a page. The same drawing serves the PDF (QPdfWriter) and the
// printer (QPrinter). Needs a QGuiApplication; the charts need a
// QApplication (the command-line checker creates one on the offscreen
// platform).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <vector>

#include "core/app/Gravacao.h"
#include "core/memorial/Memorial.h"

struct DesignCase;
class QPagedPaintDevice;
class QPdfWriter;
class QTextDocument;

// The pictures of the charts window of the case's effort (none for tension),
// drawn off screen. A fault of the calculations propagates.
std::vector<QImage> graficosDoMemorial(const DesignCase& dc);

struct PaginasMemorial {
    QString arquivoDoCaso;  // the case file's name; empty when there is none
    QDateTime data = QDateTime::currentDateTime();
};

// The header's first line.
extern const char* const tituloDoCabecalho;

// The document of a memorial with its pictures as resources, laid out for
// pages of `larguraPagina` (in the document's units, 96 per inch).
void montaDocumento(QTextDocument& doc, const Memorial& m, const std::vector<QImage>& graficos,
                    qreal larguraPagina = 0);

// Draws the memorial on the device's pages (A4 is set for a PDF writer by
// escrevePdf; a printer keeps its own page); returns the page count.
int desenhaPaginas(QPagedPaintDevice& dispositivo, const Memorial& m, const std::vector<QImage>& graficos,
                   const PaginasMemorial& paginas);

// The memorial as an A4 PDF, written through Gravacao at `caminho` (the
// system's bytes of the name): the reason when the file could not be
// written, the previous file left as it was.
Gravacao::Resultado escrevePdf(const QByteArray& caminho, const Memorial& m, const std::vector<QImage>& graficos,
                               const PaginasMemorial& paginas);
Gravacao::Resultado escrevePdf(const QString& caminho, const Memorial& m, const std::vector<QImage>& graficos,
                               const PaginasMemorial& paginas);
// The title and creator of the memorial's PDFs.
void preparaPdf(QPdfWriter& pdf);
