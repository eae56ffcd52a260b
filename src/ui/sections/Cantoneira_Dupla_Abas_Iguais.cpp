/*
 * Collects the dimensions of a pair of equal angles and hands over to the property window; it is
 * also the base of the unequal pair.
 */
#include "Cantoneira_Dupla_Abas_Iguais.h"

#include <QLabel>
#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Iguais1.h"

TCant_Dup_Abas_Iguais::TCant_Dup_Abas_Iguais(DesignCase& state, Windows& windows) : TPerfil_H_La(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Iguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Iguais"));
    // This hides the prompt that asks for the section data in cm, here and in the windows derived
    // from this one.
    Label3->hide();
    auto& s = dc.Cantoneira_Dupla_Abas_Iguais;
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "e = ", Esquerda, 1, &s.e},
        {"Edit3", "c = ", Esquerda, 2, &s.c},
    });
    desenha(SectionShape::Dupla_Iguais);
}

void TCant_Dup_Abas_Iguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Dupla_Abas_Iguais, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    if (passaAPropriedades(reg.Cant_Dup_Abas_Iguais1))
        finish();
}
