#include "Perfil_U_La1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TPerfil_U_Lam1::TPerfil_U_Lam1(DesignCase& state, Windows& windows) : TPerfil_U_Lam(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_U_Lam1"));
    Edit6 = adicionaLinha(QStringLiteral("Label8"), QStringLiteral("Edit6"), QString());
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    rotulaLinha(Edit3, QStringLiteral("Iy= "));
    rotulaLinha(Edit6, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit3, Edit6});
}

void TPerfil_U_Lam1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit3, &dc.Iy}, {Edit6, &dc.Ag}}, Raios_de_Giracao, {Edit1, Edit3, Edit6});
}
