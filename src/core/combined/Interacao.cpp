/*
 * Divides the design loads by resistances already stored in the DesignCase and sums the quotients
 * into a value compared with 1, for bending with tension and bending with compression. The
 * resistance calculations must therefore have run before either entry point. Each quotient travels
 * as an optional, and an empty one leaves its sum without a value, stored as 0 with an empty sign.
 * Both entry points overwrite phiNn, phiMnx, phiMny and Interacao in that state, then copy the
 * outcome into a record under dc.Registros.
 */
#include "Interacao.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/UserDialogs.h"

namespace {

// Reciprocal of the program's π (1/3.1416), as the reduced slenderness of
// the Euler loads takes it.
constexpr double inversoPi = 0.3183091418385536;
// Share of the Euler load in the moment amplification 1 − Nd/(0.73·Ne).
constexpr double fatorEuler = 0.73;

const char* const escoamento = "E.L. de Escoamento da Seção Bruta";
const char* const ruptura = "E.L. de Ruptura da Seção Líquida Efetiva";

// A resistance in a denominator, named as the user reads it, with the load
// that goes over it.
struct Resistencia {
    // The message continues with "é nula e", so this must be a singular feminine phrase;
    // solicitacao must read as a full clause.
    const char* nome;
    const char* solicitacao;
};
const Resistencia tracao{"A resistência de cálculo à tração (φt·Nn)", "a força Nd não é nula"};
const Resistencia compressao{"A resistência de cálculo à compressão (φc·Nn)", "a força Nd não é nula"};
const Resistencia momentoX{"A resistência de cálculo ao momento fletor em torno de X (φb·Mnx)",
                           "o momento Mdx não é nulo"};
const Resistencia momentoY{"A resistência de cálculo ao momento fletor em torno de Y (φb·Mny)",
                           "o momento Mdy não é nulo"};

// One term of an interaction expression, load over (reduction ×)
// resistance. A zero load contributes 0 whatever the resistance; a non-zero
// load over a zero resistance leaves the expression without a value.
std::optional<double> parcela(double solicitante, double resistente, double reducao = 1.0)
{
    // Tested before the resistance, so that 0 over 0 counts as 0 and not as a missing value.
    if (solicitante == 0.0)
        return 0.0;
    if (resistente == 0.0)
        return std::nullopt;
    // A load of 50 over 200 with reduction 0.8 gives 50/160 = 0.3125. The reduction is not tested
    // for zero here; callers must pass a positive one.
    const double denominador = reducao * resistente;
    return cdiv(solicitante, denominador);
}

// Only stores its arguments. The caller must pass the same load, resistance and reduction it gave
// to parcela, or the record will not reproduce valor.
TermoInteracao termo(double solicitante, double resistente, std::optional<double> valor,
                     double reducao = 1.0)
{
    TermoInteracao t;
    t.solicitante = solicitante;
    t.resistente = resistente;
    t.reducao = reducao;
    t.valor = valor;
    return t;
}

void avisaResistenciaNula(UserDialogs& ui, const Resistencia& r, const std::string& consequencia)
{
    ui.message(std::string(r.nome) + " é nula e " + r.solicitacao + ": " + consequencia);
}

// The expressions of bending with compression that a zero resistance leaves
// without a value.
std::string consequenciaFlexocompressao(bool tensoes, bool estabilidade)
{
    // At least one flag must be true: with both false the text would still name the stability
    // interaction.
    if (tensoes && estabilidade)
        return "as interações de tensões e de estabilidade não podem ser verificadas.";
    if (tensoes)
        return "a interação de tensões não pode ser verificada.";
    return "a interação de estabilidade não pode ser verificada.";
}

// Reduced slenderness without Q, λ·√(fy/E)/π.
double lambdabarSemQ(double lambda, double fy)
{
    const double raiz = csqrt(cdiv(fy, Const::E));
    // With E = 20500, fy = 25 and λ = 100: 0.03492 · 31.831 = 1.1116.
    return raiz * (inversoPi * lambda);
}

// Euler load Ag·fy/λ̄², kN.
double cargaEuler(double Ag, double fy, double lambdabar)
{
    const double Ny = Ag * fy;
    // Ny carries no Q, so λ̄ must not either; fy then cancels and the load depends only on E, Ag
    // and λ. For Ag = 50, fy = 25 and λ̄ = 1.1116: 1250/1.2356 ≈ 1011.6 kN.
    return cdiv(Ny, lambdabar * lambdabar);
}

// 1 − Nd/(0.73·Ne).
double reducao(double Nd, double Ne)
{
    const double limite = fatorEuler * Ne;
    // For Nd = 300 and Ne = 1011.6: 1 − 300/738.5 ≈ 0.594. It reaches 0 at Nd = 738.5 and is
    // negative beyond.
    return 1.0 - cdiv(Nd, limite);
}

void avisaInstabilidade(UserDialogs& ui, double Nd, char eixo, double Ne)
{
    const char sep = ui.decimalSeparator();
    const std::string euler = std::string("0") + sep + "73·" + (eixo == 'X' ? "Nex" : "Ney");
    ui.message(std::string("A barra é instável em torno do eixo ") + eixo + " sob a força Nd = " +
               fmt2(Nd, sep) + " kN, que atinge ou supera " + euler + " = " +
               fmt2(fatorEuler * Ne, sep) + " kN: a interação de estabilidade não é satisfeita.");
}

}  // namespace

Solicitacoes Solicitacoes_de_Calculo(const DesignCase& dc)
{
    // Without the magnitudes, loads of opposite sign would cancel in the sums, and a negative Nd
    // could never reach the instability limit.
    return {std::fabs(dc.Nd), std::fabs(dc.Mdx), std::fabs(dc.Mdy)};
}

std::string Sinal_Comparacao(double valor)
{
    // The comparison is exact, with no tolerance: 1.0000001 already gives " > ".
    if (valor < 1.0)
        return " < ";
    if (valor == 1.0)
        return " = ";
    return " > ";
}

Verificacao Interacao_Flexotracao(DesignCase& dc, UserDialogs& ui)
{
    // Cleared before anything is computed, so an exception on the way leaves no earlier record
    // behind.
    dc.Registros.flexotracao.reset();
    // φt·Nn: the smaller design resistance; equal values count as yielding.
    const bool governaRuptura = dc.Nn_esc > dc.Nn_rup;
    // No factor is applied here, unlike the moments below: both values must arrive already
    // reduced. With Nn_esc = 1000 and Nn_rup = 900, phiNn is 900 and rupture governs.
    dc.phiNn = governaRuptura ? dc.Nn_rup : dc.Nn_esc;

    dc.phiMnx = Const::phi * dc.Mnx;
    dc.phiMny = Const::phi * dc.Mny;

    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    const auto termoN = parcela(s.Nd, dc.phiNn);
    const auto termoMx = parcela(s.Mdx, dc.phiMnx);
    const auto termoMy = parcela(s.Mdy, dc.phiMny);

    Verificacao resultado = Verificacao::Calculada;
    // This tests whether each term exists, not its value: a term of 0.0 passes.
    if (termoN && termoMx && termoMy) {
        dc.Interacao = cfinite(*termoN + *termoMx + *termoMy);
        dc.Sinal_Interacao = Sinal_Comparacao(dc.Interacao);
    } else {
        // The empty sign tells this 0 from a true one: with all loads zero the sum is also 0, but
        // its sign is " < ".
        dc.Interacao = 0.0;
        dc.Sinal_Interacao.clear();
        resultado = Verificacao::SemValor;
        const std::string consequencia = "a equação de interação não pode ser verificada.";
        if (!termoN)
            avisaResistenciaNula(ui, tracao, consequencia);
        if (!termoMx)
            avisaResistenciaNula(ui, momentoX, consequencia);
        if (!termoMy)
            avisaResistenciaNula(ui, momentoY, consequencia);
    }

    // Set even when the interaction has no value, since it depends only on the two tension
    // resistances.
    dc.Estado_Limite_Tracao = governaRuptura ? ruptura : escoamento;

    RegistroFlexotracao& r = dc.Registros.flexotracao.emplace();
    r.verificacao = resultado;
    if (dc.Registros.tracao)
        r.tracao = *dc.Registros.tracao;
    if (dc.Registros.momento)
        r.momento = *dc.Registros.momento;
    r.governaRuptura = governaRuptura;
    r.phiNn = dc.phiNn;
    r.phiMnx = dc.phiMnx;
    r.phiMny = dc.phiMny;
    // A term without a value still records its load and its zero resistance, which show why it is
    // missing.
    r.expressao.N = termo(s.Nd, dc.phiNn, termoN);
    r.expressao.Mx = termo(s.Mdx, dc.phiMnx, termoMx);
    r.expressao.My = termo(s.Mdy, dc.phiMny, termoMy);
    r.expressao.verificacao = resultado;
    r.expressao.soma = dc.Interacao;
    r.expressao.sinal = dc.Sinal_Interacao;
    r.estadoLimite = dc.Estado_Limite_Tracao;
    return resultado;
}

ResultadoFlexocompressao Interacao_Flexocompressao(DesignCase& dc, UserDialogs& ui)
{
    dc.Registros.flexocompressao.reset();
    ResultadoFlexocompressao resultado;
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);

    // φc·Nn free of flexural buckling: Nn/ρ of the governing axis.
    const bool governaY = dc.Nn_x > dc.Nn_y;
    // Dividing by ρ undoes the buckling reduction: Nn_y = 600 with rho_y = 0.75 gives 800 for the
    // stress interaction, while the stability one keeps 600.
    dc.phiNn = governaY ? cdiv(dc.Nn_y, dc.rho_y) : cdiv(dc.Nn_x, dc.rho_x);

    dc.phiMnx = Const::phi * dc.Mnx;
    dc.phiMny = Const::phi * dc.Mny;

    // Stress interaction.
    const auto tensaoN = parcela(s.Nd, dc.phiNn);
    const auto tensaoMx = parcela(s.Mdx, dc.phiMnx);
    const auto tensaoMy = parcela(s.Mdy, dc.phiMny);
    if (tensaoN && tensaoMx && tensaoMy) {
        dc.Interacao = cfinite(*tensaoN + *tensaoMx + *tensaoMy);
        dc.Sinal_Tensoes = Sinal_Comparacao(dc.Interacao);
    } else {
        // Only the stress interaction is given up here; the stability one is still evaluated below
        // and has its own result. The user is told at the end.
        dc.Interacao = 0.0;
        dc.Sinal_Tensoes.clear();
        resultado.tensoes = Verificacao::SemValor;
    }

    // Euler loads and the moment amplification.
    dc.lambdabar_x = lambdabarSemQ(dc.lambda_x, dc.fy);
    dc.lambdabar_y = lambdabarSemQ(dc.lambda_y, dc.fy);
    dc.Nex = cargaEuler(dc.Ag, dc.fy, dc.lambdabar_x);
    dc.Ney = cargaEuler(dc.Ag, dc.fy, dc.lambdabar_y);
    dc.Reducao_Nex = reducao(s.Nd, dc.Nex);
    dc.Reducao_Ney = reducao(s.Nd, dc.Ney);

    // φc·Nn with flexural buckling: the smaller axis (x when equal).
    dc.phiNn_est = governaY ? dc.Nn_y : dc.Nn_x;

    // Stability interaction. At or beyond 0.73 of an Euler load the
    // amplification is infinite or negative: the member is unstable.
    resultado.instavelX = s.Nd >= fatorEuler * dc.Nex;
    resultado.instavelY = s.Nd >= fatorEuler * dc.Ney;
    std::optional<double> estabN, estabMx, estabMy;
    // One unstable axis is enough to skip the whole sum, even if there is no moment about that
    // axis.
    if (resultado.instavelX || resultado.instavelY) {
        // This 0 is a placeholder, paired with " > ": read the Instavel result before the number.
        dc.Interacao_Est = 0.0;
        dc.Sinal_Estabilidade = " > ";
        resultado.estabilidade = Verificacao::Instavel;
    } else {
        estabN = parcela(s.Nd, dc.phiNn_est);
        // With Cmx = 0.85, Mdx = 4000, phiMnx = 8000 and a reduction of 0.594: 3400/4752 ≈ 0.715,
        // against 0.425 without amplification.
        estabMx = parcela(dc.Cmx * s.Mdx, dc.phiMnx, dc.Reducao_Nex);
        estabMy = parcela(dc.Cmy * s.Mdy, dc.phiMny, dc.Reducao_Ney);
        if (estabN && estabMx && estabMy) {
            dc.Interacao_Est = cfinite(*estabN + *estabMx + *estabMy);
            dc.Sinal_Estabilidade = Sinal_Comparacao(dc.Interacao_Est);
        } else {
            dc.Interacao_Est = 0.0;
            dc.Sinal_Estabilidade.clear();
            resultado.estabilidade = Verificacao::SemValor;
        }
    }

    // The record is filled before any message is shown, so it is already complete while the
    // dialogs run.
    RegistroFlexocompressao& r = dc.Registros.flexocompressao.emplace();
    if (dc.Registros.compressao)
        r.compressao = *dc.Registros.compressao;
    if (dc.Registros.momento)
        r.momento = *dc.Registros.momento;
    r.governaY = governaY;
    r.phiNn = dc.phiNn;
    r.phiNn_est = dc.phiNn_est;
    r.phiMnx = dc.phiMnx;
    r.phiMny = dc.phiMny;
    r.tensoes.N = termo(s.Nd, dc.phiNn, tensaoN);
    r.tensoes.Mx = termo(s.Mdx, dc.phiMnx, tensaoMx);
    r.tensoes.My = termo(s.Mdy, dc.phiMny, tensaoMy);
    r.tensoes.verificacao = resultado.tensoes;
    r.tensoes.soma = dc.Interacao;
    r.tensoes.sinal = dc.Sinal_Tensoes;
    r.lambdabar_x = dc.lambdabar_x;
    r.lambdabar_y = dc.lambdabar_y;
    r.Nex = dc.Nex;
    r.Ney = dc.Ney;
    r.Reducao_Nex = dc.Reducao_Nex;
    r.Reducao_Ney = dc.Reducao_Ney;
    r.instavelX = resultado.instavelX;
    r.instavelY = resultado.instavelY;
    // Unstable: the terms were not evaluated.
    r.estabilidade.N = termo(s.Nd, dc.phiNn_est, estabN);
    // The recorded load includes Cmx, as in the evaluated term, so load over reduction times
    // resistance gives back the value.
    r.estabilidade.Mx = termo(dc.Cmx * s.Mdx, dc.phiMnx, estabMx, dc.Reducao_Nex);
    r.estabilidade.My = termo(dc.Cmy * s.Mdy, dc.phiMny, estabMy, dc.Reducao_Ney);
    r.estabilidade.verificacao = resultado.estabilidade;
    r.estabilidade.soma = dc.Interacao_Est;
    r.estabilidade.sinal = dc.Sinal_Estabilidade;

    // The stability terms are also empty when the member is unstable. Without this flag, that case
    // would be reported as a zero resistance.
    const bool estabilidadeSemValor = resultado.estabilidade == Verificacao::SemValor;
    // Each zero resistance gets one message naming the interactions it blocks. For example, a zero
    // phiMnx under a non-zero Mdx normally blocks both, but only the stress one if the member is
    // unstable.
    if (!tensaoN || (estabilidadeSemValor && !estabN))
        avisaResistenciaNula(ui, compressao, consequenciaFlexocompressao(
                                                 !tensaoN, estabilidadeSemValor && !estabN));
    if (!tensaoMx || (estabilidadeSemValor && !estabMx))
        avisaResistenciaNula(ui, momentoX, consequenciaFlexocompressao(
                                               !tensaoMx, estabilidadeSemValor && !estabMx));
    if (!tensaoMy || (estabilidadeSemValor && !estabMy))
        avisaResistenciaNula(ui, momentoY, consequenciaFlexocompressao(
                                               !tensaoMy, estabilidadeSemValor && !estabMy));
    // Both axes can be unstable at once, and each then gets its own message.
    if (resultado.instavelX)
        avisaInstabilidade(ui, s.Nd, 'X', dc.Nex);
    if (resultado.instavelY)
        avisaInstabilidade(ui, s.Nd, 'Y', dc.Ney);
    return resultado;
}
