#include "CasoArquivo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Respostas.h"
#include "core/app/Acos.h"
#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/Itens.h"
#include "core/app/RegrasEntrada.h"
#include "core/flexure/Anexo_D.h"
#include "core/member_data/Esbeltez.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Propriedades.h"
#include "core/sections/TipoPerfil.h"

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

// What is wrong with a file, as the message says it after the file's name.
struct Problema {
    Problema(std::string t, std::vector<std::string> a = {}) : texto(std::move(t)), avisos(std::move(a)) {}
    std::string texto;
    std::vector<std::string> avisos;  // the messages shown before it stopped
};

std::string aspas(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string inteiro(long long v)
{
    // The longest 64-bit value takes 20 characters with its sign, so the conversion fits. to_chars
    // ignores the locale, and no thousands separator can slip into a message.
    char buf[32];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, fim) : std::string();
}

// A number as short as reads back the same, with the given separator.
std::string numero(double v, char separador)
{
    char buf[64];
    const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s = ec == std::errc{} ? std::string(buf, fim) : std::string();
    // to_chars writes a point whatever the locale, so replacing it is all that is needed: 34.5
    // with ',' gives "34,5".
    for (char& c : s)
        if (c == '.')
            c = separador;
    return s;
}

// ---- Where each value of a case lives in the state -------------------------

using Ref = double& (*)(DesignCase&);
template <auto M>
double& topo(DesignCase& c)
{
    return c.*M;
}

struct Campo {
    // Serves as the JSON key and as the name shown in messages, so changing it changes the file
    // format. Only the pointer is kept; the tables pass string literals, which outlive them.
    const char* nome;
    Ref ref;
};

// One bit for each effort, so that a set of efforts is a single mask: effort 2 gives 1 << 2 = 4.
// The code must not be negative and must be below the width of unsigned, so both users check its
// range before calling.
constexpr unsigned esforco(int e) { return 1u << e; }
constexpr unsigned comBarra = esforco(Esforco::Tracao) | esforco(Esforco::Compressao)
    | esforco(Esforco::Flexotracao) | esforco(Esforco::Flexocompressao);
constexpr unsigned comTracao = esforco(Esforco::Tracao) | esforco(Esforco::Flexotracao);
constexpr unsigned comFlexao = esforco(Esforco::Flexao) | esforco(Esforco::Flexotracao)
    | esforco(Esforco::Flexocompressao);
constexpr unsigned combinados = esforco(Esforco::Flexotracao) | esforco(Esforco::Flexocompressao);
constexpr unsigned comCompressao = esforco(Esforco::Compressao) | esforco(Esforco::Flexocompressao);

// Member data, in the order the effort's dialogs ask for them.
struct CampoMembro {
    Campo campo;
    // A mask made with esforco(). Where the bit of the case's effort is set the field is
    // compulsory; where it is clear the same key is refused as foreign to the case.
    unsigned esforcos;
};
// The order here is also the order of the keys in a written file and the order in which missing
// fields are reported. From this table a compression case takes Kx, Lx, Ky and Ly, while a shear
// case takes only a.
const CampoMembro camposMembro[] = {
    {{"Kx", &topo<&DesignCase::Kx>}, comBarra},
    {{"Lx", &topo<&DesignCase::Lx>}, comBarra},
    {{"Ky", &topo<&DesignCase::Ky>}, comBarra},
    {{"Ly", &topo<&DesignCase::Ly>}, comBarra},
    {{"Ct", &topo<&DesignCase::Ct>}, comTracao},
    {{"An", &topo<&DesignCase::An>}, comTracao},
    {{"Cb", &topo<&DesignCase::Cb>}, comFlexao},
    {{"Lbx", &topo<&DesignCase::Lbx>}, comFlexao},
    {{"Lby", &topo<&DesignCase::Lby>}, comFlexao},
    {{"a", &topo<&DesignCase::a>}, esforco(Esforco::Cisalhamento)},
    {{"Nd", &topo<&DesignCase::Nd>}, combinados},
    {{"Mdx", &topo<&DesignCase::Mdx>}, combinados},
    {{"Mdy", &topo<&DesignCase::Mdy>}, combinados},
    {{"Cmx", &topo<&DesignCase::Cmx>}, esforco(Esforco::Flexocompressao)},
    {{"Cmy", &topo<&DesignCase::Cmy>}, esforco(Esforco::Flexocompressao)},
};

// Design forces of an effort checked alone: optional; each one given is
// compared with its resistance.
struct CampoSolicitacao {
    Campo campo;
    unsigned esforcos;
    bool DesignCase::Solicitacoes_Informadas_t::*informada;
};
using Inf = DesignCase::Solicitacoes_Informadas_t;
const CampoSolicitacao camposSolicitacao[] = {
    {{"Nd", &topo<&DesignCase::Nd>}, esforco(Esforco::Tracao) | esforco(Esforco::Compressao), &Inf::Nd},
    {{"Mdx", &topo<&DesignCase::Mdx>}, esforco(Esforco::Flexao), &Inf::Mdx},
    {{"Mdy", &topo<&DesignCase::Mdy>}, esforco(Esforco::Flexao), &Inf::Mdy},
    {{"Vdx", &topo<&DesignCase::Vdx>}, esforco(Esforco::Cisalhamento), &Inf::Vdx},
    {{"Vdy", &topo<&DesignCase::Vdy>}, esforco(Esforco::Cisalhamento), &Inf::Vdy},
};

// Kept out of camposMembro because the fields there are compulsory. This one is optional: it is
// accepted only for the efforts in comCompressao and written only when above zero.
const Campo campoNd_E{"Nd_E", &topo<&DesignCase::Nd_E>};

// The inputs of the NBR 8800:2008 check, all optional: an absent key is its
// default (zero: from the section, or the larger buckling length).
const char* const chave2008 = "NBR8800_2008";
double& norma2008J(DesignCase& c) { return c.Norma2008.J; }
double& norma2008Cw(DesignCase& c) { return c.Norma2008.Cw; }
double& norma2008KzLz(DesignCase& c) { return c.Norma2008.KzLz; }
const Campo campos2008[] = {{"J", &norma2008J}, {"Cw", &norma2008Cw}, {"KzLz", &norma2008KzLz}};
const char* const chaveSegundaOrdem = "momentos_2a_ordem";

// The section window's entries: those of the type's group, and the table
// properties (Ag, Ix, …) of the window and of its property window, each in
// the windows' order.
std::vector<Campo> camposDoGrupo(const TipoSecao& s)
{
    std::vector<Campo> c;
    for (const CampoSecao& f : s.campos)
        if (f.doGrupo)
            c.push_back({f.chave, f.campo});
    return c;
}
std::vector<Campo> comuns(const TipoSecao& s)
{
    std::vector<Campo> c;
    for (const auto* lista : {&s.campos, &s.propriedades})
        for (const CampoSecao& f : *lista)
            if (!f.doGrupo)
                c.push_back({f.chave, f.campo});
    return c;
}

// The window that takes a section of this type for this effort; null where
// none applies.
const TipoSecao* secaoDe(int tipoEsforco, int tipoPerfil)
{
    return tipoSecao(tipoPerfil, grupoDoEsforco(tipoEsforco));
}

// ---- Entry rules ---------------------------------------------------------

// ---- Reading ---------------------------------------------------------------

const char* const chavesGerais[] = {"formato", "versao", "unidades", "Tipo_Esforco", "Tipo_Perfil",
                                    "aco",     "fy",     "fu"};

// Comparing JSON objects ignores the order of their keys, so a file may list the units in another
// order, but a missing, additional or different unit makes the comparison in leOuFalha fail.
const json& unidades()
{
    static const json u = {{"comprimento", "cm"}, {"forca", "kN"}, {"tensao", "kN/cm²"}, {"momento", "kN.cm"}};
    return u;
}

const json* procura(const json& objeto, const char* chave)
{
    const auto it = objeto.find(std::string_view(chave));
    return it == objeto.end() ? nullptr : &*it;
}

const json& exige(const json& objeto, const char* chave, std::string_view nome)
{
    const json* v = procura(objeto, chave);
    if (!v)
        throw Problema{"falta o campo " + aspas(nome)};
    return *v;
}

double comoNumero(const json& v, std::string_view nome)
{
    if (!v.is_number())
        throw Problema{"o campo " + aspas(nome) + " deve ser um número"};
    const double x = v.get<double>();
    if (!std::isfinite(x))
        throw Problema{"o campo " + aspas(nome) + " não é um número finito"};
    return x;
}

long long comoInteiro(const json& v, std::string_view nome)
{
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        const auto maior = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        return static_cast<long long>(u > maior ? maior : u);
    }
    if (!v.is_number_integer())
        throw Problema{"o campo " + aspas(nome) + " deve ser um número inteiro"};
    return v.get<long long>();
}

int inteiroEntre(const json& objeto, const char* chave, long long menor, long long maior)
{
    const long long v = comoInteiro(exige(objeto, chave, chave), chave);
    if (v < menor || v > maior)
        throw Problema{"o campo " + aspas(chave) + " deve estar entre " + inteiro(menor) + " e " + inteiro(maior)
                       + " (é " + inteiro(v) + ")"};
    return static_cast<int>(v);
}

// A number field: read, stored, checked by the owning window's rule.
void leCampo(const json& objeto, const Campo& campo, std::string_view nome, DesignCase& c)
{
    campo.ref(c) = comoNumero(exige(objeto, campo.nome, nome), nome);
}

// A number field of the object `prefixo`; its full name is built only for
// the message.
void leCampoDe(const json& objeto, const Campo& campo, const char* prefixo, DesignCase& c)
{
    const json* v = procura(objeto, campo.nome);
    if (v && v->is_number()) {
        const double x = v->get<double>();
        if (std::isfinite(x)) {
            campo.ref(c) = x;
            return;
        }
    }
    leCampo(objeto, campo, std::string(prefixo) + "." + campo.nome, c);
}

// A value the windows would refuse, named as the file names it, with the
// window's own message: "o campo "Kx" = 0 não é aceito: o coeficiente Kx
// deve ser maior que 0".
Problema recusado(const DesignCase& c, const Recusa& recusa, char sep)
{
    std::string motivo = recusa.mensagem;
    // The message is set in the middle of a sentence that gets its own final point, so its closing
    // points and exclamation marks are dropped, however many there are. The test for empty keeps
    // back() valid.
    while (!motivo.empty() && (motivo.back() == '.' || motivo.back() == '!'))
        motivo.pop_back();
    // Only the letters A to Z are lowered, by their distance from 'A'. An accented capital begins
    // with a byte outside that range and stays as it is.
    if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    // When no field of that name is found the pointer is null and the message simply leaves the
    // value out.
    const double* valor = campoPorNome(c, recusa.campo);
    return Problema{"o campo " + aspas(recusa.campo) + (valor ? " = " + numero(*valor, sep) : std::string())
                    + " não é aceito: " + motivo};
}

std::string descricao(int tipoEsforco, const TipoSecao& s)
{
    return std::string(Itens::esforcos[tipoEsforco]) + ", " + Itens::perfis[s.tipoPerfil()];
}

// Line and column (from 1) of a byte offset of the text.
std::string posicao(std::string_view texto, std::size_t byte)
{
    const std::size_t ate = std::min(byte > 0 ? byte - 1 : 0, texto.size());
    long long linha = 1, coluna = 1;
    for (std::size_t i = 0; i < ate; ++i) {
        if (texto[i] == '\n') {
            ++linha;
            coluna = 1;
        } else if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
            ++coluna;  // a character, not a continuation byte
        }
    }
    return "linha " + inteiro(linha) + ", coluna " + inteiro(coluna);
}

// The document built as nlohmann-json's own parser builds it, each event
// checked on the way: the depth (as the parser counts it), a key twice in
// one object, the field being read (named in a syntax error) and whether
// the document's value is whole (text after it is then the error).
struct Leitor {
    // One level per object or list being read: where its keys so far start
    // in `chaves`, and the key of its own whose value is being read.
    struct Nivel {
        std::size_t inicio = 0;
        bool lendo = false;
        std::string chave;
    };
    std::vector<Nivel> niveis;
    std::vector<std::string> chaves;
    std::string ultimaChave;
    bool completo = false;
    std::unique_ptr<nlohmann::detail::json_sax_dom_parser<json>> dom;

    // The field level `i` is reading, named from the document's top
    // ("grupo.campo"); empty where it reads none (a list's element). Built
    // only for a message.
    std::string nomeLido(std::size_t i) const
    {
        if (!niveis[i].lendo)
            return std::string();
        const std::string acima = i > 0 ? nomeLido(i - 1) : std::string();
        return acima.empty() ? niveis[i].chave : acima + "." + niveis[i].chave;
    }

    static void profundidade(std::size_t nivel)
    {
        if (nivel > static_cast<std::size_t>(CasoArquivo::profundidadeMaxima))
            throw Problema{"tem objetos ou listas aninhados em mais de "
                           + inteiro(CasoArquivo::profundidadeMaxima) + " níveis"};
    }
    void abre()
    {
        profundidade(niveis.size());
        Nivel n;
        n.inicio = chaves.size();
        niveis.push_back(std::move(n));
    }
    void fecha()
    {
        profundidade(niveis.size() - 1);
        chaves.erase(chaves.begin() + static_cast<std::ptrdiff_t>(niveis.back().inicio), chaves.end());
        niveis.pop_back();
        lido();
    }
    void valor() { profundidade(niveis.size()), lido(); }
    void lido()
    {
        if (niveis.empty())
            completo = true;
        else
            niveis.back().lendo = false;
    }

    bool null() { return valor(), dom->null(); }
    bool boolean(bool v) { return valor(), dom->boolean(v); }
    bool number_integer(json::number_integer_t v) { return valor(), dom->number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return valor(), dom->number_unsigned(v); }
    bool number_float(json::number_float_t v, const std::string& s) { return valor(), dom->number_float(v, s); }
    bool string(std::string& v) { return valor(), dom->string(v); }
    bool binary(json::binary_t& v) { return valor(), dom->binary(v); }
    bool start_object(std::size_t n) { return abre(), dom->start_object(n); }
    bool end_object() { return fecha(), dom->end_object(); }
    bool start_array(std::size_t n) { return abre(), dom->start_array(n); }
    bool end_array() { return fecha(), dom->end_array(); }
    bool key(std::string& k)
    {
        profundidade(niveis.size());
        Nivel& n = niveis.back();
        ultimaChave = k;
        n.chave = k;
        n.lendo = true;
        if (std::find(chaves.begin() + static_cast<std::ptrdiff_t>(n.inicio), chaves.end(), k) != chaves.end())
            throw Problema{"o campo " + aspas(nomeLido(niveis.size() - 1)) + " aparece duas vezes"};
        chaves.push_back(k);
        return dom->key(k);
    }
    template <class Excecao>
    bool parse_error(std::size_t, const std::string&, const Excecao& e)
    {
        throw e;
    }
};

// A case file is read strictly: a key twice in one object, a NUL byte or
// anything after the document is refused, and a syntax error names the
// field whose value was being read.
json analisa(std::string_view texto)
{
    if (texto.size() > CasoArquivo::tamanhoMaximo)
        throw Problema{"é grande demais para um caso (" + inteiro(static_cast<long long>(texto.size()))
                       + " bytes; o máximo é " + inteiro(CasoArquivo::tamanhoMaximo) + ")"};
    if (const std::size_t nulo = texto.find('\0'); nulo != std::string_view::npos)
        throw Problema{"tem um byte nulo (" + posicao(texto, nulo + 1) + ")"};
    Leitor leitor;
    leitor.chaves.reserve(32);
    json doc;
    try {
        leitor.dom = std::make_unique<nlohmann::detail::json_sax_dom_parser<json>>(doc, true);
        json::sax_parse(texto.begin(), texto.end(), &leitor);
        return doc;
    } catch (const json::parse_error& e) {
        if (leitor.completo)
            throw Problema{"tem texto depois do fim do documento JSON (" + posicao(texto, e.byte) + ")"};
        std::string campo;
        for (std::size_t i = leitor.niveis.size(); i > 0 && campo.empty(); --i)
            campo = leitor.nomeLido(i - 1);
        throw Problema{"não é um documento JSON válido (erro na " + posicao(texto, e.byte)
                       + (campo.empty() ? std::string() : ", no campo " + aspas(campo)) + ")"};
    } catch (const json::out_of_range&) {
        throw Problema{"o número do campo " + aspas(leitor.ultimaChave)
                       + " está fora do alcance dos números do programa"};
    } catch (const json::exception&) {
        throw Problema{"não é um documento JSON válido"};
    }
}

LeituraCaso leOuFalha(std::string_view texto, char sep)
{
    const json doc = analisa(texto);
    if (!doc.is_object())
        throw Problema{"não é um caso do Tarvena (o documento não é um objeto JSON)"};

    const json* formato = procura(doc, "formato");
    if (!formato || !formato->is_string() || formato->get<std::string>() != CasoArquivo::formato)
        throw Problema{std::string("não é um caso do Tarvena (o campo \"formato\" deve ser \"") + CasoArquivo::formato
                       + "\")"};
    const long long versao = comoInteiro(exige(doc, "versao", "versao"), "versao");
    if (versao > CasoArquivo::versao)
        throw Problema{"foi gravado numa versão mais nova do formato (versao " + inteiro(versao)
                       + "; este programa lê até a versão " + inteiro(CasoArquivo::versao) + ")"};
    if (versao < 1)
        throw Problema{"o campo \"versao\" deve ser um número inteiro a partir de 1 (é " + inteiro(versao) + ")"};
    if (const json* u = procura(doc, "unidades"); u && *u != unidades())
        throw Problema{"o campo \"unidades\" não confere com as unidades do programa: " + unidades().dump()};

    DesignCase c;
    c.Tipo_Esforco = inteiroEntre(doc, "Tipo_Esforco", 0, Itens::numeroEsforcos - 1);
    c.Tipo_Perfil = inteiroEntre(doc, "Tipo_Perfil", 0, Itens::numeroPerfis - 1);
    const TipoSecao* secao = secaoDe(c.Tipo_Esforco, c.Tipo_Perfil);
    if (!secao)
        throw Problema{std::string("o perfil ") + Itens::perfis[c.Tipo_Perfil] + " (Tipo_Perfil "
                       + inteiro(c.Tipo_Perfil) + ") não se aplica ao esforço " + Itens::esforcos[c.Tipo_Esforco]};
    const unsigned bitEsforco = esforco(c.Tipo_Esforco);

    // Every key must belong to this case: a misspelt or stray field would
    // otherwise be silently left out.
    const std::vector<Campo> comunsDaSecao = comuns(*secao);
    // The first letter first: most names differ there.
    const auto mesmo = [](const std::string& k, const char* nome) { return k[0] == nome[0] && k == nome; };
    const auto conhecida = [&](const std::string& k) {
        if (k.empty())
            return false;
        for (const char* g : chavesGerais)
            if (mesmo(k, g))
                return true;
        for (const CampoMembro& m : camposMembro)
            if ((m.esforcos & bitEsforco) && mesmo(k, m.campo.nome))
                return true;
        for (const CampoSolicitacao& m : camposSolicitacao)
            if ((m.esforcos & bitEsforco) && mesmo(k, m.campo.nome))
                return true;
        for (const Campo& comum : comunsDaSecao)
            if (mesmo(k, comum.nome))
                return true;
        return mesmo(k, secao->nomeGrupo) || mesmo(k, "Resposta_Esbeltez")
            || (secao->mesa && mesmo(k, "Mesa_Comprimida"))
            || ((bitEsforco & comCompressao) && mesmo(k, campoNd_E.nome)) || mesmo(k, chave2008);
    };
    for (const auto& item : doc.items())
        if (!conhecida(item.key()))
            throw Problema{"o campo " + aspas(item.key()) + " não pertence a este caso ("
                           + descricao(c.Tipo_Esforco, *secao) + ")"};

    // Steel.
    const json& aco = exige(doc, "aco", "aco");
    const int indiceAco = aco.is_string() ? Acos::indice(aco.get<std::string>()) : -1;
    if (indiceAco < 0) {
        std::string nomes;
        for (int i = 0; i <= Acos::Outro; ++i)
            nomes += std::string(i ? ", " : "") + aspas(Acos::nome(i));
        throw Problema{"o campo \"aco\" deve ser um destes: " + nomes};
    }
    c.fy = comoNumero(exige(doc, "fy", "fy"), "fy");
    c.fu = comoNumero(exige(doc, "fu", "fu"), "fu");
    if (indiceAco < Acos::nomeados) {
        const Aco& a = Acos::tabela[indiceAco];
        if (c.fy != a.fy || c.fu != a.fu)
            throw Problema{std::string("os campos \"fy\" e \"fu\" (") + numero(c.fy, sep) + " e " + numero(c.fu, sep)
                           + ") não são os do aço " + a.nome + " (" + numero(a.fy, sep) + " e " + numero(a.fu, sep)
                           + " kN/cm²)"};
    } else {
        if (!(c.fy > 0))
            throw Problema{"o campo \"fy\" = " + numero(c.fy, sep) + " deve ser maior que zero"};
        if (c.fy > c.fu)
            throw Problema{"os campos \"fy\" e \"fu\" estão invertidos (fy = " + numero(c.fy, sep)
                           + " é maior que fu = " + numero(c.fu, sep) + ")"};
    }

    // Member data of the effort.
    for (const CampoMembro& m : camposMembro)
        if (m.esforcos & bitEsforco)
            leCampo(doc, m.campo, m.campo.nome, c);
    for (const CampoSolicitacao& m : camposSolicitacao)
        if ((m.esforcos & bitEsforco) && procura(doc, m.campo.nome)) {
            leCampo(doc, m.campo, m.campo.nome, c);
            c.Informada.*m.informada = true;
        }

    // The section window's entries.
    const json& g = exige(doc, secao->nomeGrupo, secao->nomeGrupo);
    if (!g.is_object())
        throw Problema{"o campo " + aspas(secao->nomeGrupo) + " deve ser um objeto com as dimensões do perfil"};
    const std::vector<Campo> doGrupo = camposDoGrupo(*secao);
    for (const auto& item : g.items()) {
        bool conhecido = false;
        for (const Campo& campo : doGrupo)
            conhecido = conhecido || item.key() == campo.nome;
        if (!conhecido)
            throw Problema{"o campo " + aspas(std::string(secao->nomeGrupo) + "." + item.key())
                           + " não pertence a este caso (" + descricao(c.Tipo_Esforco, *secao) + ")"};
    }
    for (const Campo& campo : doGrupo)
        leCampoDe(g, campo, secao->nomeGrupo, c);
    for (const Campo& comum : comunsDaSecao)
        leCampo(doc, comum, comum.nome, c);
    if (secao->mesa)
        c.Mesa_Comprimida = inteiroEntre(doc, "Mesa_Comprimida", 1, 2);

    // Answers.
    if (procura(doc, "Resposta_Esbeltez")) {
        const long long r = comoInteiro(*procura(doc, "Resposta_Esbeltez"), "Resposta_Esbeltez");
        if (r != Const::Sim && r != Const::Nao)
            throw Problema{"o campo \"Resposta_Esbeltez\" deve ser 6 (Sim) ou 7 (Não) (é " + inteiro(r) + ")"};
        c.Resposta_Esbeltez = static_cast<std::int16_t>(r);
    }
    if (procura(doc, campoNd_E.nome))
        leCampo(doc, campoNd_E, campoNd_E.nome, c);

    if (const json* n = procura(doc, chave2008)) {
        if (!n->is_object())
            throw Problema{"o campo " + aspas(chave2008) + " deve ser um objeto com os dados da NBR 8800:2008"};
        for (const auto& item : n->items()) {
            bool conhecido = item.key() == chaveSegundaOrdem;
            for (const Campo& campo : campos2008)
                conhecido = conhecido || item.key() == campo.nome;
            if (!conhecido)
                throw Problema{"o campo " + aspas(std::string(chave2008) + "." + item.key()) + " não é um dado da NBR 8800:2008"};
        }
        for (const Campo& campo : campos2008)
            if (procura(*n, campo.nome)) {
                const std::string nome = std::string(chave2008) + "." + campo.nome;
                leCampo(*n, campo, nome, c);
                if (campo.ref(c) < 0)
                    throw Problema{"o campo " + aspas(nome) + " = " + numero(campo.ref(c), sep)
                                   + " não pode ser negativo (zero: o valor padrão)"};
            }
        if (const json* so = procura(*n, chaveSegundaOrdem)) {
            if (!so->is_boolean())
                throw Problema{"o campo " + aspas(std::string(chave2008) + "." + chaveSegundaOrdem) + " deve ser true ou false"};
            c.Norma2008.momentosSegundaOrdem = so->get<bool>();
        }
    }

    // The net area of a case is its own section's.
    c.Secao_do_An = SecaoAn::Atual;

    // Held to exactly what the windows accept.
    if (const auto recusa = verificaCaso(c))
        throw recusado(c, *recusa, sep);
    if (procura(doc, campoNd_E.nome))
        if (const auto recusa = verificaJanela(c, "TForcadecalculo"))
            throw recusado(c, *recusa, sep);
    if (const auto recusa = verificaJanela(c, "TSolicitacao"))
        throw recusado(c, *recusa, sep);
    if (auto recusa = recusaBetaX(c, sep)) {
        std::string motivo = *recusa;
        motivo.pop_back();  // the sentence's full stop: the message ends it
        motivo[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(motivo[0])));
        throw Problema{motivo};
    }

    // What the section window computes from its entries.
    RespostasDoCaso respostas(c, sep);
    try {
        antesDeLerSecao(c, *secao);
        confirmaSecao(c, *secao, respostas);
    } catch (const FloatingPointFault& f) {
        throw Problema{std::string("as propriedades da seção não puderam ser calculadas: ") + textoFalha(f.kind())};
    } catch (const RespostaAusente& r) {
        throw Problema{r.what(), respostas.mensagens};
    }

    LeituraCaso lido;
    lido.ok = true;
    lido.caso = c;
    lido.aco = indiceAco;
    lido.avisos = std::move(respostas.mensagens);
    return lido;
}

std::string mensagemDeLeitura(const std::string& nome, const std::string& problema)
{
    return "Não foi possível ler o caso " + aspas(nome) + ": " + problema + ".";
}

Problema grandeDemais(unsigned long long bytes)
{
    return Problema{"é grande demais para um caso (" + inteiro(static_cast<long long>(bytes)) + " bytes; o máximo é "
                    + inteiro(CasoArquivo::tamanhoMaximo) + ")"};
}

// Why a path could not be opened, as its status tells: missing, out of
// reach, a folder or a special file, or unreadable.
Problema naoAbriu(const std::string& caminho, int erroAbertura)
{
    struct stat estado {};
    if (::stat(caminho.c_str(), &estado) != 0) {
        if (errno == ENOENT)
            return Problema{"o arquivo não existe"};
        if (errno == EACCES)
            return Problema{"não há permissão para chegar ao arquivo"};
        return Problema{"o arquivo não pôde ser examinado"};
    }
    if (S_ISDIR(estado.st_mode))
        return Problema{"é uma pasta, não um arquivo"};
    if (!S_ISREG(estado.st_mode))
        return Problema{"não é um arquivo comum"};
    if (erroAbertura == EACCES || erroAbertura == EPERM)
        return Problema{"não há permissão para lê-lo"};
    return Problema{"o arquivo não pôde ser aberto (erro " + inteiro(erroAbertura) + ")"};
}

// Closes the descriptor however reading ends.
struct Descritor {
    int fd;
    ~Descritor() { ::close(fd); }
};

// The whole text of a file, refusing what cannot be a case before reading
// it: a folder, a device or pipe, an unreadable or oversized file. One open,
// one status of the open file and, for a case, one read of its size: a
// pipe opened without waiting for a writer is refused by its status.
std::string leTexto(const std::string& caminho)
{
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            throw Problema{"o arquivo não existe"};
        throw naoAbriu(caminho, errno);
    }
    const Descritor aberto{fd};
    struct stat estado {};
    if (::fstat(fd, &estado) != 0)
        throw Problema{"o arquivo não pôde ser examinado"};
    if (S_ISDIR(estado.st_mode))
        throw Problema{"é uma pasta, não um arquivo"};
    if (!S_ISREG(estado.st_mode))
        throw Problema{"não é um arquivo comum"};
    const auto tamanho = static_cast<unsigned long long>(estado.st_size);
    if (tamanho > CasoArquivo::tamanhoMaximo)
        throw grandeDemais(tamanho);

    // One byte more than the size, so that a file that grew is still read
    // to its end (or to the limit).
    std::string texto(static_cast<std::size_t>(tamanho) + 1, '\0');
    std::size_t lidos = 0;
    for (;;) {
        const ssize_t n = ::read(fd, texto.data() + lidos, texto.size() - lidos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Problema{"o arquivo não pôde ser lido"};
        }
        if (n == 0)
            break;
        lidos += static_cast<std::size_t>(n);
        if (lidos < texto.size())
            break;  // a short read of a regular file is its end
        if (lidos > CasoArquivo::tamanhoMaximo)
            throw grandeDemais(lidos);
        texto.resize(std::min(texto.size() * 2, CasoArquivo::tamanhoMaximo + 1));
    }
    texto.resize(lidos);
    return texto;
}

}  // namespace

LeituraCaso leCaso(std::string_view texto, const std::string& nome, char separador)
{
    try {
        return leOuFalha(texto, separador);
    } catch (const Problema& p) {
        LeituraCaso falha;
        falha.erro = mensagemDeLeitura(nome, p.texto);
        falha.avisos = p.avisos;
        return falha;
    }
}

// caminho is used to open the file, while messages show only nome. Faults of the file and faults
// of its contents end up in the same sentence form.
LeituraCaso leArquivoCaso(const std::string& caminho, const std::string& nome, char separador)
{
    std::string texto;
    try {
        texto = leTexto(caminho);
    } catch (const Problema& p) {
        LeituraCaso falha;
        falha.erro = mensagemDeLeitura(nome, p.texto);
        return falha;
    }
    return leCaso(texto, nome, separador);
}

TextoCaso leTextoDeCaso(const std::string& caminho, const std::string& nome)
{
    TextoCaso lido;
    try {
        lido.texto = leTexto(caminho);
        (void)analisa(lido.texto);
        lido.ok = true;
    } catch (const Problema& p) {
        lido.erro = mensagemDeLeitura(nome, p.texto);
    }
    return lido;
}

std::string mensagemDeSalvar(const std::string& problema)
{
    return "O caso não pode ser salvo: " + problema + ".";
}

EscritaCaso escreveCaso(const DesignCase& dc)
{
    EscritaCaso escrita;
    const auto recusa = [&](const std::string& problema) {
        escrita.erro = mensagemDeSalvar(problema);
        return escrita;
    };
    if (dc.Tipo_Esforco < 0 || dc.Tipo_Esforco >= Itens::numeroEsforcos)
        return recusa("o tipo de esforço ainda não foi escolhido");
    const TipoSecao* secao = dc.Tipo_Perfil >= 0 && dc.Tipo_Perfil < Itens::numeroPerfis
        ? secaoDe(dc.Tipo_Esforco, dc.Tipo_Perfil)
        : nullptr;
    if (!secao)
        return recusa("o perfil ainda não foi escolhido");
    DesignCase c = dc;  // read through the same references as reading writes
    const unsigned bitEsforco = esforco(dc.Tipo_Esforco);

    ordered_json doc;
    doc["formato"] = CasoArquivo::formato;
    doc["versao"] = CasoArquivo::versao;
    doc["unidades"] = unidades();
    doc["Tipo_Esforco"] = dc.Tipo_Esforco;
    doc["Tipo_Perfil"] = dc.Tipo_Perfil;
    doc["aco"] = Acos::nome(Acos::indiceDe(dc.fy, dc.fu));
    doc["fy"] = dc.fy;
    doc["fu"] = dc.fu;
    for (const CampoMembro& m : camposMembro)
        if (m.esforcos & bitEsforco)
            doc[m.campo.nome] = m.campo.ref(c);
    for (const CampoSolicitacao& m : camposSolicitacao)
        if ((m.esforcos & bitEsforco) && dc.Informada.*m.informada)
            doc[m.campo.nome] = m.campo.ref(c);
    for (const Campo& comum : comuns(*secao))
        doc[comum.nome] = comum.ref(c);
    ordered_json g = ordered_json::object();
    for (const Campo& campo : camposDoGrupo(*secao))
        g[campo.nome] = campo.ref(c);
    doc[secao->nomeGrupo] = g;
    if (secao->mesa)
        doc["Mesa_Comprimida"] = dc.Mesa_Comprimida;
    if (dc.Resposta_Esbeltez == Const::Sim || dc.Resposta_Esbeltez == Const::Nao)
        doc["Resposta_Esbeltez"] = dc.Resposta_Esbeltez;
    if ((bitEsforco & comCompressao) && dc.Nd_E > 0)
        doc[campoNd_E.nome] = dc.Nd_E;
    ordered_json n2008 = ordered_json::object();
    for (const Campo& campo : campos2008)
        if (campo.ref(c) != 0)
            n2008[campo.nome] = campo.ref(c);
    if (dc.Norma2008.momentosSegundaOrdem)
        n2008[chaveSegundaOrdem] = true;
    if (!n2008.empty())
        doc[chave2008] = n2008;

    // A value that is not finite is written as null and refused below.
    const std::string texto = doc.dump(2) + "\n";
    try {
        leOuFalha(texto, ',');
    } catch (const Problema& p) {
        return recusa(p.texto);
    }
    escrita.ok = true;
    escrita.texto = texto;
    return escrita;
}

std::string textoMPa(double kNcm2)
{
    // Among the doubles next to 10·fy, the shortest to write that the
    // "Outro" field divides back to fy exactly.
    const auto escrito = [](double v) {
        // Fixed notation avoids an exponent in a field meant for typing, at the cost of length:
        // the largest double has 309 digits before the point.
        char buf[400];
        const auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return ec == std::errc{} ? std::string(buf, fim) : std::string();
    };
    const double perto = kNcm2 * Acos::MPaPorKNcm2;
    std::string melhor = escrito(perto);
    // The search starts four doubles below the product, and the nine passes of the loop cover
    // those four, the product itself and the four above it.
    double candidato = perto;
    for (int i = 0; i < 4; ++i)
        candidato = std::nextafter(candidato, -HUGE_VAL);
    bool achou = false;
    for (int i = 0; i < 9; ++i, candidato = std::nextafter(candidato, HUGE_VAL)) {
        // Shortness alone is not enough: a text that converts back to a neighbouring double would
        // change fy when the field is confirmed.
        if (Acos::deMPa(candidato) != kNcm2)
            continue;
        const std::string texto = escrito(candidato);
        // The first match replaces the starting text even if it is longer, as that text may not
        // convert back; later ones must be strictly shorter. For 34.5 the product is 345, and
        // "345" wins because its neighbours need many decimals. With no match at all the text of
        // the product is returned.
        if (!achou || texto.size() < melhor.size())
            melhor = texto;
        achou = true;
    }
    return melhor;
}
