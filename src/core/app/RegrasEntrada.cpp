/*
 * Checks the values of a DesignCase against one table of entry rules and answers with the first
 * rule broken, or with nothing. A field is known by its name, which leads through an index of
 * accessors to a double inside the case; a window is a list of fields, each with its ordered tests
 * and finished messages. The public checks choose windows by effort and section kind and end in
 * recusaDoCampo. Order matters: a rule that compares two fields stands after the one it relies on,
 * and the order decides which message the user gets.
 */
#include "RegrasEntrada.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "Constants.h"
#include "DesignCase.h"
#include "Itens.h"
#include "core/sections/TipoPerfil.h"

namespace {

// Every field a window reads, by its name in the state.
struct Acesso {
    // Owned text, because section names are put together at run time. The index in campoPorNome
    // keeps views of it, so an entry must not move or change once acessos has returned.
    std::string nome;
    // Gives a reference to the member inside whichever case is passed, so one table serves every
    // DesignCase. It is a plain function pointer: the lambdas stored here can capture nothing.
    double& (*campo)(DesignCase&);
};

// The name is made from the member itself, so the two cannot drift apart: CAMPO(fy) yields the
// name "fy" and a function that returns d.fy.
#define CAMPO(membro) Acesso{#membro, [](DesignCase& d) -> double& { return d.membro; }}
// The fields of the state that windows read: the member data, the steel and
// the table properties by name, the sections' entries from the table of
// section kinds ("Perfil_Caixa.tw").
const Acesso gerais[] = {
    CAMPO(fy), CAMPO(fu), CAMPO(Kx), CAMPO(Lx), CAMPO(Ky), CAMPO(Ly), CAMPO(Ct), CAMPO(An), CAMPO(Cb), CAMPO(Lbx), CAMPO(Lby), CAMPO(a), CAMPO(Nd), CAMPO(Mdx), CAMPO(Mdy), CAMPO(Vdx), CAMPO(Vdy), CAMPO(Cmx), CAMPO(Cmy), CAMPO(Nd_E), CAMPO(Ag), CAMPO(Ix), CAMPO(Iy), CAMPO(ry), CAMPO(Cw),
};
#undef CAMPO

// The plain fields come first, then those of the section groups in the order of tiposSecao.
// camposDeEntrada hands out the names in this same order.
const std::vector<Acesso>& acessos()
{
    // Built on the first call and never changed afterwards, which keeps the pointers and string
    // views taken from it valid until the program ends.
    static const std::vector<Acesso> todos = [] {
        std::vector<Acesso> v(std::begin(gerais), std::end(gerais));
        // Entries without doGrupo are passed over. The windows below name Ag, Ix, Iy, ry and Cw
        // without a group, and those names are answered by the list of plain fields.
        for (const TipoSecao& s : tiposSecao())
            for (const CampoSecao& c : s.campos)
                if (c.doGrupo)
                    v.push_back({std::string(s.nomeGrupo) + "." + c.chave, c.campo});
        return v;
    }();
    return todos;
}

// One rule of a field: what it accepts and the message when it does not.
using Teste = bool (*)(const DesignCase&, double);
// A test gets the value apart from the case, so a number can be judged before it is stored; the
// case supplies the other fields it is compared with. The test returns true for a value it
// accepts, and the message is a whole sentence, subject included.
struct Condicao {
    Teste aceita;
    std::string mensagem;
};
// The name must be one that campoPorNome finds, because verificaJanela reads through the pointer
// without testing it. The conditions are tried in order and the first that fails gives the
// message.
struct Campo {
    std::string nome;
    std::vector<Condicao> condicoes;
};
// Rules belong to a window and a field together, not to the field alone: Ag must exceed the web
// area in the I, H and U windows, but only be a plausible area in those of the angles.
struct Janela {
    std::string_view nome;
    std::vector<Campo> campos;
};

// A rule as the end of a sentence whose subject is the field:
// "deve ser menor que a metade da altura H".
struct Exigencia {
    // Same sense as in Condicao: true accepts. The text carries neither subject nor final period,
    // since campo adds both.
    Teste aceita;
    const char* texto;
};

using LimitesEntrada::maximo;
using LimitesEntrada::minimo;

// The rules state what is accepted, not what is refused. A NaN makes these comparisons false, so
// it fails at the first rule instead of slipping through.
const Exigencia maiorQueZero{[](const DesignCase&, double v) { return v > 0; }, "deve ser maior que 0"};
const Exigencia naoNegativo{[](const DesignCase&, double v) { return v >= 0; },
                            "deve ser maior ou igual a 0"};
// Comes after the sign rule in positivo, so 0 is answered with "deve ser maior que 0" and a tiny
// value such as 0.00005 with this text.
const Exigencia pequenoPositivo{[](const DesignCase&, double v) { return v >= minimo; },
                                "deve ser pelo menos 0,0001"};
// Leaves a gap between 0 and the minimum: 0 passes and 0.00005 does not, although naoNegativo
// accepted both.
const Exigencia pequenoOuZero{[](const DesignCase&, double v) { return v == 0 || v >= minimo; },
                              "deve ser 0 ou pelo menos 0,0001"};
const Exigencia grande{[](const DesignCase&, double v) { return v <= maximo; }, "deve ser no máximo 10¹²"};
// The magnitude is compared, so -300 passes as 300 does and the limit is the same on both sides.
const Exigencia grandeComSinal{[](const DesignCase&, double v) { return std::fabs(v) <= maximo; },
                               "deve estar entre -10¹² e 10¹²"};

// Magnitudes no real member reaches, by what the field measures (its
// subject): a plate thicker than 20 cm or a section wider or deeper than
// 500 cm is a slip of the keyboard.
const Exigencia espessuraReal{[](const DesignCase&, double v) { return v <= 20; }, "deve ser no máximo 20 cm"};
// The limit is inclusive: 500 passes and 500.1 is refused. It also serves radii and radii of
// gyration, which limiteReal sends here.
const Exigencia dimensaoReal{[](const DesignCase&, double v) { return v <= 500; }, "deve ser no máximo 500 cm"};
// A member longer than 100 m; the properties of a section no deeper than
// 500 cm, solid, stay below these.
const Exigencia comprimentoReal{[](const DesignCase&, double v) { return v <= 10000; },
                                "deve ser no máximo 10000 cm (100 m)"};
// A solid square of 500 by 500 cm has 250000 cm², a quarter of this limit.
const Exigencia areaReal{[](const DesignCase&, double v) { return v <= 1e6; }, "deve ser no máximo 10⁶ cm²"};
// The same solid square has 500⁴/12, about 5.2·10⁹ cm⁴, roughly half of the limit. The torsional
// inertia is held to it too.
const Exigencia inerciaReal{[](const DesignCase&, double v) { return v <= 1e10; }, "deve ser no máximo 10¹⁰ cm⁴"};
// For the same square the elastic modulus is 500³/6, about 2.1·10⁷ cm³, and the plastic one
// 500³/4, about 3.1·10⁷, so both fit.
const Exigencia moduloReal{[](const DesignCase&, double v) { return v <= 1e8; }, "deve ser no máximo 10⁸ cm³"};

// The bound is chosen by the first words of the subject, so the wording in the window table is
// more than text for the user. A field whose subject is reworded to begin otherwise loses its
// bound without any error; a new kind of quantity needs its prefix here.
const Exigencia* limiteReal(const std::string& sujeito)
{
    // A search allowed to match at position 0 alone is a prefix test; it does not look through the
    // rest of the subject.
    const auto comeca = [&sujeito](const char* prefixo) { return sujeito.rfind(prefixo, 0) == 0; };
    if (comeca("A espessura"))
        return &espessuraReal;
    // The two distances are spelled out with their letters because "A distância" alone would also
    // catch the distance between stiffeners, which is a length along the member and has the wider
    // bound below.
    for (const char* p : {"A altura", "A largura", "A aba", "O diâmetro", "O raio externo", "A distância x",
                          "A distância Y0", "O espaçamento", "A projeção", "O raio de giração"})
        if (comeca(p))
            return &dimensaoReal;
    // Takes in buckling lengths and unbraced lengths alike, since both subjects begin with "O
    // comprimento".
    for (const char* p : {"O comprimento", "A distância entre enrijecedores"})
        if (comeca(p))
            return &comprimentoReal;
    // Matches the net area An as well as Ag.
    if (comeca("A área"))
        return &areaReal;
    // The prefix goes on to "de inércia" on purpose: "O momento Mdx" and "O momento fletor" are
    // bending moments and must not receive an inertia's limit.
    if (comeca("O momento de inércia"))
        return &inerciaReal;
    // One prefix covers the elastic and the plastic modulus.
    if (comeca("O módulo"))
        return &moduloReal;
    // Coefficients, forces, bending moments, d0 and the warping constant end here. They keep just
    // the rules given by the function that built the field.
    return nullptr;
}

Campo campo(const char* nome, const std::string& sujeito, std::initializer_list<Exigencia> antes,
            std::initializer_list<Exigencia> regras, std::initializer_list<Exigencia> depois)
{
    // The sign first, then the bound of a real member (a slip of the
    // keyboard is named as such), the section's own rules, the magnitudes.
    Campo c{nome, {}};
    // Subject and requirement become one sentence, as in "A altura H deve ser maior que 0." The
    // text is copied into the field, so nothing kept refers to the initializer lists, which end
    // with the call.
    const auto junta = [&](const Exigencia& e) { c.condicoes.push_back({e.aceita, sujeito + " " + e.texto + "."}); };
    for (const Exigencia& e : antes)
        junta(e);
    // A null pointer means no bound for this kind of quantity, and the list simply goes on without
    // one.
    if (const Exigencia* real = limiteReal(sujeito))
        junta(*real);
    // The comparisons with other fields stand before the general magnitudes, so a value that
    // breaks both is explained by its own section.
    for (auto lista : {regras, depois})
        for (const Exigencia& e : lista)
            junta(e);
    return c;
}

// A length, area, inertia, modulus or coefficient: more than 0; the rules
// of the section come after the sign, the magnitudes last.
Campo positivo(const char* nome, const std::string& sujeito, std::initializer_list<Exigencia> regras = {})
{
    // The last rule is the upper limit that counts for subjects without a real bound, such as the
    // buckling coefficient or the warping constant.
    return campo(nome, sujeito, {maiorQueZero}, regras, {pequenoPositivo, grande});
}

// A gap, a projection or an unbraced length: 0 is a real value.
Campo naoNegativoOuZero(const char* nome, const std::string& sujeito, std::initializer_list<Exigencia> regras = {})
{
    // The bound by subject still applies: a gap c may be 0 but not 501 cm, and an unbraced length
    // Lbx may be 0 but not 10001 cm.
    return campo(nome, sujeito, {naoNegativo}, regras, {pequenoOuZero, grande});
}

// A design force or moment: any sign.
Campo qualquerSinal(const char* nome, const std::string& sujeito)
{
    // The subjects used with it match no prefix in limiteReal, so the magnitude is the one rule
    // these fields have.
    return campo(nome, sujeito, {}, {grandeComSinal}, {});
}

// A field whose every message is written out.
Campo comMensagens(const char* nome, std::initializer_list<Condicao> condicoes)
{
    // Goes around campo: no subject is joined and no bound or magnitude is added. The caller has
    // to list every limit the field needs and write each message as a full sentence.
    return Campo{nome, condicoes};
}

// Welded I/H: web and flanges fill the height, d = h + 2·tf; rounding of
// typed decimals must not refuse the exact section.
constexpr double folgaAltura = 1e-9;
// The slack is relative to d: for d = 30 it is 3·10⁻⁸ cm. With h = 28.1 and tf = 0.95 the sum is
// 30 and passes even if binary rounding lands just above it, while tf = 1 gives 30.1 and is
// refused.
bool cabeNaAltura(double h, double tf, double d) { return h + 2 * tf <= d * (1 + folgaAltura); }

// The one table behind all the checks. A window's name must be spelled as in verificaDadosDaBarra,
// verificaAco and the section kinds, or the check throws. The order of the fields is the order of
// checking, so a field used in a comparison has to stand before the field that carries the rule,
// or its window has to be checked earlier.
const std::vector<Janela>& janelas()
{
    using D = const DesignCase&;
    // Made once, because every message is a joined string. The pointers that janela returns point
    // into it and stay valid, since the vector is const.
    static const std::vector<Janela> todas = {
        // Axial section windows and their property windows.
        {"TPerfil_H_La",
         {positivo("Perfil_H_Lam.H", "A altura H"),
          positivo("Perfil_H_Lam.B", "A largura da mesa B"),
          positivo("Perfil_H_Lam.D", "A espessura da mesa D",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_H_Lam.H; },
                     "deve ser menor que a metade da altura H"}}),
          positivo("Perfil_H_Lam.e", "A espessura da alma e",
                   {{[](D dc, double v) { return v < dc.Perfil_H_Lam.B; },
                     "deve ser menor que a largura da mesa B"}})}},
        {"TPerfil_H_La1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Ag", "A área Ag",
                   {{[](D dc, double v) {
                         // H, D and e are not fields of this window but of TPerfil_H_La, which
                         // verificaSecao checks first. With H = 30, D = 1 and e = 0.6 the web has
                         // 28·0.6 = 16.8 cm²; an area of 16 is refused and one of 40 passes.
                         const auto& s = dc.Perfil_H_Lam;
                         return v > (s.H - 2 * s.D) * s.e;
                     },
                     "deve ser maior que a área da alma, (H - 2·D)·e"}})}},
        {"TPerfil_H_Sol",
         {positivo("Perfil_H_Soldado.d", "A altura d"),
          positivo("Perfil_H_Soldado.h", "A altura da alma h",
                   {{[](D dc, double v) { return v < dc.Perfil_H_Soldado.d; }, "deve ser menor que a altura d"}}),
          positivo("Perfil_H_Soldado.bf", "A largura da mesa bf"),
          positivo("Perfil_H_Soldado.tf", "A espessura da mesa tf",
                   {{[](D dc, double v) { return cabeNaAltura(dc.Perfil_H_Soldado.h, v, dc.Perfil_H_Soldado.d); },
                     "deve ser no máximo a metade de d - h"}}),
          positivo("Perfil_H_Soldado.tw", "A espessura da alma tw",
                   {{[](D dc, double v) { return v < dc.Perfil_H_Soldado.bf; },
                     "deve ser menor que a largura da mesa bf"}})}},
        {"TPerfil_U_Lam",
         {positivo("Perfil_U_Laminado.d", "A altura d"),
          positivo("Perfil_U_Laminado.bf", "A largura da mesa bf"),
          positivo("Perfil_U_Laminado.tf", "A espessura da mesa tf",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_U_Laminado.d; },
                     "deve ser menor que a metade da altura d"}}),
          positivo("Perfil_U_Laminado.tw", "A espessura da alma tw",
                   {{[](D dc, double v) { return v < dc.Perfil_U_Laminado.bf; },
                     "deve ser menor que a largura da mesa bf"}})}},
        {"TPerfil_U_Lam1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Ag", "A área Ag",
                   {{[](D dc, double v) {
                         // The same relation with the names of the U section, again with
                         // dimensions from the window before: d = 20, tf = 1 and tw = 0.5 ask for
                         // more than 9 cm².
                         const auto& s = dc.Perfil_U_Laminado;
                         return v > (s.d - 2 * s.tf) * s.tw;
                     },
                     "deve ser maior que a área da alma, (d - 2·tf)·tw"}})}},
        {"TPerfil_Caixao",
         {positivo("Perfil_Caixa.A", "A largura da mesa A"), positivo("Perfil_Caixa.B", "A altura B"),
          positivo("Perfil_Caixa.tw", "A espessura da alma tw",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_Caixa.A; },
                     "deve ser menor que a metade da largura A"}}),
          positivo("Perfil_Caixa.tf", "A espessura da mesa tf",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_Caixa.B; },
                     "deve ser menor que a metade da altura B"}}),
          naoNegativoOuZero("Perfil_Caixa.e", "A projeção da mesa e",
                            {{[](D dc, double v) { return 2 * v + 2 * dc.Perfil_Caixa.tw < dc.Perfil_Caixa.A; },
                              "deve ser menor que (A - 2·tw)/2"}})}},
        {"TCant_Abas_Iguais",
         {positivo("Cantoneira_Abas_Iguais.A", "A aba A"),
          positivo("Cantoneira_Abas_Iguais.e", "A espessura e",
                   {{[](D dc, double v) { return v < dc.Cantoneira_Abas_Iguais.A; }, "deve ser menor que a aba A"}})}},
        {"TCant_Abas_Iguais1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Ag", "A área Ag")}},
        {"TCant_Abas_Desiguais",
         {positivo("Cantoneira_Abas_Desiguais.A", "A aba maior A"),
          positivo("Cantoneira_Abas_Desiguais.B", "A aba menor B",
                   {{[](D dc, double v) { return v <= dc.Cantoneira_Abas_Desiguais.A; },
                     "deve ser no máximo a aba maior A"}}),
          positivo("Cantoneira_Abas_Desiguais.e", "A espessura e",
                   {{[](D dc, double v) { return v < dc.Cantoneira_Abas_Desiguais.B; },
                     "deve ser menor que a aba menor B"}})}},
        {"TCant_Abas_Desiguais1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Ag", "A área Ag")}},
        {"TCant_Dup_Abas_Iguais",
         {positivo("Cantoneira_Dupla_Abas_Iguais.A", "A aba A"),
          positivo("Cantoneira_Dupla_Abas_Iguais.e", "A espessura e",
                   {{[](D dc, double v) { return v < dc.Cantoneira_Dupla_Abas_Iguais.A; },
                     "deve ser menor que a aba A"}}),
          naoNegativoOuZero("Cantoneira_Dupla_Abas_Iguais.c", "O espaçamento c")}},
        {"TCant_Dup_Abas_Iguais1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("ry", "O raio de giração ry"),
          positivo("Ag", "A área Ag")}},
        {"TCant_Dup_Abas_Desiguais",
         {positivo("Cantoneira_Dupla_Abas_Desiguais.A", "A aba vertical A"),
          positivo("Cantoneira_Dupla_Abas_Desiguais.B", "A aba horizontal B"),
          positivo("Cantoneira_Dupla_Abas_Desiguais.e", "A espessura e",
                   {{[](D dc, double v) {
                         // Neither leg is required to be the larger one here, so the thickness is
                         // held against the smaller of the two: with A = 7 and B = 10 it must stay
                         // under 7. The single unequal angle instead demands B no larger than A
                         // and compares with B alone.
                         const auto& s = dc.Cantoneira_Dupla_Abas_Desiguais;
                         return v < std::min(s.A, s.B);
                     },
                     "deve ser menor que as abas A e B"}}),
          naoNegativoOuZero("Cantoneira_Dupla_Abas_Desiguais.c", "O espaçamento c")}},
        {"TCant_Dup_Abas_Desiguais1",
         {positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Ag", "A área Ag")}},
        {"TPerfil_Retangular",
         {positivo("Perfil_Retangul.A", "A largura A"), positivo("Perfil_Retangul.B", "A altura B"),
          positivo("Perfil_Retangul.e", "A espessura da parede e",
                   {{[](D dc, double v) { return 2 * v < std::min(dc.Perfil_Retangul.A, dc.Perfil_Retangul.B); },
                     "deve ser menor que a metade dos lados A e B"}})}},
        {"TPerfil_Retangular_Cheia",
         {positivo("Perfil_Ret_Cheia.A", "A largura A"), positivo("Perfil_Ret_Cheia.B", "A altura B")}},
        {"TPerfil_Tubular",
         {positivo("Perfil_Tubu.R", "O raio externo R"),
          positivo("Perfil_Tubu.e", "A espessura da parede e",
                   {{[](D dc, double v) { return v < dc.Perfil_Tubu.R; }, "deve ser menor que o raio externo R"}})}},
        {"TPerfil_Circular_Cheia", {positivo("Perfil_Circular_Che.D", "O diâmetro D")}},

        // Flexure section windows.
        {"TPerfil_H_La_Flexao",
         {positivo("Perfil_H_Lam_Flexao.H", "A altura H"),
          positivo("Perfil_H_Lam_Flexao.B", "A largura da mesa B"),
          positivo("Perfil_H_Lam_Flexao.D", "A espessura da mesa D",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_H_Lam_Flexao.H; },
                     "deve ser menor que a metade da altura H"}}),
          positivo("Perfil_H_Lam_Flexao.e", "A espessura da alma e",
                   {{[](D dc, double v) { return v < dc.Perfil_H_Lam_Flexao.B; },
                     "deve ser menor que a largura da mesa B"}}),
          positivo("Ag", "A área Ag",
                   {{[](D dc, double v) {
                         // In the flexure windows the dimensions and the properties share one
                         // window. This entry depends on H, D and e standing above it, where they
                         // have already passed their own rules.
                         const auto& s = dc.Perfil_H_Lam_Flexao;
                         return v > (s.H - 2 * s.D) * s.e;
                     },
                     "deve ser maior que a área da alma, (H - 2·D)·e"}}),
          positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Perfil_H_Lam_Flexao.Wx", "O módulo elástico Wx"),
          positivo("Perfil_H_Lam_Flexao.Wy", "O módulo elástico Wy"),
          positivo("Perfil_H_Lam_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_H_Lam_Flexao.rt", "O raio de giração rt"),
          positivo("Perfil_H_Lam_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Perfil_H_Lam_Flexao.Zy", "O módulo plástico Zy"),
          naoNegativoOuZero("Perfil_H_Lam_Flexao.d0", "O valor d0")}},
        {"TPerfil_H_Sol_Flexao",
         {positivo("Perfil_H_Soldado_Flexao.d", "A altura d"),
          positivo("Perfil_H_Soldado_Flexao.h", "A altura da alma h",
                   {{[](D dc, double v) { return v < dc.Perfil_H_Soldado_Flexao.d; }, "deve ser menor que a altura d"}}),
          positivo("Perfil_H_Soldado_Flexao.tw", "A espessura da alma tw"),
          positivo("Perfil_H_Soldado_Flexao.bf", "A largura da mesa bf",
                   {{[](D dc, double v) { return v > dc.Perfil_H_Soldado_Flexao.tw; },
                     "deve ser maior que a espessura da alma tw"}}),
          positivo("Perfil_H_Soldado_Flexao.tf", "A espessura da mesa tf",
                   {{[](D dc, double v) {
                         // Uses the same slack as the axial window. This window asks for tw before
                         // bf, so the relation between those two hangs on bf, as "more than tw",
                         // instead of on tw as in the axial one.
                         return cabeNaAltura(dc.Perfil_H_Soldado_Flexao.h, v, dc.Perfil_H_Soldado_Flexao.d);
                     },
                     "deve ser no máximo a metade de d - h"}}),
          positivo("Perfil_H_Soldado_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_H_Soldado_Flexao.rt", "O raio de giração rt"),
          naoNegativoOuZero("Perfil_H_Soldado_Flexao.d0", "O valor d0")}},
        {"TPerfil_U_Lam_Flexao",
         {positivo("Perfil_U_Flexao.H", "A altura H"), positivo("Perfil_U_Flexao.B", "A largura da mesa B"),
          positivo("Perfil_U_Flexao.D", "A espessura da mesa D",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_U_Flexao.H; },
                     "deve ser menor que a metade da altura H"}}),
          positivo("Perfil_U_Flexao.e", "A espessura da alma e",
                   {{[](D dc, double v) { return v < dc.Perfil_U_Flexao.B; },
                     "deve ser menor que a largura da mesa B"}}),
          positivo("Ag", "A área Ag",
                   {{[](D dc, double v) {
                         // The comparison is strict, because an area equal to that of the web
                         // would leave nothing for the flanges. H = 20, D = 1 and e = 0.5 need
                         // more than 9 cm².
                         const auto& s = dc.Perfil_U_Flexao;
                         return v > (s.H - 2 * s.D) * s.e;
                     },
                     "deve ser maior que a área da alma, (H - 2·D)·e"}}),
          positivo("Ix", "O momento de inércia Ix"), positivo("Iy", "O momento de inércia Iy"),
          positivo("Perfil_U_Flexao.Wx", "O módulo elástico Wx"),
          positivo("Perfil_U_Flexao.Wy", "O módulo elástico Wy"),
          positivo("Perfil_U_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_U_Flexao.rt", "O raio de giração rt"),
          positivo("Perfil_U_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Perfil_U_Flexao.Zy", "O módulo plástico Zy"),
          positivo("Cw", "A constante de empenamento Cw"),
          naoNegativoOuZero("Perfil_U_Flexao.d0", "O valor d0")}},
        {"TCantoneira_Dupla_Iguais_Flexao",
         {positivo("Cant_Dupla_Iguais_Flexao.A", "A aba A"),
          positivo("Cant_Dupla_Iguais_Flexao.e", "A espessura e",
                   {{[](D dc, double v) { return v < dc.Cant_Dupla_Iguais_Flexao.A; }, "deve ser menor que a aba A"}}),
          naoNegativoOuZero("Cant_Dupla_Iguais_Flexao.t", "O espaçamento t"),
          positivo("Ag", "A área Ag"), positivo("Ix", "O momento de inércia Ix"),
          positivo("Iy", "O momento de inércia Iy"),
          positivo("Cant_Dupla_Iguais_Flexao.Wx", "O módulo elástico Wx"),
          positivo("Cant_Dupla_Iguais_Flexao.Wy", "O módulo elástico Wy"),
          positivo("Cant_Dupla_Iguais_Flexao.It", "O momento de inércia à torção It"),
          positivo("Cant_Dupla_Iguais_Flexao.rt", "O raio de giração rt"),
          positivo("Cant_Dupla_Iguais_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Cant_Dupla_Iguais_Flexao.Zy", "O módulo plástico Zy"),
          positivo("Cant_Dupla_Iguais_Flexao.Y0", "A distância Y0"),
          positivo("Cant_Dupla_Iguais_Flexao.x", "A distância x",
                   {{[](D dc, double v) { return v < dc.Cant_Dupla_Iguais_Flexao.A; }, "deve ser menor que a aba A"}})}},
        {"TCantoneira_Dupla_Desiguais_Flexao",
         {positivo("Canto_Dupla_Desiguais_Flexao.A", "A aba horizontal A"),
          positivo("Canto_Dupla_Desiguais_Flexao.B", "A aba vertical B"),
          positivo("Canto_Dupla_Desiguais_Flexao.e", "A espessura e",
                   {{[](D dc, double v) {
                         // A is the horizontal leg here and B the vertical one, the reverse of the
                         // axial window for this section. The smaller leg serves either way, but
                         // the rule for x further down names B and must follow this meaning.
                         const auto& s = dc.Canto_Dupla_Desiguais_Flexao;
                         return v < std::min(s.A, s.B);
                     },
                     "deve ser menor que as abas A e B"}}),
          naoNegativoOuZero("Canto_Dupla_Desiguais_Flexao.t", "O espaçamento t"),
          positivo("Ag", "A área Ag"), positivo("Ix", "O momento de inércia Ix"),
          positivo("Iy", "O momento de inércia Iy"),
          positivo("Canto_Dupla_Desiguais_Flexao.Wx", "O módulo elástico Wx"),
          positivo("Canto_Dupla_Desiguais_Flexao.Wy", "O módulo elástico Wy"),
          positivo("Canto_Dupla_Desiguais_Flexao.It", "O momento de inércia à torção It"),
          positivo("Canto_Dupla_Desiguais_Flexao.rt", "O raio de giração rt"),
          positivo("Canto_Dupla_Desiguais_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Canto_Dupla_Desiguais_Flexao.Zy", "O módulo plástico Zy"),
          positivo("Canto_Dupla_Desiguais_Flexao.x", "A distância x",
                   {{[](D dc, double v) { return v < dc.Canto_Dupla_Desiguais_Flexao.B; },
                     "deve ser menor que a aba vertical B"}}),
          positivo("Canto_Dupla_Desiguais_Flexao.Y0", "A distância Y0")}},
        {"TPerfil_Caixao_Flexao",
         {positivo("Perfil_Caixa_Flexao.A", "A largura da mesa A"), positivo("Perfil_Caixa_Flexao.B", "A altura B"),
          positivo("Perfil_Caixa_Flexao.tw", "A espessura da alma tw",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_Caixa_Flexao.A; },
                     "deve ser menor que a metade da largura A"}}),
          positivo("Perfil_Caixa_Flexao.tf", "A espessura da mesa tf",
                   {{[](D dc, double v) { return 2 * v < dc.Perfil_Caixa_Flexao.B; },
                     "deve ser menor que a metade da altura B"}}),
          naoNegativoOuZero("Perfil_Caixa_Flexao.e", "A projeção da mesa e",
                            {{[](D dc, double v) {
                                  // Both projections and both webs must leave some width between
                                  // the webs. With A = 40 and tw = 1, e = 18 leaves 2 cm and
                                  // passes, while e = 19 leaves none and is refused. The value of
                                  // tw has been checked before, two entries up.
                                  return 2 * v + 2 * dc.Perfil_Caixa_Flexao.tw < dc.Perfil_Caixa_Flexao.A;
                              },
                              "deve ser menor que (A - 2·tw)/2"}}),
          positivo("Perfil_Caixa_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_Caixa_Flexao.rt", "O raio de giração rt")}},
        {"TPerfil_Retangular_Cheio_Flexao",
         {positivo("Perfil_Ret_Cheia_Flexao.H", "A altura H"), positivo("Perfil_Ret_Cheia_Flexao.B", "A largura B"),
          positivo("Perfil_Ret_Cheia_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_Ret_Cheia_Flexao.rt", "O raio de giração rt"),
          positivo("Perfil_Ret_Cheia_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Perfil_Ret_Cheia_Flexao.Zy", "O módulo plástico Zy")}},
        {"TPerfil_Circular_Flexao",
         {positivo("Perfil_Circ_Flexao.R", "O raio externo R"),
          positivo("Perfil_Circ_Flexao.e", "A espessura da parede e",
                   {{[](D dc, double v) { return v < dc.Perfil_Circ_Flexao.R; },
                     "deve ser menor que o raio externo R"}}),
          positivo("Perfil_Circ_Flexao.It", "O momento de inércia à torção It"),
          positivo("Perfil_Circ_Flexao.rt", "O raio de giração rt"),
          positivo("Perfil_Circ_Flexao.Zx", "O módulo plástico Zx"),
          positivo("Perfil_Circ_Flexao.Zy", "O módulo plástico Zy")}},

        // Member data. A buckling length of 0 leaves the Euler loads of
        // bending with compression without a value; an unbraced length of 0
        // is a fully braced beam.
        {"TTraComp1",
         {positivo("Kx", "O coeficiente de flambagem K"),
          positivo("Lx", "O comprimento de flambagem no eixo X")}},
        {"TTraComp2",
         {positivo("Ky", "O coeficiente de flambagem K"),
          positivo("Ly", "O comprimento de flambagem no eixo Y")}},
        {"TTracao3",
         {comMensagens("Ct", {{[](D, double v) { return v > 0 && v <= 1; },
                               "O coeficiente Ct deve ser maior que 0 e no máximo 1."},
                              {[](D, double v) { return v >= minimo; },
                               "O coeficiente Ct deve ser pelo menos 0,0001."}}),
          positivo("An", "A área líquida An")}},
        {"TFlexao_01",
         {positivo("Cb", "O coeficiente Cb"), naoNegativoOuZero("Lbx", "O comprimento Lbx"),
          naoNegativoOuZero("Lby", "O comprimento Lby")}},
        {"TEnrijece", {positivo("a", "A distância entre enrijecedores a")}},
        {"TMomentos",
         {qualquerSinal("Nd", "A força Nd"), qualquerSinal("Mdx", "O momento Mdx"),
          qualquerSinal("Mdy", "O momento Mdy")}},
        // The design forces of an effort checked alone, typed in its results
        // window; the magnitude is compared, as for the combined actions.
        {"TSolicitacao",
         {qualquerSinal("Nd", "A força normal de cálculo Nd"), qualquerSinal("Mdx", "O momento fletor de cálculo Mdx"),
          qualquerSinal("Mdy", "O momento fletor de cálculo Mdy"),
          qualquerSinal("Vdx", "A força cortante de cálculo Vdx"),
          qualquerSinal("Vdy", "A força cortante de cálculo Vdy")}},
        {"TValoresdeCm",
         {comMensagens("Cmx", {{[](D, double v) { return v >= 0.4 && v <= 1.0; },
                                "O coeficiente Cmx deve estar entre 0,4 e 1,0."}}),
          comMensagens("Cmy", {{[](D, double v) { return v >= 0.4 && v <= 1.0; },
                                "O coeficiente Cmy deve estar entre 0,4 e 1,0."}})}},
        {"TForcadecalculo",
         {comMensagens("Nd_E", {{[](D, double v) { return v > 0; },
                                 "A força normal de cálculo deve ser maior que zero!"},
                                {[](D, double v) { return v >= minimo; },
                                 "A força normal de cálculo Nd deve ser pelo menos 0,0001."},
                                {[](D, double v) { return v <= maximo; },
                                 "A força normal de cálculo Nd deve ser no máximo 10¹²."}})}},

        // The steel typed under "Outro", in MPa, stored in kN/cm². Below the
        // residual stress the flexure limits have no value.
        {"TForm3",
         {comMensagens("fy", {{[](D, double v) { return v > Const::fr; },
                               "A tensão de escoamento fy deve ser maior que a tensão residual, 115 MPa."},
                              {[](D, double v) { return v <= maximo / 10; },
                               "A tensão de escoamento fy deve ser no máximo 10¹² MPa."}}),
          comMensagens("fu", {{[](D, double v) { return v <= maximo / 10; },
                               "A tensão de ruptura fu deve ser no máximo 10¹² MPa."},
                              {[](D dc, double v) { return v >= dc.fy; }, "Os valores de tensão estão invertidos!"}})}},
    };
    return todas;
}

// Returns null for a name not in the table and leaves the meaning to the caller: the checks throw,
// while camposDaJanela gives an empty list.
const Janela* janela(std::string_view nome)
{
    for (const Janela& j : janelas())
        if (j.nome == nome)
            return &j;
    return nullptr;
}

// Windows are checked in the order given, and the later ones are not looked at once one refuses.
// An unknown name ends in the exception of verificaJanela.
std::optional<Recusa> verificaJanelas(const DesignCase& dc, std::initializer_list<std::string_view> nomes)
{
    for (std::string_view nome : nomes)
        if (auto recusa = verificaJanela(dc, nome))
            return recusa;
    return std::nullopt;
}

const char* const semEsforco = "Escolha o tipo de esforço.";
const char* const semPerfil = "Escolha o tipo de perfil.";
const char* const naoAplicavel = "Não aplicável este perfil ao esforço. Faça outra escolha.";

// Tied to the list of item texts, so valid section indices run from 0 to 11 and the range tests
// below follow if that list grows.
constexpr int tiposDePerfil = Itens::numeroPerfis;

}  // namespace

// Gives null for an unknown name. Otherwise the pointer leads into the case passed and lives no
// longer than that case does.
double* campoPorNome(DesignCase& dc, std::string_view nome)
{
    // Looked up for every field of every case checked: an index, built once.
    static const std::unordered_map<std::string_view, const Acesso*> indice = [] {
        // The keys are views of the names held in acessos and the values point to its entries, so
        // no text is copied. That works because the list is static and fixed. If a name appeared
        // twice, emplace would keep the first.
        std::unordered_map<std::string_view, const Acesso*> m;
        for (const Acesso& a : acessos())
            m.emplace(a.nome, &a);
        return m;
    }();
    const auto it = indice.find(nome);
    return it == indice.end() ? nullptr : &it->second->campo(dc);
}

const double* campoPorNome(const DesignCase& dc, std::string_view nome)
{
    // Dropping const does no harm here: the accessor merely yields the address of a member,
    // nothing is written, and the result is const again for the caller.
    return campoPorNome(const_cast<DesignCase&>(dc), nome);
}

// The way back from an address to a name. The pointer must lead into this very dc: one taken from
// a copy of the case matches nothing and gives an empty string, as does a member that has no entry
// in acessos.
std::string nomeDoCampo(const DesignCase& dc, const double* campo)
{
    auto& d = const_cast<DesignCase&>(dc);
    // Compares the addresses of the members, not their values, so two fields that both hold 0 are
    // not confused.
    for (const Acesso& a : acessos())
        if (&a.campo(d) == campo)
            return a.nome;
    return {};
}

// The names are copied once and the same list is returned on each call, in the order of acessos.
const std::vector<std::string>& camposDeEntrada()
{
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> v;
        for (const Acesso& a : acessos())
            v.emplace_back(a.nome);
        return v;
    }();
    return nomes;
}

// The names come in checking order. An unknown window yields an empty list here, where the checks
// would throw.
std::vector<std::string> camposDaJanela(std::string_view nome)
{
    std::vector<std::string> nomes;
    if (const Janela* j = janela(nome))
        for (const Campo& c : j->campos)
            nomes.push_back(c.nome);
    return nomes;
}

namespace {
// The first rule of a field that its value breaks.
std::optional<Recusa> recusaDoCampo(const DesignCase& dc, const Campo& c, double valor)
{
    // The tests look at valor, not at what the case holds for this field; dc is there for the
    // neighbouring fields.
    for (const Condicao& condicao : c.condicoes)
        if (!condicao.aceita(dc, valor))
            return Recusa{c.nome, condicao.mensagem};
    return std::nullopt;
}
}  // namespace

// Judges a value that need not be in the case yet, against the other fields as they stand. With H
// = 30 in the case, 18 offered for Perfil_H_Lam.D is refused because 2·18 exceeds 30, whatever D
// the case holds. Those other fields are not checked themselves.
std::optional<Recusa> verificaCampo(const DesignCase& dc, std::string_view nomeJanela, std::string_view nomeCampo,
                                    double valor)
{
    const Janela* j = janela(nomeJanela);
    // An unknown window skips the search and an unknown field runs out of it; both arrive at the
    // same exception, which names the two.
    if (j)
        for (const Campo& c : j->campos)
            if (c.nome == nomeCampo)
                return recusaDoCampo(dc, c, valor);
    // A name without rules is a caller's mistake, never a value accepted unchecked.
    throw std::invalid_argument("no entry rule for field \"" + std::string(nomeCampo) + "\" of window \""
                                + std::string(nomeJanela) + "\"");
}

// Checks the values already stored in the case, field by field in table order, and reports the
// first refusal. An unknown window throws, so a misspelled name cannot pass for a window without
// faults.
std::optional<Recusa> verificaJanela(const DesignCase& dc, std::string_view nomeJanela)
{
    const Janela* j = janela(nomeJanela);
    if (!j)
        throw std::invalid_argument("no entry rules for window \"" + std::string(nomeJanela) + "\"");
    // The pointer is used without a test for null, so a field added to the window table needs an
    // entry in acessos under exactly the same name.
    for (const Campo& c : j->campos)
        if (auto recusa = recusaDoCampo(dc, c, *campoPorNome(dc, c.nome)))
            return recusa;
    return std::nullopt;
}

// The effort decides which member data count; values left in fields of other windows are not
// looked at. An effort outside the six is itself the refusal, reported under the field
// Tipo_Esforco.
std::optional<Recusa> verificaDadosDaBarra(const DesignCase& dc)
{
    switch (dc.Tipo_Esforco) {
    // Tension adds the window with Ct and the net area An to the two buckling windows it shares
    // with compression.
    case Esforco::Tracao: return verificaJanelas(dc, {"TTraComp1", "TTraComp2", "TTracao3"});
    case Esforco::Compressao: return verificaJanelas(dc, {"TTraComp1", "TTraComp2"});
    case Esforco::Flexao: return verificaJanelas(dc, {"TFlexao_01"});
    // Shear looks at no length or coefficient, just at the distance between stiffeners.
    case Esforco::Cisalhamento: return verificaJanelas(dc, {"TEnrijece"});
    // The combined effort takes the windows of tension and those of flexure, then the acting force
    // and moments, which may have any sign.
    case Esforco::Flexotracao:
        return verificaJanelas(dc, {"TTraComp1", "TTraComp2", "TTracao3", "TFlexao_01", "TMomentos"});
    // Compression with bending swaps Ct and An for the coefficients Cmx and Cmy, each held between
    // 0.4 and 1.0 with both ends accepted.
    case Esforco::Flexocompressao:
        return verificaJanelas(dc, {"TTraComp1", "TTraComp2", "TFlexao_01", "TMomentos", "TValoresdeCm"});
    default: return Recusa{"Tipo_Esforco", semEsforco};
    }
}

// Goes from the choices to the numbers: effort, section index, whether the two go together, the
// dimensions, then the properties. Each step relies on the ones before it.
std::optional<Recusa> verificaSecao(const DesignCase& dc)
{
    // Must come before grupoDoEsforco, which is then called with one of the six efforts only. The
    // test by range relies on Tracao being the lowest effort number and Flexocompressao the
    // highest.
    if (dc.Tipo_Esforco < Esforco::Tracao || dc.Tipo_Esforco > Esforco::Flexocompressao)
        return Recusa{"Tipo_Esforco", semEsforco};
    // An index of -1 or 12 counts as no section chosen, a different message from a section that
    // does not suit the effort.
    if (dc.Tipo_Perfil < 0 || dc.Tipo_Perfil >= tiposDePerfil)
        return Recusa{"Tipo_Perfil", semPerfil};
    // The same section index leads to different windows and different fields depending on the
    // group of the effort, so both are needed to find the kind.
    const TipoSecao* secao = tipoSecao(dc.Tipo_Perfil, grupoDoEsforco(dc.Tipo_Esforco));
    // Both choices are valid on their own here; the pair is what has no entry. The refusal is
    // placed on the section, the choice the message asks to change.
    if (!secao)
        return Recusa{"Tipo_Perfil", naoAplicavel};
    // The dimensions go first because the area rules of the property windows compute the web area
    // from them.
    if (auto recusa = verificaJanela(dc, secao->janela))
        return recusa;
    // A kind without a second window has a null pointer here, and the section is then accepted on
    // its dimensions window alone.
    return secao->janelaPropriedades ? verificaJanela(dc, secao->janelaPropriedades) : std::nullopt;
}

// Lists the fields that verificaSecao would read for the same choices, in the same order. Where
// that function refuses the choices themselves this one returns an empty list, so a change to the
// conditions of one belongs in the other too.
std::vector<std::string> camposDaSecao(const DesignCase& dc)
{
    if (dc.Tipo_Esforco < Esforco::Tracao || dc.Tipo_Esforco > Esforco::Flexocompressao || dc.Tipo_Perfil < 0
        || dc.Tipo_Perfil >= tiposDePerfil)
        return {};
    const TipoSecao* secao = tipoSecao(dc.Tipo_Perfil, grupoDoEsforco(dc.Tipo_Esforco));
    if (!secao)
        return {};
    // Starts from a copy of the first window's names, to which the property window's are appended.
    std::vector<std::string> nomes = camposDaJanela(secao->janela);
    if (secao->janelaPropriedades)
        for (const std::string& nome : camposDaJanela(secao->janelaPropriedades))
            nomes.push_back(nome);
    return nomes;
}

// The stresses are compared in kN/cm², ten times smaller than in MPa, which is why the table
// divides the maximum by 10. A steel of 250 and 400 MPa is held as 25 and 40 and passes; with fu =
// 24 the order rule refuses it. fy is tested before fu is compared with it.
std::optional<Recusa> verificaAco(const DesignCase& dc) { return verificaJanela(dc, "TForm3"); }

// The check of a whole case: member data, section, steel, with the first refusal returned. The
// windows TSolicitacao and TForcadecalculo are not part of it; their fields are reached through
// verificaJanela or verificaCampo by name.
std::optional<Recusa> verificaCaso(const DesignCase& dc)
{
    if (auto recusa = verificaDadosDaBarra(dc))
        return recusa;
    // The effort has already been accepted by the step before, so from here a refusal concerns the
    // section choice or its numbers.
    if (auto recusa = verificaSecao(dc))
        return recusa;
    return verificaAco(dc);
}
