/*
 * Takes the four dimensions of a rolled U for the axial checks, then leaves the properties to a
 * second window, opened modally from the press.
 */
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
    auto& s = dc.Perfil_U_Laminado;
    // The tw line, Edit5 in the welded window, is Edit4 here; Edit5 still exists but stays hidden.
    dispoe({
        {"Edit1", "d = ", Esquerda, 0, &s.d},
        {"Edit2", "bf = ", Esquerda, 1, &s.bf},
        {"Edit3", "tf = ", Esquerda, 2, &s.tf},
        {"Edit4", "tw = ", Esquerda, 3, &s.tw},
    });
    desenha(SectionShape::U_Laminado);
}

void TPerfil_U_Lam::BitBtn1Click()
{
    Curva_Flambagem(dc, Perfil::U_Laminado, GrupoSecao::Axial);
    if (!leCampos() || !confirma())
        return;
    // On false the window stays open for another section.
    if (passaAPropriedades(reg.Perfil_U_Lam1))
        finish();
}
