// tarvena-verificar: checks case files without a window and prints, for each,
// what its results window shows — the same texts and numbers — with the
// messages of the calculation as "Aviso: …" lines, or the same as JSON.
// With --memorial it prints the calculation memorial of each case instead;
// with --memorial-pdf it also writes the memorial as a PDF, charts
// included, drawn on Qt's offscreen platform so that no display is needed.
// The checker itself links the core only; the PDF needs the window library
// (the charts are widgets), so the same source built with
// TARVENA_VERIFICAR_PDF is a second program, tarvena-verificar-pdf, to which
// the checker hands a run that asks for a PDF.
// With --dimensionar FAMÍLIA it lists the shapes of a catalogue family that
// carry the case's loads instead.
// Exit status: 0 every check met and at least one design force compared,
// 1 some check not met, 2 a bad file or a calculation that stopped (its
// message on stderr, nothing on stdout), or a PDF that could not be written,
// 3 resistances only (no design force given). Over several cases the worst
// counts: 2, then 1, then 3.
#include <nlohmann/json.hpp>

#ifdef TARVENA_VERIFICAR_PDF
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <memory>
#endif
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ProgramIdentity.h"
#include "core/app/Acos.h"
#include "core/app/Checked.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/app/NomeArquivo.h"
#include "core/catalogue/Catalogue.h"
#include "core/memorial/MemorialCaso.h"
#include "core/case_file/CasoArquivo.h"
#include "core/nbr2008/Adaptador2008.h"
#include "core/nbr2008/Comparacao.h"
#include "core/nbr2008/Memorial2008.h"
#include "core/results/Dimensionamento.h"
#include "core/results/VerificaCaso.h"
#ifdef TARVENA_VERIFICAR_PDF
#include "ui/memorial/DocumentoMemorial.h"
#endif

namespace {
using ordered_json = nlohmann::ordered_json;

const char* const ajuda =
    "Uso: tarvena-verificar [opções] CASO.tarvena...\n"
    "Verifica casos do Tarvena (NBR 8800/1986) sem abrir janelas e mostra, para cada um,\n"
    "os resultados com os mesmos textos e números das janelas de resultados.\n"
    "\n"
    "Opções:\n"
    "  --ponto        números com ponto decimal (o padrão é a vírgula)\n"
    "  --json         resultados em JSON, para outros programas\n"
    "  --norma N      edição da NBR 8800: 1986 (o padrão), 2008 ou ambas (as duas\n"
    "                 lado a lado; com --json, as duas no mesmo objeto)\n"
    "  --memorial     mostra o memorial de cálculo de cada caso em vez dos resultados\n"
    "  --memorial-pdf DESTINO\n"
    "                 grava o memorial de cálculo em PDF, com os gráficos: no arquivo\n"
    "                 DESTINO para um caso; numa pasta DESTINO (um CASO.pdf por caso,\n"
    "                 CASO-2.pdf para um segundo caso de mesmo nome) quando há vários\n"
    "                 casos ou DESTINO é uma pasta; nunca sobre um dos casos nem sobre\n"
    "                 um arquivo que não seja PDF\n"
    "  --dimensionar FAMÍLIA\n"
    "                 os perfis da família do catálogo (W, HP, I, U, L) que atendem ao\n"
    "                 esforço, aos dados da barra, às solicitações de cálculo e ao aço do\n"
    "                 CASO (o perfil do caso, se houver, é substituído), do mais leve ao\n"
    "                 mais pesado: designação, massa, razão e estado limite que governa,\n"
    "                 pela edição de --norma (ambas: atende pelas duas, com a maior\n"
    "                 razão); saída 0 quando algum atende, 1 quando nenhum atende\n"
    "  --catalogo     propriedades calculadas de todos os perfis do catálogo, em CSV\n"
    "                 (ponto decimal), e termina\n"
    "  -h, --help     mostra esta ajuda\n"
    "  -v, --version  mostra a versão\n"
    "\n"
    "Um caso só atende quando cada solicitação de cálculo dada (Nd, Mdx, Mdy, Vdx, Vdy)\n"
    "foi comparada com a resistência de cálculo e todo limite de esbeltez é satisfeito;\n"
    "sem solicitação de cálculo, só as resistências são calculadas.\n"
    "\n"
    "Saída: 0 todas as verificações satisfeitas, com ao menos uma solicitação de cálculo\n"
    "comparada; 1 alguma verificação não satisfeita; 2 arquivo inválido, cálculo\n"
    "interrompido ou PDF não gravado (a mensagem vai para a saída de erros); 3 só\n"
    "resistências, sem solicitação de cálculo. Com vários casos vale o pior: 2, 1, 3.\n";

// Writes by length and not as a format, so a percent sign in a file name or message comes out as
// it is.
void escreve(std::FILE* f, const std::string& texto) { std::fwrite(texto.data(), 1, texto.size(), f); }

// A message box's text on one line: its runs of spaces only wrapped it.
std::string umaLinha(const std::string& texto)
{
    // A space or line break is dropped at the start or after another space, and otherwise becomes
    // one space: "a  \n b" gives "a b". The loop after it removes the one space that may remain at
    // the end.
    std::string linha;
    for (char c : texto) {
        const bool espaco = c == ' ' || c == '\n';
        if (espaco && (linha.empty() || linha.back() == ' '))
            continue;
        linha += espaco ? ' ' : c;
    }
    while (!linha.empty() && linha.back() == ' ')
        linha.pop_back();
    return linha;
}

// Puts a space between symbol and text unless the text brings its own separator or the symbol is
// λ, whose text continues the name: "λ" and "x = 60" give "λx = 60", while "Nd" and "= 50" give
// "Nd = 50".
std::string juntos(const std::string& simbolo, const std::string& texto)
{
    if (simbolo.empty())
        return texto;
    const bool junto = (!texto.empty() && (texto[0] == ' ' || texto[0] == ':')) || simbolo == "λ";
    return simbolo + (junto ? "" : " ") + texto;
}

const char* textoVeredito(Veredito v)
{
    switch (v) {
    case Veredito::Atende: return "satisfeita";
    case Veredito::NaoAtende: return "não satisfeita";
    default: return "sem solicitação de cálculo";
    }
}

// The exit status of one case checked: 0 met, 1 not met, 3 resistances only.
int saidaDe(Veredito v) { return v == Veredito::Atende ? 0 : v == Veredito::NaoAtende ? 1 : 3; }

// Of two exit statuses, the one that says more is wrong: 2, then 1, then 3.
int pior(int a, int b)
{
    const auto peso = [](int s) { return s == 2 ? 3 : s == 1 ? 2 : s == 3 ? 1 : 0; };
    return peso(a) >= peso(b) ? a : b;
}

std::string relatorio(const std::string& nome, const CasoVerificado& v, char sep)
{
    const DesignCase& c = v.caso;
    std::string s = "Caso: " + nome + "\n";
    s += std::string("Esforço: ") + Itens::esforcos[c.Tipo_Esforco] + "\n";
    s += std::string("Perfil: ") + Itens::perfis[c.Tipo_Perfil] + "\n";
    s += std::string("Aço: ") + Acos::nome(v.aco) + " (fy = " + fmt2(c.fy, sep) + " kN/cm², fu = " + fmt2(c.fu, sep)
        + " kN/cm²)\n";
    for (const std::string& aviso : v.avisos)
        s += "Aviso: " + umaLinha(aviso) + "\n";
    s += v.resultado.titulo + "\n";
    for (const LinhaResultado& l : v.resultado.linhas) {
        if (l.soNaJanela)
            continue;
        switch (l.tipo) {
        case LinhaResultado::Tipo::Titulo: s += l.texto + "\n"; break;
        case LinhaResultado::Tipo::Valor: s += "  " + juntos(l.simbolo, l.texto) + l.unidade + "\n"; break;
        case LinhaResultado::Tipo::Intervalo: s += "    Intervalo:" + (l.texto.empty() ? "" : " " + l.texto) + "\n"; break;
        case LinhaResultado::Tipo::Interacao:
            s += "  " + l.simbolo + ": " + (l.texto.empty() ? std::string("sem valor") : l.texto) + "\n";
            break;
        }
    }
    if (!v.resultado.verificacoes.empty()) {
        s += "Verificações:\n";
        for (const VerificacaoResultado& r : v.resultado.verificacoes)
            s += "  "
                + (r.solicitacao && r.temValor
                       ? textoComparacao(r)
                       : r.nome + ": " + r.texto + (r.satisfeita ? " (satisfeita)" : " (não satisfeita)"))
                + "\n";
    }
    s += std::string("Verificação: ") + textoVeredito(v.resultado.veredito()) + "\n";
    return s;
}

enum class Norma { N1986, N2008, Ambas };

// The 2008 check of the member the 1986 run left in the state, and the two
// side by side.
struct Edicao2008 {
    bool ok = false;
    std::string erro;
    Comparacao comparacao;
};

Edicao2008 edicao2008(const CasoVerificado& v, char sep)
{
    Edicao2008 e;
    try {
        e.comparacao = montaComparacao(v.caso, v.resultado, verifica2008(v.caso), sep);
        e.ok = true;
    } catch (const FloatingPointFault& f) {
        e.erro = std::string("cálculo pela NBR 8800:2008 interrompido: ") + textoFalha(f.kind());
    }
    return e;
}

std::string relatorio2008(const Comparacao& c, char sep)
{
    std::string s = "NBR 8800:2008\n";
    for (const LinhaComparacao& l : c.linhas) {
        if (!l.v2008)
            continue;
        s += "  " + l.nome + ": " + valorComparacao(l.v2008, l.decimais, sep) + (l.unidade.empty() ? "" : " " + l.unidade)
            + (l.governa2008 ? " (governa)" : "") + "\n";
    }
    for (const std::string& n : c.notas)
        s += "Nota: " + n + "\n";
    s += "Verificação NBR 8800:2008: " + c.v2008.texto + "\n";
    return s;
}

std::string cabecalho(const std::string& nome, const CasoVerificado& v, char sep)
{
    const std::string r = relatorio(nome, v, sep);
    // The case's lines up to the steel and its warnings.
    std::string s;
    std::size_t i = 0;
    for (int linhas = 0; linhas < 4 && i < r.size(); ++linhas) {
        const std::size_t fim = r.find('\n', i);
        s += r.substr(i, fim - i + 1);
        i = fim + 1;
    }
    return s;
}

ordered_json edicao2008Json(const Comparacao& c, bool ambas)
{
    ordered_json j;
    j["norma"] = "NBR 8800:2008";
    j["linhas"] = ordered_json::array();
    for (const LinhaComparacao& l : c.linhas) {
        if (!ambas && !l.v2008)
            continue;
        ordered_json linha;
        linha["nome"] = l.nome;
        if (!l.unidade.empty())
            linha["unidade"] = l.unidade;
        if (ambas)
            linha["valor1986"] = l.v1986 ? ordered_json(*l.v1986) : ordered_json(nullptr);
        linha["valor"] = l.v2008 ? ordered_json(*l.v2008) : ordered_json(nullptr);
        linha["governa"] = l.governa2008;
        if (ambas) {
            linha["governa1986"] = l.governa1986;
            if (const auto d = l.diferenca())
                linha["diferenca_pct"] = *d;
            if (l.temMotivo())
                linha["motivo"] = l.motivo;
        }
        if (l.resistencia)
            linha["resistencia"] = true;
        j["linhas"].push_back(linha);
    }
    j["notas"] = c.notas;
    ordered_json v;
    v["texto"] = c.v2008.texto;
    if (c.v2008.temValor) {
        v["valor"] = c.v2008.razao;
        v["satisfeita"] = c.v2008.satisfeita;
    }
    j["verificacao"] = v;
    return j;
}

// The memorial of the edition asked for; both: the 1986 one, then the 2008 one.
Memorial memorialDaNorma(const CasoVerificado& v, Norma norma, char sep)
{
    if (norma == Norma::N1986)
        return Monta_Memorial(v.caso, v.resultado, sep);
    Memorial m2008 = Monta_Memorial2008(v.caso, sep);
    if (norma == Norma::N2008)
        return m2008;
    Memorial m = Monta_Memorial(v.caso, v.resultado, sep);
    for (SecaoMemorial& secao : m2008.secoes) {
        secao.titulo = "NBR 8800:2008 — " + secao.titulo;
        m.secoes.push_back(std::move(secao));
    }
    return m;
}

ordered_json comoJson(const std::string& nome, const CasoVerificado& v)
{
    const DesignCase& c = v.caso;
    ordered_json j;
    j["arquivo"] = nome;
    j["Tipo_Esforco"] = c.Tipo_Esforco;
    j["esforco"] = Itens::esforcos[c.Tipo_Esforco];
    j["Tipo_Perfil"] = c.Tipo_Perfil;
    j["perfil"] = Itens::perfis[c.Tipo_Perfil];
    j["aco"] = Acos::nome(v.aco);
    j["fy"] = c.fy;
    j["fu"] = c.fu;
    j["avisos"] = ordered_json::array();
    for (const std::string& aviso : v.avisos)
        j["avisos"].push_back(umaLinha(aviso));
    j["janela"] = v.resultado.titulo;
    j["linhas"] = ordered_json::array();
    static const char* const tipos[] = {"titulo", "valor", "intervalo", "interacao"};
    for (const LinhaResultado& l : v.resultado.linhas) {
        if (l.soNaJanela)
            continue;
        ordered_json linha;
        linha["tipo"] = tipos[static_cast<int>(l.tipo)];
        if (!l.chave.empty())
            linha["chave"] = l.chave;
        if (!l.simbolo.empty())
            linha["simbolo"] = l.simbolo;
        linha["texto"] = l.texto;
        if (!l.unidade.empty())
            linha["unidade"] = l.unidade.substr(1);
        if (l.temValor)
            linha["valor"] = l.valor;
        j["linhas"].push_back(linha);
    }
    j["verificacoes"] = ordered_json::array();
    for (const VerificacaoResultado& r : v.resultado.verificacoes) {
        ordered_json verificacao;
        verificacao["nome"] = r.nome;
        verificacao["texto"] = r.texto;
        if (r.temValor)
            verificacao["valor"] = r.valor;
        verificacao["satisfeita"] = r.satisfeita;
        verificacao["solicitacao"] = r.solicitacao;
        if (!r.governa.empty())
            verificacao["governa"] = r.governa;
        j["verificacoes"].push_back(verificacao);
    }
    // Null: no design force was compared, nothing says the member passes.
    const Veredito veredito = v.resultado.veredito();
    if (veredito == Veredito::SemSolicitacao)
        j["satisfeita"] = nullptr;
    else
        j["satisfeita"] = veredito == Veredito::Atende;
    return j;
}
// --dimensionar: the passing shapes of the family for each case, lightest
// first. 0 when at least one passes for every case, 1 when none does for
// some case, 2 a bad family or file.
int dimensiona(const std::string& nomeFamilia, const std::vector<std::string>& arquivos, char sep, bool json,
               Edicoes edicoes)
{
    const std::optional<Series> serie = familiaPorNome(nomeFamilia);
    if (!serie) {
        escreve(stderr, "tarvena-verificar: família desconhecida: " + nomeFamilia + " (W, HP, I, U ou L).\n");
        return 2;
    }
    int status = 0;
    ordered_json todos = ordered_json::array();
    bool primeiro = true;
    for (const std::string& arquivo : arquivos) {
        const std::string nome = nomeLegivel(arquivo);
        // Held to the case file's strict reading before the search's own,
        // which takes a case without a section.
        const TextoCaso lido = leTextoDeCaso(arquivo, nome);
        PedidoDimensionamento pedido;
        LeituraCaso texto;
        if (lido.ok) {
            pedido = leCasoSemPerfil(lido.texto, nome, sep);
            texto = leCaso(lido.texto, nome, sep);
        } else {
            pedido.erro = lido.erro;
        }
        if (!pedido.ok) {
            escreve(stderr, pedido.erro + "\n");
            status = 2;
            continue;
        }
        // A section the case has decides between single and double angles.
        if (texto.ok)
            pedido.caso.Tipo_Perfil = texto.caso.Tipo_Perfil;
        const std::vector<PerfilAvaliado> lista = dimensiona(pedido.caso, *serie, sep, edicoes);
        bool algum = false, semForca = false;
        ordered_json perfis = ordered_json::array();
        std::string saida;
        for (const PerfilAvaliado& p : lista) {
            if (p.calculado && !p.razao.comparada)
                semForca = true;
            if (!p.atende)
                continue;
            algum = true;
            saida += linhaDimensionamento(p, sep) + "\n";
            ordered_json j;
            j["perfil"] = p.perfil->shape.designation;
            j["massa"] = p.perfil->properties.mass;
            j["razao"] = p.razao.razao;
            j["governa"] = p.razao.estadoLimite;
            perfis.push_back(j);
        }
        if (!algum && status == 0)
            status = 1;
        if (json) {
            ordered_json j;
            j["arquivo"] = nome;
            j["familia"] = seriesName(*serie);
            j["perfis"] = perfis;
            todos.push_back(j);
            continue;
        }
        if (arquivos.size() > 1)
            escreve(stdout, std::string(primeiro ? "" : "\n") + "Caso: " + nome + "\n");
        primeiro = false;
        if (semForca)
            escreve(stdout, "Solicitação de cálculo não informada: nenhum perfil pode ser verificado.\n");
        else if (!algum)
            escreve(stdout, std::string("Nenhum perfil da família ") + seriesName(*serie) + " atende.\n");
        escreve(stdout, saida);
    }
    if (json)
        escreve(stdout, todos.dump(2) + "\n");
    return status;
}

// An element of the list as the list's dump(2) writes it: its lines one
// level in (the document's strings hold no raw line break).
std::string dentroDaLista(const ordered_json& elemento)
{
    const std::string texto = elemento.dump(2);
    std::string s;
    s.reserve(texto.size() + texto.size() / 8);
    s += "  ";
    for (char c : texto) {
        s += c;
        if (c == '\n')
            s += "  ";
    }
    return s;
}

#ifndef TARVENA_VERIFICAR_PDF
// This program's own file: the system's link to it, else the name it was
// started by (a path, or a name found in an absolute folder of PATH). Never
// a guess from the current folder.
std::filesystem::path esteExecutavel(const char* argv0)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path proprio = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && proprio.is_absolute())
        return proprio;
    const std::string nome = argv0 ? argv0 : "";
    if (nome.find('/') != std::string::npos) {
        const fs::path p = fs::absolute(nome, ec);
        return ec ? fs::path() : p;
    }
    const char* caminhos = std::getenv("PATH");
    std::string resto = caminhos ? caminhos : "";
    while (!nome.empty() && !resto.empty()) {
        const std::size_t dois = resto.find(':');
        const fs::path pasta = resto.substr(0, dois);
        resto = dois == std::string::npos ? std::string() : resto.substr(dois + 1);
        if (!pasta.is_absolute())
            continue;  // an empty or relative entry is the current folder
        const fs::path p = pasta / nome;
        if (fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
            return p;
    }
    return {};
}

// The PDF writer beside this program: in the build folder, or installed
// under libexec.
std::string escritorDePdf(const char* argv0)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = esteExecutavel(argv0);
    if (exe.empty())
        return std::string();
    const fs::path aqui = exe.parent_path();
    for (const fs::path& p : {aqui / "tarvena-verificar-pdf", aqui / "../libexec/tarvena/tarvena-verificar-pdf"})
        if (fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
            return p.string();
    return std::string();
}
#else
// The file name of a path and that name without its last suffix.
std::string nomeDoArquivo(const std::string& caminho)
{
    const std::size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}
std::string semSufixo(const std::string& nome)
{
    const std::size_t ponto = nome.find_last_of('.');
    return ponto == std::string::npos || ponto == 0 ? nome : nome.substr(0, ponto);
}

// Two names for one file on disk.
bool mesmoArquivo(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// Whether replacing the file at `caminho` could lose something other than
// an earlier memorial: it exists, holds something and does not start as a
// PDF does.
bool outroTipoDeArquivo(const std::string& caminho)
{
    struct stat st {};
    if (::stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
        return false;
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f)
        return false;  // the writing says why it cannot go there
    char inicio[5] = {};
    const std::size_t lidos = std::fread(inicio, 1, sizeof inicio, f);
    std::fclose(f);
    return lidos != sizeof inicio || std::memcmp(inicio, "%PDF-", sizeof inicio) != 0;
}

// Appends the number before the suffix: "viga.pdf" → "viga-2.pdf".
std::string numerado(const std::string& caminho, int n)
{
    const std::size_t ponto = caminho.find_last_of('.');
    const std::size_t barra = caminho.find_last_of('/');
    const std::string numero = "-" + std::to_string(n);
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra))
        return caminho + numero;
    return caminho.substr(0, ponto) + numero + caminho.substr(ponto);
}
#endif
}  // namespace

int main(int argc, char* argv[])
{
    bool ponto = false, json = false, memorial = false, opcoes = true;
    Norma norma = Norma::N1986;
    std::string destinoPdf, familia;
    bool dimensionar = false;
    std::vector<std::string> arquivos;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (opcoes && (arg == "-h" || arg == "--help")) {
            escreve(stdout, ajuda);
            return 0;
        }
        if (opcoes && (arg == "-v" || arg == "--version")) {
            escreve(stdout, std::string("tarvena-verificar ") + TARVENA_VERSION + "\n");
            return 0;
        }
        if (opcoes && arg == "--catalogo") {
            escreve(stdout, catalogueCsv());
            return 0;
        }
        if (opcoes && arg == "--ponto") {
            ponto = true;
        } else if (opcoes && arg == "--json") {
            json = true;
        } else if (opcoes && arg == "--memorial") {
            memorial = true;
        } else if (opcoes && arg == "--norma") {
            const std::string valor = i + 1 < argc ? argv[i + 1] : "";
            if (valor == "1986")
                norma = Norma::N1986;
            else if (valor == "2008")
                norma = Norma::N2008;
            else if (valor == "ambas")
                norma = Norma::Ambas;
            else {
                escreve(stderr, "tarvena-verificar: --norma deve ser 1986, 2008 ou ambas.\n" + std::string(ajuda));
                return 2;
            }
            ++i;
        } else if (opcoes && arg == "--memorial-pdf") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                escreve(stderr, "tarvena-verificar: --memorial-pdf precisa de um destino.\n" + std::string(ajuda));
                return 2;
            }
            destinoPdf = argv[++i];
        } else if (opcoes && arg == "--dimensionar") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                escreve(stderr, "tarvena-verificar: --dimensionar precisa de uma família.\n" + std::string(ajuda));
                return 2;
            }
            familia = argv[++i];
            dimensionar = true;
        } else if (opcoes && arg == "--") {
            opcoes = false;
        } else if (opcoes && arg.size() > 1 && arg[0] == '-') {
            escreve(stderr, "tarvena-verificar: opção desconhecida: " + arg + "\n" + ajuda);
            return 2;
        } else {
            arquivos.push_back(arg);
        }
    }
    if (arquivos.empty()) {
        escreve(stderr, std::string("tarvena-verificar: informe ao menos um caso.\n") + ajuda);
        return 2;
    }

    if (dimensionar)
        return dimensiona(familia, arquivos, ponto ? '.' : ',', json,
                          norma == Norma::N1986   ? Edicoes::N1986
                          : norma == Norma::N2008 ? Edicoes::N2008
                                                  : Edicoes::Ambas);
#ifndef TARVENA_VERIFICAR_PDF
    if (!destinoPdf.empty()) {
        const std::string escritor = escritorDePdf(argv[0]);
        if (!escritor.empty())
            ::execv(escritor.c_str(), argv);
        escreve(stderr, "tarvena-verificar: não foi possível gravar o memorial em PDF: o programa "
                        "tarvena-verificar-pdf não foi encontrado junto deste.\n");
        return 2;
    }
#endif
    const char sep = ponto ? '.' : ',';
#ifdef TARVENA_VERIFICAR_PDF
    // The PDF's charts are widgets: an application on the offscreen
    // platform draws them without a display.
    std::unique_ptr<QApplication> app;
    bool pastaPdf = false;
    if (!destinoPdf.empty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's notes about the platform (no runtime folder, no
        // window manager) are not the user's business: the checker's
        // stderr holds only its own messages.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        static int argcQt = 1;
        static char nome[] = "tarvena-verificar";
        static char* argvQt[] = {nome, nullptr};
        app = std::make_unique<QApplication>(argcQt, argvQt);
        QLocale::setDefault(ponto ? QLocale::c() : QLocale(QLocale::Portuguese, QLocale::Brazil));
        // The destination's own bytes: a name that is not UTF-8 stays itself.
        std::error_code ec;
        if (arquivos.size() > 1 || std::filesystem::is_directory(destinoPdf, ec)) {
            std::filesystem::create_directories(destinoPdf, ec);
            if (!std::filesystem::is_directory(destinoPdf, ec)) {
                escreve(stderr, "tarvena-verificar: não foi possível criar a pasta " + nomeLegivel(destinoPdf) + ".\n");
                return 2;
            }
            pastaPdf = true;
        }
    }
    // The PDFs written in this run, and the case each is of.
    std::vector<std::pair<std::string, std::string>> gravados;
#endif
    int status = -1;  // none checked yet
    bool primeiro = true;
    bool abriuLista = false;
    for (const std::string& arquivo : arquivos) {
        const std::string nome = nomeLegivel(arquivo);
        const CasoVerificado v = verificaArquivo(arquivo, nome, sep);
        if (!v.ok) {
            for (const std::string& aviso : v.avisos)
                escreve(stderr, "Aviso: " + umaLinha(aviso) + "\n");
            escreve(stderr, v.erro + "\n");
            status = 2;
            continue;
        }
        Edicao2008 e2008;
        if (norma != Norma::N1986) {
            e2008 = edicao2008(v, sep);
            if (!e2008.ok) {
                escreve(stderr, nome + ": " + e2008.erro + "\n");
                status = 2;
                continue;
            }
        }
        // Each edition checked gives its word; the worst counts.
        int doCaso = -1;
        if (norma != Norma::N2008)
            doCaso = saidaDe(v.resultado.veredito());
        if (norma != Norma::N1986) {
            const auto& v2008 = e2008.comparacao.v2008;
            const int s2008 = !v2008.temValor ? 3 : v2008.satisfeita ? 0 : 1;
            doCaso = doCaso < 0 ? s2008 : pior(doCaso, s2008);
        }
        status = status < 0 ? doCaso : pior(status, doCaso);
#ifdef TARVENA_VERIFICAR_PDF
        if (!destinoPdf.empty()) {
            std::string pdf = !pastaPdf
                ? destinoPdf
                : destinoPdf + (destinoPdf.back() == '/' ? "" : "/") + semSufixo(nomeDoArquivo(arquivo)) + ".pdf";
            // Two cases of one name from two folders: the second memorial
            // gets a name of its own, and the user is told.
            const auto jaGravado = [&gravados](const std::string& p) -> const std::string* {
                for (const auto& [caminho, caso] : gravados)
                    if (caminho == p || mesmoArquivo(caminho, p))
                        return &caso;
                return nullptr;
            };
            if (pastaPdf) {
                if (const std::string* outro = jaGravado(pdf)) {
                    std::string livre;
                    for (int n = 2; livre.empty() || jaGravado(livre); ++n)
                        livre = numerado(pdf, n);
                    escreve(stderr, "tarvena-verificar: o memorial de " + nome + " foi gravado em " + nomeLegivel(livre)
                                        + ", pois " + nomeLegivel(pdf) + " é o de " + nomeLegivel(*outro) + ".\n");
                    pdf = livre;
                }
            }
            std::string recusa;
            for (const std::string& entrada : arquivos)
                if (recusa.empty() && (entrada == pdf || mesmoArquivo(entrada, pdf)))
                    recusa = "é um dos casos verificados";
            if (recusa.empty() && outroTipoDeArquivo(pdf))
                recusa = "o arquivo existente não é um PDF";
            Gravacao::Resultado gravado{false, recusa};
            if (recusa.empty()) {
                try {
                    gravado = escrevePdf(QByteArray::fromStdString(pdf), memorialDaNorma(v, norma, sep),
                                         norma == Norma::N2008 ? std::vector<QImage>() : graficosDoMemorial(v.caso),
                                         {QString::fromStdString(nomeLegivel(nomeDoArquivo(arquivo))),
                                          QDateTime::currentDateTime()});
                } catch (const FloatingPointFault& falha) {
                    gravado.motivo = textoFalha(falha.kind());
                }
            }
            if (gravado.ok) {
                gravados.emplace_back(pdf, arquivo);
            } else {
                escreve(stderr, "tarvena-verificar: não foi possível gravar o memorial em " + nomeLegivel(pdf) + ": "
                                    + gravado.motivo + ".\n");
                status = 2;
            }
        }
#endif
        if (json) {
            // Each case's object is written as it is checked, inside the
            // one list of the document: memory stays that of one case.
            ordered_json objeto = comoJson(nome, v);
            if (norma != Norma::N1986)
                objeto["nbr2008"] = edicao2008Json(e2008.comparacao, norma == Norma::Ambas);
            escreve(stdout, std::string(abriuLista ? ",\n" : "[\n") + dentroDaLista(objeto));
            abriuLista = true;
        } else if (memorial) {
            escreve(stdout, std::string(primeiro ? "" : "\n") + "Caso: " + nome + "\n"
                               + comoTexto(memorialDaNorma(v, norma, sep)));
            primeiro = false;
        } else {
            std::string texto;
            switch (norma) {
            case Norma::N1986: texto = relatorio(nome, v, sep); break;
            case Norma::N2008: texto = cabecalho(nome, v, sep) + relatorio2008(e2008.comparacao, sep); break;
            case Norma::Ambas: texto = cabecalho(nome, v, sep) + comparacaoTexto(e2008.comparacao, sep); break;
            }
            escreve(stdout, (primeiro ? "" : "\n") + texto);
            primeiro = false;
        }
    }
    if (abriuLista)
        escreve(stdout, "\n]\n");
    return status < 0 ? 0 : status;
}
