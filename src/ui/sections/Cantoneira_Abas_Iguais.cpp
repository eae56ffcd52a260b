/*
 * Collects two dimensions for a single equal angle and passes on to its property window, finishing
 * only when that window was completed.
 */
#include "Cantoneira_Abas_Iguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Iguais1.h"

TCant_Abas_Iguais::TCant_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira de Abas Iguais"));
    auto& s = dc.Cantoneira_Abas_Iguais;
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "e = ", Esquerda, 1, &s.e},
    });
    desenha(SectionShape::Cantoneira_Iguais);
}

void TCant_Abas_Iguais::BitBtn1Click()
{
    // This call comes before the entries are read, so it happens even when a bad number or a
    // refused confirmation then ends the click.
    Curva_Flambagem(dc, Perfil::Cantoneira_Abas_Iguais, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Abas_Iguais1))
        finish();
}
