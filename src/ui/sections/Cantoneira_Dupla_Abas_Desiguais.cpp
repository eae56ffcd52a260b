/*
 * Extends the double equal-angle window with a second leg dimension and leads, once the entries
 * are confirmed, to its own property window.
 */
#include "Cantoneira_Dupla_Abas_Desiguais.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "core/sections/CurvasFlambagem.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Desiguais1.h"

TCant_Dup_Abas_Desiguais::TCant_Dup_Abas_Desiguais(DesignCase& state, Windows& windows)
    : TCant_Dup_Abas_Iguais(state, windows)
{
    setObjectName(QStringLiteral("TCant_Dup_Abas_Desiguais"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Cantoneira Dupla de Abas Desiguais"));
    auto& s = dc.Cantoneira_Dupla_Abas_Desiguais;
    // This replaces the table set by the base constructor, so Edit2 now fills B and e moves to
    // Edit3.
    dispoe({
        {"Edit1", "A = ", Esquerda, 0, &s.A},
        {"Edit2", "B = ", Esquerda, 1, &s.B},
        {"Edit3", "e = ", Esquerda, 2, &s.e},
        {"Edit4", "c = ", Esquerda, 3, &s.c},
    });
    desenha(SectionShape::Dupla_Desiguais);
}

void TCant_Dup_Abas_Desiguais::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::Cantoneira_Dupla_Abas_Desiguais, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    // A false result means the property window closed without completing, and this window stays
    // open for another try.
    if (passaAPropriedades(reg.Cant_Dup_Abas_Desiguais1))
        finish();
}
