/*
 * Builds the calculation memorial of a design case as a Memorial: titled sections holding steps of
 * data, formulas, notes and conclusions. Monta_Memorial runs the writers in reading order: the
 * inputs, the section properties, the checks of the case's effort, then the summary. They share
 * one Escritor, which appends to the last open section and gives numbers one decimal separator.
 * The checks don't redo the design: they take limits, factors and resistances from the records
 * kept in dc.Registros and set them beside the formula and its substituted numbers. So dc and the
 * ResultadoCaso must come from the same finished calculation.
 */
#include "MemorialCaso.h"

#include <algorithm>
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
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Secao.h"
#include "core/sections/TipoPerfil.h"

namespace {
using D = DesignCase;
using Tipo = PassoMemorial::Tipo;

// Writes the steps of a memorial with one decimal separator.
class Escritor {
public:
    // The separator goes into the memorial as well, so whoever shows it can format the stored raw
    // values in the same way as the texts built here.
    Escritor(Memorial& m, char sep) : m_(m), sep_(sep) { m_.separador = sep; }

    char sep() const { return sep_; }

    // Opens a section; the steps added from now on go to it until the next call, as there is no
    // way back to an earlier one.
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
    // The raw number is stored, not its text: `decimais` tells the reader of the memorial how to
    // show it, and `digitado` (-1) asks for it as typed.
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
        // Unlike the formula, the substitution is stored as it comes. Callers must pass its
        // literal constants through constantes() and its numbers through n() or e(), or it would
        // mix separators.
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
        // Infinity and NaN have no useful digits, so a dash stands in their place inside the
        // formulas.
        return std::isfinite(v) ? formatShown(v, decimais, sep_) : std::string("—");
    }
    // A number the user typed, as short as reads back the same.
    std::string e(double v) const
    {
        char buf[64];
        // to_chars without a precision gives the shortest text that reads back to the same double,
        // with '.' whatever the locale: 2.50 gives "2.5", then "2,5" with a comma separator. It
        // writes no terminating zero, so the string is cut at `fim`.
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
        // Starting at 1 and stopping before the last character gives every tested point a
        // neighbour on both sides; writing i + 1 < size also keeps an empty text from
        // underflowing. With a comma, "0.9·A_g" becomes "0,9·A_g". The casts matter because bytes
        // of "·" or "λ" may be negative as char, which isdigit doesn't accept.
        for (std::size_t i = 1; i + 1 < r.size(); ++i)
            if (r[i] == '.' && std::isdigit(static_cast<unsigned char>(r[i - 1]))
                && std::isdigit(static_cast<unsigned char>(r[i + 1])))
                r[i] = sep_;
        return r;
    }

private:
    void add(const PassoMemorial& p)
    {
        // A step written before any section gets an untitled one, since back() on an empty list is
        // undefined.
        if (m_.secoes.empty())
            secao("");
        m_.secoes.back().passos.push_back(p);
    }

    // Held by reference, not owned: the memorial must outlive the writer.
    Memorial& m_;
    char sep_;
};

bool ehTracao(int esforco) { return esforco == Esforco::Tracao || esforco == Esforco::Flexotracao; }
bool ehAxial(int esforco) { return esforco == Esforco::Tracao || esforco == Esforco::Compressao; }
// A slenderness limit of 0 marks an effort checked without a member length. For those the K and L
// inputs, the radii of gyration and the slenderness are left out.
bool temBarra(int esforco) { return limiteEsbeltez(esforco) != 0; }

// ---- Data ------------------------------------------------------------------

// A value the section's window takes or computes: its symbol, what it is,
// its unit.
struct Medida {
    // The texts are borrowed pointers, here from the table of section kinds, and are not freed.
    const char* simbolo;
    const char* descricao;
    const char* unidade;
    double valor;
};

// The dimension lines of the section's window, from its row of the table
// of section kinds.
std::vector<Medida> dimensoes(const DesignCase& dc)
{
    // Each line is paired with its place in the memorial, which may differ from its place in the
    // table.
    std::vector<std::pair<int, Medida>> linhas;
    // A kind with no row for this effort gives an empty list, and fields without a symbol are
    // passed over. A field with no order of its own takes the next position after those already
    // kept. The const_cast is there because `campo` wants a non-const case; the value is only
    // copied from it here.
    if (const TipoSecao* s = tipoSecao(dc.Tipo_Perfil, grupoDoEsforco(dc.Tipo_Esforco)))
        for (const CampoSecao& c : s->campos)
            if (c.simbolo)
                linhas.push_back({c.ordemMemorial ? c.ordemMemorial : static_cast<int>(linhas.size()) + 1,
                                  {c.simbolo, c.descricao, "cm", c.campo(const_cast<DesignCase&>(dc))}});
    // Stability decides ties: if the first field has no order (key 1) and the third asks for order
    // 1, the first still comes before the third.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Medida> m;
    for (const auto& l : linhas)
        m.push_back(l.second);
    return m;
}

// The flexure properties of the section's window: Wx, Wy, Zx, Zy, It, rt.
struct PropriedadesFlexao {
    double Wx, Wy, Zx, Zy, It, rt;
};
// Fills `p` in any case; the result says whether the section's window has these properties, and
// the caller writes them only when it is true.
bool propriedadesFlexao(const DesignCase& dc, PropriedadesFlexao& p)
{
    const SecaoMomento s = secaoMomento(dc);
    p = {s.Wx, s.Wy, s.Zx, s.Zy, s.It, s.rt};
    return s.janela;
}

// The decimals of a value given: as typed.
constexpr int digitado = -1;

// Writes the inputs, choosing the groups by effort. The conditions overlap on purpose:
// flexo-tension passes through the member, tension, bending and design force groups in turn.
void dados(const DesignCase& dc, Escritor& w)
{
    w.secao("Dados");
    // Indexed without a check: Monta_Memorial has already returned for an effort out of range. The
    // profile gets no such check there, so it is tested on the next line.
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
    // Tested first so that a section without listed dimensions doesn't leave a heading with
    // nothing under it.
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
        // The pairing looks crossed but is consistent: estadoLimite divides Lbx by rx for bending
        // about Y, and Lby by ry for bending about X. Swapping the labels would contradict those
        // formulas.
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
    // The moment coefficients enter the stability expression alone, which exists only for
    // flexo-compression.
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
    // Under tension the slenderness is L / r, with no buckling coefficient. In both branches λ
    // arrives already computed, and the formula only explains it, so a change to the calculation
    // must be repeated in this text.
    if (ehTracao(dc.Tipo_Esforco))
        w.calculo("Índice de esbeltez", "λ_" + ex, "L_" + ex + " / r_" + ex, w.e(L) + " / " + w.n(r), lambda, "");
    else
        w.calculo("Índice de esbeltez", "λ_" + ex, "K_" + ex + "·L_" + ex + " / r_" + ex,
                  w.e(K) + "·" + w.e(L) + " / " + w.n(r), lambda, "");
    // A slenderness equal to the limit meets it, which is why the note writes "≤" in that case.
    const bool atende = !(lambda > limite);
    w.nota("λ_" + ex + " = " + w.n(lambda) + (atende ? " ≤ " : " > ") + w.n(limite, 0) + " (limite de esbeltez)");
}

// Writes areas, inertias and, outside pure tension and compression, the flexure moduli; then, for
// efforts with a member, the radii and slenderness built on them.
void propriedades(const DesignCase& dc, Escritor& w)
{
    w.secao("Propriedades da seção");
    w.dado("Área bruta", "A_g", dc.Ag, "cm²");
    // A single angle is checked about its principal axes.
    const bool cantoneira = ehAxial(dc.Tipo_Esforco)
        && (dc.Tipo_Perfil == Perfil::Cantoneira_Abas_Iguais || dc.Tipo_Perfil == Perfil::Cantoneira_Abas_Desiguais);
    if (cantoneira) {
        w.nota("Cantoneira simples: X e Y são os eixos principais, X o de maior e Y o de menor inércia");
        w.dado("Momento de inércia em torno do eixo principal de maior inércia", "I_x", dc.Ix, "cm⁴");
        w.dado("Momento de inércia em torno do eixo principal de menor inércia", "I_y", dc.Iy, "cm⁴");
    } else {
        w.dado("Momento de inércia em torno de X", "I_x", dc.Ix, "cm⁴");
        w.dado("Momento de inércia em torno de Y", "I_y", dc.Iy, "cm⁴");
    }
    // The axial test comes first, so the flexure properties aren't looked up for efforts that
    // don't use them.
    PropriedadesFlexao p{};
    if (!ehAxial(dc.Tipo_Esforco) && propriedadesFlexao(dc, p)) {
        w.dado("Módulo resistente elástico em torno de X", "W_x", p.Wx, "cm³");
        w.dado("Módulo resistente elástico em torno de Y", "W_y", p.Wy, "cm³");
        w.dado("Módulo resistente plástico em torno de X", "Z_x", p.Zx, "cm³");
        w.dado("Módulo resistente plástico em torno de Y", "Z_y", p.Zy, "cm³");
        if (dc.Tipo_Perfil == Perfil::H_Soldado || dc.Tipo_Perfil == Perfil::Caixao_Soldado
            || dc.Tipo_Perfil == Perfil::Retangular_Cheia || dc.Tipo_Perfil == Perfil::Tubular_Circular) {
            // The sections whose It and rt the window computes: say whether
            // those given are the ones of the dimensions.
            const auto& g = dc.Perfil_H_Soldado_Flexao;
            const auto& cx = dc.Perfil_Caixa_Flexao;
            const auto& rc = dc.Perfil_Ret_Cheia_Flexao;
            const auto& tc = dc.Perfil_Circ_Flexao;
            // The last branch needs no test of its own: the enclosing condition lets in four kinds
            // and three are already handled, which leaves the circular tube. A kind added to that
            // condition needs its branch here too, or it would be read as a tube.
            const TorcaoDasDimensoes t = dc.Tipo_Perfil == Perfil::H_Soldado
                ? Torcao_H_Soldado_Flexao(g.d, g.h, g.bf, g.tf, g.tw)
                : dc.Tipo_Perfil == Perfil::Caixao_Soldado ? Torcao_Caixao_Flexao(cx.A, cx.B, cx.tw, cx.tf, cx.e)
                : dc.Tipo_Perfil == Perfil::Retangular_Cheia ? Torcao_Ret_Cheia_Flexao(rc.H, rc.B)
                                                               : Torcao_Circ_Flexao(tc.R, tc.e);
            // It and rt may be typed over the computed ones, so the label tells the reader which
            // of the two the memorial shows. The value written is the one in use, not the
            // recomputed one.
            const auto origem = [](double v, double c) {
                return calculadoDasDimensoes(v, c) ? std::string(" (calculado das dimensões)")
                                                   : std::string(" (informado)");
            };
            w.dado("Momento de inércia à torção" + origem(p.It, t.It), "I_t", p.It, "cm⁴");
            w.dado("Raio de giração da seção T" + origem(p.rt, t.rt), "r_t", p.rt, "cm");
        } else {
            w.dado("Momento de inércia à torção", "I_t", p.It, "cm⁴");
            w.dado("Raio de giração da seção T", "r_t", p.rt, "cm");
        }
        if (dc.Tipo_Perfil == Perfil::U_Laminado)
            w.dado("Constante de empenamento", "C_w", dc.Cw, "cm⁶");
    }
    // Without a slenderness limit there is no member to describe, and the section ends with the
    // area, inertias and moduli.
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
    // Written after both radii so that each r in the formulas has already appeared above.
    esbeltez(dc, w, "x", dc.Kx, dc.Lx, dc.rx, dc.lambda_x);
    esbeltez(dc, w, "y", dc.Ky, dc.Ly, dc.ry, dc.lambda_y);
}

// ---- Checks ----------------------------------------------------------------

// Each check is written from the record its run kept, and only from it: a
// state without one has no such part.
const RegistroTracao* registroTracao(const DesignCase& dc)
{
    // The combined effort keeps its tension record inside its own, and that one is looked for
    // first. The pointer returned points into `dc` and is valid only while that record stays in
    // place; nullptr means that no tension check was kept.
    if (dc.Registros.flexotracao)
        return &dc.Registros.flexotracao->tracao;
    if (dc.Registros.tracao)
        return &*dc.Registros.tracao;
    return nullptr;
}

// Writes the two tension limit states and names the one that governs. A missing record writes
// nothing, not even the section title.
void tracao(const DesignCase& dc, Escritor& w)
{
    const RegistroTracao* registro = registroTracao(dc);
    if (!registro)
        return;
    const RegistroTracao& t = *registro;
    w.secao("Tração");
    w.titulo("a) Estado limite de escoamento da seção bruta");
    // The recorded resistance is shown directly as φ_tN_n, with no factor applied here. As a
    // worked case, A_g = 50 cm² and f_y = 25 kN/cm² give 0.9·50·25 = 1125 kN.
    w.calculo("Resistência de cálculo", "φ_tN_n", "0.9·A_g·f_y", w.constantes("0.9·") + w.n(t.Ag) + "·" + w.n(t.fy),
              t.Nn_esc, "kN");
    w.titulo("b) Estado limite de ruptura da seção líquida efetiva");
    w.calculo("Área líquida efetiva", "A_e", "C_t·A_n", w.e(t.Ct) + "·" + w.n(t.An), t.Ae, "cm²");
    w.calculo("Resistência de cálculo", "φ_tN_n", "0.75·A_e·f_u",
              w.constantes("0.75·") + w.n(t.Ae) + "·" + w.n(t.fu), t.Nn_rup, "kN");
    // Equal resistances count as yielding, hence the strict comparison here and "≤" in that
    // sentence. With 1125 kN for yielding and 1020 kN for rupture, rupture governs and the note
    // states 1020 < 1125.
    const bool rupturaGoverna = t.Nn_rup < t.Nn_esc;
    w.nota(std::string("Governa ")
           + (rupturaGoverna ? "a ruptura da seção líquida efetiva" : "o escoamento da seção bruta") + ": "
           + w.n(rupturaGoverna ? t.Nn_rup : t.Nn_esc) + " kN " + (rupturaGoverna ? "< " : "≤ ")
           + w.n(rupturaGoverna ? t.Nn_esc : t.Nn_rup) + " kN");
}

// The comparison is exact, so it recognizes a value copied from the Curva constants. Another alpha
// gives nullptr, and compressaoEixo then shows the coefficient without a letter.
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

std::string nomeDaFaixa(Faixa f)
{
    switch (f) {
    case Faixa::Plastica: return "regime plástico";
    case Faixa::Inelastica: return "regime inelástico";
    case Faixa::Elastica: return "regime elástico";
    }
    // Reached only by a value outside the three ranges; the switch has no default so that the
    // compiler can warn when a range is added.
    return {};
}

// "λ = 78,44: λp = 50,11 < λ ≤ λr = 177,91 ⇒ regime inelástico".
std::string comparacaoDaFaixa(const Escritor& w, const std::string& l, double lambda, double lambda_p,
                              double lambda_r, Faixa f)
{
    const std::string L = l + " = " + w.n(lambda);
    std::string s;
    // The range comes from the caller and picks the sentence; λ isn't compared with the limits
    // again. A range that disagreed with the numbers would therefore be written as given.
    switch (f) {
    case Faixa::Plastica: s = L + " ≤ " + l + "_p = " + w.n(lambda_p); break;
    case Faixa::Inelastica:
        s = l + "_p = " + w.n(lambda_p) + " < " + L + " ≤ " + l + "_r = " + w.n(lambda_r);
        break;
    case Faixa::Elastica: s = L + " > " + l + "_r = " + w.n(lambda_r); break;
    }
    return s + " ⇒ " + nomeDaFaixa(f);
}

// Follows the reduction in the order it is built: the unstiffened element gives Qs, the effective
// widths of the stiffened ones give the effective area, and from these come Qa and the product Q.
// Parts not in the record are skipped, so one routine serves all section kinds.
void fatorQ(const DesignCase& dc, Escritor& w, const RegistroQ& q)
{
    w.titulo("Flambagem local: fator de redução Q (anexo E da NBR 8800/1986)");
    if (q.Qs_elemento) {
        const RegistroQs& e = *q.Qs_elemento;
        w.texto("Elemento não enrijecido", "b = " + w.n(e.b) + " cm, t = " + w.n(e.t) + " cm");
        w.calculo("Esbeltez do elemento", "b/t", "", w.n(e.b) + " / " + w.n(e.t), e.b_t, "");
        std::string nota;
        // The range selects which of the two slenderness limits are quoted: the first alone, both,
        // or the second alone.
        switch (e.faixa) {
        case Faixa::Plastica: nota = "b/t = " + w.n(e.b_t) + " ≤ " + w.n(e.limite1) + ": elemento não esbelto, Qs = 1"; break;
        case Faixa::Inelastica:
            nota = w.n(e.limite1) + " < b/t = " + w.n(e.b_t) + " ≤ " + w.n(e.limite2) + ": redução no trecho linear";
            break;
        case Faixa::Elastica: nota = "b/t = " + w.n(e.b_t) + " > " + w.n(e.limite2) + ": redução no trecho elástico"; break;
        }
        w.nota(nota);
        w.dado("Fator do elemento", "Q_s", e.Qs, "", 3);
    }
    for (std::size_t i = 0; i < q.larguras.size(); ++i) {
        const RegistroLargura& l = q.larguras[i];
        // Elements are numbered only when there are several, and the count of equal ones is added
        // only above one.
        w.texto("Elemento enrijecido" + (q.larguras.size() > 1 ? " " + w.n(static_cast<double>(i + 1), 0) : std::string()),
                "b = " + w.n(l.b) + " cm, t = " + w.n(l.t) + " cm" + (l.n > 1 ? ", " + w.n(l.n, 0) + " iguais" : ""));
        w.calculo("Esbeltez do elemento", "b/t", "", w.n(l.b) + " / " + w.n(l.t), l.b_t, "");
        w.calculo("Limite", "(b/t)_{lim}", "1.47·√(E/f_y)",
                  w.constantes("1.47·√(") + w.e(Const::E) + " / " + w.n(dc.fy) + ")", l.limite, "");
        // If E/f_y were 400, the limit would be 1.47·20 = 29.4: an element with b/t = 25 keeps its
        // whole width, while one with b/t = 35 goes through the iteration below.
        if (l.desfecho == DesfechoLargura::NaoEsbelto) {
            w.nota("b/t = " + w.n(l.b_t) + " ≤ " + w.n(l.limite) + ": elemento não esbelto, largura efetiva b");
        } else {
            w.nota("b/t = " + w.n(l.b_t) + " > " + w.n(l.limite) + ": largura efetiva pela tensão de cálculo");
            if (l.Nd_E != 0)
                w.dado("Força de cálculo da iteração", "N_d", l.Nd_E, "kN", -1);
            // Each pass shows the area it assumed, the stress that follows and the width that this
            // stress leaves effective, so the reader can watch the width settle.
            for (std::size_t k = 0; k < l.passos.size(); ++k) {
                const PassoLargura& p = l.passos[k];
                const std::string n = w.n(static_cast<double>(k + 1), 0);
                w.titulo("Passo " + n);
                w.dado("Área efetiva considerada", "A_{ef}", p.Aef, "cm²");
                // The factor 10 turns kN/cm² into MPa: 500 kN on 25 cm² is 20 kN/cm², shown as 200
                // MPa.
                w.calculo("Tensão", "f", "10·N_d / A_{ef}", "10·" + w.e(l.Nd_E) + " / " + w.n(p.Aef), p.f, "MPa");
                w.dado("Largura efetiva", "b_{ef}", p.b_ef, "cm");
            }
            // Explains why the iteration ended. The non-slender outcome was dealt with above, so
            // `default` has nothing to write.
            switch (l.desfecho) {
            case DesfechoLargura::TensaoBaixa: w.nota("Tensão abaixo do pico da fórmula: largura efetiva b"); break;
            case DesfechoLargura::LarguraMaior: w.nota("A largura calculada excede b: largura efetiva b"); break;
            case DesfechoLargura::Convergiu: w.nota("Duas larguras sucessivas diferem menos de 0,01 cm: convergiu"); break;
            case DesfechoLargura::NaoConvergiu: w.nota("Não convergiu: " + l.mensagem); break;
            default: break;
            }
        }
        w.dado("Largura efetiva adotada", "b_{ef}", l.b_ef, "cm");
    }
    // Both values are needed, as the ratio means little without the limit it is held against.
    if (q.D_t && q.limiteTubo) {
        w.dado("Relação diâmetro/espessura", "D/t", *q.D_t, "");
        w.calculo("Limite", "(D/t)_{lim}", "0.11·E/f_y", w.constantes("0.11·") + w.e(Const::E) + " / " + w.n(dc.fy),
                  *q.limiteTubo, "");
    }
    if (q.Qa1)
        w.dado("Paredes da largura A", "Q_{a1}", *q.Qa1, "", 3);
    if (q.Qa2)
        w.dado("Paredes da altura B", "Q_{a2}", *q.Qa2, "", 3);
    w.dado("Área efetiva", "A_{ef}", q.Aef, "cm²");
    w.dado("Elementos não enrijecidos", "Q_s", q.Qs, "", 3);
    // Qa is explained as A_ef / A_g only when it comes from the listed widths as a whole. With
    // Q_a1 recorded, the walls have factors of their own, shown above, and Qa is given as a plain
    // value.
    if (!q.larguras.empty() && !q.Qa1)
        w.calculo("Elementos enrijecidos", "Q_a", "A_{ef} / A_g", w.n(q.Aef) + " / " + w.n(q.Ag), q.Qa, "", 3);
    else
        w.dado("Elementos enrijecidos", "Q_a", q.Qa, "", 3);
    // For example, an effective area of 45 cm² out of 50 gives Qa = 0.9, and with Qs = 0.95 the
    // total is Q = 0.855.
    w.calculo("Fator de redução total", "Q", "Q_s·Q_a", w.n(q.Qs, 3) + "·" + w.n(q.Qa, 3), q.Q, "", 3);
}

// Writes one axis from reduced slenderness to resistance. β, ρ and the resistance are optional in
// the record, and a line appears only when the values it quotes are there.
void compressaoEixo(const DesignCase& dc, Escritor& w, const RegistroFlambagem& f, double Q)
{
    const std::string ex(1, f.eixo);
    w.titulo(f.eixo == 'x' ? "Flambagem por flexão em torno do eixo X" : "Flambagem por flexão em torno do eixo Y");
    // With λ = 80, Q = 1 and E/f_y = 400, this is 80 / 20 / 3.1416 = 1.273. Q is under the root,
    // so a section that buckles locally gets a lower reduced slenderness.
    w.calculo("Esbeltez reduzida", "λ̄_" + ex, "(1/π)·λ_" + ex + "·√(Q·f_y / E)",
              "(1/" + w.constantes("3.1416") + ")·" + w.n(f.lambda) + "·√(" + w.n(Q, 3) + "·" + w.n(dc.fy) + " / "
                  + w.e(Const::E) + ")",
              f.lambdabar, "", 3);
    const char* letra = letraDaCurva(f.alpha);
    w.dado(letra ? std::string("Curva de flambagem ") + letra : std::string("Curva de flambagem"), "α_" + ex, f.alpha,
           "", 3);
    // Below 0.2 the term λ̄² − 0.04 is negative and its root has no real value, so β isn't
    // written. A ρ is shown here only if the record has one.
    if (f.abaixoDoLimite) {
        w.nota("λ̄_" + ex + " = " + w.n(f.lambdabar, 3) + " < " + w.constantes("0.2") + ": a curva não se aplica");
        if (!f.aviso.empty())
            w.nota("Aviso: " + f.aviso);
        if (f.rho)
            w.dado("Fator de redução (o usuário prosseguiu)", "ρ_" + ex, *f.rho, "", 3);
    } else {
        // With α = 0.3 and λ̄ = 1, β = (1 + 0.294 + 1) / 2 = 1.147, and the next formula gives ρ =
        // 1.147 − √(1.316 − 1) = 0.585.
        if (f.beta)
            w.calculo("Fator auxiliar", "β_" + ex, "(1 + α·√(λ̄² − 0.04) + λ̄²) / (2·λ̄²)",
                      "(1 + " + w.n(f.alpha, 3) + "·√(" + w.n(f.lambdabar, 3) + "² − " + w.constantes("0.04") + ") + "
                          + w.n(f.lambdabar, 3) + "²) / (2·" + w.n(f.lambdabar, 3) + "²)",
                      *f.beta, "", 3);
        if (f.rho && f.beta)
            w.calculo("Fator de redução", "ρ_" + ex, "β − √(β² − 1/λ̄²)",
                      w.n(*f.beta, 3) + " − √(" + w.n(*f.beta, 3) + "² − 1/" + w.n(f.lambdabar, 3) + "²)", *f.rho, "",
                      3);
    }
    // Placed after both branches because either may have produced ρ. With ρ = 0.585, Q = 1, A_g =
    // 50 cm² and f_y = 25 kN/cm², the resistance is 658.1 kN.
    if (f.Nn && f.rho)
        w.calculo("Resistência de cálculo", "φ_cN_n", "0.9·ρ·Q·A_g·f_y",
                  w.constantes("0.9·") + w.n(*f.rho, 3) + "·" + w.n(Q, 3) + "·" + w.n(dc.Ag) + "·" + w.n(dc.fy),
                  *f.Nn, "kN");
}

void compressao(const DesignCase& dc, Escritor& w)
{
    const auto& r = dc.Registros.compressao;
    if (!r)
        return;
    w.secao("Compressão");
    // Must follow secao(): it takes the title of the last section, which has to exist.
    w.graficos();
    fatorQ(dc, w, r->Q);
    // Q is written before the axes because both use it. An axis without a record is skipped, so a
    // check that stopped early still shows what it reached.
    for (const auto* f : {&r->x, &r->y})
        if (*f)
            compressaoEixo(dc, w, **f, r->Q.Q);
    if (r->desfecho == DesfechoCompressao::Abandonada)
        w.nota("O perfil foi abandonado: a verificação não foi concluída");
}

// One limit state from its record.
void estadoLimite(const DesignCase& dc, Escritor& w, const EstadoLimite& e, const char* nome, const char* sigla,
                  char eixo)
{
    const std::string Mn = std::string("M_{n,") + sigla + "}";
    w.titulo(nome);
    // The title stays even when the state doesn't apply, so all three states can be seen to have
    // been considered.
    if (!e.avaliado) {
        w.texto("", textoNaoSeAplica);
        return;
    }
    if (!e.mensagem.empty() && e.mensagemAntes)
        w.nota("Aviso: " + e.mensagem);
    if (e.lambda) {
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text.
        const bool flt = std::string(sigla) == "FLT";
        // Lateral torsional buckling about X involves the radius about Y, and the other way round.
        // The formula is shown only when the record holds the radius of the other axis; otherwise
        // λ is written as a plain value below.
        if (flt && eixo == 'x' && e.ry) {
            w.dado("Raio de giração em torno de Y", "r_y", *e.ry, "cm");
            w.calculo("Esbeltez", "λ", "L_{by} / r_y", w.e(dc.Lby) + " / " + w.n(*e.ry), *e.lambda, "");
        } else if (flt && eixo == 'y' && e.rx) {
            w.dado("Raio de giração em torno de X", "r_x", *e.rx, "cm");
            w.calculo("Esbeltez", "λ", "L_{bx} / r_x", w.e(dc.Lbx) + " / " + w.n(*e.rx), *e.lambda, "");
        } else {
            // FLM takes the flange's b/t; FLA the web's (or, about y, the
            // element the section type checks there).
            const bool flm = std::string(sigla) == "FLM";
            w.dado(flt ? "Esbeltez" : flm ? "Esbeltez do elemento (b/t)" : "Esbeltez do elemento", "λ", *e.lambda, "");
        }
    }
    // From here on, what is written depends on what the record holds: each optional value is a
    // quantity that this limit state went through for this section kind.
    if (e.beta1)
        w.dado("Constante", "β_1", *e.beta1, "kN.cm");
    if (e.beta2)
        w.dado("Constante", "β_2", *e.beta2, "cm²");
    if (e.S)
        w.dado("Constante de monossimetria", "S", *e.S, "cm⁵");
    if (e.betax)
        w.dado("Constante de monossimetria", "β_x", *e.betax, "cm");
    if (e.Ny)
        w.dado("Força de escoamento", "N_y", *e.Ny, "kN");
    if (e.lambda_p)
        w.dado("Limite do regime plástico", "λ_p", *e.lambda_p, "");
    if (e.lambda_r)
        w.dado("Limite do regime inelástico", "λ_r", *e.lambda_r, "");
    if (e.Mpl)
        w.dado("Momento de plastificação", "M_{pl}", *e.Mpl, "kN.cm");
    if (e.Mr)
        w.dado("Momento de início do escoamento", "M_r", *e.Mr, "kN.cm");
    if (e.Mcr)
        w.dado("Momento crítico elástico", "M_{cr}", *e.Mcr, "kN.cm");
    if (e.secaoEfetiva) {
        const SecaoEfetiva& s = *e.secaoEfetiva;
        w.dado("Largura do elemento", "b", s.b, "cm");
        w.dado("Largura efetiva", "b_{ef}", s.b_ef, "cm");
        w.dado("Momento de inércia efetivo", "I_{ef}", s.I_ef, "cm⁴");
        w.dado("Módulo resistente efetivo", "W_{ef}", s.W_ef, "cm³");
    }
    if (e.vigaEsbelta) {
        const RegistroVigaEsbelta& v = *e.vigaEsbelta;
        w.texto("Viga esbelta", "alma com λ > λr");
        w.dado("Esbeltez lateral", "λ_1", v.lambda1, "");
        w.dado("Tensão de flambagem lateral", "σ_1", v.sigma1, "kN/cm²");
        w.dado("Esbeltez da mesa", "λ_2", v.lambda2, "");
        w.dado("Tensão de flambagem da mesa", "σ_2", v.sigma2, "kN/cm²");
        w.dado("Tensão crítica (a menor)", "σ_{cr}", v.sigma_cr, "kN/cm²");
        w.dado("Relação de áreas alma/mesa", "a_r", v.ar, "", 3);
        w.dado("Fator de redução", "k_{pg}", v.kpg, "", 3);
        // The substitution is left blank here and in the next line: the record `v` has no W_x to
        // quote.
        w.calculo("Momento pela tensão crítica", "M_{n,cr}", "W_x·k_{pg}·σ_{cr}", "", v.Mn_cr, "kN.cm");
        w.calculo("Momento pelo escoamento", "M_{n,fy}", "W_x·k_{pg}·f_y", "", v.Mn_fy, "kN.cm");
        if (!v.mensagem.empty())
            w.nota("Aviso: " + v.mensagem);
    }
    // How Mn was reached: by its range where the three ranges apply.
    if (e.faixa && e.lambda && e.lambda_p && e.lambda_r) {
        w.nota(comparacaoDaFaixa(w, "λ", *e.lambda, *e.lambda_p, *e.lambda_r, *e.faixa));
        // Besides the range, Mn must equal the plastic moment exactly; otherwise the formula would
        // not match the number beside it, and the tests further down look for its source.
        if (*e.faixa == Faixa::Plastica && e.Mpl && e.Mn == *e.Mpl) {
            w.calculo("Momento nominal", Mn, "M_{pl}", "", e.Mn, "kN.cm");
            return;
        }
        // The interpolation is shown only when Mn differs from both its ends. With M_pl = 10000,
        // M_r = 6000, λ_p = 50, λ_r = 150 and λ = 100, it gives 10000 − 4000·50/100 = 8000 kN.cm.
        if (*e.faixa == Faixa::Inelastica && e.Mpl && e.Mr && e.Mn != *e.Mr && e.Mn != *e.Mpl) {
            w.calculo("Momento nominal", Mn, "M_{pl} − (M_{pl} − M_r)·(λ − λ_p) / (λ_r − λ_p)",
                      w.n(*e.Mpl) + " − (" + w.n(*e.Mpl) + " − " + w.n(*e.Mr) + ")·(" + w.n(*e.lambda) + " − "
                          + w.n(*e.lambda_p) + ") / (" + w.n(*e.lambda_r) + " − " + w.n(*e.lambda_p) + ")",
                      e.Mn, "kN.cm");
            return;
        }
    }
    // Finds where Mn came from by exact equality with the recorded moments, which works when it
    // was copied from one of them. The order settles ties in favour of M_cr, then M_r. If none
    // matches, the value is written without a formula.
    if (e.Mcr && e.Mn == *e.Mcr)
        w.calculo("Momento nominal", Mn, "M_{cr}", "", e.Mn, "kN.cm");
    else if (e.Mr && e.Mn == *e.Mr)
        w.calculo("Momento nominal", Mn, "M_r", "", e.Mn, "kN.cm");
    else if (e.Mpl && e.Mn == *e.Mpl)
        w.calculo("Momento nominal", Mn, "M_{pl}", "", e.Mn, "kN.cm");
    else
        w.dado("Momento nominal", Mn, e.Mn, "kN.cm");
    if (!e.mensagem.empty() && !e.mensagemAntes)
        w.nota("Aviso: " + e.mensagem);
}

// For each axis, writes the three limit states, then the nominal moment that governs and its
// design value.
void flexao(const DesignCase& dc, Escritor& w)
{
    const auto& m = dc.Registros.momento;
    if (!m)
        return;
    w.secao("Momento fletor");
    w.graficos();
    w.texto("Regras", "anexo D da NBR 8800/1986");
    // Tells which limit states count for this kind of section on each axis. It filters the list of
    // candidates for the minimum, not the states written.
    const EstadosAvaliados avaliados = estadosAvaliados(dc.Tipo_Perfil);
    const char* const siglas[3] = {"FLT", "FLM", "FLA"};
    const char* const nomes[3] = {"Flambagem lateral com torção (FLT)", "Flambagem local da mesa (FLM)",
                                  "Flambagem local da alma (FLA)"};
    // Must keep the same axis and state order as `estados`, `siglas` and `nomes`, because one pair
    // of indexes reads them all.
    const double valores[2][3] = {{m->FLT_x.Mn, m->FLM_x.Mn, m->FLA_x.Mn}, {m->FLT_y.Mn, m->FLM_y.Mn, m->FLA_y.Mn}};
    for (int eixo = 0; eixo < 2; ++eixo) {
        const bool* aplica = eixo == 0 ? avaliados.x : avaliados.y;
        const std::string ex = eixo == 0 ? "x" : "y";
        w.titulo(eixo == 0 ? "Flexão em torno do eixo X" : "Flexão em torno do eixo Y");
        const EstadoLimite* estados[2][3] = {{&m->FLT_x, &m->FLM_x, &m->FLA_x}, {&m->FLT_y, &m->FLM_y, &m->FLA_y}};
        for (int k = 0; k < 3; ++k)
            estadoLimite(dc, w, *estados[eixo][k], nomes[k], siglas[k], ex[0]);
        // A section with no moment about Y still shows its limit states above, but gets no
        // resistance.
        if (eixo == 1 && !avaliados.momentoY())
            continue;
        const double Mn = eixo == 0 ? m->Mnx : m->Mny;
        // The governing moment: the smallest of the limit states the
        // section has, or its only one.
        std::string estadosDoEixo, substituicao;
        int quantos = 0;
        // Builds the names and the numbers in step. If FLT gives 8000, FLM 9000 and FLA doesn't
        // count, the result reads as the smaller of M_{n,FLT} and M_{n,FLM}, over 8000 and 9000.
        // Items are parted by ';' because a comma may be the decimal separator.
        for (int k = 0; k < 3; ++k)
            if (aplica[k]) {
                estadosDoEixo += std::string(quantos ? "; " : "") + "M_{n," + siglas[k] + "}";
                substituicao += std::string(quantos ? "; " : "") + w.n(valores[eixo][k]);
                ++quantos;
            }
        w.titulo(eixo == 0 ? "Resistência em torno do eixo X" : "Resistência em torno do eixo Y");
        // A single state needs no minimum, so its symbol stands alone with no substitution. Mn
        // itself comes from the record.
        w.calculo("Momento nominal", "M_{n" + ex + "}", quantos > 1 ? "menor(" + estadosDoEixo + ")" : estadosDoEixo,
                  quantos > 1 ? "menor(" + substituicao + ")" : std::string(), Mn, "kN.cm");
        w.calculo("Resistência de cálculo", "φ_bM_{n" + ex + "}", "0.9·M_{n" + ex + "}",
                  w.constantes("0.9·") + w.n(Mn), Const::deCalculo(Mn), "kN.cm");
    }
}

void cisalhamentoDirecao(const DesignCase& dc, Escritor& w, const RegistroCisalhamento& c)
{
    const std::string d(1, c.direcao);
    w.titulo(c.direcao == 'x' ? "Força cortante na direção X" : "Força cortante na direção Y");
    if (!c.avaliado) {
        w.texto("", textoNaoSeAplica);
        return;
    }
    w.dado("Área de cisalhamento", "A_w", c.Aw, "cm²");
    w.calculo("Força cortante de plastificação", "V_{pl}", "0.6·A_w·f_y",
              w.constantes("0.6·") + w.n(c.Aw) + "·" + w.n(dc.fy), c.Vpl, "kN");
    // The web slenderness, the coefficient k and the limits belong to this method; other sections
    // go straight from V_pl to the nominal resistance.
    if (c.metodoAlma) {
        w.calculo("Esbeltez da alma", "λ", "h / t_w", w.n(c.h) + " / " + w.n(c.tw), c.h_tw, "");
        // A spacing of 0 leaves out both the spacing and a/h.
        if (c.a != 0) {
            w.dado("Espaçamento entre enrijecedores", "a", c.a, "cm", -1);
            w.calculo("Relação", "a/h", "", w.e(c.a) + " / " + w.n(c.h), c.a_h, "");
        }
        // When a/h is too high, the warning takes the place of k, the limits and the range
        // comparison.
        if (c.aHAlta) {
            w.nota("Aviso: " + (c.mensagem.empty() ? std::string("a/h alta demais para esta alma") : c.mensagem));
        } else {
            w.dado("Coeficiente de flambagem", "k", c.k, "", 3);
            w.dado("Limite do regime plástico", "λ_p", c.lambda_p, "");
            w.dado("Limite do regime inelástico", "λ_r", c.lambda_r, "");
            if (c.faixa)
                w.nota(comparacaoDaFaixa(w, "λ", c.h_tw, c.lambda_p, c.lambda_r, *c.faixa));
        }
    }
    // Names V_pl as the source only when the two are exactly equal. With A_w = 20 cm² and f_y = 25
    // kN/cm², V_pl is 0.6·20·25 = 300 kN, and the design resistance is then 270 kN.
    if (c.Vn == c.Vpl)
        w.calculo("Resistência nominal", "V_n", "V_{pl}", "", c.Vn, "kN");
    else
        w.dado("Resistência nominal", "V_n", c.Vn, "kN");
    w.calculo("Resistência de cálculo", "φ_vV_n", "0.9·V_n", w.constantes("0.9·") + w.n(c.Vn), Const::deCalculo(c.Vn),
              "kN");
}

void cisalhamento(const DesignCase& dc, Escritor& w)
{
    // The two directions are written together, so a missing record for either one leaves out the
    // whole section.
    if (!dc.Registros.cisalhamentoX || !dc.Registros.cisalhamentoY)
        return;
    w.secao("Força cortante");
    w.graficos();
    cisalhamentoDirecao(dc, w, *dc.Registros.cisalhamentoX);
    cisalhamentoDirecao(dc, w, *dc.Registros.cisalhamentoY);
}

// Each term of an expression, its sum and its comparison with 1.
void expressao(Escritor& w, const ExpressaoInteracao& e, const char* const simbolos[3], const char* nome)
{
    // The order is fixed as axial force, moment in X, moment in Y; `simbolos` must follow it.
    const TermoInteracao* termos[3] = {&e.N, &e.Mx, &e.My};
    std::string soma, somaNumeros;
    for (int i = 0; i < 3; ++i) {
        const TermoInteracao& t = *termos[i];
        std::string substituicao = w.n(t.solicitante) + " / ";
        // A reduction of 1 changes nothing and is left out. With a load of 1000, a resistance of
        // 5000 and a reduction of 0.8, the term is 1000 / (0.8·5000) = 0.25.
        substituicao += t.reducao != 1 ? "(" + w.n(t.reducao) + "·" + w.n(t.resistente) + ")" : w.n(t.resistente);
        if (t.valor) {
            w.calculo(i == 0 ? "Parcela da força normal" : i == 1 ? "Parcela do momento em X" : "Parcela do momento em Y",
                      "", simbolos[i], substituicao, *t.valor, "", 3);
            somaNumeros += (i ? " + " : "") + w.n(*t.valor, 3);
        } else {
            w.texto(i == 0 ? "Parcela da força normal" : i == 1 ? "Parcela do momento em X" : "Parcela do momento em Y",
                    "sem valor: resistência nula sob solicitação não nula");
            // The dash keeps the term's place in the sum, so the line still shows three parts.
            somaNumeros += std::string(i ? " + " : "") + "—";
        }
    }
    // Terms of 0.60, 0.25 and 0.10 add up to 0.95 and pass; a sum of exactly 1 passes too. Without
    // a value, or with an unstable member, the conclusion is a failure with no sum. A refused
    // check shows its terms but draws no conclusion.
    switch (e.verificacao) {
    case Verificacao::Calculada:
        w.calculo(nome, "", "soma das parcelas", somaNumeros, e.soma, "");
        w.conclusao(std::string(nome) + ": " + w.n(e.soma) + e.sinal + "1", e.soma <= 1.0);
        break;
    case Verificacao::SemValor: w.conclusao(std::string(nome) + ": sem valor", false); break;
    case Verificacao::Instavel: w.conclusao(std::string(nome) + ": barra instável", false); break;
    case Verificacao::Recusada: break;
    }
}

void flexotracao(const DesignCase& dc, Escritor& w)
{
    const auto& r = dc.Registros.flexotracao;
    if (!r)
        return;
    // The design forces are worked out again from `dc`, while the resistances come from the
    // record. Changing the inputs after the run would make the two disagree.
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    w.secao("Interação: flexo-tração");
    w.graficos();
    w.dado("Força normal de cálculo", "N_d", s.Nd, "kN");
    w.dado("Resistência de cálculo à tração", "φ_tN_n", r->phiNn, "kN");
    if (!r->estadoLimite.empty())
        w.nota(r->estadoLimite);
    w.dado("Momento de cálculo em torno de X", "M_{dx}", s.Mdx, "kN.cm");
    w.dado("Resistência de cálculo ao momento em torno de X", "φ_bM_{nx}", r->phiMnx, "kN.cm");
    w.dado("Momento de cálculo em torno de Y", "M_{dy}", s.Mdy, "kN.cm");
    w.dado("Resistência de cálculo ao momento em torno de Y", "φ_bM_{ny}", r->phiMny, "kN.cm");
    const char* const simbolos[3] = {"N_d / (φ_tN_n)", "M_{dx} / (φ_bM_{nx})", "M_{dy} / (φ_bM_{ny})"};
    expressao(w, r->expressao, simbolos, "Equação de interação");
}

void flexocompressao(const DesignCase& dc, Escritor& w)
{
    const auto& r = dc.Registros.flexocompressao;
    if (!r)
        return;
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    w.secao("Interação: flexo-compressão");
    w.graficos();
    w.dado("Força normal de cálculo", "N_d", s.Nd, "kN");
    w.dado("Momento de cálculo em torno de X", "M_{dx}", s.Mdx, "kN.cm");
    w.dado("Momento de cálculo em torno de Y", "M_{dy}", s.Mdy, "kN.cm");
    // Two compression resistances carry the same symbol: this one goes with the stress expression
    // and the next with the stability expression, so the labels are what tells them apart.
    w.dado("Resistência de cálculo à compressão (tensões)", "φ_cN_n", r->phiNn, "kN");
    w.dado("Resistência de cálculo à compressão (estabilidade)", "φ_cN_n", r->phiNn_est, "kN");
    w.dado("Resistência de cálculo ao momento em torno de X", "φ_bM_{nx}", r->phiMnx, "kN.cm");
    w.dado("Resistência de cálculo ao momento em torno de Y", "φ_bM_{ny}", r->phiMny, "kN.cm");
    w.titulo("Cargas de flambagem elástica");
    // Unlike the reduced slenderness in compressaoEixo, this one leaves Q out, which is why it is
    // written again and may differ from the earlier value.
    w.calculo("Esbeltez reduzida sem Q em X", "λ̄_x", "(1/π)·λ_x·√(f_y / E)",
              "(1/" + w.constantes("3.1416") + ")·" + w.n(dc.lambda_x) + "·√(" + w.n(dc.fy) + " / " + w.e(Const::E) + ")",
              r->lambdabar_x, "", 3);
    w.calculo("Carga de Euler em X", "N_{ex}", "A_g·f_y / λ̄_x²", w.n(dc.Ag) + "·" + w.n(dc.fy) + " / "
              + w.n(r->lambdabar_x, 3) + "²", r->Nex, "kN");
    w.calculo("Esbeltez reduzida sem Q em Y", "λ̄_y", "(1/π)·λ_y·√(f_y / E)",
              "(1/" + w.constantes("3.1416") + ")·" + w.n(dc.lambda_y) + "·√(" + w.n(dc.fy) + " / " + w.e(Const::E) + ")",
              r->lambdabar_y, "", 3);
    w.calculo("Carga de Euler em Y", "N_{ey}", "A_g·f_y / λ̄_y²", w.n(dc.Ag) + "·" + w.n(dc.fy) + " / "
              + w.n(r->lambdabar_y, 3) + "²", r->Ney, "kN");
    // With A_g·f_y = 1250 kN and λ̄ = 1, N_ex is 1250 kN; N_d = 365 kN then gives 1 − 365 / 912.5
    // = 0.6. This divides the moment resistance, so a smaller value means a larger moment term.
    w.calculo("Fator de amplificação em X", "", "1 − N_d / (0.73·N_{ex})",
              "1 − " + w.n(s.Nd) + " / (" + w.constantes("0.73") + "·" + w.n(r->Nex) + ")", r->Reducao_Nex, "");
    w.calculo("Fator de amplificação em Y", "", "1 − N_d / (0.73·N_{ey})",
              "1 − " + w.n(s.Nd) + " / (" + w.constantes("0.73") + "·" + w.n(r->Ney) + ")", r->Reducao_Ney, "");
    const char* const tensoes[3] = {"N_d / (φ_cN_n)", "M_{dx} / (φ_bM_{nx})", "M_{dy} / (φ_bM_{ny})"};
    // The stability terms differ from the stress ones in the moments: they carry the coefficient
    // C_m and the factor above.
    const char* const estabilidade[3] = {"N_d / (φ_cN_n)", "C_{mx}·M_{dx} / ((1 − N_d/(0.73·N_{ex}))·φ_bM_{nx})",
                                         "C_{my}·M_{dy} / ((1 − N_d/(0.73·N_{ey}))·φ_bM_{ny})"};
    w.titulo("Interação de tensões");
    expressao(w, r->tensoes, tensoes, "Interação de tensões");
    w.titulo("Interação de estabilidade");
    // At N_d = 0.73·N_e the factor falls to zero and the moment term can't be computed. The note
    // names the axis before the expression reports the unstable member.
    if (r->instavelX || r->instavelY)
        w.nota(std::string("N_d atinge 0,73·N_e em torno de ") + (r->instavelX && r->instavelY ? "X e de Y" : r->instavelX ? "X" : "Y"));
    expressao(w, r->estabilidade, estabilidade, "Interação de estabilidade");
}

// ---- Summary ---------------------------------------------------------------

std::string comSimbolo(const LinhaResultado& l)
{
    if (l.simbolo.empty())
        return l.texto;
    // Joins without a space when the text brings its own space or starts with a colon, so symbol
    // "N" and text ": 5" give "N: 5", while "= 5" gives "N = 5". λ is also joined directly.
    const bool junto = (!l.texto.empty() && (l.texto[0] == ' ' || l.texto[0] == ':')) || l.simbolo == "λ";
    return l.simbolo + (junto ? "" : " ") + l.texto;
}

// Retells the results window's lines, then lists each verification and closes with the verdict on
// the profile.
void resumo(const ResultadoCaso& r, Escritor& w)
{
    w.secao("Resumo");
    if (!r.calculado) {
        w.texto("", "Sem resultados: o cálculo não foi concluído.");
        return;
    }
    for (const LinhaResultado& l : r.linhas) {
        // Lines meant for the window alone don't go into the memorial.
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
    for (const VerificacaoResultado& v : r.verificacoes) {
        // With a design force and a value, the line reads as an equality and may name what
        // governs; in other cases the text follows a colon.
        if (v.solicitacao && v.temValor)
            w.conclusao(v.nome + " = " + v.texto + (v.governa.empty() ? std::string() : "; governa: " + v.governa),
                        v.satisfeita);
        else
            w.conclusao(v.nome + ": " + v.texto, v.satisfeita);
    }
    // Without a design force nothing says the member passes.
    bool comparada = false;
    // One verification with a design force is enough to drop the notice that nothing was compared.
    for (const VerificacaoResultado& v : r.verificacoes)
        comparada = comparada || v.solicitacao;
    if (!comparada)
        w.texto("", textoSemSolicitacao);
    // The verdict is written only when there is one to give; without a design force it would read
    // as a failure, since only Atende counts as passing.
    const Veredito veredito = r.veredito();
    if (veredito != Veredito::SemSolicitacao)
        w.conclusao("Verificação do perfil", veredito == Veredito::Atende);
}
}  // namespace

// Entry point: returns the finished memorial by value and leaves `dc` and `resultado` untouched.
Memorial Monta_Memorial(const DesignCase& dc, const ResultadoCaso& resultado, char separador)
{
    Memorial m;
    Escritor w(m, separador);
    // Guards the table lookups by effort further on. The memorial returned for an effort out of
    // range has no title or sections, though its separator is already set.
    if (dc.Tipo_Esforco < 0 || dc.Tipo_Esforco >= Itens::numeroEsforcos)
        return m;
    m.titulo = resultado.titulo;
    m.subtitulo = std::string(Itens::esforcos[dc.Tipo_Esforco])
        + (dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil < Itens::numeroPerfis ? std::string(" — ") + Itens::perfis[dc.Tipo_Perfil]
                                                                      : std::string());
    dados(dc, w);
    propriedades(dc, w);
    // Without a finished calculation the checks are skipped, but the inputs, the properties and a
    // summary saying so are still written.
    if (resultado.calculado) {
        switch (dc.Tipo_Esforco) {
        case Esforco::Tracao: tracao(dc, w); break;
        case Esforco::Compressao: compressao(dc, w); break;
        case Esforco::Flexao: flexao(dc, w); break;
        case Esforco::Cisalhamento: cisalhamento(dc, w); break;
        // A combined effort writes its partial checks first, as the interaction uses their
        // resistances. The interaction must stay last so that the charts end up in its section,
        // because flexao() also claims them.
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
