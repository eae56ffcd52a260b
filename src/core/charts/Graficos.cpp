#include "Graficos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"
#include "core/sections/CurvasFlambagem.h"

namespace {

// Samples along each curve, evenly spaced; the range limits and the member's
// own value are added to them.
constexpr int amostras = 200;

// The column curves, in the order of the table.
struct CurvaTabela {
    char nome;
    double alpha;
};
const CurvaTabela curvasTabela[] = {
    {'a', Curva::a}, {'b', Curva::b}, {'c', Curva::c}, {'d', Curva::d}};

// A round end for an axis: the value rounded up to a multiple of `passo`.
double arredondaAcima(double valor, double passo) { return std::ceil(valor / passo) * passo; }

void ordena(std::vector<Ponto>& pontos)
{
    std::sort(pontos.begin(), pontos.end(), [](const Ponto& a, const Ponto& b) { return a.x < b.x; });
}

// The compression resistance on a copy; (λ̄, ρ) about x.
Ponto compressaoX(const DesignCase& c, SilentDialogs& ui)
{
    DesignCase copia = c;
    Resistencia_Compressao(copia, ui);
    return {copia.lambdabar_x, copia.rho_x};
}

// The smallest value in [0, fim] at which `passou` becomes true, to the
// precision of a double, for a `passou` false at 0 and true at `fim` that
// changes once: the last value before it and the first at it.
template <typename Teste>
std::pair<double, double> limite(double fim, Teste passou)
{
    double antes = 0;
    double depois = fim;
    for (int i = 0; i < 2000; ++i) {
        const double meio = antes + (depois - antes) / 2;
        if (meio <= antes || meio >= depois)
            break;
        if (passou(meio))
            depois = meio;
        else
            antes = meio;
    }
    return {antes, depois};
}

// Where a sampled quantity grows without a bound in view: the first of 100,
// 200, 400 ... cm (from `inicio`) at which `passou` is true, or 0 when none
// up to a hundred kilometres.
template <typename Teste>
double primeiroAlem(double inicio, Teste passou)
{
    for (double L = std::max(inicio, 100.0); L <= 1e7; L *= 2) {
        if (passou(L))
            return L;
    }
    return 0;
}

// Bending: one axis's fields and routine.
struct EixoMomento {
    char nome;
    double DesignCase::*Lb;  // the unbraced length that governs its FLT
    double DesignCase::*FLT;
    double DesignCase::*FLM;
    double DesignCase::*FLA;
    double DesignCase::*Mn;
    double (*rotinaFLT)(DesignCase&, UserDialogs&);
};
const EixoMomento eixoX{'x', &DesignCase::Lby, &DesignCase::Mn_FLT_x, &DesignCase::Mn_FLM_x,
                        &DesignCase::Mn_FLA_x, &DesignCase::Mnx, &FLT_X};
const EixoMomento eixoY{'y', &DesignCase::Lbx, &DesignCase::Mn_FLT_y, &DesignCase::Mn_FLM_y,
                        &DesignCase::Mn_FLA_y, &DesignCase::Mny, &FLT_Y};

// The moment resistance at an unbraced length, on a copy.
MomentosLb momentosEm(const DesignCase& dc, const EixoMomento& e, double Lb)
{
    DesignCase c = dc;
    c.*e.Lb = Lb;
    SilentDialogs ui;
    Momento_Resistente(c, ui);
    return {Lb, c.*e.FLT, c.*e.FLM, c.*e.FLA, Const::deCalculo(c.*e.Mn)};
}

bool cantoneiras(int tipoPerfil)
{
    return tipoPerfil == Perfil::Cantoneira_Dupla_Abas_Iguais
        || tipoPerfil == Perfil::Cantoneira_Dupla_Abas_Desiguais;
}

// The range of lateral-torsional buckling at an unbraced length, from the
// routine's own working values (or, for the double angles, from whether the
// critical moment is below Mr).
TrechoFLT trechoEm(const DesignCase& dc, const EixoMomento& e, double Lb)
{
    DesignCase c = dc;
    c.*e.Lb = Lb;
    SilentDialogs ui;
    const double Mn = e.rotinaFLT(c, ui);
    if (cantoneiras(c.Tipo_Perfil))
        return Mn < c.Mr ? TrechoFLT::Elastico : TrechoFLT::Mr;
    switch (faixa(c.lambda, c.lambda_p, c.lambda_r)) {
    case Faixa::Plastica: return TrechoFLT::Plastico;
    case Faixa::Inelastica: return TrechoFLT::Inelastico;
    case Faixa::Elastica: break;
    }
    return TrechoFLT::Elastico;
}

// The order of the ranges along Lb.
int ordem(TrechoFLT t)
{
    switch (t) {
    case TrechoFLT::Plastico: return 0;
    case TrechoFLT::Inelastico:
    case TrechoFLT::Mr: return 1;
    case TrechoFLT::Elastico: break;
    }
    return 2;
}

GraficoFLT graficoFLT(const DesignCase& dc, const EixoMomento& e)
{
    GraficoFLT g;
    g.eixo = e.nome;
    const double LbMembro = dc.*e.Lb;
    g.membro = momentosEm(dc, e, LbMembro);

    // The limits between the ranges, each found where the range changes.
    const TrechoFLT inicial = trechoEm(dc, e, 0);
    struct Mudanca {
        double antes, depois;
        TrechoFLT para;
    };
    std::vector<Mudanca> mudancas;
    // An empty inelastic range (λr below λp) goes from plastic to elastic at once.
    for (int atual = ordem(inicial); atual < 2;) {
        const int proxima = atual + 1;
        auto chegou = [&](double L) { return ordem(trechoEm(dc, e, L)) >= proxima; };
        const double fim = primeiroAlem(LbMembro, chegou);
        if (fim == 0)
            break;
        const auto [antes, depois] = limite(fim, chegou);
        mudancas.push_back({antes, depois, trechoEm(dc, e, depois)});
        atual = ordem(mudancas.back().para);
    }

    // From 0 to well past the start of the elastic range and past the member.
    double alcance = std::max(1.2 * LbMembro, 100.0);
    if (!mudancas.empty())
        alcance = std::max(alcance, (mudancas.back().para == TrechoFLT::Elastico ? 1.5 : 1.2)
                                        * mudancas.back().depois);
    g.LbMax = alcance;

    TrechoFLT atual = inicial;
    double inicio = 0;
    for (const Mudanca& m : mudancas) {
        g.trechos.push_back({atual, inicio, m.depois});
        atual = m.para;
        inicio = m.depois;
    }
    g.trechos.push_back({atual, inicio, g.LbMax});

    std::vector<double> Lbs;
    for (int i = 0; i <= amostras; ++i)
        Lbs.push_back(g.LbMax * i / amostras);
    for (const Mudanca& m : mudancas) {
        Lbs.push_back(m.antes);
        Lbs.push_back(m.depois);
    }
    Lbs.push_back(LbMembro);
    std::sort(Lbs.begin(), Lbs.end());
    Lbs.erase(std::unique(Lbs.begin(), Lbs.end()), Lbs.end());
    for (double L : Lbs)
        g.curva.push_back(L == LbMembro ? g.membro : momentosEm(dc, e, L));
    return g;
}

// Shear: one direction by the routine of the results window.
GraficoCisalhamentoDirecao direcaoCisalhamento(const DesignCase& dc, char direcao)
{
    GraficoCisalhamentoDirecao g;
    g.direcao = direcao;
    DesignCase c = dc;
    c.k = 0;  // written only by the web method, which a plastic direction skips
    SilentDialogs ui;
    g.Vn = direcao == 'x' ? Cisalhamento_X(c, ui) : Cisalhamento_Y(c, ui);
    g.Vpl = c.Vpl;
    if (ui.stiffenerRequests > 0) {
        g.aHAlta = true;
        return g;
    }
    if (c.k == 0)
        return g;

    g.alma = true;
    g.lambda = c.lambda;
    g.lambda_p = c.lambda_p;
    g.lambda_r = c.lambda_r;
    g.a_h = c.a_h;
    g.lambdaMax = std::max(1.5 * g.lambda_r, 1.2 * g.lambda);

    // h/tw = 0 has no a/h limit to compare: the curve starts at the first sample.
    std::vector<double> lambdas;
    for (int i = 1; i <= amostras; ++i)
        lambdas.push_back(g.lambdaMax * i / amostras);
    const double infinito = std::numeric_limits<double>::infinity();
    for (double l : {g.lambda_p, g.lambda_r}) {
        lambdas.push_back(l);
        lambdas.push_back(std::nextafter(l, infinito));
    }
    lambdas.push_back(g.lambda);
    std::sort(lambdas.begin(), lambdas.end());
    lambdas.erase(std::unique(lambdas.begin(), lambdas.end()), lambdas.end());

    g.fimCurva = g.lambdaMax;
    for (double l : lambdas) {
        if (l > g.lambdaMax)
            break;
        const CisalhamentoAlma r = Cisalhamento_Alma(l, g.a_h, c.Aw, c.fy);
        if (r.aHAlta) {
            g.fimCurva = l;
            break;
        }
        g.curva.push_back({l, r.Vn});
    }
    return g;
}

// A run of an interaction with some of the loads taken away: the terms of
// the loads that stay.
struct Cargas {
    bool N, Mx, My;
};
DesignCase soCom(const DesignCase& m, Cargas cargas)
{
    DesignCase c = m;
    if (!cargas.N)
        c.Nd = 0;
    if (!cargas.Mx)
        c.Mdx = 0;
    if (!cargas.My)
        c.Mdy = 0;
    return c;
}

}  // namespace

GraficoCompressao Grafico_Compressao(const DesignCase& dc)
{
    GraficoCompressao g;
    SilentDialogs ui;
    {
        DesignCase membro = dc;
        Resistencia_Compressao(membro, ui);
        g.membroX = {membro.lambdabar_x, membro.rho_x};
        g.membroY = {membro.lambdabar_y, membro.rho_y};
    }
    g.lambdabarMax = std::max(3.0, arredondaAcima(1.05 * std::max(g.membroX.x, g.membroY.x), 0.5));

    for (const CurvaTabela& t : curvasTabela)
        g.curvas.push_back({t.nome, t.alpha, {}});
    auto indice = [&](double alpha) {
        for (size_t i = 0; i < g.curvas.size(); ++i) {
            if (g.curvas[i].alpha == alpha)
                return int(i);
        }
        g.curvas.push_back({0, alpha, {}});
        return int(g.curvas.size() - 1);
    };
    g.curvaX = indice(dc.alpha_x);
    g.curvaY = indice(dc.alpha_y);

    for (size_t i = 0; i < g.curvas.size(); ++i) {
        CurvaFlambagem& curva = g.curvas[i];
        // The curve about x of a member of unit effective length factor,
        // over its buckling length; λ̄ grows in proportion to it.
        DesignCase c = dc;
        c.Kx = 1;
        c.alpha_x = curva.alpha;
        c.Lx = 1;
        const double porCm = compressaoX(c, ui).x;
        for (int k = 0; k <= amostras; ++k) {
            c.Lx = cdiv(g.lambdabarMax * k / amostras, porCm);
            curva.pontos.push_back(compressaoX(c, ui));
            if (ui.stopped)
                break;
        }
        // The member's own buckling lengths on its curves: its points are
        // vertices of the curves (about y, the same run with the y values).
        if (int(i) == g.curvaX) {
            DesignCase m = dc;
            curva.pontos.push_back(compressaoX(m, ui));
        }
        if (int(i) == g.curvaY) {
            DesignCase m = dc;
            m.Ix = dc.Iy;
            m.Kx = dc.Ky;
            m.Lx = dc.Ly;
            m.alpha_x = dc.alpha_y;
            curva.pontos.push_back(compressaoX(m, ui));
        }
        ordena(curva.pontos);
    }
    return g;
}

bool FLT_Depende_De_Lb(int tipoPerfil, char eixo)
{
    switch (tipoPerfil) {
    case Perfil::H_Laminado:
    case Perfil::H_Soldado:
    case Perfil::U_Laminado:
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais:
    case Perfil::Retangular_Cheia:
        // About y these have no lateral-torsional buckling: Zy·fy.
        return eixo == 'x';
    case Perfil::Caixao_Soldado:
        return true;
    default:
        return false;
    }
}

GraficoFlexao Grafico_Flexao(const DesignCase& dc)
{
    GraficoFlexao g;
    for (const EixoMomento* e : {&eixoX, &eixoY}) {
        if (FLT_Depende_De_Lb(dc.Tipo_Perfil, e->nome))
            g.curvas.push_back(graficoFLT(dc, *e));
        else
            g.valores.push_back({e->nome, momentosEm(dc, *e, dc.*e->Lb)});
    }
    return g;
}

GraficoCisalhamento Grafico_Cisalhamento(const DesignCase& dc)
{
    GraficoCisalhamento g;
    g.x = direcaoCisalhamento(dc, 'x');
    g.y = direcaoCisalhamento(dc, 'y');
    return g;
}

GraficoFlexotracao Grafico_Flexotracao(const DesignCase& dc)
{
    GraficoFlexotracao g;
    SilentDialogs ui;
    DesignCase m = dc;
    if (Calcula_Flexotracao(m, ui) != Verificacao::Calculada)
        return g;
    TermosInteracao& t = g.interacao;
    t.calculada = true;
    t.valor = m.Interacao;
    t.sinal = m.Sinal_Interacao;
    // A load taken away adds an exact 0 to the sum: each run gives one term
    // exactly as the check added it.
    auto termo = [&](Cargas cargas) {
        DesignCase c = soCom(m, cargas);
        Interacao_Flexotracao(c, ui);
        return c.Interacao;
    };
    t.N = termo({true, false, false});
    t.Mx = termo({false, true, false});
    t.My = termo({false, false, true});
    return g;
}

GraficoFlexocompressao Grafico_Flexocompressao(const DesignCase& dc)
{
    GraficoFlexocompressao g;
    SilentDialogs ui;
    DesignCase m = dc;
    const ResultadoFlexocompressao r = Calcula_Flexocompressao(m, ui);
    if (r.abandonado || ui.stopped) {
        g.abandonado = true;
        return g;
    }
    g.instavelX = r.instavelX;
    g.instavelY = r.instavelY;

    auto interacoes = [&](Cargas cargas) {
        DesignCase c = soCom(m, cargas);
        Interacao_Flexocompressao(c, ui);
        return c;
    };

    if (r.tensoes == Verificacao::Calculada) {
        TermosInteracao& t = g.tensoes;
        t.calculada = true;
        t.valor = m.Interacao;
        t.sinal = m.Sinal_Tensoes;
        t.N = interacoes({true, false, false}).Interacao;
        t.Mx = interacoes({false, true, false}).Interacao;
        t.My = interacoes({false, false, true}).Interacao;
    }
    if (r.estabilidade == Verificacao::Calculada) {
        TermosInteracao& t = g.estabilidade;
        t.calculada = true;
        t.valor = m.Interacao_Est;
        t.sinal = m.Sinal_Estabilidade;
        // The moments' terms keep Nd, which amplifies them: each is what the
        // expression gains from its moment.
        t.N = interacoes({true, false, false}).Interacao_Est;
        t.Mx = interacoes({true, true, false}).Interacao_Est - t.N;
        t.My = interacoes({true, false, true}).Interacao_Est - t.N;
    }

    // The amplification against Nd/Ne, by the interaction run over Nd; the
    // member's point at the magnitude of Nd, as the check takes it.
    const double NdMembro = Solicitacoes_de_Calculo(m).Nd;
    g.membroX = {cdiv(NdMembro, m.Nex), m.Reducao_Nex};
    g.membroY = {cdiv(NdMembro, m.Ney), m.Reducao_Ney};
    g.razaoMax = std::max(1.0, arredondaAcima(1.05 * std::max(g.membroX.x, g.membroY.x), 0.25));
    auto em = [&](double Nd) {
        DesignCase c = m;
        c.Nd = Nd;
        const ResultadoFlexocompressao rc = Interacao_Flexocompressao(c, ui);
        struct {
            Ponto ponto;
            bool instavel;
        } p{{cdiv(c.Nd, c.Nex), c.Reducao_Nex}, rc.instavelX};
        return p;
    };
    const double NdMax = g.razaoMax * m.Nex;
    const auto [antes, depois] = limite(NdMax, [&](double Nd) { return em(Nd).instavel; });
    g.inicioInstavel = em(depois).ponto.x;

    std::vector<double> forcas;
    for (int i = 0; i <= amostras; ++i)
        forcas.push_back(NdMax * i / amostras);
    forcas.push_back(antes);
    forcas.push_back(depois);
    forcas.push_back(NdMembro);
    std::sort(forcas.begin(), forcas.end());
    forcas.erase(std::unique(forcas.begin(), forcas.end()), forcas.end());
    for (double Nd : forcas)
        g.reducao.push_back(em(Nd).ponto);
    return g;
}
