// Case files: what is written reads back as the same case; every kind of bad
// file is refused with a message naming the file, the field and the problem;
// the file reader refuses what cannot be a case before reading it; numbers
// go through the C library's comma locale unchanged.
#include <QtTest>

#include <algorithm>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "ScriptedUser.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/case_file/CasoArquivo.h"
#include "core/case_file/Respostas.h"
#include "core/results/VerificaCaso.h"

namespace {
// The name shown in messages, handed over apart from the path. mensagem spells the same name out,
// so the two must change together.
const std::string nome = "caso.tarvena";

// A compression case of a welded I; the rows of the bad-file table change
// one piece of it.
const char* const valido = R"({
  "formato": "tarvena-caso",
  "versao": 1,
  "unidades": {"comprimento": "cm", "forca": "kN", "tensao": "kN/cm²", "momento": "kN.cm"},
  "Tipo_Esforco": 1,
  "Tipo_Perfil": 1,
  "aco": "AR-345",
  "fy": 34.5,
  "fu": 45.0,
  "Kx": 1.0,
  "Lx": 400.0,
  "Ky": 1.0,
  "Ly": 200.0,
  "Perfil_H_Soldado": {"d": 40.0, "h": 37.5, "bf": 20.0, "tf": 1.25, "tw": 0.8},
  "Nd_E": 800.0
})";

// The valid case with pieces of its text replaced.
std::string trocado(std::initializer_list<std::pair<std::string, std::string>> trocas)
{
    // Replacements run in order on the text as changed so far, and each one touches only the first
    // match: replacing "cm" in quotes changes the unit of length and nothing after it.
    std::string texto = valido;
    for (const auto& [de, para] : trocas) {
        // A fragment that is no longer in the valid case stops the program. Otherwise the row
        // would go on with an unchanged file and its failure would point at the wrong thing.
        const auto pos = texto.find(de);
        if (pos == std::string::npos)
            qFatal("no '%s' in the valid case", de.c_str());
        texto.replace(pos, de.size(), para);
    }
    return texto;
}
std::string trocado(const std::string& de, const std::string& para) { return trocado({{de, para}}); }

std::string mensagem(const std::string& problema)
{
    // The prefix and the final full stop are added here, so the problem texts in the tables carry
    // neither.
    return "Não foi possível ler o caso \"caso.tarvena\": " + problema + ".";
}

// The values a section window leaves in the state, compared to the last bit.
QList<double> propriedades(const DesignCase& c)
{
    // The list mixes properties of several kinds of section so that one function serves every
    // example.
    return {c.Ag, c.Ix, c.Iy, c.rx, c.ry, c.alpha_x, c.alpha_y, c.lambda_x, c.lambda_y,
            c.Perfil_H_Soldado_Flexao.Wx, c.Perfil_H_Soldado_Flexao.Zx, c.Perfil_Caixa_Flexao.Zy,
            c.Perfil_Ret_Cheia_Flexao.Wx, c.Perfil_Circ_Flexao.Wy};
}

QString exemplo(const char* arquivo)
{
    // TARVENA_EXAMPLES must be a macro that expands to a string literal, since the compiler joins
    // it to the "/" beside it.
    return QStringLiteral(TARVENA_EXAMPLES "/") + QLatin1String(arquivo);
}
}  // namespace

// Most tests hand text straight to leCaso. leArquivoCaso is used where a real file matters: the
// shipped examples, the paths that cannot be a case and the locale test. verificaTexto goes
// further and also computes the results.
class CasoArquivoTest : public QObject {
    Q_OBJECT
private slots:
    void exemploLeEEscreveOMesmoCaso_data();
    void exemploLeEEscreveOMesmoCaso();
    void arquivoRuimRecusado_data();
    void arquivoRuimRecusado();
    void entradas2008();
    void respostasDoArquivo();
    void respostaDoPerfilCurtoESalva();
    void perguntaConhecidaPeloNome();
    void arquivoQueNaoPodeSerCaso_data();
    void arquivoQueNaoPodeSerCaso();
    void casoIncompletoNaoESalvo();
    void numerosNaoDependemDoLocaleC();
    void textoMPaDevolveOMesmoFy_data();
    void textoMPaDevolveOMesmoFy();
};

void CasoArquivoTest::exemploLeEEscreveOMesmoCaso_data()
{
    QTest::addColumn<QString>("arquivo");
    for (const char* a : {"tracao-cantoneira.tarvena", "compressao-i-soldado.tarvena", "flexao-i-laminado.tarvena",
                          "cisalhamento-caixao.tarvena", "flexotracao-tubo-circular.tarvena",
                          "flexocompressao-retangular-cheio.tarvena", "flexao-cantoneira-dupla.tarvena"})
        QTest::newRow(a) << exemplo(a);
}

void CasoArquivoTest::exemploLeEEscreveOMesmoCaso()
{
    QFETCH(QString, arquivo);
    const LeituraCaso lido = leArquivoCaso(arquivo.toStdString(), nome);
    QVERIFY2(lido.ok, lido.erro.c_str());

    // escreveCaso receives only the case and not the grade held beside it in LeituraCaso, so the
    // equal aco after the second read shows that the grade survives the trip through the text.
    const EscritaCaso escrito = escreveCaso(lido.caso);
    QVERIFY2(escrito.ok, escrito.erro.c_str());
    const LeituraCaso relido = leCaso(escrito.texto, nome);
    QVERIFY2(relido.ok, relido.erro.c_str());
    QCOMPARE(relido.aco, lido.aco);
    // Writing the reread case must give the same text to the byte, which catches a field that
    // drifts a little on each save.
    QCOMPARE(escreveCaso(relido.caso).texto, escrito.texto);
    QCOMPARE(propriedades(relido.caso), propriedades(lido.caso));
    // Recomputed from the entries, never zero once read.
    QVERIFY(lido.caso.Ag > 0 && lido.caso.rx > 0 && lido.caso.ry > 0);
    QVERIFY(lido.caso.alpha_x > 0 && lido.caso.alpha_y > 0);
}

void CasoArquivoTest::arquivoRuimRecusado_data()
{
    // Raw bytes, because some rows hold a NUL or invalid UTF-8, which a trip through QString could
    // alter.
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QString>("problema");

    const auto row = [](const char* nomeDaLinha, const std::string& texto, const std::string& problema) {
        QTest::newRow(nomeDaLinha) << QByteArray::fromStdString(texto) << QString::fromStdString(problema);
    };
    row("not JSON", "isto não é JSON", "não é um documento JSON válido (erro na linha 1, coluna 1)");
    row("empty", "", "não é um documento JSON válido (erro na linha 1, coluna 1)");
    row("truncated", std::string(valido).substr(0, 120),
        "não é um documento JSON válido (erro na linha 4, coluna 74, no campo \"unidades\")");
    row("a bad value", trocado("\"Lx\": 400.0", "\"Lx\": 4.x0"),
        "não é um documento JSON válido (erro na linha 11, coluna 11, no campo \"Lx\")");
    row("a missing comma", trocado("\"Lx\": 400.0,", "\"Lx\": 400.0"),
        "não é um documento JSON válido (erro na linha 12, coluna 6)");
    row("a key twice", trocado("\"Lx\": 400.0", "\"Lx\": 400.0, \"Lx\": 500.0"), "o campo \"Lx\" aparece duas vezes");
    row("a key twice in the group", trocado("\"h\": 37.5", "\"h\": 37.5, \"h\": 30"),
        "o campo \"Perfil_H_Soldado.h\" aparece duas vezes");
    // The explicit length 12 keeps the NUL: the fragment has 11 characters before it, and a string
    // built without a length would stop there. After the two spaces of indentation the NUL falls
    // in column 14.
    row("a NUL byte", trocado("\"Lx\": 400.0", std::string("\"Lx\": 400.0\0", 12)), "tem um byte nulo (linha 11, coluna 14)");
    row("a NUL byte at the end", std::string(valido) + '\0', "tem um byte nulo (linha 16, coluna 2)");
    row("a second document", std::string(valido) + "\n{}",
        "tem texto depois do fim do documento JSON (linha 17, coluna 1)");
    row("text after the document", std::string(valido) + " x", "tem texto depois do fim do documento JSON (linha 16, coluna 3)");
    row("a list", "[1, 2]", "não é um caso do Tarvena (o documento não é um objeto JSON)");
    row("another format tag", trocado("\"tarvena-caso\"", "\"outro\""),
        "não é um caso do Tarvena (o campo \"formato\" deve ser \"tarvena-caso\")");
    row("no format tag", trocado("\"formato\": \"tarvena-caso\",", ""),
        "não é um caso do Tarvena (o campo \"formato\" deve ser \"tarvena-caso\")");
    row("newer version", trocado("\"versao\": 1", "\"versao\": 2"),
        "foi gravado numa versão mais nova do formato (versao 2; este programa lê até a versão 1)");
    row("version as text", trocado("\"versao\": 1", "\"versao\": \"1\""),
        "o campo \"versao\" deve ser um número inteiro");
    // The expected units come out in alphabetical order of their keys, not in the order of the
    // file.
    row("other units", trocado("\"cm\"", "\"mm\""),
        "o campo \"unidades\" não confere com as unidades do programa: "
        "{\"comprimento\":\"cm\",\"forca\":\"kN\",\"momento\":\"kN.cm\",\"tensao\":\"kN/cm²\"}");
    row("missing field", trocado("\"Lx\": 400.0,", ""), "falta o campo \"Lx\"");
    // The renamed group makes one field unknown and another missing. The unknown one is reported,
    // so that check comes before the search for missing fields; the misspelt "Lxx" below relies on
    // the same order.
    row("missing section", trocado("\"Perfil_H_Soldado\"", "\"Outro_Grupo\""),
        "o campo \"Outro_Grupo\" não pertence a este caso (Compressão, Perfil \" I \" ou \" H \" Soldado)");
    row("missing dimension", trocado("\"tf\": 1.25, ", ""), "falta o campo \"Perfil_H_Soldado.tf\"");
    row("number as text", trocado("\"Lx\": 400.0", "\"Lx\": \"400\""), "o campo \"Lx\" deve ser um número");
    row("number as null", trocado("\"Lx\": 400.0", "\"Lx\": null"), "o campo \"Lx\" deve ser um número");
    row("section as a number", trocado("\"Perfil_H_Soldado\": {\"d\": 40.0, \"h\": 37.5, \"bf\": 20.0, "
                                       "\"tf\": 1.25, \"tw\": 0.8}",
                                       "\"Perfil_H_Soldado\": 3"),
        "o campo \"Perfil_H_Soldado\" deve ser um objeto com as dimensões do perfil");
    row("effort as a fraction", trocado("\"Tipo_Esforco\": 1", "\"Tipo_Esforco\": 1.5"),
        "o campo \"Tipo_Esforco\" deve ser um número inteiro");
    row("effort out of range", trocado("\"Tipo_Esforco\": 1", "\"Tipo_Esforco\": 6"),
        "o campo \"Tipo_Esforco\" deve estar entre 0 e 5 (é 6)");
    row("section out of range", trocado("\"Tipo_Perfil\": 1", "\"Tipo_Perfil\": -1"),
        "o campo \"Tipo_Perfil\" deve estar entre 0 e 11 (é -1)");
    // The value is 2^64 - 1. The message shows 2^63 - 1, the largest signed 64-bit number: a value
    // that does not fit is held at that limit instead of wrapping round to -1.
    row("huge section index", trocado("\"Tipo_Perfil\": 1", "\"Tipo_Perfil\": 18446744073709551615"),
        "o campo \"Tipo_Perfil\" deve estar entre 0 e 11 (é 9223372036854775807)");
    row("section that does not bend",
        trocado({{"\"Tipo_Esforco\": 1", "\"Tipo_Esforco\": 2"}, {"\"Tipo_Perfil\": 1", "\"Tipo_Perfil\": 3"}}),
        "o perfil Cantoneira de Abas Iguais (Tipo_Perfil 3) não se aplica ao esforço Flexão");
    row("infinite number", trocado("\"Lx\": 400.0", "\"Lx\": 1e999"),
        "o número do campo \"Lx\" está fora do alcance dos números do programa");
    // An integer of 400 digits is beyond the range of a double (about 1.8e308), so it gets the
    // same refusal as 1e999.
    row("huge integer", trocado("\"Lx\": 400.0", "\"Lx\": " + std::string(400, '9')),
        "o número do campo \"Lx\" está fora do alcance dos números do programa");
    // Numbers inside messages use a decimal comma although the JSON itself uses a point.
    row("negative dimension", trocado("\"tf\": 1.25", "\"tf\": -1.25"),
        "o campo \"Perfil_H_Soldado.tf\" = -1,25 não é aceito: a espessura da mesa tf deve ser maior que 0");
    row("zero coefficient", trocado("\"Kx\": 1.0", "\"Kx\": 0"), "o campo \"Kx\" = 0 não é aceito: o coeficiente de flambagem K deve ser maior que 0");
    row("negative length", trocado("\"Ly\": 200.0", "\"Ly\": -200"), "o campo \"Ly\" = -200 não é aceito: o comprimento de flambagem no eixo Y deve ser maior que 0");
    row("zero design force", trocado("\"Nd_E\": 800.0", "\"Nd_E\": 0"),
        "o campo \"Nd_E\" = 0 não é aceito: a força normal de cálculo deve ser maior que zero");
    // AR-345 comes with its own pair of 34.5 and 45, so the grade is changed to "Outro" to let the
    // entered values meet the check of fy against fu.
    row("fu below fy", trocado({{"\"AR-345\"", "\"Outro\""}, {"\"fu\": 45.0", "\"fu\": 30.0"}}),
        "os campos \"fy\" e \"fu\" estão invertidos (fy = 34,5 é maior que fu = 30)");
    row("grade with other values", trocado("\"fy\": 34.5", "\"fy\": 30"),
        "os campos \"fy\" e \"fu\" (30 e 45) não são os do aço AR-345 (34,5 e 45 kN/cm²)");
    row("unknown grade", trocado("\"AR-345\"", "\"A36\""),
        "o campo \"aco\" deve ser um destes: \"MR-250\", \"AR-290\", \"AR-345\", \"AR-COR-345-A ou B\", \"Outro\"");
    row("field of another effort", trocado("\"Kx\": 1.0", "\"Cb\": 1.0, \"Kx\": 1.0"),
        "o campo \"Cb\" não pertence a este caso (Compressão, Perfil \" I \" ou \" H \" Soldado)");
    row("misspelt field", trocado("\"Lx\": 400.0", "\"Lxx\": 400.0"),
        "o campo \"Lxx\" não pertence a este caso (Compressão, Perfil \" I \" ou \" H \" Soldado)");
    row("computed property", trocado("\"Kx\": 1.0", "\"Ag\": 70, \"Kx\": 1.0"),
        "o campo \"Ag\" não pertence a este caso (Compressão, Perfil \" I \" ou \" H \" Soldado)");
    row("stray dimension", trocado("\"tw\": 0.8", "\"tw\": 0.8, \"Wx\": 2"),
        "o campo \"Perfil_H_Soldado.Wx\" não pertence a este caso (Compressão, Perfil \" I \" ou \" H \" Soldado)");
    row("answer out of range", trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0, \"Resposta_Esbeltez\": 5"),
        "o campo \"Resposta_Esbeltez\" deve ser 6 (Sim) ou 7 (Não) (é 5)");
    row("deep nesting", trocado("\"Nd_E\": 800.0", "\"Nd_E\": " + std::string(40, '[') + std::string(40, ']')),
        "tem objetos ou listas aninhados em mais de 16 níveis");
    // These brackets are never closed, yet the answer is about depth and not about syntax: nesting
    // has to be judged before anything recurses that far, or the stack would run out.
    row("deeper nesting than the stack", std::string(500000, '['), "tem objetos ou listas aninhados em mais de 16 níveis");
    // The padding adds exactly 1 MiB of spaces to the valid text, so the reported size is the
    // length of valido plus 1048576, which is over the maximum by the whole of valido.
    row("too large", trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0" + std::string(1024 * 1024, ' ')),
        "é grande demais para um caso (" + std::to_string(std::string(valido).size() + 1024 * 1024)
            + " bytes; o máximo é 1048576)");
    // The bad byte is the fourth inside the quotes that open in column 10, hence column 14.
    row("invalid UTF-8", trocado("\"AR-345\"", "\"AR-\xff\""),
        "não é um documento JSON válido (erro na linha 7, coluna 14, no campo \"aco\")");
    // Refused as the window refuses it, before any property could overflow.
    row("huge dimension", trocado("\"h\": 37.5", "\"h\": 1e200"),
        "o campo \"Perfil_H_Soldado.h\" = 1e+200 não é aceito: a altura da alma h deve ser no máximo 500 cm");
    // Without a person to ask, a question that the file leaves open is an error here. The rows
    // with the answers 7 (below) and 6 (in respostasDoArquivo) cover the other two outcomes.
    row("slenderness above the limit, no answer", trocado("\"Lx\": 400.0", "\"Lx\": 10000"),
        "falta o campo \"Resposta_Esbeltez\" (6 Sim, 7 Não), a resposta a \"Deseja continuar com este perfil?\"");
    row("section given up", trocado("\"Lx\": 400.0", "\"Lx\": 10000, \"Resposta_Esbeltez\": 7"),
        "o perfil foi recusado pela resposta do campo \"Resposta_Esbeltez\" (7, Não)");
    row("2008 inputs not an object", trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0, \"NBR8800_2008\": 3"),
        "o campo \"NBR8800_2008\" deve ser um objeto com os dados da NBR 8800:2008");
    row("2008 input unknown", trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0, \"NBR8800_2008\": {\"Kz\": 1}"),
        "o campo \"NBR8800_2008.Kz\" não é um dado da NBR 8800:2008");
    // Zero is a legal entry that stands for the default, so only values below zero are refused.
    row("2008 torsional length negative",
        trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0, \"NBR8800_2008\": {\"KzLz\": -1.5}"),
        "o campo \"NBR8800_2008.KzLz\" = -1,5 não pode ser negativo (zero: o valor padrão)");
    row("2008 second order not a boolean",
        trocado("\"Nd_E\": 800.0", "\"Nd_E\": 800.0, \"NBR8800_2008\": {\"momentos_2a_ordem\": 1}"),
        "o campo \"NBR8800_2008.momentos_2a_ordem\" deve ser true ou false");
}

void CasoArquivoTest::arquivoRuimRecusado()
{
    QFETCH(QByteArray, texto);
    QFETCH(QString, problema);
    const LeituraCaso lido = leCaso(texto.toStdString(), nome);
    QVERIFY(!lido.ok);
    QCOMPARE(QString::fromStdString(lido.erro), QString::fromStdString(mensagem(problema.toStdString())));
}

// The 2008 inputs are optional: an old file reads with the defaults, and
// typed values are kept through a save and a read.
void CasoArquivoTest::entradas2008()
{
    const LeituraCaso antigo = leCaso(valido, nome);
    QVERIFY2(antigo.ok, antigo.erro.c_str());
    QCOMPARE(antigo.caso.Norma2008.J, 0.0);
    QCOMPARE(antigo.caso.Norma2008.KzLz, 0.0);
    QVERIFY(!antigo.caso.Norma2008.momentosSegundaOrdem);
    // With the defaults the group is left out on writing, so saving an old file does not add it.
    QVERIFY(escreveCaso(antigo.caso).texto.find("NBR8800_2008") == std::string::npos);

    const LeituraCaso lido = leCaso(
        trocado("\"Nd_E\": 800.0",
                "\"Nd_E\": 800.0, \"NBR8800_2008\": {\"J\": 12.5, \"Cw\": 250000, \"KzLz\": 200, "
                "\"momentos_2a_ordem\": true}"),
        nome);
    QVERIFY2(lido.ok, lido.erro.c_str());
    QCOMPARE(lido.caso.Norma2008.J, 12.5);
    QCOMPARE(lido.caso.Norma2008.Cw, 250000.0);
    QCOMPARE(lido.caso.Norma2008.KzLz, 200.0);
    QVERIFY(lido.caso.Norma2008.momentosSegundaOrdem);
    const EscritaCaso escrito = escreveCaso(lido.caso);
    QVERIFY2(escrito.ok, escrito.erro.c_str());
    const LeituraCaso relido = leCaso(escrito.texto, nome);
    QVERIFY2(relido.ok, relido.erro.c_str());
    QCOMPARE(relido.caso.Norma2008.J, 12.5);
    QCOMPARE(relido.caso.Norma2008.Cw, 250000.0);
    QCOMPARE(relido.caso.Norma2008.KzLz, 200.0);
    QVERIFY(relido.caso.Norma2008.momentosSegundaOrdem);
}

void CasoArquivoTest::respostasDoArquivo()
{
    // Above the limit with the answer Yes: read, and the message is kept.
    const LeituraCaso lido =
        leCaso(trocado("\"Lx\": 400.0", "\"Lx\": 10000, \"Resposta_Esbeltez\": 6"), nome);
    QVERIFY2(lido.ok, lido.erro.c_str());
    // Only Lx was raised; Ly stays at 200.0 and within the limit, so x alone gives a warning.
    QCOMPARE(lido.avisos.size(), size_t(1));
    // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
    // computed slenderness that follows it free.
    QVERIFY2(lido.avisos[0].rfind("Índice de Esbeltez em torno de X acima de 200! Índice de Esbeltez = ", 0) == 0,
             lido.avisos[0].c_str());
    QCOMPARE(int(lido.caso.Resposta_Esbeltez), 6);
    // Written back with its answer.
    QVERIFY(escreveCaso(lido.caso).texto.find("\"Resposta_Esbeltez\": 6") != std::string::npos);
}

// A short column: "Deseja continuar com o mesmo perfil?" answered Yes in the
// windows is saved with the case, so the saved file checks without a person.
// A file without the answer is checked as if Yes was answered, and says so.
void CasoArquivoTest::respostaDoPerfilCurtoESalva()
{
    // Both lengths are shortened, so the question comes up once for each axis, which is why two
    // are expected further down.
    const std::string curto = trocado({{"\"Lx\": 400.0", "\"Lx\": 10.0"}, {"\"Ly\": 200.0", "\"Ly\": 10.0"}});
    const CasoVerificado semResposta = verificaTexto(curto, nome, ',');
    QVERIFY2(semResposta.ok, semResposta.erro.c_str());
    const std::string aviso = "O arquivo não tem o campo \"Resposta_Esbeltez\": a pergunta \"Deseja continuar com o "
                              "mesmo perfil?\" foi respondida Sim.";
    // Two axes ask, but the notice must appear once. The 1L matches the signed type that
    // std::count returns, as QCOMPARE wants both sides of one type.
    QCOMPARE(std::count(semResposta.avisos.begin(), semResposta.avisos.end(), aviso), 1L);

    // Not const, because the calculation below writes its results and the answer into this case,
    // and that same case is then saved.
    LeituraCaso lido = leCaso(curto, nome);
    QVERIFY2(lido.ok, lido.erro.c_str());
    ScriptedUser usuario(lido.caso);
    Resistencia_Compressao(lido.caso, usuario);
    QCOMPARE(usuario.questions, std::vector<std::string>(2, "Deseja continuar com o mesmo perfil?"));

    const EscritaCaso salvo = escreveCaso(lido.caso);
    QVERIFY2(salvo.erro.empty(), salvo.erro.c_str());
    const CasoVerificado v = verificaTexto(salvo.texto, nome, ',');
    QVERIFY2(v.ok, v.erro.c_str());
    // The forces on the left are recomputed from the saved text alone, so they agree only if the
    // entries and the answer were both stored.
    QCOMPARE(v.caso.Nn_x, lido.caso.Nn_x);
    QCOMPARE(v.caso.Nn_y, lido.caso.Nn_y);
}

// The file answers a question by its name, whatever its wording; a question
// without a name it cannot answer.
void CasoArquivoTest::perguntaConhecidaPeloNome()
{
    DesignCase caso;
    caso.Resposta_Esbeltez = Const::Nao;
    RespostasDoCaso respostas(caso, ',');
    QVERIFY(!respostas.ask(Pergunta::ContinuarComEstePerfil, "Outra redação?"));
    // respostas was built while the answer was still No. It has to see this change, so it must
    // look at the case when asked and not keep a copy of the answer. Zero means that no answer was
    // given.
    caso.Resposta_Esbeltez = 0;
    QVERIFY(respostas.ask(Pergunta::ContinuarComOMesmoPerfil, "Outra redação?"));
    // The one message is the notice of the assumed Yes; the No that came from the case added none.
    QCOMPARE(respostas.mensagens.size(), size_t(1));
    // With no answer given, the two questions differ: continuing with the same section is taken as
    // Yes, while continuing with this section, the question about slenderness above the limit,
    // must have an answer.
    QVERIFY_THROWS_EXCEPTION(RespostaAusente, respostas.ask(Pergunta::ContinuarComEstePerfil, "Outra redação?"));
    QVERIFY_THROWS_EXCEPTION(RespostaAusente, respostas.askYesNo("Deseja continuar com este perfil?"));
}

void CasoArquivoTest::arquivoQueNaoPodeSerCaso_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("problema");
    QTest::newRow("missing") << "missing" << "o arquivo não existe";
    QTest::newRow("folder") << "folder" << "é uma pasta, não um arquivo";
    // Opening a pipe for reading normally waits for a writer, so the kind of file has to be found
    // out before it is opened, or the test would hang.
    QTest::newRow("pipe") << "pipe" << "não é um arquivo comum";
    // 100 writes of 1 MiB make 104857600 bytes.
    QTest::newRow("100 MB") << "100 MB" << "é grande demais para um caso (104857600 bytes; o máximo é 1048576)";
    QTest::newRow("no read permission") << "unreadable" << "não há permissão para lê-lo";
    QTest::newRow("empty") << "empty" << "não é um documento JSON válido (erro na linha 1, coluna 1)";
}

void CasoArquivoTest::arquivoQueNaoPodeSerCaso()
{
    QFETCH(QString, tipo);
    QFETCH(QString, problema);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Nothing is created at this path yet. The "missing" row matches none of the branches below
    // and so reads a path that does not exist.
    const std::string caminho = dir.filePath(QStringLiteral("caso.tarvena")).toStdString();
    if (tipo == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("caso.tarvena")));
    } else if (tipo == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(caminho.c_str(), 0600), 0);
    } else if (tipo == QLatin1String("100 MB")) {
        // f is closed at the end of this branch, so the buffered bytes are on disk before the file
        // is read.
        QFile f(QString::fromStdString(caminho));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray mega(1024 * 1024, ' ');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(f.write(mega), qint64(mega.size()));
    } else if (tipo == QLatin1String("unreadable")) {
        if (geteuid() == 0)
            QSKIP("run as root: file permissions do not stop root from reading");
        // The temporary stream closes at the end of the statement, so the text is written before
        // the permissions are taken away.
        std::ofstream(caminho) << valido;
        QCOMPARE(chmod(caminho.c_str(), 0), 0);
    } else if (tipo == QLatin1String("empty")) {
        // Braces are needed: with parentheses this would declare a new stream called caminho and
        // create no file.
        std::ofstream{caminho};
    }
    // The message must show the name given here and not the path in the temporary folder, which
    // differs on each run.
    const LeituraCaso lido = leArquivoCaso(caminho, nome);
    QVERIFY(!lido.ok);
    QCOMPARE(QString::fromStdString(lido.erro), QString::fromStdString(mensagem(problema.toStdString())));
}

void CasoArquivoTest::casoIncompletoNaoESalvo()
{
    DesignCase vazio;
    // No effort chosen has to be -1, since 0 is itself one of the efforts (the field accepts 0 to
    // 5).
    vazio.Tipo_Esforco = -1;
    QCOMPARE(QString::fromStdString(escreveCaso(vazio).erro),
             QStringLiteral("O caso não pode ser salvo: o tipo de esforço ainda não foi escolhido."));
    vazio.Tipo_Esforco = Esforco::Flexao;
    // An equal-leg angle does not apply to bending, so the pair counts as a section not yet
    // chosen.
    vazio.Tipo_Perfil = Perfil::Cantoneira_Abas_Iguais;
    QCOMPARE(QString::fromStdString(escreveCaso(vazio).erro),
             QStringLiteral("O caso não pode ser salvo: o perfil ainda não foi escolhido."));
    // Effort and section chosen, but the section never entered.
    vazio.Tipo_Perfil = Perfil::H_Soldado;
    // fy, fu and Cb are filled in so that the first thing found wanting is a dimension of the
    // section, which is still 0.
    vazio.fy = 25;
    vazio.fu = 40;
    vazio.Cb = 1;
    QCOMPARE(QString::fromStdString(escreveCaso(vazio).erro),
             QStringLiteral("O caso não pode ser salvo: o campo \"Perfil_H_Soldado_Flexao.d\" = 0 não é aceito: "
                            "a altura d deve ser maior que 0."));
}

// The toolkit sets the C library's locale from the environment; on pt_BR
// its decimal separator is a comma. Neither reading nor writing may see it.
void CasoArquivoTest::numerosNaoDependemDoLocaleC()
{
    // Copied into a string because setlocale returns a pointer to storage that a later call may
    // overwrite.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pt_BR.UTF-8"))
        QFAIL("the pt_BR.UTF-8 locale is not installed");
    const LeituraCaso lido = leArquivoCaso(exemplo("flexao-i-laminado.tarvena").toStdString(), nome);
    const EscritaCaso escrito = escreveCaso(lido.caso);
    // The locale belongs to the whole process and a failed check returns from the function at
    // once, so it is put back before the first check; even lido.ok waits until here.
    std::setlocale(LC_ALL, antes.c_str());
    QVERIFY2(lido.ok, lido.erro.c_str());
    // A reader that followed the comma locale would stop at the point and take 0.97 as 0.
    QCOMPARE(lido.caso.Perfil_H_Lam_Flexao.D, 0.97);
    QCOMPARE(lido.caso.Perfil_H_Lam_Flexao.e, 0.58);
    QCOMPARE(lido.caso.Perfil_H_Lam_Flexao.Wx, 553.6);
    QVERIFY2(escrito.texto.find("\"e\": 0.58") != std::string::npos, escrito.texto.c_str());
    QVERIFY2(escrito.texto.find("0,58") == std::string::npos, escrito.texto.c_str());
}

void CasoArquivoTest::textoMPaDevolveOMesmoFy_data()
{
    QTest::addColumn<QString>("tipo");  // the MPa the user typed
    QTest::addColumn<QString>("texto");
    // 299.99999999999994 is the double just below 300, so a text rounded to fewer digits would
    // turn it into 300.
    for (const char* mpa : {"250", "253", "345", "253.7", "0.1", "1234.5678", "299.99999999999994"})
        QTest::newRow(mpa) << QString::fromLatin1(mpa) << QString::fromLatin1(mpa);
}

void CasoArquivoTest::textoMPaDevolveOMesmoFy()
{
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    const double fy = tipo.toDouble() / 10.0;  // as "Calcular!" stores it
    const QString escrito = QString::fromStdString(textoMPa(fy));
    // QCOMPARE allows doubles a small relative difference, so this line alone would accept a
    // neighbouring value; the comparison of the texts below is the exact one.
    QCOMPARE(escrito.toDouble() / 10.0, fy);
    QCOMPARE(escrito, texto);
}

// The main function made here starts no graphical interface. The moc output is included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(CasoArquivoTest)
#include "CasoArquivoTest.moc"
