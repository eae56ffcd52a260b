#include "Unidades.h"

#include <QStringList>

QString unidadeDoCampo(const QString& rotulo)
{
    // "Ix (eixo principal de maior inércia) = ": the symbol is the first word.
    const QString simbolo = rotulo.section(QLatin1Char('='), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
    if (simbolo.isEmpty())
        return QString();
    if (simbolo == QLatin1String("Ag"))
        return QStringLiteral("cm²");
    static const QStringList modulos{QStringLiteral("Wx"), QStringLiteral("Wy"), QStringLiteral("Zx"),
                                     QStringLiteral("Zy")};
    if (modulos.contains(simbolo))
        return QStringLiteral("cm³");
    static const QStringList inercias{QStringLiteral("Ix"), QStringLiteral("Iy"), QStringLiteral("It")};
    if (inercias.contains(simbolo))
        return QStringLiteral("cm⁴");
    if (simbolo == QLatin1String("Cw"))
        return QStringLiteral("cm⁶");
    return QStringLiteral("cm");
}
