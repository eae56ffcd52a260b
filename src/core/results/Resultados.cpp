/*
 * Turns one design case into the headings, values, ranges and checks that a results window
 * displays. Calcula_Resultados picks one function by the kind of force. That function runs the
 * calculation, reads what it left in dc.Registros, and appends lines through Linhas and checks to
 * the shared ResultadoCaso. The calculation has to run first, because its record is dereferenced
 * right after it. Resistances must pass resistenciaValida before a result stands, and a refused
 * one empties the result. Slenderness checks come last, and veredito reduces the checks to one
 * answer.
 */
#include "Resultados.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/app/Format.h"
#include "core/app/RegrasEntrada.h"
#include "core/app/UserDialogs.h"
#include "core/axial/Compressao.h"
#include "core/axial/Tracao.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"
#include "core/member_data/Esbeltez.h"

namespace {
// For values whose symbol is drawn apart from the label: the label's own text then starts at the
// equals sign.
const char* const igual = " = ";

// Builds the lines of one window.
class Linhas {
public:
    // Keeps a reference, so the ResultadoCaso must outlive this object. The separator is fixed
    // here for every number it formats.
    Linhas(ResultadoCaso& r, char sep) : r_(r), sep_(sep) {}

    void titulo(const std::string& texto)
    {
        LinhaResultado l;
        l.tipo = LinhaResultado::Tipo::Titulo;
        l.texto = texto;
        r_.linhas.push_back(std::move(l));
    }
    // prefix + value with two (or three) decimals + suffix, in `rotulo`.
    void valor(const char* rotulo, const char* chave, const char* simbolo, const std::string& prefixo, double v,
               const std::string& sufixo, const char* unidade = "", int decimais = 2)
    {
        // The formatted text and the unrounded number travel together, so a reader of `valor` is
        // not limited to the decimals shown. A unit goes either in `sufixo`, as part of the
        // label's text, or in `unidade`, drawn after the label; callers use the latter for cm² and
        // cm⁴.
        LinhaResultado l;
        l.rotulo = rotulo;
        l.chave = chave;
        l.simbolo = simbolo;
        l.texto = prefixo + formatShown(v, decimais, sep_) + sufixo;
        l.unidade = unidade;
        l.valor = v;
        l.temValor = true;
        r_.linhas.push_back(std::move(l));
    }
    void intervalo(const char* rotulo, const char* chave, const std::string& texto)
    {
        // An empty range still produces a line with an empty text, because intervaloGrego returns
        // an empty string unchanged.
        LinhaResultado l;
        l.tipo = LinhaResultado::Tipo::Intervalo;
        l.rotulo = rotulo;
        l.chave = chave;
        l.simbolo = "Intervalo:";
        l.texto = intervaloGrego(texto);
        r_.linhas.push_back(std::move(l));
    }
    void texto(const char* rotulo, const char* chave, const std::string& texto, bool soNaJanela = false,
               const char* simbolo = "")
    {
        // No number is attached, so temValor stays false and `valor` must not be read from such a
        // line.
        LinhaResultado l;
        l.rotulo = rotulo;
        l.chave = chave;
        l.simbolo = simbolo;
        l.texto = texto;
        l.soNaJanela = soNaJanela;
        r_.linhas.push_back(std::move(l));
    }
    // The value line of an interaction, "0,92  <  1", or the text that
    // stands in its place; with its check.
    void interacao(const char* rotulo, const char* chave, const char* nome, Verificacao v, double valor,
                   const std::string& sinal, const std::string& semValor = std::string())
    {
        // Appends one line and one check built from the same numbers, so what is displayed and
        // what veredito judges cannot drift apart.
        LinhaResultado l;
        l.tipo = LinhaResultado::Tipo::Interacao;
        l.rotulo = rotulo;
        l.chave = chave;
        l.simbolo = nome;
        VerificacaoResultado c;
        c.nome = nome;
        c.solicitacao = true;
        // Only a calculated interaction has a sum to compare. A sum of exactly 1 is met; 0.92 with
        // the sign "<" gives "0,92 < 1 — Atende" when the separator is a comma. The sign is the
        // caller's and is not derived again here, whereas the verdict comes from the unrounded
        // sum.
        if (v == Verificacao::Calculada) {
            c.texto = formatShown(valor, 2, sep_) + " " + sinal + " 1";
            l.valor = c.valor = valor;
            l.temValor = c.temValor = true;
            c.satisfeita = valor <= 1.0;
            // Beside the sum, what it says of the member.
            l.texto = c.texto + " — " + palavraVeredito(c.satisfeita);
        } else {
            // Without a sum the check counts as not met, so the member cannot pass. The line may
            // stay blank, but the check always gets some words.
            l.texto = semValor;
            c.satisfeita = false;
            c.texto = l.texto.empty() ? std::string("sem valor") : l.texto;
        }
        // Both objects are moved away here, so c.texto has to be copied from l.texto before this
        // point.
        r_.linhas.push_back(std::move(l));
        r_.verificacoes.push_back(std::move(c));
    }
    char sep() const { return sep_; }

private:
    ResultadoCaso& r_;
    char sep_;
};

void limitesDeEsbeltez(const DesignCase& dc, ResultadoCaso& r, char sep)
{
    // A limit of zero means that this kind of force has no slenderness check, and nothing is
    // added.
    const double limite = limiteEsbeltez(dc.Tipo_Esforco);
    if (limite == 0)
        return;
    const std::string textoLimite = formatFixed(limite, 0, sep);
    for (const auto& [eixo, lambda] : {std::pair<const char*, double>{"X", dc.lambda_x}, {"Y", dc.lambda_y}}) {
        // `solicitacao` stays false: a slenderness above the limit can fail the member, but one
        // within it never makes the member pass by itself.
        VerificacaoResultado c;
        c.nome = std::string("Índice de esbeltez em torno de ") + eixo;
        c.valor = lambda;
        c.temValor = true;
        // A slenderness equal to the limit is met: with a limit of 200, 200 passes and 200.5 does
        // not.
        c.satisfeita = !(lambda > limite);
        c.texto = std::string("λ") + (eixo[0] == 'X' ? "x" : "y") + " = " + fmt2(lambda, sep)
            + (c.satisfeita ? " ≤ " : " > ") + textoLimite;
        r.verificacoes.push_back(c);
    }
}

// A number the user typed, as short as reads back the same.
std::string curto(double v, char sep)
{
    // Without a precision argument, to_chars writes the shortest digits that read back as the same
    // double, so 0.1 gives "0.1" and not a long tail. The buffer is well above what that form
    // needs; formatShown is only the fallback.
    char buf[64];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s = ec == std::errc{} ? std::string(buf, fim) : formatShown(v, 2, sep);
    // to_chars ignores the locale and writes a point, so the separator of the user interface is
    // put in afterwards: "0.1" becomes "0,1" with a comma.
    for (char& c : s)
        if (c == '.')
            c = sep;
    return s;
}

// The values a limit state was computed from: the member data `membro`
// (names of the state's fields), the steel, then (`secao`) the section's
// entries.
std::string entradas(const DesignCase& dc, std::initializer_list<const char*> membro, const char* aco, char sep,
                     bool secao = true)
{
    // Grows into a list such as "Kx = 1; Lx = 300; fy = 25"; the separator is put before each
    // entry except the first.
    std::string texto;
    const auto junta = [&](const std::string& nome, double v) {
        texto += (texto.empty() ? "" : "; ") + nome + " = " + curto(v, sep);
    };
    // A name that campoPorNome does not find is left out silently, so a misspelt field only
    // shortens the message.
    for (const char* nome : membro)
        if (const double* v = campoPorNome(dc, nome))
            junta(nome, *v);
    // Only "fu" selects dc.fu; any other name is printed with the value of dc.fy.
    junta(aco, std::string(aco) == "fu" ? dc.fu : dc.fy);
    // With `secao` false the loop runs over an empty list. Tension uses this, as it names its
    // areas itself.
    for (const std::string& nome : secao ? camposDaSecao(dc) : std::vector<std::string>()) {
        const double* v = campoPorNome(dc, nome);
        // Only the part after the first point is shown, so a field named "s.bf" would read "bf"; a
        // name without a point is shown whole.
        const std::size_t ponto = nome.find('.');
        if (v)
            junta(ponto == std::string::npos ? nome : nome.substr(ponto + 1), *v);
    }
    return texto;
}

// The last net under every limit state: a resistance that is zero,
// negative or not finite is never shown as a result. False, after a
// message naming the limit state and its inputs, for such a value.
bool resistenciaRecusada(UserDialogs& ui, double v, const std::string& estado, const char* simbolo,
                         const char* unidade, const std::string& dados)
{
    // The result is false in every case, so that the caller can return it directly after the
    // message. A finite value such as 0 is printed with its unit; NaN and infinity read "sem valor
    // finito" instead.
    const char sep = ui.decimalSeparator();
    ui.message("A verificação parou: a resistência de " + estado + " não é um número positivo ("
               + simbolo + (std::isfinite(v) ? " = " + fmt2(v, sep) + " " + unidade : std::string(" sem valor finito"))
               + "). Confira os dados de que ela depende: " + dados + ".");
    return false;
}
// A text given as it is, or by what builds it (only for the message).
std::string textoDe(const char* s) { return s; }
// The second template parameter exists only for types that can be called without arguments. A
// string literal therefore drops out of this overload and goes to the one taking const char*.
template <typename F, typename = decltype(std::declval<F>()())>
std::string textoDe(const F& f)
{
    return f();
}
// The texts of the message are built only when it is given.
template <typename Estado, typename Dados>
bool resistenciaValida(UserDialogs& ui, double v, const Estado& estado, const char* simbolo, const char* unidade,
                       const Dados& dados)
{
    // Both tests are needed: infinity is greater than zero and would pass the second one alone.
    // Refusing zero also protects the division by the resistance in compara.
    if (std::isfinite(v) && v > 0)
        return true;
    return resistenciaRecusada(ui, v, textoDe(estado), simbolo, unidade, textoDe(dados));
}

// A check stopped by the last net: nothing of it is shown.
void semResultado(ResultadoCaso& r)
{
    // The caption in `titulo` is kept. Clearing `calculado` makes veredito answer NaoAtende and
    // keeps the slenderness checks from being added.
    r.calculado = false;
    r.linhas.clear();
    r.verificacoes.clear();
}

// The design force compared with the design resistance that resists it.
void compara(ResultadoCaso& r, char sep, const std::string& nome, double solicitacao, double resistencia,
             const std::string& governa)
{
    // The resistance must already have passed resistenciaValida, since it is the divisor. The sign
    // of the force is dropped: -83 against 50 gives 1.66, which is not met.
    VerificacaoResultado c;
    c.nome = nome;
    c.solicitacao = true;
    c.governa = governa;
    c.valor = cdiv(std::fabs(solicitacao), resistencia);
    c.temValor = true;
    // The unrounded ratio decides, so 1.004 is not met even though two decimals show it as 1,00.
    c.satisfeita = c.valor <= 1.0;
    c.texto = fmt2(c.valor, sep) + (c.satisfeita ? " ≤ 1" : " > 1");
    r.verificacoes.push_back(c);
}

// The design force given, as a line of the results.
void solicitacao(Linhas& l, bool& titulo, const char* chave, const char* simbolo, double v, const char* unidade)
{
    // The caller's flag is passed by reference so that two forces, such as Vdx and Vdy, share one
    // heading; the heading appears only if some force is given.
    if (!titulo)
        l.titulo("Solicitação de cálculo:");
    titulo = true;
    l.valor("", chave, simbolo, igual, v, std::string(" ") + unidade);
}

// Shows yielding of the gross section and rupture of the net section side by side, then compares
// Nd with the smaller of the two.
void tracao(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras tracionadas.";
    // A refused net area: its message was shown, there is no result.
    if (!Calcula_Tracao(dc, ui)) {
        r.calculado = false;
        return;
    }
    const RegistroTracao& t = *dc.Registros.tracao;
    l.titulo("Resistências de Cálculo:");
    l.titulo("a) Estado limite último de escoamento da seção bruta:");
    l.valor("Label1", "Nn_esc", "φt", "Nn = ", t.Nn_esc, " kN");
    l.titulo("b) Estado limite último de ruptura da seção líquida efetiva:");
    l.valor("Label19", "Nn_rup", "φt", "Nn = ", t.Nn_rup, " kN");
    l.titulo("Características Geométricas:");
    // The areas are read from the record of this calculation; the other geometric values come from
    // the case itself.
    l.valor("Label2", "Ag", "", "Ag = ", t.Ag, "", " cm²");
    l.valor("Label22", "Ae", "", "Ae = ", t.Ae, "", " cm²");
    l.valor("Label3", "Ix", "", "Ix = ", dc.Ix, "", " cm⁴");
    l.valor("Label6", "Iy", "", "Iy = ", dc.Iy, "", " cm⁴");
    l.valor("Label4", "rx", "", "rx = ", dc.rx, " cm");
    l.valor("Label7", "ry", "", "ry = ", dc.ry, " cm");
    l.valor("Label9", "lambda_x", "λ", "x = ", dc.lambda_x, "");
    l.valor("Label10", "lambda_y", "λ", "y = ", dc.lambda_y, "");
    const char sep = ui.decimalSeparator();
    // The lines are already in the result at this point, so a refusal has to empty it again. The
    // || stops at the first invalid resistance, and the user gets one message, not two. Yielding
    // names Ag and fy as its inputs, rupture An, Ct and fu.
    if (!resistenciaValida(ui, t.Nn_esc, "escoamento da seção bruta", "φt·Nn", "kN",
                           [&] { return entradas(dc, {"Ag"}, "fy", sep, false); })
        || !resistenciaValida(ui, t.Nn_rup, "ruptura da seção líquida efetiva", "φt·Nn", "kN",
                              [&] { return entradas(dc, {"An", "Ct"}, "fu", sep, false); })) {
        semResultado(r);
        return;
    }
    // The flag, not the number, says whether a force was given: a given Nd of 0 is still compared,
    // with ratio 0, and counts as a met check.
    if (dc.Informada.Nd) {
        bool titulo = false;
        solicitacao(l, titulo, "Nd", "Nd", std::fabs(dc.Nd), "kN");
        // Equal resistances are attributed to yielding, because the comparison is strict.
        const bool ruptura = t.Nn_rup < t.Nn_esc;
        compara(r, sep, "Nd / φt·Nn", dc.Nd, ruptura ? t.Nn_rup : t.Nn_esc,
                ruptura ? "ruptura da seção líquida efetiva" : "escoamento da seção bruta");
    }
}

// Handles buckling about both axes. The values are taken axis by axis, because the run can end
// before an axis is reached.
void compressao(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras comprimidas.";
    // The outcome is only remembered here and acted on after the values have been written, so an
    // abandoned run still leaves its lines in the result.
    const bool abandonada = Resistencia_Compressao(dc, ui) == DesfechoCompressao::Abandonada;
    const ResultadoCompressao& c = *dc.Registros.compressao;
    // An axis the run did not reach (the section was given up before it)
    // keeps what the window showed.
    const auto doEixo = [](const std::optional<RegistroFlambagem>& e, std::optional<double> RegistroFlambagem::*v,
                           double mostrado) {
        // Two things are tested: that the axis has a record, and that the record holds this value.
        // The member pointer lets the same fallback serve both Nn and rho.
        return e && ((*e).*v).has_value() ? *((*e).*v) : mostrado;
    };
    const double Nn_x = doEixo(c.x, &RegistroFlambagem::Nn, dc.Nn_x);
    const double Nn_y = doEixo(c.y, &RegistroFlambagem::Nn, dc.Nn_y);
    l.titulo("Resistências de Cálculo - Flambagem por Flexão:");
    l.titulo("a) Resistência de Cálculo em torno do eixo X:");
    l.valor("Label1", "Nn_x", "φc", "Nn = ", Nn_x, " kN");
    l.titulo("b) Resistência de Cálculo em torno do eixo Y:");
    l.valor("Label2", "Nn_y", "φc", "Nn = ", Nn_y, " kN");
    l.titulo("Características Geométricas:");
    l.valor("Label7", "Ag", "", "Ag = ", c.Q.Ag, "", " cm²");
    l.valor("Label8", "Aef", "", "Aef = ", c.Q.Aef, "", " cm²");
    l.valor("Label9", "Ix", "", "Ix = ", dc.Ix, "", " cm⁴");
    l.valor("Label11", "Iy", "", "Iy = ", dc.Iy, "", " cm⁴");
    l.valor("Label10", "rx", "", "rx = ", dc.rx, " cm");
    l.valor("Label12", "ry", "", "ry = ", dc.ry, " cm");
    l.valor("Label13", "lambda_x", "λx", igual, dc.lambda_x, "");
    l.valor("Label14", "lambda_y", "λy", igual, dc.lambda_y, "");
    // The empty suffix and unit are spelled out only to reach the last argument, which asks for
    // three decimals.
    l.valor("Label33", "rho_x", "ρx", igual, doEixo(c.x, &RegistroFlambagem::rho, dc.rho_x), "", "", 3);
    l.valor("Label35", "rho_y", "ρy", igual, doEixo(c.y, &RegistroFlambagem::rho, dc.rho_y), "", "", 3);
    l.valor("Label29", "Qs", "", "Qs = ", c.Q.Qs, "", "", 3);
    l.valor("Label30", "Qa", "", "Qa = ", c.Q.Qa, "", "", 3);
    l.valor("Label31", "Q", "", "Q = ", c.Q.Q, "", "", 3);
    // A section given up in the middle of the check (its window already
    // closed) is not verified.
    if (abandonada) {
        // Unlike semResultado, this keeps the lines already built; no check has been added yet.
        r.calculado = false;
        return;
    }
    const char sep = ui.decimalSeparator();
    if (!resistenciaValida(ui, Nn_x, "flambagem por flexão em torno de X", "φc·Nn", "kN",
                           [&] { return entradas(dc, {"Kx", "Lx"}, "fy", sep); })
        || !resistenciaValida(ui, Nn_y, "flambagem por flexão em torno de Y", "φc·Nn", "kN",
                              [&] { return entradas(dc, {"Ky", "Ly"}, "fy", sep); })) {
        semResultado(r);
        return;
    }
    if (dc.Informada.Nd) {
        bool titulo = false;
        solicitacao(l, titulo, "Nd", "Nd", std::fabs(dc.Nd), "kN");
        // With Nn_x = 400, Nn_y = 250 and Nd = 300, axis Y governs and the ratio is 1.2. A tie is
        // attributed to X.
        const bool y = Nn_y < Nn_x;
        compara(r, sep, "Nd / φc·Nn", dc.Nd, y ? Nn_y : Nn_x,
                y ? "flambagem em torno de Y" : "flambagem em torno de X");
    }
}

// Works in three passes: it writes all lines, then validates each evaluated limit state, and only
// then compares the moments. A refusal in the second pass can therefore still withdraw everything.
void flexao(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras fletidas - Momento fletor.";
    Momento_Resistente(dc, ui);
    const ResultadoMomento& m = *dc.Registros.momento;
    const EstadosAvaliados avaliados = estadosAvaliados(dc.Tipo_Perfil);
    l.titulo("Resistências de Cálculo ao momento fletor - Vigas com contenção lateral "
             "descontínua - Estado limite de flambagem lateral com torção:");
    l.titulo("a) Resistência de Cálculo em torno do eixo X:");
    // Const::deCalculo is applied for the design resistances only; the limit states listed further
    // down show Mn as recorded.
    l.valor("Label1", "phiMnx", "φb", "Mn = ", Const::deCalculo(m.Mnx), " kN.cm");
    l.titulo("b) Resistência de Cálculo em torno do eixo Y:");
    if (avaliados.momentoY())
        l.valor("Label2", "phiMny", "φb", "Mn = ", Const::deCalculo(m.Mny), " kN.cm");
    else
        l.texto("Label2", "phiMny", std::string("Mn: ") + textoNaoSeAplica, false, "φb");
    l.titulo("Discriminação das resistências nominais:");
    // Ties one limit state to its three labels, its keys and its record. `registro` is a reference
    // into dc.Registros.momento, so that record must not be replaced while the table is in use.
    struct Estado {
        const char* rotuloValor;
        const char* rotuloIntervalo;  // the "Intervalo: " label
        const char* rotuloFaixa;
        const char* chave;
        const char* chaveIntervalo;
        const char* sigla;
        const EstadoLimite& registro;
        double Mn;
    };
    // Indexed by axis, then by FLT, FLM, FLA. The same order is assumed by EstadosAvaliados and by
    // `nomes`, so a change to one must be made in all three.
    const Estado estados[2][3] = {
        {{"Label7", "Label8", "Label40", "Mn_FLT_x", "Intervalo_FLT_x", "FLT", m.FLT_x, m.FLT_x.Mn},
         {"Label9", "Label10", "Label41", "Mn_FLM_x", "Intervalo_FLM_x", "FLM", m.FLM_x, m.FLM_x.Mn},
         {"Label11", "Label12", "Label42", "Mn_FLA_x", "Intervalo_FLA_x", "FLA", m.FLA_x, m.FLA_x.Mn}},
        {{"Label13", "Label14", "Label43", "Mn_FLT_y", "Intervalo_FLT_y", "FLT", m.FLT_y, m.FLT_y.Mn},
         {"Label15", "Label16", "Label44", "Mn_FLM_y", "Intervalo_FLM_y", "FLM", m.FLM_y, m.FLM_y.Mn},
         {"Label17", "Label18", "Label45", "Mn_FLA_y", "Intervalo_FLA_y", "FLA", m.FLA_y, m.FLA_y.Mn}},
    };
    for (int eixo = 0; eixo < 2; ++eixo) {
        l.titulo(eixo == 0 ? "a) Em relação ao eixo X:" : "b) Em relação ao eixo Y:");
        const bool* aplica = eixo == 0 ? avaliados.x : avaliados.y;
        for (int k = 0; k < 3; ++k) {
            const Estado& e = estados[eixo][k];
            if (aplica[k]) {
                l.valor(e.rotuloValor, e.chave, "", std::string(e.sigla) + ": Mn = ", e.Mn, " kN.cm");
                // This caption is marked for the window only, because the range line that follows
                // already carries "Intervalo:" as its symbol.
                l.texto(e.rotuloIntervalo, "", "Intervalo: ", true);
                l.intervalo(e.rotuloFaixa, e.chaveIntervalo, textoIntervalo(e.registro, l.sep()));
            } else {
                // No value, so no range either.
                l.texto(e.rotuloValor, e.chave, std::string(e.sigla) + ": " + textoNaoSeAplica);
                // Both labels are given an empty text, which replaces whatever they held before.
                l.texto(e.rotuloIntervalo, "", "", true);
                l.texto(e.rotuloFaixa, "", "", true);
            }
        }
    }
    const char sep = ui.decimalSeparator();
    static const char* const nomes[3] = {"flambagem lateral com torção (FLT)", "flambagem local da mesa (FLM)",
                                         "flambagem local da alma (FLA)"};
    // Every evaluated state is tested, not just the governing one, and whether or not a moment was
    // given. States that were not evaluated are skipped, since their Mn is no result.
    for (int eixo = 0; eixo < 2; ++eixo) {
        const bool* aplica = eixo == 0 ? avaliados.x : avaliados.y;
        for (int k = 0; k < 3; ++k)
            if (aplica[k]
                && !resistenciaValida(ui, estados[eixo][k].Mn,
                                      [&] { return std::string(nomes[k]) + (eixo == 0 ? " em torno de X" : " em torno de Y"); },
                                      "Mn", "kN.cm", [&] { return entradas(dc, {"Lbx", "Lby", "Cb"}, "fy", sep); })) {
                semResultado(r);
                return;
            }
    }
    bool titulo = false;
    for (int eixo = 0; eixo < 2; ++eixo) {
        const bool informada = eixo == 0 ? dc.Informada.Mdx : dc.Informada.Mdy;
        if (!informada)
            continue;
        const double Md = eixo == 0 ? dc.Mdx : dc.Mdy;
        solicitacao(l, titulo, eixo == 0 ? "Mdx" : "Mdy", eixo == 0 ? "Mdx" : "Mdy", std::fabs(Md), "kN.cm");
        const char* nome = eixo == 0 ? "Mdx / φb·Mnx" : "Mdy / φb·Mny";
        const bool* aplica = eixo == 0 ? avaliados.x : avaliados.y;
        if (!(aplica[0] || aplica[1] || aplica[2])) {
            // A moment about an axis the section has no resistance about.
            if (Md != 0) {
                // There is no resistance to divide by, so the check is set as failed by hand and
                // carries no value. A given moment of zero adds no check at all.
                VerificacaoResultado c;
                c.nome = nome;
                c.solicitacao = true;
                c.satisfeita = false;
                c.texto = "sem resistência em torno de Y";
                r.verificacoes.push_back(c);
            }
            continue;
        }
        // Finds the evaluated state with the smallest Mn; on a tie the earlier one stays. With FLT
        // at 900, FLM not evaluated and FLA at 700, the index ends at 2. The test above guarantees
        // at least one evaluated state, so the index is not -1 when it is used.
        int governa = -1;
        for (int k = 0; k < 3; ++k)
            if (aplica[k] && (governa < 0 || estados[eixo][k].Mn < estados[eixo][governa].Mn))
                governa = k;
        // The ratio uses the axis resistance from the record; the state found above supplies only
        // the name shown as governing.
        compara(r, sep, nome, Md, Const::deCalculo(eixo == 0 ? m.Mnx : m.Mny), nomes[governa]);
    }
}

// The range of h/tw of a shear direction checked by the web method; none
// for the plastic method (a direction without a resistance shows nothing).
std::string faixaCortante(const std::optional<RegistroCisalhamento>& c, char sep)
{
    // The record is tested before it is read, and the range before it is dereferenced. If any
    // condition fails the text is empty, and the caller still writes it into the label.
    return c && c->metodoAlma && !c->aHAlta && c->faixa ? textoIntervalo(*c->faixa, c->h_tw, sep) : std::string();
}

void cisalhamento(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras fletidas - Força cortante.";
    // The first pass lets a too-large stiffener spacing be corrected in
    // TEnrijece; the second computes with the corrected value.
    Cisalhamento_X(dc, ui);
    Cisalhamento_Y(dc, ui);
    // Both directions have run once before either value is kept, so a spacing corrected while Y
    // was computed also reaches the result for X.
    const double Vn_x = Const::deCalculo(Cisalhamento_X(dc, ui));
    const double Vn_y = Const::deCalculo(Cisalhamento_Y(dc, ui));
    l.titulo("Resistências de cálculo à força cortante:");
    l.titulo("a) Resistência de Cálculo em torno do eixo X:");
    l.valor("Label1", "phiVn_x", "φv", "Vn = ", Vn_x, " kN");
    l.intervalo("Label40", "Intervalo_Vx", faixaCortante(dc.Registros.cisalhamentoX, l.sep()));
    l.titulo("b) Resistência de Cálculo em torno do eixo Y:");
    l.valor("Label2", "phiVn_y", "φv", "Vn = ", Vn_y, " kN");
    l.intervalo("Label41", "Intervalo_Vy", faixaCortante(dc.Registros.cisalhamentoY, l.sep()));
    const char sep = ui.decimalSeparator();
    // Both directions must be valid even if a force was given for only one of them, because both
    // resistances are displayed.
    if (!resistenciaValida(ui, Vn_x, "força cortante em torno de X", "φv·Vn", "kN",
                           [&] { return entradas(dc, {"a"}, "fy", sep); })
        || !resistenciaValida(ui, Vn_y, "força cortante em torno de Y", "φv·Vn", "kN",
                              [&] { return entradas(dc, {"a"}, "fy", sep); })) {
        semResultado(r);
        return;
    }
    bool titulo = false;
    // Each direction is compared on its own. The empty last argument makes textoComparacao leave
    // out the "(governa: …)" part.
    if (dc.Informada.Vdx) {
        solicitacao(l, titulo, "Vdx", "Vdx", std::fabs(dc.Vdx), "kN");
        compara(r, sep, "Vdx / φv·Vnx", dc.Vdx, Vn_x, "");
    }
    if (dc.Informada.Vdy) {
        solicitacao(l, titulo, "Vdy", "Vdy", std::fabs(dc.Vdy), "kN");
        compara(r, sep, "Vdy / φv·Vny", dc.Vdy, Vn_y, "");
    }
}

// The design resistances of the combined actions as the interaction took them.
struct Combinadas {
    // phiNn_est matters only in compression; combined tension passes 0 there and it is not tested.
    double phiNn, phiNn_est, phiMnx, phiMny;
};

// The design resistances of the combined actions, through the last net.
bool resistenciasCombinadas(const DesignCase& dc, UserDialogs& ui, bool compressao, const Combinadas& c)
{
    const char sep = ui.decimalSeparator();
    // One list of inputs serves all the messages, since the combined actions depend on buckling
    // and bending data together. It is built only if a resistance is refused.
    const auto barra = [&] { return entradas(dc, {"Kx", "Lx", "Ky", "Ly", "Lbx", "Lby", "Cb"}, "fy", sep); };
    if (!resistenciaValida(ui, c.phiNn, compressao ? "compressão" : "tração", compressao ? "φc·Nn" : "φt·Nn",
                           "kN", barra)
        || (compressao && !resistenciaValida(ui, c.phiNn_est, "compressão (estabilidade)", "φc·Nn", "kN", barra))
        || !resistenciaValida(ui, c.phiMnx, "momento fletor em torno de X", "φb·Mnx", "kN.cm", barra))
        return false;
    // A section with no limit state about Y has no φb·Mny to judge, so that value is skipped
    // rather than refused.
    return !estadosAvaliados(dc.Tipo_Perfil).momentoY()
        || resistenciaValida(ui, c.phiMny, "momento fletor em torno de Y", "φb·Mny", "kN.cm", barra);
}

// φb·Mny of the combined actions; double angles have none.
void phiMny(Linhas& l, const DesignCase& dc, double phiMny)
{
    if (estadosAvaliados(dc.Tipo_Perfil).momentoY())
        l.valor("Label29", "phiMny", "φb Mny", igual, phiMny, " kN.cm");
    else
        l.texto("Label29", "phiMny", std::string(": ") + textoNaoSeAplica, false, "φb Mny");
}

// Nothing is written until the calculation and the resistances have been accepted, so no partial
// lines precede a refusal.
void flexotracao(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras sujeitas à flexão composta.";
    const Verificacao v = Calcula_Flexotracao(dc, ui);
    // A refused net area: its message was shown, there is no result.
    if (v == Verificacao::Recusada) {
        r.calculado = false;
        return;
    }
    const RegistroFlexotracao& f = *dc.Registros.flexotracao;
    if (!resistenciasCombinadas(dc, ui, false, {f.phiNn, 0, f.phiMnx, f.phiMny})) {
        semResultado(r);
        return;
    }
    // The loads as the check used them.
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    const ExpressaoInteracao& e = f.expressao;
    l.titulo("Resultados para o esforço de Flexo-tração:");
    // The sign has a label of its own in the window. It is marked window-only because the
    // interaction line already contains it.
    l.texto("Label3", "Sinal_Interacao", e.sinal, true);
    // If the check has no sum, no replacement text is passed, so the line stays blank and the
    // check reads "sem valor".
    l.interacao("Label33", "Interacao", "Equação de interação", v, e.soma, e.sinal);
    l.titulo("Resultados obtidos:");
    l.valor("Label8", "Nd", "Nd", igual, s.Nd, " kN");
    l.valor("Label11", "phiNn", "φt Nn", igual, f.phiNn, " kN");
    l.texto("Label32", "Estado_Limite_Tracao", f.estadoLimite);
    l.valor("Label17", "Mdx", "Mdx", igual, s.Mdx, " kN.cm");
    l.valor("Label20", "phiMnx", "φb Mnx", igual, f.phiMnx, " kN.cm");
    l.valor("Label26", "Mdy", "Mdy", igual, s.Mdy, " kN.cm");
    phiMny(l, dc, f.phiMny);
}

// Adds two interactions, stresses and stability, and each must be met for the member to pass.
void flexocompressao(DesignCase& dc, UserDialogs& ui, ResultadoCaso& r, Linhas& l)
{
    r.titulo = "Barras sujeitas à flexão composta.";
    if (Calcula_Flexocompressao(dc, ui).abandonado) {
        r.calculado = false;
        return;
    }
    const RegistroFlexocompressao& f = *dc.Registros.flexocompressao;
    if (!resistenciasCombinadas(dc, ui, true, {f.phiNn, f.phiNn_est, f.phiMnx, f.phiMny})) {
        semResultado(r);
        return;
    }
    // The loads as the checks used them.
    const Solicitacoes s = Solicitacoes_de_Calculo(dc);
    // Used only when the stability check is Instavel. If both axes are unstable the message ends
    // in "em torno de X e de Y".
    const std::string eixos = f.instavelX && f.instavelY ? "X e de Y" : f.instavelX ? "X" : "Y";
    l.texto("Label3", "Sinal_Tensoes", f.tensoes.sinal, true);
    l.interacao("Label40", "Interacao", "Interação de tensões", f.tensoes.verificacao, f.tensoes.soma,
                f.tensoes.sinal);
    l.texto("Label5", "Sinal_Estabilidade", f.estabilidade.sinal, true);
    l.interacao("Label41", "Interacao_Est", "Interação de estabilidade", f.estabilidade.verificacao,
                f.estabilidade.soma, f.estabilidade.sinal,
                f.estabilidade.verificacao == Verificacao::Instavel
                    ? "Não satisfeita: barra instável em torno de " + eixos
                    : std::string());
    l.titulo("Discriminação dos resultados obtidos:");
    // The two axial resistances share the same symbol and are told apart by label and key: the
    // second is the one for stability.
    l.valor("Label45", "phiNn", "φc Nn", igual, f.phiNn, " kN");
    l.valor("Label13", "phiNn_est", "φc Nn", igual, f.phiNn_est, " kN");
    l.valor("Label9", "Nd", "Nd", igual, s.Nd, " kN");
    l.valor("Label18", "Mdx", "Mdx", igual, s.Mdx, " kN.cm");
    l.valor("Label21", "phiMnx", "φb Mnx", igual, f.phiMnx, " kN.cm");
    l.valor("Label26", "Mdy", "Mdy", igual, s.Mdy, " kN.cm");
    phiMny(l, dc, f.phiMny);
    l.valor("Label34", "Nex", "Nex", igual, f.Nex, " kN");
    l.valor("Label37", "Ney", "Ney", igual, f.Ney, " kN");
    l.valor("Label38", "Reducao_Nex", "1 - Nd/(0,73 Nex)", igual, f.Reducao_Nex, "");
    l.valor("Label39", "Reducao_Ney", "1 - Nd/(0,73 Ney)", igual, f.Reducao_Ney, "");
}
}  // namespace

// The first unmet check settles the answer, even when no force was given. If only slenderness
// checks exist and all are met, the answer is SemSolicitacao, because none of them compares a
// design force.
Veredito ResultadoCaso::veredito() const
{
    if (!calculado)
        return Veredito::NaoAtende;
    bool comparada = false;
    for (const VerificacaoResultado& v : verificacoes) {
        if (!v.satisfeita)
            return Veredito::NaoAtende;
        comparada = comparada || v.solicitacao;
    }
    return comparada ? Veredito::Atende : Veredito::SemSolicitacao;
}

const char* palavraVeredito(bool atende) { return atende ? "Atende" : "Não atende"; }

// A check without a number is joined with a colon, because its text is a sentence and not a ratio.
std::string textoComparacao(const VerificacaoResultado& v)
{
    return v.nome + (v.temValor ? " = " : ": ") + v.texto + " — " + palavraVeredito(v.satisfeita)
        + (v.governa.empty() ? std::string() : " (governa: " + v.governa + ")");
}

ResultadoCaso Calcula_Resultados(DesignCase& dc, UserDialogs& ui)
{
    ResultadoCaso r;
    // Room for the lines of the longest window: no copies as they come.
    r.linhas.reserve(48);
    r.verificacoes.reserve(8);
    Linhas l(r, ui.decimalSeparator());
    // An unlisted kind of force returns at once, marked as not calculated and without caption or
    // lines.
    switch (dc.Tipo_Esforco) {
    case Esforco::Tracao: tracao(dc, ui, r, l); break;
    case Esforco::Compressao: compressao(dc, ui, r, l); break;
    case Esforco::Flexao: flexao(dc, ui, r, l); break;
    case Esforco::Cisalhamento: cisalhamento(dc, ui, r, l); break;
    case Esforco::Flexotracao: flexotracao(dc, ui, r, l); break;
    case Esforco::Flexocompressao: flexocompressao(dc, ui, r, l); break;
    default: r.calculado = false; return r;
    }
    // Must follow the switch: only there is it known whether the calculation held. For a refused
    // case, slenderness checks alone would look like a result.
    if (r.calculado)
        limitesDeEsbeltez(dc, r, ui.decimalSeparator());
    return r;
}

std::string intervaloGrego(const std::string& texto)
{
    std::string mostrado;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // Every letter l is taken as the slenderness symbol, so the text must not contain ordinary
        // words with an l.
        if (texto[i] != 'l') {
            mostrado += texto[i];
            continue;
        }
        mostrado += "λ";
        // A lone l at the very end gets a null character as its successor and becomes a plain λ,
        // without reading past the text.
        const char seguinte = i + 1 < texto.size() ? texto[i + 1] : '\0';
        if (seguinte == 'r' || seguinte == 't') {
            mostrado += seguinte == 'r' ? 'p' : 'r';
            // Skips the letter already translated; otherwise "lr" would come out as "λpr" and not
            // "λp".
            ++i;
        }
    }
    return mostrado;
}

EstadosAvaliados estadosAvaliados(int tipoPerfil)
{
    // As Momento_Resistente runs the routines of the section's form.
    const RotinasMomento* r = rotinasMomento(tipoPerfil);
    // Without a routine table for the section type, all six states count as evaluated.
    if (!r)
        return {{true, true, true}, {true, true, true}};
    // A state counts as evaluated when its routine pointer is set. FLA about Y also counts when
    // paredeUnica is set, even without a routine of its own.
    return {{r->FLT_x != nullptr, r->FLM_x != nullptr, r->FLA_x != nullptr},
            {r->FLT_y != nullptr, r->FLM_y != nullptr, r->FLA_y != nullptr || r->paredeUnica}};
}
