#include "Perfil_Ret_Cheia.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/FaultGuard.h"

TPerfil_Retangular_Cheia::TPerfil_Retangular_Cheia(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Retangular_Cheia"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Retangular de Seção Cheia"));
    rotulaLinha(Edit1, QStringLiteral("A = "));
    rotulaLinha(Edit2, QStringLiteral("B = "));
    ordenaLinhas({Edit1, Edit2});
    desenha(SectionShape::Retangular_Cheia);
}

void TPerfil_Retangular_Cheia::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Retangular_Cheia, GrupoSecao::Axial);
    auto& s = dc.Perfil_Ret_Cheia;
    if (!leCampos({{Edit1, &s.A}, {Edit2, &s.B}}) || !confirma())
        return;
    guarded([&] {
        Propriedades_Ret_Cheia(dc);
        mostraPropriedades();
        etapaEsbeltez({Edit1, Edit2});
    });
}
