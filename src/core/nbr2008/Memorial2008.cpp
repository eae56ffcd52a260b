/*
 * Writes the 2008 records out as a memorial: one section per check, each made of steps with label,
 * symbol, formula, numbers and result. Escrita appends steps to the section that the lambda nova
 * opened last, so nova must be called before anything is written. The values come from the records
 * and inputs; formulas and substitutions are text placed beside them, and changing one does not
 * change the other. Checks with no record leave no section, and refused ones leave their message
 * in place of a resistance.
 */
#include "Memorial2008.h"

#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Norma2008.h"

using namespace N2008;

namespace {
// Appends steps to the current section. It does not own that section: secao starts null and every
// method except n() dereferences it, so it must be set first.
struct Escrita {
    char sep;
    SecaoMemorial* secao = nullptr;

    std::string n(double v, int d = 2) const { return formatShown(v, d, sep); }
    void titulo(const std::string& t)
    {
        PassoMemorial p;
        p.tipo = PassoMemorial::Tipo::Titulo;
        p.rotulo = t;
        secao->passos.push_back(p);
    }
    // A given or intermediate value, with no formula. temValor must be set along with valor, since
    // it marks that the step holds a number, zero included.
    void dado(const std::string& rotulo, const std::string& simbolo, double v, const std::string& unidade,
              int d = 2)
    {
        PassoMemorial p;
        p.tipo = PassoMemorial::Tipo::Dado;
        p.rotulo = rotulo;
        p.simbolo = simbolo;
        p.valor = v;
        p.temValor = true;
        p.decimais = d;
        p.unidade = unidade;
        secao->passos.push_back(p);
    }
    // A worked step. It leaves tipo at the default of PassoMemorial, unlike its sister methods. An
    // empty formula or substitution is allowed and used where the expression is too long or the
    // value came ready from the check.
    void calculo(const std::string& rotulo, const std::string& simbolo, const std::string& formula,
                 const std::string& subst, double v, const std::string& unidade, int d = 2)
    {
        PassoMemorial p;
        p.rotulo = rotulo;
        p.simbolo = simbolo;
        p.formula = formula;
        p.substituicao = subst;
        p.valor = v;
        p.temValor = true;
        p.decimais = d;
        p.unidade = unidade;
        secao->passos.push_back(p);
    }
    void texto(const std::string& rotulo, const std::string& t)
    {
        PassoMemorial p;
        p.tipo = PassoMemorial::Tipo::Texto;
        p.rotulo = rotulo;
        p.texto = t;
        secao->passos.push_back(p);
    }
    void nota(const std::string& t)
    {
        PassoMemorial p;
        p.tipo = PassoMemorial::Tipo::Nota;
        p.texto = t;
        secao->passos.push_back(p);
    }
    // atende carries the verdict apart from the wording, so the two must be passed in agreement.
    void conclusao(const std::string& t, bool atende)
    {
        PassoMemorial p;
        p.tipo = PassoMemorial::Tipo::Conclusao;
        p.texto = t;
        p.atende = atende;
        secao->passos.push_back(p);
    }
};

const char* faixaTexto(Faixa f)
{
    switch (f) {
    case Faixa::Plastica: return "λ ≤ λ_p: plastificação";
    case Faixa::Inelastica: return "λ_p < λ ≤ λ_r: regime inelástico";
    case Faixa::Elastica: return "λ > λ_r: regime elástico";
    }
    // Reached only by a value outside the enumeration; the empty text avoids leaving the function
    // without a return.
    return "";
}

// Writes one bending limit state about one axis. The record fills only the fields its rule used,
// so each optional is tested and the same routine serves rolled shapes, slender webs and tubes.
// Nothing is written, not even the title, for a state that was not evaluated.
void estadoLimite(Escrita& w, const std::string& nome, const std::string& eixo, const EstadoLimite2008& e)
{
    if (!e.avaliado)
        return;
    const std::string c = " (" + e.clausula + ")";
    w.titulo(nome + " em torno de " + eixo + c);
    if (e.lambda)
        w.dado("Esbeltez", "λ", *e.lambda, "");
    if (e.lambda_p)
        w.dado("Limite de plastificação", "λ_p", *e.lambda_p, "");
    if (e.lambda_r)
        w.dado("Limite de inelasticidade", "λ_r", *e.lambda_r, "");
    if (e.Qs)
        w.dado("Fator de flambagem local das abas comprimidas", "Q_s", *e.Qs, "", 3);
    if (e.b_ef)
        w.dado("Largura efetiva com σ = fy (Anexo F, F.3)", "b_ef", *e.b_ef, "cm");
    if (e.W_ef)
        w.dado("Módulo elástico da seção efetiva", "W_ef", *e.W_ef, "cm³");
    // Both Annex H factors stand in one optional record, so they appear together or not at all.
    if (e.anexoH) {
        const auto& h = *e.anexoH;
        w.dado("a_r = h_c·t_w/(b_fc·t_fc) ≤ 10 (Anexo H)", "a_r", h.ar, "", 3);
        w.dado("k_pg = 1 − a_r/(1200 + 300·a_r)·(h_c/t_w − 5,70·√(E/fy)) ≤ 1 (Anexo H)", "k_pg", h.kpg, "", 5);
    }
    if (e.faixa)
        w.nota(faixaTexto(*e.faixa));
    if (e.Mpl)
        w.dado("Momento de plastificação", "M_pl", *e.Mpl, "kN.cm");
    if (e.Mr)
        w.dado("Momento correspondente ao início do escoamento", "M_r", *e.Mr, "kN.cm");
    if (e.Mcr)
        w.dado("Momento crítico elástico", "M_cr", *e.Mcr, "kN.cm");
    // Out of scope there is no resistance to show: the message replaces M_n and M_Rd, while the
    // slenderness and limits written above stay as the reason.
    if (e.foraDoEscopo) {
        w.nota(e.mensagem);
        return;
    }
    w.dado("Momento fletor resistente nominal", "M_n", e.Mn, "kN.cm");
    w.calculo("Momento fletor resistente de cálculo (5.4.2.2)", "M_{Rd}", "M_n/γ_a1",
              w.n(e.Mn) + "/" + w.n(gama_a1), e.MRd, "kN.cm");
}
}  // namespace

// Builds the memorial from inputs and results that must belong together: r has to come from
// verifying this same in. dc is used only for the effort and section names in the subtitle.
Memorial Monta_Memorial2008(const DesignCase& dc, const Entradas2008& in, const Resultado2008& r, char sep)
{
    Memorial m;
    m.separador = sep;
    m.titulo = "Memorial de cálculo — NBR 8800:2008";
    if (dc.Tipo_Esforco >= 0 && dc.Tipo_Perfil >= 0)
        m.subtitulo = std::string(Itens::esforcos[dc.Tipo_Esforco]) + " — " + Itens::perfis[dc.Tipo_Perfil];
    Escrita w{sep};
    // Opens a section and points the writer at it. The pointer is taken anew after each push_back
    // because growing the vector may move its elements and leave the old pointer dangling; no
    // section may be added by another route while w is in use.
    auto nova = [&](const std::string& titulo) {
        m.secoes.push_back({titulo, {}});
        w.secao = &m.secoes.back();
    };
    const SecaoMomento& s = in.secao;
    const double fy = in.aco.fy;

    nova("Constantes e hipóteses");
    w.dado("Módulo de elasticidade (4.5.2.9)", "E", E, "kN/cm²", 0);
    w.dado("Módulo de elasticidade transversal (4.5.2.9)", "G", G, "kN/cm²", 0);
    w.dado("Coeficiente de ponderação: escoamento, instabilidade (tabela 3)", "γ_a1", gama_a1, "");
    w.dado("Coeficiente de ponderação: ruptura (tabela 3)", "γ_a2", gama_a2, "");
    // For f_y = 25 kN/cm² this gives 0,30·25 = 7,5 kN/cm².
    w.calculo("Tensão residual (Anexo G, tabela G.1)", "σ_r", "0,30·f_y", "0,30·" + w.n(fy), sigmaR(fy), "kN/cm²");
    w.dado("Resistência ao escoamento do aço", "f_y", fy, "kN/cm²");
    w.dado("Resistência à ruptura do aço", "f_u", in.aco.fu, "kN/cm²");
    for (const std::string& a : r.avisos)
        w.nota(a);

    if (r.tracao) {
        const auto& t = *r.tracao;
        nova("Tração (5.2)");
        // A refused check has no valid numbers, so its message stands alone in the section.
        if (t.recusada) {
            w.nota(t.mensagem);
        } else {
            w.calculo("Escoamento da seção bruta (5.2.2 a)", "N_{t,Rd}", "A_g·f_y/γ_a1",
                      w.n(t.Ag) + "·" + w.n(fy) + "/" + w.n(gama_a1), t.Nt_Rd_esc, "kN");
            // With C_t = 0,8 and A_n = 20 cm² the effective area is 16 cm², which the rupture step
            // below then uses.
            w.calculo("Área líquida efetiva (5.2.5)", "A_e", "C_t·A_n", w.n(t.Ct, 3) + "·" + w.n(t.An), t.Ae, "cm²");
            w.calculo("Ruptura da seção líquida efetiva (5.2.2 b)", "N_{t,Rd}", "A_e·f_u/γ_a2",
                      w.n(t.Ae) + "·" + w.n(t.fu) + "/" + w.n(gama_a2), t.Nt_Rd_rup, "kN");
            w.dado("Força axial de tração resistente de cálculo (5.2.2)", "N_{t,Rd}", t.Nt_Rd, "kN");
            // Zero means no slenderness is available. The limit of 300 is a recommendation, so the
            // value is shown without a conclusion.
            if (t.esbeltez > 0)
                w.dado("Maior índice de esbeltez L/r, recomendado ≤ 300 (5.2.8)", "L/r", t.esbeltez, "");
            if (!t.mensagem.empty())
                w.nota(t.mensagem);
        }
    }
    if (r.compressao) {
        const auto& k = *r.compressao;
        const auto& ne = k.Ne;
        nova("Compressão (5.3)");
        w.titulo("Força axial de flambagem elástica (" + ne.clausula + ")");
        w.calculo("Flambagem por flexão em torno de x", "N_ex", "π²·E·I_x/(K_x·L_x)²",
                  "π²·" + w.n(E, 0) + "·" + w.n(s.Ix) + "/" + w.n(ne.KxLx) + "²", ne.Nex, "kN");
        w.calculo("Flambagem por flexão em torno de y", "N_ey", "π²·E·I_y/(K_y·L_y)²",
                  "π²·" + w.n(E, 0) + "·" + w.n(s.Iy) + "/" + w.n(ne.KyLy) + "²", ne.Ney, "kN");
        // The torsional data are written only if a torsional force was computed; J, C_w and r_0
        // have no use in the memorial otherwise.
        if (ne.Nez) {
            w.dado("Constante de torção (" + in.prop.origemJ + ")", "J", ne.J.value_or(0), "cm⁴");
            // A zero C_w is left out, the G·J term then being the whole torsional stiffness.
            if (ne.Cw && *ne.Cw > 0)
                w.dado("Constante de empenamento (" + in.prop.origemCw + ")", "C_w", *ne.Cw, "cm⁶", 0);
            w.dado(ne.KzLzPadrao ? "Comprimento de flambagem por torção: o maior entre Kx·Lx e Ky·Ly (hipótese)"
                                 : "Comprimento de flambagem por torção",
                   "K_z·L_z", ne.KzLz, "cm");
            // A zero offset means that the shear centre and the centroid coincide along that axis.
            if (ne.x0 && *ne.x0 != 0)
                w.dado("Distância do centro de cisalhamento ao centroide", "x_0", *ne.x0, "cm");
            if (ne.y0 && *ne.y0 != 0)
                w.dado("Distância do centro de cisalhamento ao centroide", "y_0", *ne.y0, "cm");
            w.dado("Raio de giração polar", "r_0", ne.r0.value_or(0), "cm");
            w.calculo("Flambagem por torção", "N_ez", "[π²·E·C_w/(K_z·L_z)² + G·J]/r_0²", "", *ne.Nez, "kN");
        }
        // The coupled force depends on N_ex and N_ez, shown above it. Its substitution is left
        // empty because the numbers already stand in the earlier steps.
        if (ne.Nexz)
            w.calculo("Flambagem por flexo-torção", "N_exz",
                      "(N_ex + N_ez)/[2(1 − (x_0/r_0)²)]·[1 − √(1 − 4·N_ex·N_ez·(1 − (x_0/r_0)²)/(N_ex + N_ez)²)]", "",
                      *ne.Nexz, "kN");
        if (ne.Neyz)
            w.calculo("Flambagem por flexo-torção", "N_eyz",
                      "(N_ey + N_ez)/[2(1 − (y_0/r_0)²)]·[1 − √(1 − 4·N_ey·N_ez·(1 − (y_0/r_0)²)/(N_ey + N_ez)²)]", "",
                      *ne.Neyz, "kN");
        // For an angle connected by one leg, an equivalent slenderness replaces the flexural and
        // torsional forces.
        if (ne.KL_r) {
            w.nota("Cantoneira simples ligada pela aba maior, treliça plana (hipótese).");
            w.calculo("Raio de giração em torno do eixo paralelo à aba ligada", "r_x1", "", "", ne.rx1.value_or(0), "cm");
            w.calculo("Esbeltez da cantoneira", "L/r_x1", "L/r_x1", w.n(ne.L.value_or(0)) + "/" + w.n(ne.rx1.value_or(0)),
                      ne.L_rx1.value_or(0), "");
            // The two expressions meet at the change of branch: for L/r_x1 = 80 both 72 + 0,75·80
            // and 32 + 1,25·80 give 132. The test here must match the one used in the check, or
            // the printed formula would not yield the printed value.
            w.calculo("Esbeltez equivalente", "K·L/r", ne.L_rx1.value_or(0) <= 80 ? "72 + 0,75·L/r_x1" : "32 + 1,25·L/r_x1",
                      "", *ne.KL_r, "");
            w.calculo("Força de flambagem elástica", "N_e", "π²·E·A_g/(K·L/r)²", "", ne.Ne, "kN");
        }
        // The governing force closes the list, since it is the N_e that enters λ_0 below.
        // ne.governa names the mode it came from.
        w.dado("Força axial de flambagem elástica que governa (" + ne.governa + ")", "N_e", ne.Ne, "kN");
        w.dado("Maior índice de esbeltez, limitado a 200 (5.3.4)", "K·L/r", ne.esbeltez, "");

        const auto& q = k.Q;
        w.titulo("Fator de redução por flambagem local (Anexo F)");
        // D_t marks a circular tube, whose Q comes from the wall slenderness alone. The steps for
        // Q_s, Q_a and the effective area are skipped for it further down.
        if (q.D_t) {
            w.dado("Esbeltez da parede do tubo (Anexo F, F.4)", "D/t", *q.D_t, "");
            // With E = 20000 and f_y = 25 kN/cm² the limit is 0,11·800 = 88.
            w.calculo("Limite de Q = 1", "(D/t)_lim", "0,11·E/f_y", "", q.limiteTubo.value_or(0), "");
            if (!q.mensagem.empty())
                w.nota(q.mensagem);
        }
        // The effective widths depend on the stress, and the stress on χ. Taking χ with Q = 1
        // breaks that circle, so this value differs from the final χ whenever Q is below 1.
        w.calculo("χ com Q = 1, para a tensão das larguras efetivas (Anexo F, F.3)", "χ", "", "", q.chiQ1, "", 4);
        // One block per plate element. AA elements (F.3) lose width and act through Q_a; AL
        // elements (F.2) are reduced by their own Q_s.
        for (const ElementoQ2008& e : q.elementos) {
            const std::string cl = e.AA ? "Anexo F, F.3" : "Anexo F, F.2";
            w.titulo(e.nome + " — " + (e.AA ? "AA" : "AL") + ", grupo " + std::to_string(e.grupo) + " da tabela F.1 ("
                     + cl + ")");
            w.calculo("Esbeltez do elemento", "b/t", "b/t", w.n(e.b) + "/" + w.n(e.t), e.b_t, "");
            // kc stays at zero for elements whose limit does not use it.
            if (e.kc > 0)
                w.dado("Coeficiente kc = 4/√(h/tw), 0,35 ≤ kc ≤ 0,76", "k_c", e.kc, "", 4);
            w.dado("Limite", "(b/t)_lim", e.limite, "");
            if (e.AA) {
                // The formula is shown only where it cut the width. An element kept whole gets the
                // note instead, as the expression may give more than b there and would seem to
                // contradict the result.
                if (e.b_ef < e.b) {
                    w.calculo("Largura efetiva", "b_ef", "1,92·t·√(E/σ)·[1 − c_a/(b/t)·√(E/σ)] ≤ b",
                              "σ = " + w.n(e.sigma, 3) + ", c_a = " + w.n(e.ca), e.b_ef, "cm", 3);
                } else {
                    w.nota("b/t ≤ (b/t)lim: largura inteira.");
                }
            } else {
                w.dado("Fator de redução do elemento", "Q_s", e.Qs, "", 3);
            }
        }
        // Q_a is the effective over the gross area: 45 cm² left of 50 cm² gives 0,90. With Q_s =
        // 0,95 the total Q is 0,855.
        if (!q.D_t) {
            w.dado("Área efetiva", "A_ef", q.Aef, "cm²", 3);
            w.dado("Fator Qs", "Q_s", q.Qs, "", 4);
            w.calculo("Fator Qa", "Q_a", "A_ef/A_g", w.n(q.Aef, 3) + "/" + w.n(q.Ag), q.Qa, "", 4);
        }
        w.dado("Fator de redução total", "Q", q.Q, "", 4);
        // Buckling forces and Q are still written for a refused check; only the resistance is
        // withheld, and the message at the end of the section tells why.
        if (!k.recusada) {
            w.titulo("Resistência (5.3.2, 5.3.3)");
            w.calculo("Índice de esbeltez reduzido (5.3.3)", "λ_0", "√(Q·A_g·f_y/N_e)",
                      "√(" + w.n(q.Q, 4) + "·" + w.n(s.Ag) + "·" + w.n(fy) + "/" + w.n(ne.Ne) + ")", k.lambda0, "", 4);
            // The text follows the branch of λ_0. Both expressions give about 0,39 at λ_0 = 1,5,
            // so the curve has no jump there and the equal case can go to the first.
            w.calculo("Fator de redução (5.3.3)", "χ", k.lambda0 <= 1.5 ? "0,658^(λ_0²)" : "0,877/λ_0²", "", k.chi, "", 4);
            w.calculo("Força axial de compressão resistente de cálculo (5.3.2)", "N_{c,Rd}", "χ·Q·A_g·f_y/γ_a1",
                      w.n(k.chi, 4) + "·" + w.n(q.Q, 4) + "·" + w.n(s.Ag) + "·" + w.n(fy) + "/" + w.n(gama_a1), k.Nc_Rd,
                      "kN");
        }
        // Written whether or not the check was refused, so a warning on an accepted member also
        // appears.
        if (!k.mensagem.empty())
            w.nota(k.mensagem);
    }
    if (r.momento) {
        const auto& mo = *r.momento;
        nova("Momento fletor (5.4.2, Anexo G)");
        // An uncovered section gives only its message; L_b, C_b and the limit states are skipped.
        if (!mo.coberto) {
            w.nota(mo.mensagem);
        } else {
            w.dado("Comprimento destravado", "L_b", mo.Lb, "cm");
            w.dado("Fator de modificação para momento não uniforme (5.4.2.3)", "C_b", mo.Cb, "", 3);
            // Each call drops out by itself if its state was not evaluated, so the same six calls
            // serve every section type.
            estadoLimite(w, "FLT", "x", mo.FLT_x);
            estadoLimite(w, "FLM", "x", mo.FLM_x);
            estadoLimite(w, "FLA", "x", mo.FLA_x);
            estadoLimite(w, "FLT", "y", mo.FLT_y);
            estadoLimite(w, "FLM", "y", mo.FLM_y);
            estadoLimite(w, "FLA", "y", mo.FLA_y);
            w.titulo("Resistências de cálculo (5.4.2.2)");
            w.dado("Plastificação em torno de x", "Z_x·f_y", mo.Mpl_x, "kN.cm");
            // This limit is written even when it does not govern, so the reader can compare it
            // with Z_x·f_y and with the moments above to see what set M_nx.
            w.dado("Limite de análise elástica 1,50·W·f_y (5.4.2.2)", "1,50·W_x·f_y", mo.limiteElastico_x, "kN.cm");
            w.calculo("Momento fletor resistente de cálculo em x", "M_{x,Rd}", "M_nx/γ_a1",
                      w.n(mo.Mnx) + "/" + w.n(gama_a1), mo.MRdx, "kN.cm");
            // The y axis has totals only if the check evaluated it; otherwise its fields hold no
            // result to print.
            if (mo.avaliadoY) {
                w.dado("Plastificação em torno de y", "Z_y·f_y", mo.Mpl_y, "kN.cm");
                w.dado("Limite de análise elástica 1,50·W·f_y (5.4.2.2)", "1,50·W_y·f_y", mo.limiteElastico_y, "kN.cm");
                w.calculo("Momento fletor resistente de cálculo em y", "M_{y,Rd}", "M_ny/γ_a1",
                          w.n(mo.Mny) + "/" + w.n(gama_a1), mo.MRdy, "kN.cm");
            }
            if (!mo.mensagem.empty())
                w.nota(mo.mensagem);
        }
    }
    // Both directions go through the same steps, x first. The loop holds pointers to the
    // optionals, so a direction with no record or not evaluated is passed over and opens no
    // section.
    for (const auto* v : {&r.cisalhamentoX, &r.cisalhamentoY}) {
        if (!*v || !(*v)->avaliado)
            continue;
        const auto& c = **v;
        nova(std::string("Força cortante, eixo ") + c.direcao + (c.clausula.empty() ? "" : " (" + c.clausula + ")"));
        // The method text picks the steps. A method that is neither of the two still gets its
        // section, with only the notes and the design resistance.
        if (c.metodo == "alma") {
            w.dado("Esbeltez", "λ", c.lambda, "");
            w.dado("Coeficiente de flambagem", "k_v", c.kv, "", 3);
            // With k_v = 5, E = 20000 and f_y = 25 kN/cm², √(k_v·E/f_y) is 63,2, so λ_p is about
            // 69,6 and the limit below it about 86,6. A web with λ = 75 falls between them, in the
            // inelastic range.
            w.calculo("Limite de plastificação", "λ_p", "1,10·√(k_v·E/f_y)", "", c.lambda_p, "");
            w.calculo("Limite de inelasticidade", "λ_r", "1,37·√(k_v·E/f_y)", "", c.lambda_r, "");
            w.calculo("Força cortante de plastificação", "V_pl", "0,60·A_w·f_y",
                      "0,60·" + w.n(c.Aw) + "·" + w.n(fy), c.Vpl, "kN");
            if (c.faixa)
                w.nota(faixaTexto(*c.faixa));
        } else if (c.metodo == "tubo") {
            w.dado("Esbeltez da parede", "D/t", c.D_t.value_or(0), "");
            w.dado("Distância entre as seções de cortante nulo e máximo (hipótese: vão/2)", "L_v", c.Lv.value_or(0), "cm");
            w.dado("Tensão crítica, ≤ 0,60·f_y", "τ_cr", c.tau_cr.value_or(0), "kN/cm²", 3);
        }
        // An assumption is always stated: the record's own message if it has one, otherwise the
        // general sentence about vertical legs.
        if (c.hipotese && !c.mensagem.empty())
            w.nota(c.mensagem);
        else if (c.hipotese)
            w.nota("Hipótese do programa: a edição dá a regra para as abas verticais.");
        w.calculo("Força cortante resistente de cálculo", "V_{Rd}", "V_{Rk}/γ_a1", w.n(c.V_Rk) + "/" + w.n(gama_a1), c.V_Rd,
                  "kN");
    }
    if (r.interacao) {
        const auto& it = *r.interacao;
        nova("Flexão com força axial (5.5.1.2)");
        w.dado("Força axial solicitante de cálculo", "N_{Sd}", it.NSd, "kN");
        w.dado("Força axial resistente de cálculo", "N_{Rd}", it.NRd, "kN");
        // Three ways to treat the moments, one note each. Tension comes first, so the second-order
        // mark has no effect on the text for a member in tension; B1 is written only in the last
        // case.
        if (it.tracao) {
            w.nota("Tração: momentos sem ampliação (B1 = 1).");
        } else if (it.segundaOrdem) {
            w.nota("Momentos já de 2ª ordem: usados como digitados.");
        } else {
            w.nota("Barra de estrutura indeslocável: momentos ampliados por B1 (Anexo D), K = 1.");
            if (it.Ne1x)
                w.calculo("Força de Euler em x", "N_e1x", "π²·E·I_x/L_x²", "", *it.Ne1x, "kN");
            if (it.Ne1y)
                w.calculo("Força de Euler em y", "N_e1y", "π²·E·I_y/L_y²", "", *it.Ne1y, "kN");
            // When N_Sd reaches N_e1 the divisor 1 − N_Sd/N_e1 is zero or negative and B1 has no
            // meaning. The Euler forces stay above as evidence, and the conclusion is written here
            // because the rest of the interaction is skipped.
            if (it.instavel) {
                w.conclusao("NSd atinge Ne1: B1 sem valor, não satisfeita", false);
            } else {
                // With C_mx = 1, N_Sd = 200 and N_e1x = 1000 kN, B1 is 1/0,8 = 1,25. With C_mx =
                // 0,6 the quotient is 0,75 and the lower bound raises it to 1, so the printed
                // value can differ from the printed quotient.
                w.calculo("Coeficiente B1 em x (Anexo D)", "B_1x", "C_mx/(1 − N_Sd/N_e1x) ≥ 1",
                          w.n(in.barra.Cmx) + "/(1 − " + w.n(it.NSd) + "/" + w.n(it.Ne1x.value_or(0)) + ")",
                          it.B1x.value_or(1), "", 4);
                w.calculo("Coeficiente B1 em y (Anexo D)", "B_1y", "C_my/(1 − N_Sd/N_e1y) ≥ 1",
                          w.n(in.barra.Cmy) + "/(1 − " + w.n(it.NSd) + "/" + w.n(it.Ne1y.value_or(0)) + ")",
                          it.B1y.value_or(1), "", 4);
            }
        }
        // The moments here already include B1 where it applies, so they may exceed those typed in.
        // An unstable member has none to show.
        if (!it.instavel) {
            w.calculo("Momento solicitante de cálculo em x", "M_{x,Sd}", "", "", it.MSdx, "kN.cm");
            w.calculo("Momento solicitante de cálculo em y", "M_{y,Sd}", "", "", it.MSdy, "kN.cm");
            w.calculo("Razão de forças axiais", "N_{Sd}/N_{Rd}", "", w.n(it.NSd) + "/" + w.n(it.NRd), it.razaoN, "", 4);
            // A zero resistance leaves the ratio undefined; the outcome is stated as not satisfied
            // and no number is given.
            if (it.semValor) {
                w.conclusao("Esforço sobre resistência nula: sem valor, não satisfeita", false);
            } else {
                // The check hands over the expression it used, since its form depends on whether
                // the axial ratio reaches 0,2. The memorial prints that text and does not choose
                // again.
                w.texto("Expressão", it.expressao);
                w.calculo("Interação (5.5.1.2)", "", "", "", it.valor, "", 4);
                // The verdict tests the full value while the text shows two decimals, so 1,004 is
                // written as 1,00 and still reads as not satisfied. The interaction step above
                // keeps four decimals and makes the case clear.
                w.conclusao(formatShown(it.valor, 2, sep) + (it.valor <= 1 ? " ≤ 1: satisfeita" : " > 1: não satisfeita"),
                            it.valor <= 1);
            }
        }
    }
    // Comes last, after any checks that could be made, so partial results are not taken for a
    // complete verification.
    if (r.naoCoberto) {
        nova("Verificação");
        w.nota(r.mensagem);
    }
    return m;
}

// Shortcut from the state alone. The inputs are built once and used both for the check and for the
// text, which guarantees the pairing the longer overload needs.
Memorial Monta_Memorial2008(const DesignCase& dc, char separador)
{
    const Entradas2008 in = entradas2008(dc);
    return Monta_Memorial2008(dc, in, verifica2008(in, dc.Tipo_Esforco), separador);
}
