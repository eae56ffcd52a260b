#include "MemorialCaso.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/app/Acos.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/combined/Interacao.h"
#include "core/member_data/Esbeltez.h"
#include "core/results/Resultados.h"
#include "core/sections/CurvasFlambagem.h"

namespace {
using D = DesignCase;
using Tipo = PassoMemorial::Tipo;

// Writes the steps of a memorial with one decimal separator.
class Escritor {
public:
    Escritor(Memorial& m, char sep) : m_(m), sep_(sep) { m_.separador = sep; }

    char sep() const { return sep_; }

    void secao(const std::string& titulo)
    {
        m_.secoes.push_back({titulo, {}});
    }
    // The charts of the check close the current section (the last such
    // section of a combined effort: its interaction).
    void graficos() { m_.secaoDosGraficos = m_.secoes.back().titulo; }
    void titulo(const std::string& texto)
    {
        PassoMemorial p;
        p.tipo = Tipo::Titulo;
        p.rotulo = texto;
        add(p);
    }
    void texto(const std::string& rotulo, const std::string& texto)
    {
        PassoMemorial p;
        p.tipo = Tipo::Texto;
        p.rotulo = rotulo;
        p.texto = texto;
        add(p);
    }
    void dado(const std::string& rotulo, const std::string& simbolo, double valor, const std::string& unidade,
              int decimais = 2)
    {
        PassoMemorial p;
        p.tipo = Tipo::Dado;
        p.rotulo = rotulo;
        p.simbolo = simbolo;
        p.valor = valor;
        p.temValor = true;
        p.decimais = decimais;
        p.unidade = unidade;
        add(p);
    }
    // `formula` is written with '.' as the decimal point of its constants;
    // it is shown with the memorial's separator.
    void calculo(const std::string& rotulo, const std::string& simbolo, const std::string& formula,
                 const std::string& substituicao, double valor, const std::string& unidade, int decimais = 2)
    {
        PassoMemorial p;
        p.tipo = Tipo::Calculo;
        p.rotulo = rotulo;
        p.simbolo = simbolo;
        p.formula = constantes(formula);
        p.substituicao = substituicao;
        p.valor = valor;
        p.temValor = true;
        p.decimais = decimais;
        p.unidade = unidade;
        add(p);
    }
    void nota(const std::string& texto)
    {
        PassoMemorial p;
        p.tipo = Tipo::Nota;
        p.texto = texto;
        add(p);
    }
    void conclusao(const std::string& texto, bool atende)
    {
        PassoMemorial p;
        p.tipo = Tipo::Conclusao;
        p.texto = texto;
        p.atende = atende;
        add(p);
    }

    // A computed number as the results windows write it.
    std::string n(double v, int decimais = 2) const
    {
        return std::isfinite(v) ? formatFixed(v, decimais, sep_) : std::string("—");
    }
    // A number the user typed, as short as reads back the same.
    std::string e(double v) const
    {
        char buf[64];
        const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
        std::string s = ec == std::errc{} ? std::string(buf, fim) : n(v);
        for (char& c : s)
            if (c == '.')
                c = sep_;
        return s;
    }
    // Constants of a formula with the memorial's separator: a point between
    // two digits.
    std::string constantes(const std::string& f) const
    {
        std::string r = f;
        for (std::size_t i = 1; i + 1 < r.size(); ++i)
            if (r[i] == '.' && std::isdigit(static_cast<unsigned char>(r[i - 1]))
                && std::isdigit(static_cast<unsigned char>(r[i + 1])))
                r[i] = sep_;
        return r;
    }

private:
    void add(const PassoMemorial& p)
    {
        if (m_.secoes.empty())
            secao("");
        m_.secoes.back().passos.push_back(p);
    }

    Memorial& m_;
    char sep_;
};

bool ehTracao(int esforco) { return esforco == Esforco::Tracao || esforco == Esforco::Flexotracao; }
bool ehAxial(int esforco) { return esforco == Esforco::Tracao || esforco == Esforco::Compressao; }
bool temBarra(int esforco) { return limiteEsbeltez(esforco) != 0; }

// ---- Data ------------------------------------------------------------------

// A value the section's window takes or computes: its symbol, what it is,
// its unit.
struct Medida {
    const char* simbolo;
    const char* descricao;
    const char* unidade;
    double valor;
};

std::vector<Medida> dimensoes(const DesignCase& dc)
{
    const char* cm = "cm";
    const bool flexao = !ehAxial(dc.Tipo_Esforco);
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        if (flexao) {
            const auto& g = dc.Perfil_H_Lam_Flexao;
            return {{"H", "Altura", cm, g.H}, {"B", "Largura da mesa", cm, g.B},
                    {"D", "Espessura da mesa", cm, g.D}, {"e", "Espessura da alma", cm, g.e},
                    {"d_0", "Valor d0", cm, g.d0}};
        }
        const auto& g = dc.Perfil_H_Lam;
        return {{"H", "Altura", cm, g.H}, {"B", "Largura da mesa", cm, g.B}, {"D", "Espessura da mesa", cm, g.D},
                {"e", "Espessura da alma", cm, g.e}};
    }
    case Perfil::H_Soldado: {
        if (flexao) {
            const auto& g = dc.Perfil_H_Soldado_Flexao;
            return {{"d", "Altura", cm, g.d}, {"h", "Altura da alma", cm, g.h},
                    {"b_f", "Largura da mesa", cm, g.bf}, {"t_f", "Espessura da mesa", cm, g.tf},
                    {"t_w", "Espessura da alma", cm, g.tw}, {"d_0", "Valor d0", cm, g.d0}};
        }
        const auto& g = dc.Perfil_H_Soldado;
        return {{"d", "Altura", cm, g.d}, {"h", "Altura da alma", cm, g.h}, {"b_f", "Largura da mesa", cm, g.bf},
                {"t_f", "Espessura da mesa", cm, g.tf}, {"t_w", "Espessura da alma", cm, g.tw}};
    }
    case Perfil::U_Laminado: {
        if (flexao) {
            const auto& g = dc.Perfil_U_Flexao;
            return {{"H", "Altura", cm, g.H}, {"B", "Largura da mesa", cm, g.B},
                    {"D", "Espessura da mesa", cm, g.D}, {"e", "Espessura da alma", cm, g.e},
                    {"d_0", "Valor d0", cm, g.d0}};
        }
        const auto& g = dc.Perfil_U_Laminado;
        return {{"d", "Altura", cm, g.d}, {"b_f", "Largura da mesa", cm, g.bf},
                {"t_f", "Espessura da mesa", cm, g.tf}, {"t_w", "Espessura da alma", cm, g.tw}};
    }
    case Perfil::Cantoneira_Abas_Iguais:
        return {{"A", "Aba", cm, dc.Cantoneira_Abas_Iguais.A}, {"e", "Espessura", cm, dc.Cantoneira_Abas_Iguais.e}};
    case Perfil::Cantoneira_Abas_Desiguais: {
        const auto& g = dc.Cantoneira_Abas_Desiguais;
        return {{"A", "Aba maior", cm, g.A}, {"B", "Aba menor", cm, g.B}, {"e", "Espessura", cm, g.e}};
    }
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        if (flexao) {
            const auto& g = dc.Cant_Dupla_Iguais_Flexao;
            return {{"A", "Aba", cm, g.A},          {"e", "Espessura", cm, g.e},  {"t", "Espaçamento", cm, g.t},
                    {"Y_0", "Distância Y0", cm, g.Y0}, {"x", "Distância x", cm, g.x}};
        }
        const auto& g = dc.Cantoneira_Dupla_Abas_Iguais;
        return {{"A", "Aba", cm, g.A}, {"e", "Espessura", cm, g.e}, {"c", "Espaçamento", cm, g.c}};
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        if (flexao) {
            const auto& g = dc.Canto_Dupla_Desiguais_Flexao;
            return {{"A", "Aba horizontal", cm, g.A}, {"B", "Aba vertical", cm, g.B},
                    {"e", "Espessura", cm, g.e},      {"t", "Espaçamento", cm, g.t},
                    {"x", "Distância x", cm, g.x},    {"Y_0", "Distância Y0", cm, g.Y0}};
        }
        const auto& g = dc.Cantoneira_Dupla_Abas_Desiguais;
        return {{"A", "Aba vertical", cm, g.A}, {"B", "Aba horizontal", cm, g.B}, {"e", "Espessura", cm, g.e},
                {"c", "Espaçamento", cm, g.c}};
    }
    case Perfil::Caixao_Soldado: {
        if (flexao) {
            const auto& g = dc.Perfil_Caixa_Flexao;
            return {{"A", "Largura da mesa", cm, g.A}, {"B", "Altura", cm, g.B},
                    {"t_w", "Espessura da alma", cm, g.tw}, {"t_f", "Espessura da mesa", cm, g.tf},
                    {"e", "Projeção da mesa", cm, g.e}};
        }
        const auto& g = dc.Perfil_Caixa;
        return {{"A", "Largura da mesa", cm, g.A}, {"B", "Altura", cm, g.B}, {"t_w", "Espessura da alma", cm, g.tw},
                {"t_f", "Espessura da mesa", cm, g.tf}, {"e", "Projeção da mesa", cm, g.e}};
    }
    case Perfil::Tubular_Retangular: {
        const auto& g = dc.Perfil_Retangul;
        return {{"A", "Largura", cm, g.A}, {"B", "Altura", cm, g.B}, {"e", "Espessura da parede", cm, g.e}};
    }
    case Perfil::Retangular_Cheia: {
        if (flexao)
            return {{"H", "Altura", cm, dc.Perfil_Ret_Cheia_Flexao.H}, {"B", "Largura", cm, dc.Perfil_Ret_Cheia_Flexao.B}};
        return {{"A", "Largura", cm, dc.Perfil_Ret_Cheia.A}, {"B", "Altura", cm, dc.Perfil_Ret_Cheia.B}};
    }
    case Perfil::Tubular_Circular: {
        if (flexao)
            return {{"R", "Raio externo", cm, dc.Perfil_Circ_Flexao.R},
                    {"e", "Espessura da parede", cm, dc.Perfil_Circ_Flexao.e}};
        return {{"R", "Raio externo", cm, dc.Perfil_Tubu.R}, {"e", "Espessura da parede", cm, dc.Perfil_Tubu.e}};
    }
    case Perfil::Circular_Cheia: return {{"D", "Diâmetro", cm, dc.Perfil_Circular_Che.D}};
    default: return {};
    }
}

// The flexure properties of the section's window: Wx, Wy, Zx, Zy, It, rt.
struct PropriedadesFlexao {
    double Wx, Wy, Zx, Zy, It, rt;
};
bool propriedadesFlexao(const DesignCase& dc, PropriedadesFlexao& p)
{
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado: {
        const auto& g = dc.Perfil_H_Lam_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::H_Soldado: {
        const auto& g = dc.Perfil_H_Soldado_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::U_Laminado: {
        const auto& g = dc.Perfil_U_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::Cantoneira_Dupla_Abas_Iguais: {
        const auto& g = dc.Cant_Dupla_Iguais_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        const auto& g = dc.Canto_Dupla_Desiguais_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::Caixao_Soldado: {
        const auto& g = dc.Perfil_Caixa_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::Retangular_Cheia: {
        const auto& g = dc.Perfil_Ret_Cheia_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    case Perfil::Tubular_Circular: {
        const auto& g = dc.Perfil_Circ_Flexao;
        p = {g.Wx, g.Wy, g.Zx, g.Zy, g.It, g.rt};
        return true;
    }
    default: return false;
    }
}

// The decimals of a value given: as typed.
constexpr int digitado = -1;

void dados(const DesignCase& dc, Escritor& w)
{
    w.secao("Dados");
    w.texto("Esforço", Itens::esforcos[dc.Tipo_Esforco]);
    if (dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil < Itens::numeroPerfis)
        w.texto("Perfil", Itens::perfis[dc.Tipo_Perfil]);
    w.texto("Aço", Acos::nome(Acos::indiceDe(dc.fy, dc.fu)));
    w.dado("Resistência ao escoamento", "f_y", dc.fy, "kN/cm²", digitado);
    w.dado("Resistência à ruptura", "f_u", dc.fu, "kN/cm²", digitado);
    w.dado("Módulo de elasticidade", "E", Const::E, "kN/cm²", digitado);
    if (!ehAxial(dc.Tipo_Esforco))
        w.dado("Módulo de elasticidade transversal", "G", Const::G, "kN/cm²", digitado);

    const std::vector<Medida> medidas = dimensoes(dc);
    if (!medidas.empty()) {
        w.titulo("Dimensões da seção");
        for (const Medida& m : medidas)
            w.dado(m.descricao, m.simbolo, m.valor, m.unidade, digitado);
    }

    w.titulo("Dados da barra e solicitações");
    const int e = dc.Tipo_Esforco;
    if (temBarra(e)) {
        w.dado("Coeficiente de flambagem em torno de X", "K_x", dc.Kx, "", digitado);
        w.dado("Comprimento em torno de X", "L_x", dc.Lx, "cm", digitado);
        w.dado("Coeficiente de flambagem em torno de Y", "K_y", dc.Ky, "", digitado);
        w.dado("Comprimento em torno de Y", "L_y", dc.Ly, "cm", digitado);
    }
    if (ehTracao(e)) {
        w.dado("Coeficiente de redução da área líquida", "C_t", dc.Ct, "", digitado);
        w.dado("Área líquida", "A_n", dc.An, "cm²", digitado);
    }
    if (e == Esforco::Flexao || e == Esforco::Flexotracao || e == Esforco::Flexocompressao) {
        w.dado("Coeficiente de flexão", "C_b", dc.Cb, "", digitado);
        w.dado("Comprimento destravado (flexão em torno de Y)", "L_{bx}", dc.Lbx, "cm", digitado);
        w.dado("Comprimento destravado (flexão em torno de X)", "L_{by}", dc.Lby, "cm", digitado);
    }
    if (e == Esforco::Cisalhamento)
        w.dado("Espaçamento entre enrijecedores", "a", dc.a, "cm", digitado);
    if (e == Esforco::Flexotracao || e == Esforco::Flexocompressao) {
        w.dado("Força normal de cálculo", "N_d", dc.Nd, "kN", digitado);
        w.dado("Momento fletor de cálculo em torno de X", "M_{dx}", dc.Mdx, "kN.cm", digitado);
        w.dado("Momento fletor de cálculo em torno de Y", "M_{dy}", dc.Mdy, "kN.cm", digitado);
    }
    if (e == Esforco::Flexocompressao) {
        w.dado("Coeficiente de momento em torno de X", "C_{mx}", dc.Cmx, "", digitado);
        w.dado("Coeficiente de momento em torno de Y", "C_{my}", dc.Cmy, "", digitado);
    }
}

// ---- Section properties ----------------------------------------------------

void esbeltez(const DesignCase& dc, Escritor& w, const char* eixo, double K, double L, double r, double lambda)
{
    const std::string ex = eixo;
    const double limite = limiteEsbeltez(dc.Tipo_Esforco);
    if (ehTracao(dc.Tipo_Esforco))
        w.calculo("Índice de esbeltez", "λ_" + ex, "L_" + ex + " / r_" + ex, w.e(L) + " / " + w.n(r), lambda, "");
    else
        w.calculo("Índice de esbeltez", "λ_" + ex, "K_" + ex + "·L_" + ex + " / r_" + ex,
                  w.e(K) + "·" + w.e(L) + " / " + w.n(r), lambda, "");
    const bool atende = !(lambda > limite);
    w.nota("λ_" + ex + " = " + w.n(lambda) + (atende ? " ≤ " : " > ") + w.n(limite, 0) + " (limite de esbeltez)");
}

void propriedades(const DesignCase& dc, Escritor& w)
{
    w.secao("Propriedades da seção");
    w.dado("Área bruta", "A_g", dc.Ag, "cm²");
    w.dado("Momento de inércia em torno de X", "I_x", dc.Ix, "cm⁴");
    w.dado("Momento de inércia em torno de Y", "I_y", dc.Iy, "cm⁴");
    PropriedadesFlexao p{};
    if (!ehAxial(dc.Tipo_Esforco) && propriedadesFlexao(dc, p)) {
        w.dado("Módulo resistente elástico em torno de X", "W_x", p.Wx, "cm³");
        w.dado("Módulo resistente elástico em torno de Y", "W_y", p.Wy, "cm³");
        w.dado("Módulo resistente plástico em torno de X", "Z_x", p.Zx, "cm³");
        w.dado("Módulo resistente plástico em torno de Y", "Z_y", p.Zy, "cm³");
        w.dado("Momento de inércia à torção", "I_t", p.It, "cm⁴");
        w.dado("Raio de giração da seção T", "r_t", p.rt, "cm");
        if (dc.Tipo_Perfil == Perfil::U_Laminado)
            w.dado("Constante de empenamento", "C_w", dc.Cw, "cm⁶");
    }
    if (!temBarra(dc.Tipo_Esforco))
        return;
    w.calculo("Raio de giração em torno de X", "r_x", "√(I_x / A_g)", "√(" + w.n(dc.Ix) + " / " + w.n(dc.Ag) + ")",
              dc.rx, "cm");
    // The double equal angles take ry from the table.
    if (ehAxial(dc.Tipo_Esforco) && dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Iguais)
        w.dado("Raio de giração em torno de Y", "r_y", dc.ry, "cm");
    else
        w.calculo("Raio de giração em torno de Y", "r_y", "√(I_y / A_g)",
                  "√(" + w.n(dc.Iy) + " / " + w.n(dc.Ag) + ")", dc.ry, "cm");
    esbeltez(dc, w, "x", dc.Kx, dc.Lx, dc.rx, dc.lambda_x);
    esbeltez(dc, w, "y", dc.Ky, dc.Ly, dc.ry, dc.lambda_y);
}

// ---- Checks ----------------------------------------------------------------

void tracao(const DesignCase& dc, Escritor& w)
{
    w.secao("Tração");
    w.titulo("a) Estado limite de escoamento da seção bruta");
    w.calculo("Resistência de cálculo", "φ_tN_n", "0.9·A_g·f_y", w.constantes("0.9·") + w.n(dc.Ag)
              + "·" + w.n(dc.fy), dc.Nn_esc, "kN");
    w.titulo("b) Estado limite de ruptura da seção líquida efetiva");
    w.calculo("Área líquida efetiva", "A_e", "C_t·A_n", w.n(dc.Ct, 3) + "·" + w.n(dc.An), dc.Ae, "cm²");
    w.calculo("Resistência de cálculo", "φ_tN_n", "0.75·A_e·f_u", w.constantes("0.75·") + w.n(dc.Ae) + "·"
              + w.n(dc.fu), dc.Nn_rup, "kN");
    const bool rupturaGoverna = dc.Nn_rup < dc.Nn_esc;
    w.nota(std::string("Governa ") + (rupturaGoverna ? "a ruptura da seção líquida efetiva" : "o escoamento da seção bruta")
           + ": " + w.n(rupturaGoverna ? dc.Nn_rup : dc.Nn_esc) + " kN " + (rupturaGoverna ? "< " : "≤ ")
           + w.n(rupturaGoverna ? dc.Nn_esc : dc.Nn_rup) + " kN");
}

const char* letraDaCurva(double alpha)
{
    if (alpha == Curva::a)
        return "a";
    if (alpha == Curva::b)
        return "b";
    if (alpha == Curva::c)
        return "c";
    if (alpha == Curva::d)
        return "d";
    return nullptr;
}

void compressaoEixo(const DesignCase& dc, Escritor& w, const char* eixo, double lambda, double lambdabar,
                    double alpha, double beta, double rho, double Nn)
{
    const std::string ex = eixo;
    w.titulo(ex == "x" ? "Flambagem por flexão em torno do eixo X" : "Flambagem por flexão em torno do eixo Y");
    w.calculo("Esbeltez reduzida", "λ̄_" + ex, "(1/π)·λ_" + ex + "·√(Q·f_y / E)",
              "(1/" + w.constantes("3.1416") + ")·" + w.n(lambda) + "·√(" + w.n(dc.Q, 3) + "·" + w.n(dc.fy) + " / "
                  + w.e(Const::E) + ")",
              lambdabar, "", 3);
    if (lambdabar < 0.2) {
        w.nota("λ̄_" + ex + " = " + w.n(lambdabar, 3) + " < " + w.constantes("0.2") + ": ρ_" + ex + " = 1");
    } else {
        const char* letra = letraDaCurva(alpha);
        w.dado(letra ? std::string("Curva de flambagem ") + letra : std::string("Curva de flambagem"), "α_" + ex, alpha,
               "", 3);
        w.calculo("Fator auxiliar", "β_" + ex, "(1 + α·√(λ̄² − 0.04) + λ̄²) / (2·λ̄²)",
                  "(1 + " + w.n(alpha, 3) + "·√(" + w.n(lambdabar, 3) + "² − " + w.constantes("0.04") + ") + "
                      + w.n(lambdabar, 3) + "²) / (2·" + w.n(lambdabar, 3) + "²)",
                  beta, "", 3);
        w.calculo("Fator de redução", "ρ_" + ex, "β − √(β² − 1/λ̄²)",
                  w.n(beta, 3) + " − √(" + w.n(beta, 3) + "² − 1/" + w.n(lambdabar, 3) + "²)", rho, "", 3);
    }
    w.calculo("Resistência de cálculo", "φ_cN_n", "0.9·ρ·Q·A_g·f_y",
              w.constantes("0.9·") + w.n(rho, 3) + "·" + w.n(dc.Q, 3) + "·" + w.n(dc.Ag) + "·" + w.n(dc.fy), Nn,
              "kN");
}

void compressao(const DesignCase& dc, Escritor& w)
{
    w.secao("Compressão");
    w.graficos();
    w.titulo("Flambagem local: fator de redução Q");
    w.dado("Elementos não enrijecidos", "Q_s", dc.Qs, "", 3);
    w.dado("Elementos enrijecidos", "Q_a", dc.Qa, "", 3);
    w.calculo("Fator de redução total", "Q", "Q_s·Q_a", w.n(dc.Qs, 3) + "·" + w.n(dc.Qa, 3), dc.Q, "", 3);
    w.dado("Área efetiva", "A_{ef}", dc.Aef, "cm²");
    compressaoEixo(dc, w, "x", dc.lambda_x, dc.lambdabar_x, dc.alpha_x, dc.beta_x, dc.rho_x, dc.Nn_x);
    compressaoEixo(dc, w, "y", dc.lambda_y, dc.lambdabar_y, dc.alpha_y, dc.beta_y, dc.rho_y, dc.Nn_y);
}

void flexao(const DesignCase& dc, Escritor& w)
{
    w.secao("Momento fletor");
    w.graficos();
    const EstadosAvaliados avaliados = estadosAvaliados(dc.Tipo_Perfil);
    struct Estado {
        const char* nome;
        double Mn;
        const std::string* faixa;
    };
    const Estado estados[2][3] = {
        {{"Flambagem lateral com torção (FLT)", dc.Mn_FLT_x, &dc.Intervalo_FLT_x},
         {"Flambagem local da mesa (FLM)", dc.Mn_FLM_x, &dc.Intervalo_FLM_x},
         {"Flambagem local da alma (FLA)", dc.Mn_FLA_x, &dc.Intervalo_FLA_x}},
        {{"Flambagem lateral com torção (FLT)", dc.Mn_FLT_y, &dc.Intervalo_FLT_y},
         {"Flambagem local da mesa (FLM)", dc.Mn_FLM_y, &dc.Intervalo_FLM_y},
         {"Flambagem local da alma (FLA)", dc.Mn_FLA_y, &dc.Intervalo_FLA_y}},
    };
    const char* const siglas[3] = {"FLT", "FLM", "FLA"};
    for (int eixo = 0; eixo < 2; ++eixo) {
        const bool* aplica = eixo == 0 ? avaliados.x : avaliados.y;
        const std::string ex = eixo == 0 ? "x" : "y";
        w.titulo(eixo == 0 ? "a) Em torno do eixo X" : "b) Em torno do eixo Y");
        for (int k = 0; k < 3; ++k) {
            const Estado& e = estados[eixo][k];
            if (!aplica[k]) {
                w.texto(e.nome, textoNaoSeAplica);
                continue;
            }
            w.dado(e.nome, std::string("M_{n,") + siglas[k] + "}", e.Mn, "kN.cm");
            if (!e.faixa->empty())
                w.nota("Intervalo: " + intervaloGrego(*e.faixa));
        }
        if (eixo == 1 && !avaliados.momentoY())
            continue;
        const double Mn = eixo == 0 ? dc.Mnx : dc.Mny;
        // The governing moment: the smallest of the limit states the
        // section has, or its only one.
        std::string estadosDoEixo;
        int quantos = 0;
        for (int k = 0; k < 3; ++k)
            if (aplica[k]) {
                estadosDoEixo += std::string(quantos++ ? "; " : "") + "M_{n," + siglas[k] + "}";
            }
        w.calculo("Momento nominal", "M_{n" + ex + "}", quantos > 1 ? "menor(" + estadosDoEixo + ")" : estadosDoEixo,
                  "", Mn, "kN.cm");
        w.calculo("Resistência de cálculo", "φ_bM_{n" + ex + "}", "0.9·M_{n" + ex + "}",
                  w.constantes("0.9·") + w.n(Mn), Const::deCalculo(Mn), "kN.cm");
    }
}

void cisalhamento(const DesignCase& dc, const ResultadoCaso& r, Escritor& w)
{
    w.secao("Força cortante");
    w.graficos();
    for (const LinhaResultado& l : r.linhas) {
        if (l.chave == "phiVn_x" || l.chave == "phiVn_y") {
            w.titulo(l.chave == "phiVn_x" ? "a) Em torno do eixo X" : "b) Em torno do eixo Y");
            w.dado("Resistência de cálculo", "φ_vV_n", l.valor, "kN");
        } else if (l.tipo == LinhaResultado::Tipo::Intervalo && !l.texto.empty()) {
            w.nota("Intervalo: " + l.texto);
        }
    }
    (void)dc;
}

void flexotracao(const DesignCase& dc, Escritor& w)
{
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    w.secao("Interação: flexo-tração");
    w.graficos();
    w.dado("Resistência de cálculo à tração", "φ_tN_n", dc.phiNn, "kN");
    if (!dc.Estado_Limite_Tracao.empty())
        w.nota(dc.Estado_Limite_Tracao);
    w.dado("Resistência de cálculo ao momento em torno de X", "φ_bM_{nx}", dc.phiMnx, "kN.cm");
    w.dado("Resistência de cálculo ao momento em torno de Y", "φ_bM_{ny}", dc.phiMny, "kN.cm");
    w.calculo("Equação de interação", "",
              "N_d/(φ_tN_n) + M_{dx}/(φ_bM_{nx}) + M_{dy}/(φ_bM_{ny})",
              w.n(s.Nd) + "/" + w.n(dc.phiNn) + " + " + w.n(s.Mdx) + "/" + w.n(dc.phiMnx) + " + " + w.n(s.Mdy) + "/"
                  + w.n(dc.phiMny),
              dc.Interacao, "");
}

void flexocompressao(const DesignCase& dc, Escritor& w)
{
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    w.secao("Interação: flexo-compressão");
    w.graficos();
    w.dado("Resistência de cálculo à compressão (Q)", "φ_cN_n", dc.phiNn, "kN");
    w.dado("Resistência de cálculo à compressão (estabilidade)", "φ_cN_n", dc.phiNn_est, "kN");
    w.dado("Resistência de cálculo ao momento em torno de X", "φ_bM_{nx}", dc.phiMnx, "kN.cm");
    w.dado("Resistência de cálculo ao momento em torno de Y", "φ_bM_{ny}", dc.phiMny, "kN.cm");
    w.dado("Carga de flambagem elástica em torno de X", "N_{ex}", dc.Nex, "kN");
    w.dado("Carga de flambagem elástica em torno de Y", "N_{ey}", dc.Ney, "kN");
    w.calculo("Fator de amplificação em X", "", "1 − N_d/(0.73·N_{ex})",
              "1 − " + w.n(s.Nd) + "/(" + w.constantes("0.73") + "·" + w.n(dc.Nex) + ")", dc.Reducao_Nex, "");
    w.calculo("Fator de amplificação em Y", "", "1 − N_d/(0.73·N_{ey})",
              "1 − " + w.n(s.Nd) + "/(" + w.constantes("0.73") + "·" + w.n(dc.Ney) + ")", dc.Reducao_Ney, "");
    w.titulo("Interação de tensões");
    w.calculo("Valor", "", "N_d/(φ_cN_n) + M_{dx}/(φ_bM_{nx}) + M_{dy}/(φ_bM_{ny})",
              w.n(s.Nd) + "/" + w.n(dc.phiNn) + " + " + w.n(s.Mdx) + "/" + w.n(dc.phiMnx) + " + " + w.n(s.Mdy) + "/"
                  + w.n(dc.phiMny),
              dc.Interacao, "");
    w.titulo("Interação de estabilidade");
    w.calculo("Valor", "",
              "N_d/(φ_cN_n) + C_{mx}·M_{dx}/((1 − N_d/(0.73·N_{ex}))·φ_bM_{nx}) + C_{my}·M_{dy}/((1 − N_d/(0.73·N_{ey}))·φ_bM_{ny})",
              w.n(s.Nd) + "/" + w.n(dc.phiNn_est) + " + " + w.n(dc.Cmx) + "·" + w.n(s.Mdx) + "/(" + w.n(dc.Reducao_Nex)
                  + "·" + w.n(dc.phiMnx) + ") + " + w.n(dc.Cmy) + "·" + w.n(s.Mdy) + "/(" + w.n(dc.Reducao_Ney) + "·"
                  + w.n(dc.phiMny) + ")",
              dc.Interacao_Est, "");
}

// ---- Summary ---------------------------------------------------------------

std::string comSimbolo(const LinhaResultado& l)
{
    if (l.simbolo.empty())
        return l.texto;
    const bool junto = (!l.texto.empty() && (l.texto[0] == ' ' || l.texto[0] == ':')) || l.simbolo == "λ";
    return l.simbolo + (junto ? "" : " ") + l.texto;
}

void resumo(const ResultadoCaso& r, Escritor& w)
{
    w.secao("Resumo");
    if (!r.calculado) {
        w.texto("", "Sem resultados: o cálculo não foi concluído.");
        return;
    }
    for (const LinhaResultado& l : r.linhas) {
        if (l.soNaJanela)
            continue;
        switch (l.tipo) {
        case LinhaResultado::Tipo::Titulo: w.titulo(l.texto); break;
        case LinhaResultado::Tipo::Valor: w.texto("", comSimbolo(l) + l.unidade); break;
        case LinhaResultado::Tipo::Intervalo:
            if (!l.texto.empty())
                w.nota("Intervalo: " + l.texto);
            break;
        case LinhaResultado::Tipo::Interacao:
            w.texto(l.simbolo, l.texto.empty() ? std::string("sem valor") : l.texto);
            break;
        }
    }
    w.titulo("Verificações");
    for (const VerificacaoResultado& v : r.verificacoes)
        w.conclusao(v.nome + ": " + v.texto, v.satisfeita);
    w.conclusao("Verificação do perfil", r.satisfeito());
}
}  // namespace

Memorial Monta_Memorial(const DesignCase& dc, const ResultadoCaso& resultado, char separador)
{
    Memorial m;
    Escritor w(m, separador);
    if (dc.Tipo_Esforco < 0 || dc.Tipo_Esforco >= Itens::numeroEsforcos)
        return m;
    m.titulo = resultado.titulo;
    m.subtitulo = std::string(Itens::esforcos[dc.Tipo_Esforco])
        + (dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil < Itens::numeroPerfis ? std::string(" — ") + Itens::perfis[dc.Tipo_Perfil]
                                                                      : std::string());
    dados(dc, w);
    propriedades(dc, w);
    if (resultado.calculado) {
        switch (dc.Tipo_Esforco) {
        case Esforco::Tracao: tracao(dc, w); break;
        case Esforco::Compressao: compressao(dc, w); break;
        case Esforco::Flexao: flexao(dc, w); break;
        case Esforco::Cisalhamento: cisalhamento(dc, resultado, w); break;
        case Esforco::Flexotracao:
            tracao(dc, w);
            flexao(dc, w);
            flexotracao(dc, w);
            break;
        case Esforco::Flexocompressao:
            compressao(dc, w);
            flexao(dc, w);
            flexocompressao(dc, w);
            break;
        default: break;
        }
    }
    resumo(resultado, w);
    return m;
}
