/*
 * Builds the black opening screens and passes control along them through their OK buttons. The
 * splash's OK hides it and runs the credits modally; the credits' OK ends that run and shows the
 * notice, whose OK hides it and enters the main window through abrePrincipal. The screens reach
 * one another through the shared window registry reg, and TForm4 reuses the layout TForm2 builds.
 * Leaving by Cancelar on the splash ends the event loop directly.
 */
#include "Abertura.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Flow.h"
#include "Windows.h"
#include "core/app/DesignCase.h"

namespace {
// Sets only the Window and WindowText roles, so the Button and ButtonText roles keep their colours
// against the black.
void blackBackground(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
}

// Changes the label in place and returns the same pointer. The colour goes into the label's own
// palette, which takes precedence over the white inherited from the window.
QLabel* styled(QLabel* label, const QString& family, int pixels, bool bold, bool italic,
               const QColor& colour)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}
}  // namespace

TForm1::TForm1(DesignCase& state, Windows& windows) : Window(QStringLiteral("TForm1"), state, windows)
{
    setWindowTitle(QStringLiteral("Estruturas Tarvena"));
    blackBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    const QColor aqua(0, 255, 255);
    const QStringList institution = {
        QStringLiteral("Universidade Tarvena"),
        QStringLiteral("Faculdade de Engenharia"),
        QString(),
        QStringLiteral("Departamento de Estruturas"),
        QStringLiteral("Laboratório de Ensino de Estruturas Metálicas"),
        QStringLiteral("Campus Universitário"),
    };
    // The empty entry still gets a label, in 13 pixel type instead of 19, and takes number 3, so
    // the names run from LabelInstituicao1 to LabelInstituicao6.
    int n = 0;
    for (const QString& line : institution) {
        auto* label = makeLabel(QStringLiteral("LabelInstituicao%1").arg(++n), line);
        label->setAlignment(Qt::AlignHCenter);
        styled(label, QStringLiteral("Bookman Old Style"), line.isEmpty() ? 13 : 19, true, true, aqua);
        layout->addWidget(label);
    }
    layout->addSpacing(36);
    const QStringList titles = {
        QStringLiteral("Dimensionamento de Elementos Estruturais em Aço"),
        QStringLiteral("Segundo a Norma Brasileira NBR8800/1986"),
        QStringLiteral("Programa Didático de Verificação de Barras"),
    };
    n = 0;
    for (const QString& line : titles) {
        auto* label = makeLabel(QStringLiteral("LabelTitulo%1").arg(++n), line);
        label->setAlignment(Qt::AlignHCenter);
        styled(label, QStringLiteral("Courier New"), 21, true, true, Qt::white);
        layout->addWidget(label);
    }
    // The stretch takes the height left over; the fixed 24 pixels keep the buttons off the titles
    // when there is none.
    layout->addStretch();
    layout->addSpacing(24);
    auto* buttons = new QHBoxLayout;
    auto* ok = makeButton(QStringLiteral("Button1"), QStringLiteral("OK"));
    auto* cancel = makeButton(QStringLiteral("Button2"), QStringLiteral("Cancelar"));
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(140);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    setModal(false);
    sizeOnFirstShow(QSize(642, 373));
    connect(ok, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm1::Button2Click);
}

void TForm1::Button1Click()
{
    // Hidden first, because exec() holds this handler until the credits end. The notice they open
    // is non-modal and carries on under the application's main loop.
    hide();
    reg.Form2->exec();
}

// main turns off quitting on the last closed window, so hiding or closing this one would leave the
// program running; the loop has to be ended explicitly.
void TForm1::Button2Click() { QApplication::exit(0); }

// The delegated constructor has already created lines and Button1. The click is connected here and
// not there, or TForm4's OK would run this class's handler as well as its own.
TForm2::TForm2(DesignCase& state, Windows& windows) : TForm2(QStringLiteral("TForm2"), state, windows)
{
    addLine(QStringLiteral("Label1"), QStringLiteral("Programa de Iniciação Científica em Estruturas Metálicas"), 0);
    addLine(QStringLiteral("Label2"), QStringLiteral("Autor: Equipe Tarvena"), 0);
    addLine(QStringLiteral("Label3"), QStringLiteral("Orientador: Departamento de Estruturas"), 0);
    lines->addStretch();
    sizeOnFirstShow(QSize(600, 400));
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

// The part shared with TForm4: an empty column for the text, with stretch 1 so that it takes the
// spare height, above a centred OK button. Each caller adds its lines and connects Button1 itself.
TForm2::TForm2(const QString& className, DesignCase& state, Windows& windows)
    : Window(className, state, windows)
{
    setWindowTitle(QStringLiteral("Estruturas Tarvena"));
    blackBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 60, 48, 24);
    lines = new QVBoxLayout;
    lines->setSpacing(16);
    layout->addLayout(lines, 1);
    auto* row = new QHBoxLayout;
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("OK"));
    Button1->setDefault(true);
    row->addStretch();
    row->addWidget(Button1);
    row->addStretch();
    layout->addLayout(row);
}

void TForm2::addLine(const QString& name, const QString& text, int indent)
{
    auto* label = makeLabel(name, text);
    styled(label, QStringLiteral("MS Sans Serif"), 16, true, false, Qt::white);
    label->setIndent(indent);
    lines->addWidget(label);
}

void TForm2::Button1Click()
{
    // Ends the modal run started by TForm1. The notice is then opened with show(), which returns
    // at once, so that run can unwind instead of staying nested beneath the notice.
    finish();
    reg.Form4->show();
}

TForm4::TForm4(DesignCase& state, Windows& windows) : TForm2(QStringLiteral("TForm4"), state, windows)
{
    setModal(false);
    addLine(QStringLiteral("Label1"), QStringLiteral("Ao usuário:"), 0);
    lines->addSpacing(12);
    const QStringList text = {
        QStringLiteral("Deve-se compreender claramente a metodologia e os conceitos utilizados por este "),
        QStringLiteral("programa sendo, desta forma, necessária a verificação e análise dos resultados "),
        QStringLiteral("obtidos."),
        QString(),
        QStringLiteral("O usuário é responsável pelos dados expedidos neste programa, estando "),
        QStringLiteral("o autor isento de quaisquer efeitos pelo mal ou indevido uso do sistema."),
        QString(),
        QStringLiteral("Programa de uso estritamente educacional."),
    };
    // Label1 is the heading, so numbering resumes at Label2. Blank entries become spacing and use
    // no number: the six lines of text are Label2 to Label7.
    int n = 1;
    for (const QString& line : text) {
        if (line.isEmpty()) {
            lines->addSpacing(8);
            continue;
        }
        addLine(QStringLiteral("Label%1").arg(++n), line, 54);
    }
    lines->addStretch();
    sizeOnFirstShow(QSize(823, 580));
    connect(Button1, &QPushButton::clicked, this, &TForm4::OKClick);
}

void TForm4::OKClick()
{
    // Hidden before the call, since abrePrincipal runs the main window modally and returns only
    // when that window ends.
    hide();
    abrePrincipal(reg);
}
