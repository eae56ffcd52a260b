#include "Perfil_H_L1.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/Propriedades.h"

TPerfil_H_La1::TPerfil_H_La1(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_H_La1"));
    Edit15 = adicionaLinha(QStringLiteral("Label15"), QStringLiteral("Edit15"), QString());
    rotulaLinha(Edit1, QStringLiteral("Ix = "));
    rotulaLinha(Edit3, QStringLiteral("Iy = "));
    rotulaLinha(Edit15, QStringLiteral("Ag = "));
    ordenaLinhas({Edit1, Edit3, Edit15});
}

void TPerfil_H_La1::BitBtn1Click()
{
    fluxoPropriedades({{Edit1, &dc.Ix}, {Edit3, &dc.Iy}, {Edit15, &dc.Ag}}, Raios_de_Giracao, {Edit1, Edit2, Edit3, Edit4, Edit15});
}
