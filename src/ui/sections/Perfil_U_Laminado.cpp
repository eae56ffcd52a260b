/*
 * Sets up the rolled U's dimension window and, once its fields are read and confirmed, passes on
 * to the property window Perfil_U_Lam1.
 */
#include "Perfil_U_Laminado.h"

#include <QLineEdit>

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/Perfil_U_La1.h"

TPerfil_U_Lam::TPerfil_U_Lam(DesignCase& state, Windows& windows) : TPerfil_H_Sol(state, windows)
{
    setObjectName(QStringLiteral("TPerfil_U_Lam"));
    setWindowTitle(QStringLiteral("Dados do Perfil - Perfil \"U\" ou \"C\" Laminado"));
    dispoe(entradasDoTipo(TipoPerfil::U_Laminado));
    desenha(SectionShape::U_Laminado);
}

void TPerfil_U_Lam::BitBtn1Click()
{
    antesDeLerSecao(dc, secao());
    if (!leCampos() || !confirma())
        return;
    // finish is called only when passaAPropriedades returns true.
    if (passaAPropriedades(reg.Perfil_U_Lam1))
        finish();
}
