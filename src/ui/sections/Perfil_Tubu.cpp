#include "Perfil_Tubu.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/Propriedades.h"
#include "ui/app/FaultGuard.h"

TPerfil_Tubular::TPerfil_Tubular(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_Tubular"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil Tubular Circular"));
    rotulaLinha(Edit1, QStringLiteral("R = "));
    rotulaLinha(Edit2, QStringLiteral("e = "));
    ordenaLinhas({Edit1, Edit2});
    desenha(SectionShape::Tubo_Circular);
}

void TPerfil_Tubular::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Tubular_Circular, GrupoSecao::Axial);
    auto& s = dc.Perfil_Tubu;
    if (!leCampos({{Edit1, &s.R}, {Edit2, &s.e}}) || !confirma())
        return;
    guarded([&] {
        Propriedades_Tubu(dc);
        mostraPropriedades();
        etapaEsbeltez({Edit1, Edit2});
    });
}
