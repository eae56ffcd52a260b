/*
 * Computes the radius of gyration and slenderness of the current section about each axis, stores
 * both in the state and compares the slenderness with the limit of the effort kind. One helper
 * serves both axes and asks the user about a section over its limit. The _Recusada pair only
 * returns that answer, while Esbeltez_X and Esbeltez_Y also run the rejection step on a refusal.
 */
#include "Esbeltez.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Etapas.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {
constexpr double limiteTracao = 240.0;
constexpr double limiteCompressao = 200.0;

bool ehTracao(int tipoEsforco)
{
    return tipoEsforco == Esforco::Tracao || tipoEsforco == Esforco::Flexotracao;
}

// One axis: r = sqrt(I/Ag), lambda = L/r (tension) or K·L/r.
bool esbeltez(DesignCase& dc, UserDialogs& ui, double I, double K, double L, double& r,
              double& lambda, const char* eixo)
{
    r = csqrt(cdiv(I, dc.Ag));
    // Tension leaves K out: with K = 2, L = 300 and r = 3 the slenderness is 100 in tension and
    // 200 in compression.
    const double comprimento = ehTracao(dc.Tipo_Esforco) ? L : K * L;
    lambda = cdiv(comprimento, r);

    const double limite = limiteEsbeltez(dc.Tipo_Esforco);
    // r and lambda are already stored by now, also for kinds without a limit. The comparison is
    // strict, so exactly 200 in compression passes without a question.
    if (limite == 0 || !(lambda > limite))
        return false;

    const std::string texto = std::string("Índice de Esbeltez em torno de ") + eixo + " acima de "
        + (limite == limiteTracao ? "240" : "200") + "! Índice de Esbeltez = "
        + fmt2(lambda, ui.decimalSeparator());
    ui.message(texto);
    const bool continuar = ui.ask(Pergunta::ContinuarComEstePerfil, "Deseja continuar com este perfil?");
    // Written only when the question was put; a section within its limit leaves the earlier answer
    // in place.
    dc.Resposta_Esbeltez = static_cast<std::int16_t>(continuar ? Const::Sim : Const::Nao);
    return !continuar;
}
}  // namespace

double limiteEsbeltez(int tipoEsforco)
{
    switch (tipoEsforco) {
    case Esforco::Tracao:
    case Esforco::Flexotracao:
        return limiteTracao;
    case Esforco::Compressao:
    case Esforco::Flexocompressao:
        return limiteCompressao;
    default:
        return 0;
    }
}

bool Esbeltez_X_Recusada(DesignCase& dc, UserDialogs& ui)
{
    return esbeltez(dc, ui, dc.Ix, dc.Kx, dc.Lx, dc.rx, dc.lambda_x, "X");
}

bool Esbeltez_Y_Recusada(DesignCase& dc, UserDialogs& ui)
{
    return esbeltez(dc, ui, dc.Iy, dc.Ky, dc.Ly, dc.ry, dc.lambda_y, "Y");
}

bool Esbeltez_X(DesignCase& dc, UserDialogs& ui)
{
    if (!Esbeltez_X_Recusada(dc, ui))
        return false;
    ui.rejectSection();
    return true;
}

bool Esbeltez_Y(DesignCase& dc, UserDialogs& ui)
{
    if (!Esbeltez_Y_Recusada(dc, ui))
        return false;
    ui.rejectSection();
    return true;
}

bool haSecaoX(const DesignCase& dc) { return dc.Ag > 0 && dc.Ix > 0; }
bool haSecaoY(const DesignCase& dc) { return dc.Ag > 0 && dc.Iy > 0; }
// The main window's stage of a kept section.
bool problemaTemSecao(const DesignCase& dc) { return dc.Etapa == Etapas::MesmoPerfil; }
