#include "Entradas.h"

#include <QLineEdit>

namespace {
QLineEdit* campoDe(QWidget* window, const Entrada& e)
{
    return window->findChild<QLineEdit*>(QLatin1String(e.edit));
}
}  // namespace

bool leEntradas(DesignCase& dc, QWidget* window, const std::vector<Entrada>& entradas, const QString& naoNumero)
{
    for (const Entrada& e : entradas) {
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
    for (const Entrada& e : entradas) {
        if (e.limpeza == Limpeza::Vazio)
            campoDe(window, e)->clear();
        else if (e.limpeza == Limpeza::Zero)
            campoDe(window, e)->setText(QStringLiteral("0"));
    }
}
