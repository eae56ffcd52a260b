// Property window of the rolled U (TPerfil_U_Lam1): Ix, Iy and Ag from the tables.
#pragma once

#include "ui/sections/Perfil_U_Laminado.h"

class TPerfil_U_Lam1 : public TPerfil_U_Lam {
    Q_OBJECT
public:
    TPerfil_U_Lam1(DesignCase& state, Windows& windows);

    QLineEdit* Edit6 = nullptr;

protected:
    void BitBtn1Click() override;
};
