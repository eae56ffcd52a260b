#include "Compressao.h"

#include "Anexo_E.h"
#include "Flambagem.h"
#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {
const char* const perguntaMesmoPerfil = "Deseja continuar com o mesmo perfil?";

// The short member: its cause, the reduced slenderness below 0.2 about the
// axis, with λ̄ and λ.
std::string aviso(char sep, const char* eixo, double lambdabar, double lambda)
{
    return std::string("Peça curta em torno de ") + eixo + ": índice de esbeltez reduzido\nλ̄ = "
        + fmt3(lambdabar, sep) + ", abaixo de 0" + sep + "2 (λ = " + fmt2(lambda, sep) + ").\n"
        + "Sem redução por flambagem: adota-se ρ = 1.";
}

// Design compressive resistance, kN.
double resistencia(const DesignCase& dc, double rho)
{
    return cfinite(Const::phi * rho * dc.Q * dc.Ag * dc.fy);
}

// An axis whose reduced slenderness is below 0.2: the warning, and ρ = 1
// when the user goes on with the section. False when he declined.
bool continuaAbaixoDoLimite(DesignCase& dc, UserDialogs& ui, RegistroFlambagem& r, double& rho)
{
    ui.message(r.aviso);
    if (!ui.ask(Pergunta::ContinuarComOMesmoPerfil, perguntaMesmoPerfil))
        return false;
    // Kept with the case: a file answers this question as the user did.
    dc.Resposta_Esbeltez = Const::Sim;
    r.rho = rho = 1.0;
    return true;
}
}  // namespace

std::string avisoEsbeltezX(const DesignCase& dc, char decimalSeparator)
{
    return aviso(decimalSeparator, "X", dc.lambdabar_x, dc.lambda_x);
}

std::string avisoEsbeltezY(const DesignCase& dc, char decimalSeparator)
{
    return aviso(decimalSeparator, "Y", dc.lambdabar_y, dc.lambda_y);
}

DesfechoCompressao Desfecho_Compressao(DesignCase& dc, UserDialogs& ui)
{
    dc.Registros.compressao.reset();
    ResultadoCompressao& c = dc.Registros.compressao.emplace();
    c.Q = Fator_Q(dc, ui);

    c.x.emplace();
    if (!Flambagem_X(dc, *c.x)) {
        c.x->aviso = avisoEsbeltezX(dc, ui.decimalSeparator());
        if (!continuaAbaixoDoLimite(dc, ui, *c.x, dc.rho_x)) {
            c.desfecho = DesfechoCompressao::Abandonada;
            return c.desfecho;
        }
    }
    c.x->Nn = dc.Nn_x = resistencia(dc, dc.rho_x);

    c.y.emplace();
    if (!Flambagem_Y(dc, *c.y)) {
        c.y->aviso = avisoEsbeltezY(dc, ui.decimalSeparator());
        if (!continuaAbaixoDoLimite(dc, ui, *c.y, dc.rho_y)) {
            c.desfecho = DesfechoCompressao::Abandonada;
            return c.desfecho;
        }
    }
    c.y->Nn = dc.Nn_y = resistencia(dc, dc.rho_y);
    return c.desfecho;
}

DesfechoCompressao Resistencia_Compressao(DesignCase& dc, UserDialogs& ui)
{
    const DesfechoCompressao desfecho = Desfecho_Compressao(dc, ui);
    if (desfecho == DesfechoCompressao::Abandonada)
        ui.declineSection();
    return desfecho;
}
