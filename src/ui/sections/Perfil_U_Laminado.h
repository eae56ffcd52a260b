// Rolled U section (TPerfil_U_Lam): four dimensions, then its property window.
#pragma once

#include "ui/sections/Perfil_H_Soldado.h"

class TPerfil_U_Lam : public TPerfil_H_Sol {
    Q_OBJECT
public:
    TPerfil_U_Lam(DesignCase& state, Windows& windows);

protected:
    void BitBtn1Click() override;
};
