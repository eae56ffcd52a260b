#include "Perfil_U_Laminado.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Perfil_U_La1.h"

TPerfil_U_Lam::TPerfil_U_Lam(DesignCase& state, Windows& windows) : TPerfil_H_Sol(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_U_Lam"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"U\" ou \"C\" Laminado"));
    rotulaLinha(Edit1, QStringLiteral("d = "));
    rotulaLinha(Edit2, QStringLiteral("bf = "));
    rotulaLinha(Edit3, QStringLiteral("tf = "));
    rotulaLinha(Edit4, QStringLiteral("tw = "));
    ordenaLinhas({Edit1, Edit2, Edit3, Edit4});
    desenha(SectionShape::U_Laminado);
}

void TPerfil_U_Lam::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::U_Laminado, GrupoSecao::Axial);
    auto& s = dc.Perfil_U_Laminado;
    if (!leCampos({{Edit1, &s.d}, {Edit2, &s.bf}, {Edit3, &s.tf}, {Edit4, &s.tw}}) || !confirma())
        return;
    if (passaAPropriedades(reg.Perfil_U_Lam1, {Edit1, Edit2, Edit3, Edit4}))
        finish();
}
