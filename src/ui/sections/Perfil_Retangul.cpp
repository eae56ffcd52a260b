#include "Perfil_Retangul.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/FaultGuard.h"

TPerfil_Retangular::TPerfil_Retangular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Retangular"));
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("B = "));
    rotulaLinha(Edit3, QStringLiteral("e = "));
    ordenaLinhas({Edit1, Edit2, Edit3});
    desenha(SectionShape::Tubo_Retangular);
}

void TPerfil_Retangular::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Tubular_Retangular, GrupoSecao::Axial);
    auto& s = dc.Perfil_Retangul;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.B}, {Edit3, &s.e}}) || !confirma())
        return;
    guarded([&] {
        Propriedades_Retangul(dc);
        mostraPropriedades();
        etapaEsbeltez({Edit1, Edit2, Edit3});
    });
}
