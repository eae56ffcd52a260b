/*
 * Derives the unit and the tooltip of an entry field from its label. Both public functions first
 * reduce the label to its symbol; dicaDoCampo then looks up the meaning, adds a note found in
 * parentheses and ends with the unit that unidadeDoCampo returns. The symbol tables are constant,
 * so calls share no changing state.
 */
#include "Unidades.h"

#include <QHash>
#include <QStringList>

namespace {
// "Ix (eixo principal de maior inércia) = ": the symbol is the first word.
QString simboloDe(const QString& rotulo)
{
    // Cuts at the first '=', trims, then takes the first word, so "Iy= " and "Iy = " both give
    // "Iy"; an empty label gives an empty symbol.
    return rotulo.section(QLatin1Char('='), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
}

// The section properties typed from the tables.
QString significado(const QString& simbolo)
{
    static const QHash<QString, QString> nomes{
        {QStringLiteral("Ag"), QStringLiteral("Área bruta da seção")},
        {QStringLiteral("Ix"), QStringLiteral("Momento de inércia em torno do eixo X")},
        {QStringLiteral("Iy"), QStringLiteral("Momento de inércia em torno do eixo Y")},
        {QStringLiteral("ry"), QStringLiteral("Raio de giração em torno do eixo Y")},
        {QStringLiteral("Wx"), QStringLiteral("Módulo resistente elástico em torno do eixo X")},
        {QStringLiteral("Wy"), QStringLiteral("Módulo resistente elástico em torno do eixo Y")},
        {QStringLiteral("Zx"), QStringLiteral("Módulo resistente plástico em torno do eixo X")},
        {QStringLiteral("Zy"), QStringLiteral("Módulo resistente plástico em torno do eixo Y")},
        {QStringLiteral("It"), QStringLiteral("Momento de inércia à torção")},
        {QStringLiteral("rt"),
         QStringLiteral("Raio de giração da mesa comprimida mais um terço da alma comprimida, em torno do eixo Y")},
        {QStringLiteral("Cw"), QStringLiteral("Constante de empenamento")},
        {QStringLiteral("d0"),
         QStringLiteral("Altura da alma entre as faces internas das mesas, usada na verificação da alma")},
    };
    // An unknown symbol gives an empty string, which dicaDoCampo takes as the sign to fall back on
    // the description.
    return nomes.value(simbolo);
}
}  // namespace

QString dicaDoCampo(const QString& rotulo, const char* descricao)
{
    const QString simbolo = simboloDe(rotulo);
    // The table's meaning first: a memorial's description may only repeat the symbol.
    QString texto = significado(simbolo);
    if (texto.isEmpty())
        texto = descricao ? QString::fromUtf8(descricao) : simbolo;
    // "Ix (eixo principal de maior inércia) = ": which axis X is.
    const qsizetype abre = rotulo.indexOf(QLatin1Char('(')), fecha = rotulo.indexOf(QLatin1Char(')'));
    // With the label above, the text becomes "Momento de inércia em torno do eixo X, eixo
    // principal de maior inércia", and the unit then adds " (cm⁴)".
    if (abre >= 0 && fecha > abre)
        texto += QStringLiteral(", ") + rotulo.mid(abre + 1, fecha - abre - 1);
    const QString unidade = unidadeDoCampo(rotulo);
    return unidade.isEmpty() ? texto : QStringLiteral("%1 (%2)").arg(texto, unidade);
}

QString unidadeDoCampo(const QString& rotulo)
{
    const QString simbolo = simboloDe(rotulo);
    // Without this test an empty label would fall through to the final cm.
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
    // Whatever matched nothing above counts as a length, such as ry, rt, d0 or a plain dimension;
    // a new symbol with another unit needs its own test before this line.
    return QStringLiteral("cm");
}
