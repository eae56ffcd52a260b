#include "Graficos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/axial/Flambagem.h"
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

// (λ̄, ρ) of an axis's buckling record; below λ̄ = 0.2 the member goes on
// with ρ = 1, as the user's Yes to the warning takes it.
Ponto pontoFlambagem(const RegistroFlambagem& r) { return {r.lambdabar, r.rho.value_or(1.0)}; }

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

// Bending: one axis's unbraced length and records.
struct EixoMomento {
    char nome;
    double BarraMomento::*Lb;  // the unbraced length that governs its FLT
    EstadoLimite ResultadoMomento::*FLT;
    EstadoLimite ResultadoMomento::*FLM;
    EstadoLimite ResultadoMomento::*FLA;
    double ResultadoMomento::*Mn;
    EstadoLimite (*rotinaFLT)(const SecaoMomento&, const BarraMomento&);
};
const EixoMomento eixoX{'x', &BarraMomento::Lby, &ResultadoMomento::FLT_x, &ResultadoMomento::FLM_x,
                        &ResultadoMomento::FLA_x, &ResultadoMomento::Mnx, &FLT_X};
const EixoMomento eixoY{'y', &BarraMomento::Lbx, &ResultadoMomento::FLT_y, &ResultadoMomento::FLM_y,
                        &ResultadoMomento::FLA_y, &ResultadoMomento::Mny, &FLT_Y};

// The section and member of a bending chart, read once.
struct Flexao {
    SecaoMomento secao;
    BarraMomento barra;
};

// The moment resistance at an unbraced length.
MomentosLb momentosEm(const Flexao& f, const EixoMomento& e, double Lb)
{
    BarraMomento b = f.barra;
    b.*e.Lb = Lb;
    const ResultadoMomento m = Calcula_Momento(f.secao, b);
    return {Lb, (m.*e.FLT).Mn, (m.*e.FLM).Mn, (m.*e.FLA).Mn, Const::deCalculo(m.*e.Mn)};
}

bool cantoneiras(int tipoPerfil)
{
    return tipoPerfil == Perfil::Cantoneira_Dupla_Abas_Iguais
        || tipoPerfil == Perfil::Cantoneira_Dupla_Abas_Desiguais;
}

// The range of lateral-torsional buckling at an unbraced length, from the
// limit state's record (for the double angles, whether the critical moment
// is below Mr).
TrechoFLT trechoEm(const Flexao& f, const EixoMomento& e, double Lb)
{
    BarraMomento b = f.barra;
    b.*e.Lb = Lb;
    const EstadoLimite r = e.rotinaFLT(f.secao, b);
    if (cantoneiras(f.secao.tipo))
        return r.Mn < *r.Mr ? TrechoFLT::Elastico : TrechoFLT::Mr;
    switch (*r.faixa) {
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

GraficoFLT graficoFLT(const Flexao& f, const EixoMomento& e)
{
    GraficoFLT g;
    g.eixo = e.nome;
    const double LbMembro = f.barra.*e.Lb;
    g.membro = momentosEm(f, e, LbMembro);

    // The limits between the ranges, each found where the range changes.
    const TrechoFLT inicial = trechoEm(f, e, 0);
    struct Mudanca {
        double antes, depois;
        TrechoFLT para;
    };
    std::vector<Mudanca> mudancas;
    // An empty inelastic range (λr below λp) goes from plastic to elastic at once.
    for (int atual = ordem(inicial); atual < 2;) {
        const int proxima = atual + 1;
        auto chegou = [&](double L) { return ordem(trechoEm(f, e, L)) >= proxima; };
        const double fim = primeiroAlem(LbMembro, chegou);
        if (fim == 0)
            break;
        const auto [antes, depois] = limite(fim, chegou);
        mudancas.push_back({antes, depois, trechoEm(f, e, depois)});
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
        g.curva.push_back(L == LbMembro ? g.membro : momentosEm(f, e, L));
    return g;
}

// Shear: one direction by the record of the results window's routine.
GraficoCisalhamentoDirecao direcaoCisalhamento(const DesignCase& dc, char direcao)
{
    GraficoCisalhamentoDirecao g;
    g.direcao = direcao;
    const SecaoMomento s = secaoMomento(dc);
    const RegistroCisalhamento r =
        direcao == 'x' ? Cisalhamento_X(s, dc.fy, dc.a) : Cisalhamento_Y(s, dc.fy, dc.a);
    g.Vn = cfinite(r.Vn);
    g.Vpl = r.Vpl;
    if (r.aHAlta) {
        g.aHAlta = true;
        return g;
    }
    if (!r.metodoAlma)
        return g;

    g.alma = true;
    g.lambda = r.h_tw;
    g.lambda_p = r.lambda_p;
    g.lambda_r = r.lambda_r;
    g.a_h = r.a_h;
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
        const CisalhamentoAlma alma = Cisalhamento_Alma(l, g.a_h, r.Aw, dc.fy);
        if (alma.aHAlta) {
            g.fimCurva = l;
            break;
        }
        g.curva.push_back({l, alma.Vn});
    }
    return g;
}

// The terms of an expression that has a value.
TermosInteracao termos(const ExpressaoInteracao& e)
{
    TermosInteracao t;
    t.calculada = true;
    t.valor = e.soma;
    t.sinal = e.sinal;
    t.N = *e.N.valor;
    t.Mx = *e.Mx.valor;
    t.My = *e.My.valor;
    return t;
}

}  // namespace

GraficoCompressao Grafico_Compressao(const DesignCase& dc)
{
    GraficoCompressao g;
    SilentDialogs ui;
    DesignCase membro = dc;
    Resistencia_Compressao(membro, ui);
    const ResultadoCompressao& r = *membro.Registros.compressao;
    if (!r.x || !r.y)
        return g;
    g.membroX = pontoFlambagem(*r.x);
    g.membroY = pontoFlambagem(*r.y);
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
        // The curve of a member of unit effective length factor with the
        // section's Ix and Q, over its buckling length; λ̄ grows in
        // proportion to it.
        auto ponto = [&](double L) {
            return pontoFlambagem(Flambagem('x', dc.Ag, dc.Ix, 1, L, curva.alpha, r.Q.Q, dc.fy));
        };
        const double porCm = ponto(1).x;
        for (int k = 0; k <= amostras; ++k)
            curva.pontos.push_back(ponto(cdiv(g.lambdabarMax * k / amostras, porCm)));
        // The member's own points on its curves are vertices of them.
        if (int(i) == g.curvaX)
            curva.pontos.push_back(g.membroX);
        if (int(i) == g.curvaY)
            curva.pontos.push_back(g.membroY);
        ordena(curva.pontos);
    }
    return g;
}

bool FLT_Depende_De_Lb(int tipoPerfil, char eixo)
{
    const RotinasMomento* r = rotinasMomento(tipoPerfil);
    return r && (eixo == 'x' ? r->fltLbX : r->fltLbY);
}

GraficoFlexao Grafico_Flexao(const DesignCase& dc)
{
    GraficoFlexao g;
    const Flexao f{secaoMomento(dc), barraMomento(dc)};
    for (const EixoMomento* e : {&eixoX, &eixoY}) {
        if (FLT_Depende_De_Lb(dc.Tipo_Perfil, e->nome))
            g.curvas.push_back(graficoFLT(f, *e));
        else
            g.valores.push_back({e->nome, momentosEm(f, *e, f.barra.*e->Lb)});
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
    g.interacao = termos(m.Registros.flexotracao->expressao);
    return g;
}

GraficoFlexocompressao Grafico_Flexocompressao(const DesignCase& dc)
{
    GraficoFlexocompressao g;
    SilentDialogs ui;
    DesignCase m = dc;
    const ResultadoFlexocompressao resultado = Calcula_Flexocompressao(m, ui);
    if (resultado.abandonado || ui.stopped) {
        g.abandonado = true;
        return g;
    }
    const RegistroFlexocompressao& r = *m.Registros.flexocompressao;
    g.instavelX = r.instavelX;
    g.instavelY = r.instavelY;
    if (r.tensoes.verificacao == Verificacao::Calculada)
        g.tensoes = termos(r.tensoes);
    if (r.estabilidade.verificacao == Verificacao::Calculada) {
        // The moments' terms are amplified by Nd: each is shown as what the
        // sum gains from its moment on top of the axial term.
        TermosInteracao& t = g.estabilidade;
        t = termos(r.estabilidade);
        t.Mx = (t.N + t.Mx) - t.N;
        t.My = (t.N + t.My) - t.N;
    }

    // The amplification against Nd/Ne, by the interaction run over Nd; the
    // member's point at the magnitude of Nd, as the check takes it.
    const double NdMembro = Solicitacoes_de_Calculo(m).Nd;
    g.membroX = {cdiv(NdMembro, r.Nex), r.Reducao_Nex};
    g.membroY = {cdiv(NdMembro, r.Ney), r.Reducao_Ney};
    g.razaoMax = std::max(1.0, arredondaAcima(1.05 * std::max(g.membroX.x, g.membroY.x), 0.25));
    auto em = [&](double Nd) {
        DesignCase c = m;
        c.Nd = Nd;
        Interacao_Flexocompressao(c, ui);
        const RegistroFlexocompressao& rc = *c.Registros.flexocompressao;
        struct {
            Ponto ponto;
            bool instavel;
        } p{{cdiv(Nd, rc.Nex), rc.Reducao_Nex}, rc.instavelX};
        return p;
    };
    const double NdMax = g.razaoMax * r.Nex;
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
