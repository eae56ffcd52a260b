/*
 * Lays the 1986 results and the 2008 records side by side as rows, marks the governing row of each
 * edition and reduces each edition to a utilisation and a verdict. montaComparacao reads 1986
 * values from the result rows or from the state, and 2008 values from the optional records; a
 * missing record drops its rows or leaves their cell empty. Rows of one kind are pushed as a
 * block, and marcaGovernantes must run over that block's index range once it is complete.
 * comparacaoTexto prints the finished Comparacao, working out the differences as it goes.
 */
#include "Comparacao.h"

#include <algorithm>
#include <cmath>

#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Norma2008.h"
#include "core/nbr2008/Regras2008.h"
#include "core/nbr2008/Verificacao2008.h"
#include "core/results/Resultados.h"

namespace {
// The reasons a row can carry for the difference between the editions. They are fixed texts: the
// numbers in them are not tied to the constants the checks use and must be kept in step by hand.
const char* const kFator = "fator: φ × nominal (1986) ÷ γa1 = 1,10 ou γa2 = 1,35 (2008)";
const char* const kCurva = "curva de flambagem única χ em vez das curvas a–d; E = 20 000";
const char* const kQ = "Q: tabela F.1 com σ = χ·fy (2008) em vez das constantes de 1986 e de Nd";
const char* const kFLT = "FLT: λp = 1,76·√(E/fy) e tensão residual 0,3·fy";
const char* const kFLM = "FLM: tensão residual 0,3·fy";
const char* const kFLA = "FLA: λp = 3,76·√(E/fy), λr = 5,70·√(E/fy), sem redução por N";
const char* const kFLAEsbelta = "alma esbelta: Anexo H em vez de Viga_Esbelta de 1986";
const char* const kTubo = "tubo: λp = 0,07·E/fy, λr = 0,31·E/fy (D/t)";
const char* const kEixoY = "eixo y: regra da FLM e Zy·fy ≤ 1,5·Wy·fy";
const char* const kCortante = "cortante: kv = 5 + 5/(a/h)², limites 1,10/1,37, fator 1,24";
const char* const kInteracao = "interação: uma expressão com divisão em 0,2 e momentos de 2ª ordem (B1)";

// Finds a 1986 result by its key. A row that exists but has no value is passed over like a missing
// one, so the caller sees one kind of "none"; with a repeated key the first row holding a value
// wins.
std::optional<double> daLinha(const ResultadoCaso& r, const char* chave)
{
    for (const LinhaResultado& l : r.linhas)
        if (l.chave == chave && l.temValor)
            return l.valor;
    return std::nullopt;
}

// Zero, negative, infinite and NaN all become "none". A limit state left at 0 in the state
// therefore shows as a dash and cannot be picked as the governing minimum.
std::optional<double> positivo(double v)
{
    if (std::isfinite(v) && v > 0)
        return v;
    return std::nullopt;
}

// The rows of the same kind: the smallest of each edition governs.
void marcaGovernantes(std::vector<LinhaComparacao>& linhas, std::size_t de, std::size_t ate)
{
    // Indexes into linhas, tracked apart for each edition because different limit states may
    // govern. The comparison is strict, so the first of two equal rows gets the mark. With 1986
    // values 120, none and 95 the third row is marked; a block with no value in an edition gets no
    // mark for it.
    std::optional<std::size_t> g86, g08;
    for (std::size_t i = de; i < ate; ++i) {
        const auto& l = linhas[i];
        if (l.v1986 && (!g86 || *l.v1986 < *linhas[*g86].v1986))
            g86 = i;
        if (l.v2008 && (!g08 || *l.v2008 < *linhas[*g08].v2008))
            g08 = i;
    }
    if (g86)
        linhas[*g86].governa1986 = true;
    if (g08)
        linhas[*g08].governa2008 = true;
}

// Builds a plain row. A null motivo is stored as an empty string, which temMotivo reads as "no
// reason to show".
LinhaComparacao linha(const std::string& nome, const char* unidade, std::optional<double> a,
                      std::optional<double> b, const char* motivo, int decimais = 2)
{
    LinhaComparacao l;
    l.nome = nome;
    l.unidade = unidade;
    l.v1986 = a;
    l.v2008 = b;
    l.motivo = motivo ? motivo : "";
    l.decimais = decimais;
    return l;
}

// Adds the bending rows, first about x and then about y, each axis being a block with its own
// governing rows. The three tables share one layout, axis by limit state in the order FLT, FLM,
// FLA; a change of order in one must be made in all of them.
void momentos(const DesignCase& dc, const ResultadoMomento2008& m, std::vector<LinhaComparacao>& ls)
{
    const EstadosAvaliados av = estadosAvaliados(dc.Tipo_Perfil);
    const double mn86[2][3] = {{dc.Mn_FLT_x, dc.Mn_FLM_x, dc.Mn_FLA_x}, {dc.Mn_FLT_y, dc.Mn_FLM_y, dc.Mn_FLA_y}};
    const EstadoLimite2008* el[2][3] = {{&m.FLT_x, &m.FLM_x, &m.FLA_x}, {&m.FLT_y, &m.FLM_y, &m.FLA_y}};
    const char* siglas[3] = {"FLT", "FLM", "FLA"};
    const MotivoMomento2008 porTipo = regras2008(dc.Tipo_Perfil).motivoMomento;
    for (int eixo = 0; eixo < 2; ++eixo) {
        const std::size_t de = ls.size();
        const bool* aplica = eixo == 0 ? av.x : av.y;
        for (int k = 0; k < 3; ++k) {
            const EstadoLimite2008& e = *el[eixo][k];
            // The state keeps nominal 1986 moments, so deCalculo is applied before they stand
            // beside MRd. The table of the section type decides first whether the state applies,
            // which keeps a number left in an inapplicable field out of the row.
            const std::optional<double> a = aplica[k] ? positivo(Const::deCalculo(mn86[eixo][k])) : std::nullopt;
            // A state out of scope has no 2008 value, but its row stays if 1986 gives one.
            const std::optional<double> b = e.avaliado && !e.foraDoEscopo ? positivo(e.MRd) : std::nullopt;
            if (!a && !b)
                continue;
            // The reason is chosen from general to specific, each later test replacing the earlier
            // choice. A slender web first takes the FLA text, then the Annex H text; for a tube
            // the tube text wins over both, on either axis.
            const char* motivo = k == 0 ? kFLT : k == 1 ? kFLM : kFLA;
            if (e.anexoH)
                motivo = kFLAEsbelta;
            if (eixo == 1 && porTipo == MotivoMomento2008::EixoYDaMesa)
                motivo = kEixoY;
            if (porTipo == MotivoMomento2008::Tubo)
                motivo = kTubo;
            ls.push_back(linha(std::string(siglas[k]) + (eixo == 0 ? " em x" : " em y"), "kN.cm", a, b, motivo));
        }
        const double lim = eixo == 0 ? m.limiteElastico_x : m.limiteElastico_y;
        const double Mpl = eixo == 0 ? m.Mpl_x : m.Mpl_y;
        // The elastic-analysis limit gets a row only where it cuts below the plastic moment. With
        // a limit of 10000 and Mpl of 11000 kN.cm the row shows 10000/1,10, about 9091; with a
        // limit of 12000 there is no row. It has no 1986 value, so it can only govern the 2008
        // column.
        if ((eixo == 0 || m.avaliadoY) && lim > 0 && lim < Mpl)
            ls.push_back(linha(eixo == 0 ? "1,50·Wx·fy" : "1,50·Wy·fy", "kN.cm", std::nullopt,
                               positivo(lim / N2008::gama_a1), nullptr));
        // Runs after the elastic limit is pushed, so that limit competes with FLT, FLM and FLA for
        // the 2008 mark.
        marcaGovernantes(ls, de, ls.size());
    }
}

void resistencia(std::vector<LinhaComparacao>& ls, const std::string& nome, const char* unidade,
                 std::optional<double> a, std::optional<double> b, const char* motivo)
{
    LinhaComparacao l = linha(nome, unidade, a, b, motivo);
    l.resistencia = true;
    ls.push_back(l);
}

std::string razaoTexto(double razao, char sep)
{
    return fmt2(razao, sep) + (razao <= 1.0 ? " ≤ 1 (satisfeita)" : " > 1 (não satisfeita)");
}
}  // namespace

std::optional<double> LinhaComparacao::diferenca() const
{
    // Needs both values, and the zero test keeps the division defined. For 100 in 1986 and 95 in
    // 2008 the result is -5.
    if (!v1986 || !v2008 || *v1986 == 0)
        return std::nullopt;
    return (*v2008 - *v1986) / *v1986 * 100.0;
}

bool LinhaComparacao::temMotivo() const
{
    const auto d = diferenca();
    // Below 0,05 % the difference would round to 0,0 in the one decimal diferencaTexto writes, and
    // a reason beside it would explain nothing visible.
    return !motivo.empty() && d && std::fabs(*d) >= 0.05;
}

std::string valorComparacao(std::optional<double> v, int decimais, char sep)
{
    return v && std::isfinite(*v) ? formatShown(*v, decimais, sep) : std::string("—");
}

std::string diferencaTexto(const LinhaComparacao& l, char sep)
{
    const auto d = l.diferenca();
    if (!d)
        return "—";
    // Only the plus sign is added by hand; a negative number brings its own.
    return (*d > 0 ? "+" : "") + formatShown(*d, 1, sep) + " %";
}

Comparacao montaComparacao(const DesignCase& dc, const ResultadoCaso& r1986, const Resultado2008& r, char sep)
{
    Comparacao c;
    // The effort and section numbers index the name tables, so a negative one, meaning none
    // chosen, must not reach them.
    if (dc.Tipo_Esforco >= 0 && dc.Tipo_Perfil >= 0)
        c.subtitulo = std::string(Itens::esforcos[dc.Tipo_Esforco]) + " — " + Itens::perfis[dc.Tipo_Perfil];
    auto& ls = c.linhas;
    const bool calculado = r1986.calculado;
    // Gives "none" for every key when the 1986 run did not finish its calculation, so leftover
    // rows are not read as results.
    auto de86 = [&](const char* chave) { return calculado ? daLinha(r1986, chave) : std::nullopt; };

    if (r.tracao) {
        const auto& t = *r.tracao;
        const std::size_t de = ls.size();
        // The combined check keeps its tension record apart.
        std::optional<double> esc86 = de86("Nn_esc"), rup86 = de86("Nn_rup");
        // The key Nn_esc decides for both values: if its row has none, gross yielding and net
        // rupture are both taken from the combined record, unless that record was refused.
        if (calculado && !esc86 && dc.Registros.flexotracao && !dc.Registros.flexotracao->tracao.recusada) {
            esc86 = positivo(dc.Registros.flexotracao->tracao.Nn_esc);
            rup86 = positivo(dc.Registros.flexotracao->tracao.Nn_rup);
        }
        ls.push_back(linha("Escoamento da seção bruta", "kN", esc86,
                           t.recusada ? std::nullopt : positivo(t.Nt_Rd_esc), kFator));
        ls.push_back(linha("Ruptura da seção líquida efetiva", "kN", rup86,
                           t.recusada ? std::nullopt : positivo(t.Nt_Rd_rup), kFator));
        marcaGovernantes(ls, de, ls.size());
    }
    if (r.compressao) {
        const auto& k = *r.compressao;
        // Q has no unit and is not a resistance, so it is pushed before the block start is taken
        // and never competes for the governing mark.
        ls.push_back(linha("Q", "", calculado ? positivo(dc.Q) : std::nullopt, positivo(k.Q.Q), kQ, 3));
        if (!k.recusada) {
            const std::size_t de = ls.size();
            const double QAgfy = k.Q.Q * dc.Ag * dc.fy;
            // Turns an elastic buckling force into a design resistance, so each buckling mode can
            // be shown and not just the one that governs. For Q·Ag·fy = 1000 kN and Ne = 1000 kN,
            // λ0 = 1, χ = 0,658 and the row shows 658/1,10, about 598 kN. A missing or
            // non-positive Ne gives no value, which also avoids dividing by it.
            auto porNe = [&](std::optional<double> Ne) -> std::optional<double> {
                if (!Ne || !(*Ne > 0))
                    return std::nullopt;
                return chi2008(lambda0_2008(k.Q.Q, dc.Ag, dc.fy, *Ne)) * QAgfy / N2008::gama_a1;
            };
            // KL_r is filled for an angle connected by one leg. Its 2008 strength comes from that
            // equivalent slenderness, so the x and y cells stay empty for 2008 and one row of its
            // own is added further down.
            const bool cantoneira = k.Ne.KL_r.has_value();
            std::optional<double> nx86 = de86("Nn_x"), ny86 = de86("Nn_y");
            // Same fallback as for tension, to the combined compression record. Here each axis is
            // replaced only if the record holds its value.
            if (calculado && !nx86 && dc.Registros.flexocompressao) {
                const auto& k86 = dc.Registros.flexocompressao->compressao;
                if (k86.x && k86.x->Nn)
                    nx86 = positivo(*k86.x->Nn);
                if (k86.y && k86.y->Nn)
                    ny86 = positivo(*k86.y->Nn);
            }
            ls.push_back(linha("Flambagem em torno de x", "kN", nx86,
                               cantoneira ? std::nullopt : porNe(k.Ne.Nex), kCurva));
            ls.push_back(linha("Flambagem em torno de y", "kN", ny86,
                               cantoneira ? std::nullopt : porNe(k.Ne.Ney), kCurva));
            // At most one torsional row is added. A coupled mode comes first because it already
            // includes pure torsion; Nez alone is shown only when neither coupled force exists.
            // The 1986 column is empty in all three.
            if (k.Ne.Nexz)
                ls.push_back(linha("Flambagem por flexo-torção (x–z)", "kN", std::nullopt, porNe(k.Ne.Nexz), nullptr));
            else if (k.Ne.Neyz)
                ls.push_back(linha("Flambagem por flexo-torção (y–z)", "kN", std::nullopt, porNe(k.Ne.Neyz), nullptr));
            else if (k.Ne.Nez)
                ls.push_back(linha("Flambagem por torção", "kN", std::nullopt, porNe(k.Ne.Nez), nullptr));
            if (cantoneira)
                ls.push_back(linha("Cantoneira ligada por uma aba (E.1.4)", "kN", std::nullopt, porNe(k.Ne.Ne),
                                   nullptr));
            marcaGovernantes(ls, de, ls.size());
        }
    }
    if (r.momento && r.momento->coberto)
        momentos(dc, *r.momento, ls);
    if (r.cisalhamentoX || r.cisalhamentoY) {
        // The loop runs over pointers to the two optionals, so *v is the optional and **v the
        // record. A direction with no record adds no row; one that was not evaluated keeps its row
        // with an empty 2008 cell.
        for (const auto* v : {&r.cisalhamentoX, &r.cisalhamentoY}) {
            if (!*v)
                continue;
            // The direction comes from the record and not from the loop position, and it picks
            // both the label and the 1986 key.
            const bool x = (*v)->direcao == 'x';
            resistencia(ls, x ? "Força cortante (eixo x)" : "Força cortante (eixo y)", "kN",
                        de86(x ? "phiVn_x" : "phiVn_y"), (*v)->avaliado ? positivo((*v)->V_Rd) : std::nullopt,
                        kCortante);
        }
    }

    // The design resistances of the effort.
    switch (r.Tipo_Esforco) {
    case Esforco::Tracao:
        // A refused check gives no summary row. The 1986 value is the smaller of the two limit
        // states in the state.
        if (r.tracao && !r.tracao->recusada)
            resistencia(ls, "Nt,Rd", "kN", calculado ? positivo(std::min(dc.Nn_esc, dc.Nn_rup)) : std::nullopt,
                        positivo(r.tracao->Nt_Rd), kFator);
        break;
    case Esforco::Compressao:
        if (r.compressao && !r.compressao->recusada)
            resistencia(ls, "Nc,Rd", "kN", calculado ? positivo(std::min(dc.Nn_x, dc.Nn_y)) : std::nullopt,
                        positivo(r.compressao->Nc_Rd), kCurva);
        break;
    case Esforco::Flexao:
    case Esforco::Flexotracao:
    case Esforco::Flexocompressao:
        if (r.momento && r.momento->coberto) {
            resistencia(ls, "Mx,Rd", "kN.cm", de86("phiMnx"), positivo(r.momento->MRdx), nullptr);
            // One edition may treat the y axis where the other does not; the row appears if either
            // has a value, with a dash on the other side.
            if (r.momento->avaliadoY || de86("phiMny"))
                resistencia(ls, "My,Rd", "kN.cm", de86("phiMny"),
                            r.momento->avaliadoY ? positivo(r.momento->MRdy) : std::nullopt, nullptr);
        }
        // A combined effort also compares its axial resistance. The row is added even without an
        // interaction record, with its 2008 cell empty.
        if (r.Tipo_Esforco != Esforco::Flexao)
            resistencia(ls, r.Tipo_Esforco == Esforco::Flexotracao ? "Nt,Rd" : "Nc,Rd", "kN",
                        de86(r.Tipo_Esforco == Esforco::Flexotracao ? "phiNn" : "phiNn_est"),
                        r.interacao ? positivo(r.interacao->NRd) : std::nullopt,
                        r.Tipo_Esforco == Esforco::Flexotracao ? kFator : kCurva);
        break;
    default: break;
    }

    if (r.interacao && !r.interacao->instavel && !r.interacao->semValor) {
        double soma86 = 0;
        bool tem86 = false;
        // The prefix test (rfind at position 0) leaves out the slenderness checks, which would
        // otherwise compete with the force ratios for the largest value. With ratios 0,62 and 0,80
        // and a slenderness check of 0,95, the row shows 0,80.
        for (const VerificacaoResultado& v : r1986.verificacoes)
            if (v.temValor && v.nome.rfind("Índice de esbeltez", 0) != 0) {
                soma86 = std::max(soma86, v.valor);
                tem86 = true;
            }
        LinhaComparacao l = linha("Interação (maior valor)", "", tem86 ? std::optional<double>(soma86) : std::nullopt,
                                  r.interacao->valor, kInteracao, 3);
        ls.push_back(l);
    }

    // Verdicts.
    bool temForca1986 = false;
    // Collects the worst force ratio for the 1986 verdict with the same filter as the interaction
    // row, but for every effort. Without such a check the edition has no utilisation, only a text.
    double pior = 0;
    for (const VerificacaoResultado& v : r1986.verificacoes)
        if (v.temValor && v.nome.rfind("Índice de esbeltez", 0) != 0) {
            temForca1986 = true;
            pior = std::max(pior, v.valor);
        }
    if (temForca1986) {
        c.v1986.temValor = true;
        c.v1986.razao = pior;
        // The verdict comes from the 1986 results as a whole, not from comparing pior with 1.
        c.v1986.satisfeita = r1986.satisfeito();
        c.v1986.texto = fmt2(pior, sep) + (c.v1986.satisfeita ? " (satisfeita)" : " (não satisfeita)");
    } else {
        c.v1986.texto = "sem esforço de cálculo";
    }
    // The design forces given, as the 2008 check took them.
    const Esforcos2008 f = entradas2008(dc).esforcos;
    const auto razao = razao2008(r, f);
    // The order of these branches matters: a ratio wins, then instability, which has no ratio but
    // must read as not satisfied, then lack of coverage. Only when none holds is the text "no
    // design force" true.
    if (razao) {
        c.v2008.temValor = true;
        c.v2008.razao = *razao;
        c.v2008.satisfeita = *razao <= 1.0;
        c.v2008.texto = razaoTexto(*razao, sep);
    } else if (r.interacao && r.interacao->instavel) {
        c.v2008.texto = "não satisfeita: NSd atinge Ne1 (B1 sem valor)";
    } else if (r.naoCoberto) {
        c.v2008.texto = kNaoCoberto2008;
    } else {
        c.v2008.texto = "sem esforço de cálculo";
    }

    if (r.naoCoberto)
        c.notas.push_back(std::string("NBR 8800:2008: ") + kNaoCoberto2008 + ".");
    // Messages of the moment record are passed on only when the moment is covered.
    if (r.momento && !r.momento->mensagem.empty() && r.momento->coberto)
        c.notas.push_back(r.momento->mensagem);
    if (r.compressao && !r.compressao->mensagem.empty())
        c.notas.push_back(r.compressao->mensagem);
    // The assumed torsional length is worth a remark only if a torsional force was worked out with
    // it.
    if (r.compressao && r.compressao->Ne.KzLzPadrao && r.compressao->Ne.Nez)
        c.notas.push_back("Kz·Lz = " + fmt2(r.compressao->Ne.KzLz, sep)
                          + " cm, o maior entre Kx·Lx e Ky·Ly (hipótese a favor da segurança).");
    if (r.compressao && r.compressao->Ne.KL_r)
        c.notas.push_back("Cantoneira simples: ligada pela aba maior em treliça plana (E.1.4).");
    // Amplification by B1 concerns compression, so tension gets no remark on it.
    if (r.interacao && !r.interacao->tracao)
        c.notas.push_back(r.interacao->segundaOrdem ? "Momentos já de 2ª ordem: B1 não aplicado."
                                                    : "Barra de estrutura indeslocável: momentos ampliados por B1.");
    for (const std::string& a : r.avisos)
        c.notas.push_back(a);
    return c;
}

std::string comparacaoTexto(const Comparacao& c, char sep)
{
    std::string s = c.titulo + "\n";
    if (!c.subtitulo.empty())
        s += c.subtitulo + "\n";
    s += "Estado limite / resistência: NBR 8800:1986 | NBR 8800:2008 | diferença\n";
    for (const LinhaComparacao& l : c.linhas) {
        const std::string u = l.unidade.empty() ? "" : " " + l.unidade;
        // The unit is written only beside a number, so an empty cell reads as a bare dash. The
        // asterisk follows the value of the edition it governs.
        s += "  " + l.nome + ": " + valorComparacao(l.v1986, l.decimais, sep) + (l.v1986 ? u : "")
            + (l.governa1986 ? " *" : "") + " | " + valorComparacao(l.v2008, l.decimais, sep) + (l.v2008 ? u : "")
            + (l.governa2008 ? " *" : "") + " | " + diferencaTexto(l, sep) + "\n";
        if (l.temMotivo())
            s += "    por quê: " + l.motivo + "\n";
    }
    s += "  (* governa na edição)\n";
    s += "Verificação NBR 8800:1986: " + c.v1986.texto + "\n";
    s += "Verificação NBR 8800:2008: " + c.v2008.texto + "\n";
    for (const std::string& n : c.notas)
        s += "Nota: " + n + "\n";
    return s;
}
