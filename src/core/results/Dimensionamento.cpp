/*
 * Turns a case without a section into a list of catalogue shapes, each checked against the same
 * loads. The inputs may come from JSON text, which leCasoSemPerfil validates into a DesignCase.
 * For each shape, dimensiona copies that case, has tipoParaSerie settle the section type, and only
 * then lets secaoDoCatalogo fill the matching section group, since the type selects the group. The
 * check runs on the copy, and razaoGovernante reduces its 1986 results to one ratio. Failures
 * travel as text in the result, so one shape that cannot be checked does not end the search.
 */
#include "Dimensionamento.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "VerificaCaso.h"
#include "VerificacaoDireta.h"
#include "core/app/Acos.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/app/RegrasEntrada.h"
#include "core/case_file/CasoArquivo.h"
#include "core/catalogue/SectionProperties.h"

namespace {
bool ehAxial(int tipoEsforco) { return tipoEsforco == Esforco::Tracao || tipoEsforco == Esforco::Compressao; }

// Lowers an ASCII initial only. The rest keeps its case, so symbols inside a name survive, and an
// accented initial, which is not a single ASCII byte, stays as it is.
std::string minusculas(std::string s)
{
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

}  // namespace

RazaoGovernante razaoGovernante(const CasoVerificado& v)
{
    RazaoGovernante g;
    if (!v.ok)
        return g;
    // The checks that compared a design force with its resistance; a moment
    // or a shear says its axis.
    for (const VerificacaoResultado& c : v.resultado.verificacoes) {
        // The comparada test lets the first compared check in even when its ratio is 0. After that
        // only a strictly larger ratio replaces it, so on a tie the earlier check stays.
        if (!c.solicitacao || !c.temValor || (g.comparada && c.valor <= g.razao))
            continue;
        std::string estado = c.governa.empty() ? minusculas(c.nome) : c.governa;
        const bool porEixo = c.nome.rfind("Md", 0) == 0 || c.nome.rfind("Vd", 0) == 0;
        // The third character of the name carries the axis: "Mdx" adds "em torno de X", and
        // anything but 'x' there reads as Y. The search for "torno" keeps the axis from being
        // written twice when the limit state already names it.
        if (porEixo && c.nome.size() > 2 && estado.find("torno") == std::string::npos)
            estado += c.nome[2] == 'x' ? " em torno de X" : " em torno de Y";
        g = {true, c.valor, estado};
    }
    return g;
}

// Every refusal comes before the first write to dc, so a false return leaves the case as it was.
bool secaoDoCatalogo(DesignCase& dc, const CatalogueEntry& perfil)
{
    const NominalShape& s = perfil.shape;
    const ShapeProperties& p = perfil.properties;
    // Catalogue dimensions are in mm and the case takes cm: a depth of 250 becomes 25. The table
    // properties are copied without conversion.
    const double d = s.d / 10, bf = s.bf / 10, tw = s.tw / 10, tf = s.tf / 10;
    const bool axial = ehAxial(dc.Tipo_Esforco);
    const bool I = s.series == Series::W || s.series == Series::HP || s.series == Series::I;
    const bool U = s.series == Series::U;
    const bool L = s.series == Series::L;
    const bool iguais = L && s.d == s.bf;
    const auto tabela = [&] {
        dc.Ag = p.A;
        dc.Ix = p.Ix;
        dc.Iy = p.Iy;
    };
    // The parameter is auto& so that the same assignments serve both the H and the U flexure
    // groups, which only need to share these member names.
    const auto flexao = [&](auto& g) {
        g.H = d, g.B = bf, g.D = tf, g.e = tw;
        g.Wx = p.Wx, g.Wy = p.Wy, g.It = p.It, g.rt = p.rt, g.Zx = p.Zx, g.Zy = p.Zy;
        tabela();
    };
    switch (dc.Tipo_Perfil) {
    case Perfil::H_Laminado:
        if (!I)
            return false;
        if (axial) {
            dc.Perfil_H_Lam = {d, bf, tf, tw};
            tabela();
        } else {
            flexao(dc.Perfil_H_Lam_Flexao);
        }
        return true;
    case Perfil::U_Laminado:
        if (!U)
            return false;
        if (axial) {
            dc.Perfil_U_Laminado = {d, bf, tf, tw};
            tabela();
        } else {
            flexao(dc.Perfil_U_Flexao);
            dc.Cw = p.Cw;
        }
        return true;
    case Perfil::Cantoneira_Abas_Iguais:
    case Perfil::Cantoneira_Abas_Desiguais:
        // Single angles are taken for tension and compression only. The last test refuses a
        // mismatch both ways: a 100 x 75 angle under the equal-leg type gives false != true, and a
        // 100 x 100 under the unequal type gives true != false.
        if (!L || !axial || iguais != (dc.Tipo_Perfil == Perfil::Cantoneira_Abas_Iguais))
            return false;
        if (iguais)
            dc.Cantoneira_Abas_Iguais = {d, tf};
        else
            dc.Cantoneira_Abas_Desiguais = {d, bf, tf};
        // A single angle buckles about its principal axes: Ix the major
        // one (w), Iy the minor one (z).
        dc.Ag = p.A;
        dc.Ix = p.Iw;
        dc.Iy = p.Iz;
        return true;
    case Perfil::Cantoneira_Dupla_Abas_Iguais:
    case Perfil::Cantoneira_Dupla_Abas_Desiguais: {
        if (!L || iguais != (dc.Tipo_Perfil == Perfil::Cantoneira_Dupla_Abas_Iguais))
            return false;
        if (!axial) {
            // The flexure windows take the legs; the rest is typed.
            if (iguais) {
                dc.Cant_Dupla_Iguais_Flexao.A = d;
                dc.Cant_Dupla_Iguais_Flexao.e = tf;
            } else {
                // A takes bf and B takes d here, the reverse of the order in which the axial
                // groups list the legs.
                dc.Canto_Dupla_Desiguais_Flexao.A = bf;
                dc.Canto_Dupla_Desiguais_Flexao.B = d;
                dc.Canto_Dupla_Desiguais_Flexao.e = tf;
            }
            return true;
        }
        // c comes from the case, not from the catalogue. It must be read before the brace
        // assignments below, which replace the whole group, and it enters the outline from which
        // the pair's properties are computed.
        const double c = iguais ? dc.Cantoneira_Dupla_Abas_Iguais.c : dc.Cantoneira_Dupla_Abas_Desiguais.c;
        const SectionProperties par = sectionProperties(doubleAngleOutline(s, c));
        dc.Ag = par.A;
        dc.Ix = par.Ix;
        // The equal-leg type receives the radius ry and leaves dc.Iy untouched; the unequal type
        // receives Iy.
        if (iguais) {
            dc.Cantoneira_Dupla_Abas_Iguais = {d, tf, c};
            dc.ry = par.ry;
        } else {
            dc.Cantoneira_Dupla_Abas_Desiguais = {d, bf, tf, c};
            dc.Iy = par.Iy;
        }
        return true;
    }
    default:
        return false;
    }
}

std::optional<Series> familiaPorNome(std::string_view nome)
{
    std::string n;
    // The cast to unsigned char is required: toupper has undefined behaviour for negative values,
    // which bytes of accented text can be.
    for (char ch : nome)
        n += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (Series s : {Series::W, Series::HP, Series::I, Series::U, Series::L})
        if (n == seriesName(s))
            return s;
    return std::nullopt;
}

int tipoParaSerie(Series s, const NominalShape& forma, int tipoAtual)
{
    switch (s) {
    case Series::W:
    case Series::HP:
    case Series::I: return Perfil::H_Laminado;
    case Series::U: return Perfil::U_Laminado;
    case Series::L: {
        const bool iguais = forma.d == forma.bf;
        const bool dupla = tipoAtual == Perfil::Cantoneira_Dupla_Abas_Iguais
            || tipoAtual == Perfil::Cantoneira_Dupla_Abas_Desiguais;
        if (dupla)
            return iguais ? Perfil::Cantoneira_Dupla_Abas_Iguais : Perfil::Cantoneira_Dupla_Abas_Desiguais;
        return iguais ? Perfil::Cantoneira_Abas_Iguais : Perfil::Cantoneira_Abas_Desiguais;
    }
    // The search of the lightest shape takes no tubes.
    case Series::TC:
    case Series::TR: return tipoAtual;
    }
    return tipoAtual;
}

// Returns one entry per shape of the series, including those refused or failed. The entries point
// into the catalogue, so it must outlive the list.
std::vector<PerfilAvaliado> dimensiona(const DesignCase& entrada, Series serie, char separador, Edicoes edicoes)
{
    std::vector<const CatalogueEntry*> perfis;
    for (const CatalogueEntry& e : catalogue())
        if (e.shape.series == serie)
            perfis.push_back(&e);
    std::stable_sort(perfis.begin(), perfis.end(), [](const CatalogueEntry* a, const CatalogueEntry* b) {
        return a->properties.mass < b->properties.mass;
    });
    std::vector<PerfilAvaliado> lista;
    lista.reserve(perfis.size());
    for (const CatalogueEntry* e : perfis) {
        PerfilAvaliado a;
        a.perfil = e;
        // A fresh copy per shape keeps the fields written for one shape from reaching the next.
        DesignCase caso = entrada;
        caso.Tipo_Perfil = tipoParaSerie(serie, e->shape, entrada.Tipo_Perfil);
        if (!secaoDoCatalogo(caso, *e)) {
            a.erro = "o perfil não serve para este tipo de seção";
            lista.push_back(a);
            continue;
        }
        // The 1986 check must succeed in every mode, and its ratio is recorded even for N2008;
        // com1986 only decides whether it counts in atende and razao.
        const bool com1986 = edicoes != Edicoes::N2008, com2008 = edicoes != Edicoes::N1986;
        const CasoDireto d = verificaDireto(caso, separador, false, com2008);
        if (d.recusa) {
            a.erro = d.recusa->mensagem;
        } else if (!d.verificado.ok) {
            a.erro = d.verificado.erro;
        } else if (com2008 && !d.e2008.ok) {
            a.erro = d.e2008.erro;
        } else {
            a.calculado = true;
            a.razao1986 = razaoGovernante(d.verificado);
            a.atende1986 = d.verificado.resultado.satisfeito();
            if (com2008) {
                a.razao2008 = {d.e2008.comparada, d.e2008.razao, d.e2008.estadoLimite};
                // Without a compared design force the 2008 edition does not count as met.
                a.atende2008 = d.e2008.comparada && d.e2008.comparacao.v2008.satisfeita;
            }
            // An edition that was not asked for cannot fail the shape.
            a.atende = (!com1986 || a.atende1986) && (!com2008 || a.atende2008);
            if (!com2008) {
                a.razao = a.razao1986;
            } else if (!com1986) {
                a.razao = a.razao2008;
            } else {
                // With both editions the larger ratio governs: 0.87 by 1986 and 0.91 by 2008 give
                // 0.91 with the 2008 suffix. A tie goes to 1986. The suffix is added to the copy
                // in razao, so razao1986 and razao2008 keep the plain name.
                const bool de2008 = a.razao2008.comparada && (!a.razao1986.comparada
                                                             || a.razao2008.razao > a.razao1986.razao);
                a.razao = de2008 ? a.razao2008 : a.razao1986;
                if (a.razao.comparada)
                    a.razao.estadoLimite += de2008 ? " (NBR 8800:2008)" : " (NBR 8800:1986)";
            }
        }
        lista.push_back(a);
    }
    return lista;
}

PedidoDimensionamento leCasoSemPerfil(std::string_view texto, const std::string& nome, char separador)
{
    (void)separador;
    PedidoDimensionamento p;
    // Trailing full stops are stripped because the sentence adds its own. The returned case may be
    // partly filled; ok stays false.
    const auto falha = [&](std::string problema) {
        while (!problema.empty() && problema.back() == '.')
            problema.pop_back();
        p.erro = "Não foi possível ler o caso \"" + nome + "\": " + problema + ".";
        return p;
    };
    // The final false turns parse exceptions off: bad text yields a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(texto.begin(), texto.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return falha("não é um caso do Tarvena (JSON inválido)");
    if (doc.value("formato", std::string()) != CasoArquivo::formato)
        return falha("não é um caso do Tarvena");
    DesignCase& c = p.caso;
    // The file's own type is skipped below, so unless the caller sets one, tipoParaSerie picks
    // single angles for series L.
    c.Tipo_Perfil = Perfil::Nenhum;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const std::string& chave = it.key();
        const nlohmann::json& v = it.value();
        // Any key holding an object is dropped, known or not, which removes the section groups.
        if (chave == "formato" || chave == "versao" || chave == "unidades" || chave == "aco" || chave == "Tipo_Perfil"
            || chave == "Mesa_Comprimida" || v.is_object())
            continue;
        if (chave == "Tipo_Esforco" || chave == "Resposta_Esbeltez") {
            if (!v.is_number_integer())
                return falha("o campo \"" + chave + "\" deve ser um número inteiro");
            const long long n = v.get<long long>();
            if (chave == "Tipo_Esforco") {
                // The range is tested on the long long, before narrowing: 4294967296 is refused
                // instead of becoming 0.
                if (n < 0 || n >= Itens::numeroEsforcos)
                    return falha("o campo \"Tipo_Esforco\" deve estar entre 0 e 5");
                c.Tipo_Esforco = static_cast<int>(n);
            } else {
                c.Resposta_Esbeltez = static_cast<std::int16_t>(n);
            }
            continue;
        }
        double* campo = campoPorNome(c, chave);
        // The section's table properties belong to the shape that replaces it.
        if (chave == "Ag" || chave == "Ix" || chave == "Iy" || chave == "ry" || chave == "Cw")
            continue;
        if (!campo)
            return falha("o campo \"" + chave + "\" não é conhecido");
        if (!v.is_number())
            return falha("o campo \"" + chave + "\" deve ser um número");
        *campo = v.get<double>();
    }
    // Required explicitly, since otherwise the case would silently keep its default effort.
    if (!doc.contains("Tipo_Esforco"))
        return falha("falta o campo \"Tipo_Esforco\"");
    // These rules run after the loop because they need the whole case filled.
    if (const auto r = verificaDadosDaBarra(c))
        return falha(r->mensagem);
    if (const auto r = verificaAco(c))
        return falha(r->mensagem);
    p.ok = true;
    return p;
}

// p.perfil must not be null. A shape that was calculated but had no force to compare gets only its
// designation and mass.
std::string linhaDimensionamento(const PerfilAvaliado& p, char separador)
{
    std::string s = p.perfil->shape.designation + "  " + formatFixed(p.perfil->properties.mass, 1, separador) + " kg/m";
    if (p.calculado && p.razao.comparada)
        s += "  " + fmt2(p.razao.razao, separador) + "  " + p.razao.estadoLimite;
    else if (!p.calculado)
        s += "  " + p.erro;
    return s;
}
