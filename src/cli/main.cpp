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
#else
#include <unistd.h>

#include <filesystem>
#endif

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ProgramIdentity.h"
#include "core/app/Acos.h"
#include "core/app/Checked.h"
#include "core/app/Format.h"
#include "core/app/Itens.h"
#include "core/catalogue/Catalogue.h"
#include "core/memorial/MemorialCaso.h"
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
    "  --memorial     mostra o memorial de cálculo de cada caso em vez dos resultados\n"
    "  --memorial-pdf DESTINO\n"
    "                 grava o memorial de cálculo em PDF, com os gráficos: no arquivo\n"
    "                 DESTINO para um caso; numa pasta DESTINO (um CASO.pdf por caso)\n"
    "                 quando há vários casos ou DESTINO é uma pasta\n"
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

void escreve(std::FILE* f, const std::string& texto) { std::fwrite(texto.data(), 1, texto.size(), f); }

// A message box's text on one line: its runs of spaces only wrapped it.
std::string umaLinha(const std::string& texto)
{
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
#ifndef TARVENA_VERIFICAR_PDF
// The PDF writer beside this program: in the build folder, or installed
// under libexec.
std::string escritorDePdf()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path aqui = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (const fs::path& p : {aqui / "tarvena-verificar-pdf", aqui / "../libexec/tarvena/tarvena-verificar-pdf"})
        if (fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0)
            return p.string();
    return std::string();
}
#endif
}  // namespace

int main(int argc, char* argv[])
{
    bool ponto = false, json = false, memorial = false, opcoes = true;
    std::string destinoPdf;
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
        } else if (opcoes && arg == "--memorial-pdf") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                escreve(stderr, "tarvena-verificar: --memorial-pdf precisa de um destino.\n" + std::string(ajuda));
                return 2;
            }
            destinoPdf = argv[++i];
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

#ifndef TARVENA_VERIFICAR_PDF
    if (!destinoPdf.empty()) {
        const std::string escritor = escritorDePdf();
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
    QString pastaPdf;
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
        const QString destino = QString::fromLocal8Bit(destinoPdf.c_str());
        if (arquivos.size() > 1 || QFileInfo(destino).isDir()) {
            if (!QDir().mkpath(destino)) {
                escreve(stderr, "tarvena-verificar: não foi possível criar a pasta " + destinoPdf + ".\n");
                return 2;
            }
            pastaPdf = destino;
        }
    }
#endif
    int status = -1;  // none checked yet
    ordered_json todos = ordered_json::array();
    bool primeiro = true;
    for (const std::string& arquivo : arquivos) {
        const CasoVerificado v = verificaArquivo(arquivo, arquivo, sep);
        if (!v.ok) {
            for (const std::string& aviso : v.avisos)
                escreve(stderr, "Aviso: " + umaLinha(aviso) + "\n");
            escreve(stderr, v.erro + "\n");
            status = 2;
            continue;
        }
        status = status < 0 ? saidaDe(v.resultado.veredito()) : pior(status, saidaDe(v.resultado.veredito()));
#ifdef TARVENA_VERIFICAR_PDF
        if (!destinoPdf.empty()) {
            const QString caso = QString::fromLocal8Bit(arquivo.c_str());
            const QString pdf = pastaPdf.isEmpty()
                ? QString::fromLocal8Bit(destinoPdf.c_str())
                : QDir(pastaPdf).filePath(QFileInfo(caso).completeBaseName() + QStringLiteral(".pdf"));
            bool gravado = false;
            try {
                gravado = escrevePdf(pdf, Monta_Memorial(v.caso, v.resultado, sep), graficosDoMemorial(v.caso),
                                     {QFileInfo(caso).fileName(), QDateTime::currentDateTime()});
            } catch (const FloatingPointFault& falha) {
                escreve(stderr, std::string(textoFalha(falha.kind())) + "\n");
            }
            if (!gravado) {
                escreve(stderr, "tarvena-verificar: não foi possível gravar o memorial em "
                                    + pdf.toLocal8Bit().toStdString() + ".\n");
                status = 2;
            }
        }
#endif
        if (json) {
            todos.push_back(comoJson(arquivo, v));
        } else if (memorial) {
            escreve(stdout, std::string(primeiro ? "" : "\n") + "Caso: " + arquivo + "\n"
                               + comoTexto(Monta_Memorial(v.caso, v.resultado, sep)));
            primeiro = false;
        } else {
            escreve(stdout, (primeiro ? "" : "\n") + relatorio(arquivo, v, sep));
            primeiro = false;
        }
    }
    if (json && !todos.empty())
        escreve(stdout, todos.dump(2) + "\n");
    return status < 0 ? 0 : status;
}
