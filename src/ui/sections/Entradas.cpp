#include "Entradas.h"

#include <QLineEdit>

namespace {
QLineEdit* campoDe(QWidget* window, const Entrada& e)
{
    return window->findChild<QLineEdit*>(QLatin1String(e.edit));
}
}  // namespace

Entry leEntradas(DesignCase& dc, QWidget* window, const std::vector<Entrada>& entradas)
{
    for (const Entrada& e : entradas) {
        const Entry lido = storeField(dc, window, campoDe(window, e), *e.campo);
        if (lido != Entry::Stored)
            return lido;
    }
    return Entry::Stored;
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
