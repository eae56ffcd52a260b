#include "SectionNavigation.h"

#include "core/app/DesignCase.h"
#include "ui/app/Windows.h"
#include "ui/sections/Cantoneira_Abas_Desiguais1.h"
#include "ui/sections/Cantoneira_Abas_Iguais1.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Desiguais1.h"
#include "ui/sections/Cantoneira_Dupla_Abas_Iguais1.h"
#include "ui/sections/Perfil_Caixa.h"
#include "ui/sections/Perfil_Circular_Che.h"
#include "ui/sections/Perfil_H_L1.h"
#include "ui/sections/Perfil_H_Soldado.h"
#include "ui/sections/Perfil_Ret_Cheia.h"
#include "ui/sections/Perfil_Retangul.h"
#include "ui/sections/Perfil_Tubu.h"
#include "ui/sections/Perfil_U_La1.h"

namespace {
// A section entered in two windows. The dimension window waits in its own
// handler for the property window; it stays open, empty, when the property
// window ends without completing the section, so closing the property window
// is enough and the dimension window is never shown twice. Without either
// window open (the check ran from a buckling-length window) the dimension
// window is shown from here, and the caller goes on when it closes.
void voltaDimensoes(TPerfil_H_La* dimensoes, TPerfil_H_La* propriedades)
{
    if (!dimensoes || !propriedades)
        return;
    if (propriedades->isVisible()) {
        propriedades->finish();
        return;
    }
    dimensoes->focoPrimeiroCampo();
    if (!dimensoes->isVisible())
        dimensoes->exec();
}

// A section computed in one window: it stays open, focus on its first field.
void focaPrimeiroCampo(TPerfil_H_La* janela)
{
    if (janela && janela->isVisible())
        janela->focoPrimeiroCampo();
}
}  // namespace

void rejeitaPerfilAxial(Windows& reg)
{
    switch (reg.state.Tipo_Perfil) {
    case Perfil::H_Laminado: voltaDimensoes(reg.Perfil_H_La, reg.Perfil_H_La1); break;
    case Perfil::H_Soldado: focaPrimeiroCampo(reg.Perfil_H_Sol); break;
    case Perfil::U_Laminado: voltaDimensoes(reg.Perfil_U_Lam, reg.Perfil_U_Lam1); break;
    case Perfil::Cantoneira_Abas_Iguais: voltaDimensoes(reg.Cant_Abas_Iguais, reg.Cant_Abas_Iguais1); break;
    case Perfil::Cantoneira_Abas_Desiguais:
        voltaDimensoes(reg.Cant_Abas_Desiguais, reg.Cant_Abas_Desiguais1);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
        voltaDimensoes(reg.Cant_Dup_Abas_Iguais, reg.Cant_Dup_Abas_Iguais1);
        break;
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
        voltaDimensoes(reg.Cant_Dup_Abas_Desiguais, reg.Cant_Dup_Abas_Desiguais1);
        break;
    case Perfil::Caixao_Soldado: focaPrimeiroCampo(reg.Perfil_Caixao); break;
    case Perfil::Tubular_Retangular: focaPrimeiroCampo(reg.Perfil_Retangular); break;
    case Perfil::Retangular_Cheia: focaPrimeiroCampo(reg.Perfil_Retangular_Cheia); break;
    case Perfil::Tubular_Circular: focaPrimeiroCampo(reg.Perfil_Tubular); break;
    case Perfil::Circular_Cheia: focaPrimeiroCampo(reg.Perfil_Circular_Cheia); break;
    default: break;
    }
}
