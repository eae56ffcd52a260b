/*
 * Builds the entry table of a section window, reads its boxes into the design case and resets
 * them, finding each box by name.
 */
#include "Entradas.h"

#include <QLineEdit>

namespace {
// The table's name must equal the object name of a line edit inside the window, at any depth.
QLineEdit* campoDe(QWidget* window, const Entrada& e)
{
    return window->findChild<QLineEdit*>(QLatin1String(e.edit));
}
}  // namespace

std::vector<Entrada> entradasDe(DesignCase& dc, const std::vector<CampoSecao>& campos)
{
    std::vector<Entrada> e;
    // Each entry points into dc, which must outlive the table.
    for (const CampoSecao& c : campos)
        e.push_back({c.edit, c.rotulo, c.coluna == 0 ? Esquerda : Direita, c.linha, &c.campo(dc), c.limpeza, c.descricao});
    return e;
}

bool leEntradas(DesignCase& dc, QWidget* window, const std::vector<Entrada>& entradas, const QString& naoNumero)
{
    for (const Entrada& e : entradas) {
        // Stops at the first failure: if the third entry fails, the first two are already stored.
        switch (storeField(dc, window, campoDe(window, e), *e.campo)) {
        case Entry::Stored:
            break;
        case Entry::NotANumber:
            refuseNotANumber(campoDe(window, e), naoNumero);
            return false;
        case Entry::Refused:
            return false;
        }
    }
    return true;
}

void limpaEntradas(QWidget* window, const std::vector<Entrada>& entradas)
{
    // An entry whose limpeza is neither Vazio nor Zero keeps its text.
    for (const Entrada& e : entradas) {
        if (e.limpeza == Limpeza::Vazio)
            campoDe(window, e)->clear();
        else if (e.limpeza == Limpeza::Zero)
            campoDe(window, e)->setText(QStringLiteral("0"));
    }
}
