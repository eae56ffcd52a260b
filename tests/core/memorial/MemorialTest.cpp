// The memorial of worked members, run from case files as the checker runs
// them: the expected steps with the expected numbers in the expected order
// (a table of lines, not a copy of the text), every value of the results
// window present with the same digits in the steps themselves, the values
// following the inputs of the run, and the markup of symbols.
//
// Where the numbers come from: the rolled I (H 31, B 16.5, D 0.97, e 0.58,
// Ag 49.7, Ix 8581, Iy 727, Wx 553.6, Zx 615.4, It 13.2) is the worked
// example of annex D: λp 50.11, λr 177.91, Mpl 15385, Mr 7473.6; Lby 150
// gives λ 39.22 (plastic), 300 gives 78.44 (inelastic, 13631.36), 800
// gives 209.17 (elastic, Mcr 5988.69). The welded web h 60, tw 0.5, a 60
// is the worked shear example: k 9.34, λ 120, λp 94.52, λr 122.52,
// Vn 354.43. The tension angle: 0.9·13.6·25 = 306, Ae = 0.75·12 = 9,
// 0.75·9·40 = 270 (hand). The others are the examples of examples/, whose
// results the checker's own test holds.
#include <QtTest>

#include <string>

#include "core/app/Format.h"
#include "core/memorial/MemorialCaso.h"
#include "core/results/VerificaCaso.h"

namespace {
// The fields that open each case object, without the outer braces and with a trailing comma, so a
// body can follow directly. It is a plain pointer to a literal, set before the std::string
// constants below are built from it at start-up.
const char* const cabecalho =
    R"("formato": "tarvena-caso", "versao": 1, "unidades": {"comprimento": "cm", "forca": "kN", "tensao": "kN/cm²", "momento": "kN.cm"}, )";

// The body must be a list of JSON fields with no brace around it and no comma at its end. The
// result ends in the closing brace of the whole object, which comForca relies on.
std::string caso(const std::string& corpo) { return "{" + std::string(cabecalho) + corpo + "}"; }

// Lby is pasted in as text, so it must be a valid JSON number. Everything else stays fixed, and
// the one length moves the member through the three regimes: ry = √(727/49.7) = 3.82, with limits
// at 50.11 and 177.91.
std::string iLaminado(const std::string& Lby)
{
    return caso(R"("Tipo_Esforco": 2, "Tipo_Perfil": 0, "aco": "MR-250", "fy": 25.0, "fu": 40.0,
        "Cb": 1.0, "Lbx": 150.0, "Lby": )" + Lby + R"(, "Ag": 49.7, "Ix": 8581.0, "Iy": 727.0,
        "Perfil_H_Lam_Flexao": {"H": 31.0, "B": 16.5, "D": 0.97, "e": 0.58, "Wx": 553.6, "Wy": 88.1,
                                "It": 13.2, "rt": 4.3, "Zx": 615.4, "Zy": 134.9, "d0": 0.0})");
}

// No design force is given, so the summary has nothing to verify against. Here rx = √(72.9/13.6) =
// 2.315, and 300/2.315 = 129.58 stays under the limit of 240.
const std::string tracaoCantoneira = caso(R"("Tipo_Esforco": 0, "Tipo_Perfil": 3, "aco": "MR-250", "fy": 25.0,
    "fu": 40.0, "Kx": 1.0, "Lx": 300.0, "Ky": 1.0, "Ly": 300.0, "Ct": 0.75, "An": 12.0,
    "Ix": 72.9, "Iy": 72.9, "Ag": 13.6, "Cantoneira_Abas_Iguais": {"A": 7.62, "e": 0.95})");

// Welded I with a slender web (h/tw 75): the effective width iterates on Nd.
const std::string compressaoAlmaEsbelta = caso(R"("Tipo_Esforco": 1, "Tipo_Perfil": 1, "aco": "AR-345",
    "fy": 34.5, "fu": 45.0, "Kx": 1.0, "Lx": 400.0, "Ky": 1.0, "Ly": 200.0,
    "Perfil_H_Soldado": {"d": 40.0, "h": 37.5, "bf": 20.0, "tf": 1.25, "tw": 0.5}, "Nd_E": 800.0)");

// The web height follows from the others, 62.5 − 2·1.25 = 60. The slenderness 60/0.5 = 120 sits
// just inside the inelastic band, which ends at 122.52; a web of 0.48 would give 125 and leave it.
const std::string cisalhamentoEnrijecido = caso(R"("Tipo_Esforco": 3, "Tipo_Perfil": 1, "aco": "MR-250",
    "fy": 25.0, "fu": 40.0, "a": 60.0,
    "Perfil_H_Soldado_Flexao": {"d": 62.5, "h": 60.0, "tw": 0.5, "bf": 20.0, "tf": 1.25, "It": 10.0, "rt": 5.0,
                                "d0": 0.0})");

// Welded box A 20, B 30, tw 1, tf 1,5, e 2: It as computed from them
// (4·427,5²/77 = 9493,831), rt typed (the computed one is 6,216).
const std::string flexaoCaixao = caso(R"("Tipo_Esforco": 2, "Tipo_Perfil": 7, "aco": "MR-250", "fy": 25.0,
    "fu": 40.0, "Cb": 1.0, "Lbx": 300.0, "Lby": 300.0,
    "Perfil_Caixa_Flexao": {"A": 20.0, "B": 30.0, "tw": 1.0, "tf": 1.5, "e": 2.0, "It": 9493.831, "rt": 5.0})");

// Solid rectangle H 20, B 10: It typed, rt as computed (10/√12 = 2,887);
// the computed It is 0,686625/3 · 20 · 10³ = 4577,5.
const std::string flexaoRetangular = caso(R"("Tipo_Esforco": 2, "Tipo_Perfil": 9, "aco": "MR-250", "fy": 25.0,
    "fu": 40.0, "Cb": 1.0, "Lbx": 300.0, "Lby": 300.0,
    "Perfil_Ret_Cheia_Flexao": {"H": 20.0, "B": 10.0, "It": 4000.0, "rt": 2.887, "Zx": 1000.0, "Zy": 500.0})");

// R is the outer radius: π·(10² − 9.2²) = 48.25 cm², the area printed in the tension step. The
// moment Mdx is chosen above its resistance of 6750, so the interaction fails by a wide margin.
const std::string flexotracaoTubo = caso(R"("Tipo_Esforco": 4, "Tipo_Perfil": 10, "aco": "MR-250", "fy": 25.0,
    "fu": 40.0, "Kx": 1.0, "Lx": 400.0, "Ky": 1.0, "Ly": 400.0, "Ct": 1.0, "An": 45.0,
    "Cb": 1.0, "Lbx": 400.0, "Lby": 400.0, "Nd": 500.0, "Mdx": 10000.0, "Mdy": 2000.0,
    "Perfil_Circ_Flexao": {"R": 10.0, "e": 0.8, "It": 4600.0, "rt": 6.8, "Zx": 300.0, "Zy": 300.0})");

// The counterpart of the tube: forces small enough that both interaction equations stay below 1.
// No area is given, so the 200 cm² of the steps has to come from H·B = 20·10.
const std::string flexocompressaoRetangulo = caso(R"("Tipo_Esforco": 5, "Tipo_Perfil": 9, "aco": "Outro",
    "fy": 30.0, "fu": 42.0, "Kx": 1.0, "Lx": 300.0, "Ky": 1.0, "Ly": 300.0,
    "Cb": 1.0, "Lbx": 300.0, "Lby": 300.0, "Nd": 300.0, "Mdx": 15000.0, "Mdy": 3000.0,
    "Cmx": 0.85, "Cmy": 0.85,
    "Perfil_Ret_Cheia_Flexao": {"H": 20.0, "B": 10.0, "It": 4580.0, "rt": 2.89, "Zx": 1000.0, "Zy": 500.0})");

// The case with a design force added.
std::string comForca(const std::string& json, const std::string& campo)
{
    // The last character is dropped on the assumption that it is the outer closing brace, so the
    // new field lands at the top level and not inside the section object. Pass one complete pair
    // such as "Nd": 300.0, whose key the case does not hold yet.
    return json.substr(0, json.size() - 1) + ", " + campo + "}";
}

// One run: the verified case with its results, and the plain text of its memorial. The text stays
// empty when the verification fails.
struct Executado {
    CasoVerificado v;
    std::string texto;
};

// The separator goes both to the verification and to the memorial, because valoresDaJanela looks
// for the digits of the result lines in the steps and a different mark would break the match.
Executado executa(const std::string& json, char sep = ',')
{
    Executado e;
    e.v = verificaTexto(json, "caso.tarvena", sep);
    // The memorial is built from the case and results that the verification filled in, so a failed
    // run must not reach it. Callers check v.ok before they read the text.
    if (e.v.ok)
        e.texto = comoTexto(Monta_Memorial(e.v.caso, e.v.resultado, sep));
    return e;
}

// The part of the text before the closing summary: the steps themselves.
std::string passos(const std::string& texto)
{
    // The heading is searched without its number, which changes with the kind of member: 4 for
    // plain tension, 6 when an interaction section comes first. Without the heading, find gives
    // npos and the whole text is returned.
    const std::size_t resumo = texto.find(". Resumo\n");
    return texto.substr(0, resumo);
}
}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name then runs once per row.
class MemorialTest : public QObject {
    Q_OBJECT
private slots:
    void linhas_data();
    void linhas();
    void valoresDaJanela_data();
    void valoresDaJanela();
    void segueAsEntradas();
    void separador();
    void marcacao_data();
    void marcacao();
    void html();
};

// Each expected text is found on a line of its own, after the one before.
void MemorialTest::linhas_data()
{
    // QFETCH looks the columns up by name and type, so these must agree with the variables fetched
    // in linhas().
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("esperadas");

    // The two tension resistances are close enough to check by hand, and the rupture of the net
    // section is the lower. Printed operands are rounded but results are not worked from them:
    // 300/2.32 would give 129.31, while the line must say 129.58.
    QTest::newRow("tension, equal angle")
        << QString::fromStdString(tracaoCantoneira)
        << QStringList{"Área líquida: An = 12 cm²",
                       "Índice de esbeltez: λx = Lx / rx = 300 / 2,32 = 129,58",
                       "λx = 129,58 ≤ 240 (limite de esbeltez)",
                       "3. Tração",
                       "φtNn = 0,9·Ag·fy = 0,9·13,60·25,00 = 306,00 kN",
                       "Ae = Ct·An = 0,75·12,00 = 9,00 cm²",
                       "φtNn = 0,75·Ae·fu = 0,75·9,00·40,00 = 270,00 kN",
                       "Governa a ruptura da seção líquida efetiva: 270,00 kN < 306,00 kN",
                       "4. Resumo",
                       "Solicitação de cálculo não informada: resistências calculadas, sem verificação"};
    // 300 / 270 = 1.11: the design force exceeds the governing rupture.
    QTest::newRow("bending, welded box: It computed, rt typed")
        << QString::fromStdString(flexaoCaixao)
        << QStringList{"Momento de inércia à torção (calculado das dimensões)",
                       "Raio de giração da seção T (informado)"};
    // The case file holds plain numbers with no mark of their origin, so the label has to follow
    // from the value: 2.887 agrees with 10/√12 to the digits typed, while 4000 is far from the
    // computed 4577.5. The box row tests the same thing the other way round.
    QTest::newRow("bending, solid rectangle: It typed, rt computed")
        << QString::fromStdString(flexaoRetangular)
        << QStringList{"Momento de inércia à torção (informado)",
                       "Raio de giração da seção T (calculado das dimensões)"};
    // Just the force check fails here; the slenderness still passes at 129.58. The closing verdict
    // must be "Não atende" all the same, since one failed check is enough.
    QTest::newRow("tension, equal angle, Nd 300")
        << QString::fromStdString(comForca(tracaoCantoneira, "\"Nd\": 300.0"))
        << QStringList{"4. Resumo",
                       "Solicitação de cálculo:",
                       "Nd = 300,00 kN",
                       "Nd / φt·Nn = 1,11 > 1; governa: ruptura da seção líquida efetiva — Não atende",
                       "λx = 129,58 ≤ 240",
                       "Verificação do perfil — Não atende"};

    // With the short length the three limit states tie at Mpl = Zx·fy = 615.4·25 = 15385, so the
    // minimum is taken over equal values.
    QTest::newRow("bending, rolled I, Lby 150, plastic")
        << QString::fromStdString(iLaminado("150"))
        << QStringList{"Flambagem lateral com torção (FLT)",
                       "λ = Lby / ry = 150 / 3,82 = 39,22",
                       "λp = 50,11",
                       "Mpl = 15385,00 kN.cm",
                       "λ = 39,22 ≤ λp = 50,11 ⇒ regime plástico",
                       "Mn,FLT = Mpl = 15385,00 kN.cm",
                       "Mnx = menor(Mn,FLT; Mn,FLM; Mn,FLA) = menor(15385,00; 15385,00; 15385,00) = 15385,00 kN.cm",
                       "φbMnx = 0,9·Mnx = 0,9·15385,00 = 13846,50 kN.cm"};
    // The full interpolation is pinned on one line. Worked from its printed figures it gives about
    // 13631.24, not 13631.36, so the last digits show that the calculation keeps full precision
    // and rounds just for display.
    QTest::newRow("bending, rolled I, Lby 300, inelastic")
        << QString::fromStdString(iLaminado("300"))
        << QStringList{"λ = Lby / ry = 300 / 3,82 = 78,44",
                       "λp = 50,11",
                       "λr = 177,91",
                       "Mpl = 15385,00 kN.cm",
                       "Mr = 7473,60 kN.cm",
                       "λp = 50,11 < λ = 78,44 ≤ λr = 177,91 ⇒ regime inelástico",
                       "Mn,FLT = Mpl − (Mpl − Mr)·(λ − λp) / (λr − λp) = 15385,00 − (15385,00 − 7473,60)·(78,44 − 50,11) / "
                       "(177,91 − 50,11) = 13631,36 kN.cm",
                       "Flambagem local da mesa (FLM)",
                       "Flambagem local da alma (FLA)",
                       "φbMnx = 0,9·Mnx = 0,9·13631,36 = 12268,22 kN.cm",
                       "Flexão em torno do eixo Y",
                       "φbMny = 0,9·Mny = 0,9·3372,50 = 3035,25 kN.cm"};
    // Past λr the moment is Mcr itself, with no interpolation: 0.9·5988.69 = 5389.82.
    QTest::newRow("bending, rolled I, Lby 800, elastic")
        << QString::fromStdString(iLaminado("800"))
        << QStringList{"λ = Lby / ry = 800 / 3,82 = 209,17",
                       "Mcr = 5988,69 kN.cm",
                       "λ = 209,17 > λr = 177,91 ⇒ regime elástico",
                       "Mn,FLT = Mcr = 5988,69 kN.cm",
                       "φbMnx = 0,9·Mnx = 0,9·5988,69 = 5389,82 kN.cm"};

    // The area is 2·20·1.25 + 37.5·0.5 = 68.75. Two passes of the effective width are required,
    // and further ones do not disturb the test. The X and Y axes use different buckling curves, b
    // and c, and Y gives the lower resistance, of which just the end of the line is matched.
    QTest::newRow("compression, welded I, slender web")
        << QString::fromStdString(compressaoAlmaEsbelta)
        << QStringList{"3. Compressão",
                       "Flambagem local: fator de redução Q (anexo E da NBR 8800/1986)",
                       "Esbeltez do elemento: b/t = 37,50 / 0,50 = 75,00",
                       "largura efetiva pela tensão de cálculo",
                       "Força de cálculo da iteração: Nd = 800 kN",
                       "Passo 1",
                       "Passo 2",
                       "Largura efetiva adotada",
                       "Q = Qs·Qa = 1,000·0,944 = 0,944",
                       "Flambagem por flexão em torno do eixo X",
                       "Esbeltez reduzida: λ̄x = (1/π)·λx·√(Q·fy / E) = (1/3,1416)·22,90·√(0,944·34,50 / 20500) = 0,291",
                       "Curva de flambagem b: αx = 0,281",
                       "ρx = β − √(β² − 1/λ̄²) = 6,770 − √(6,770² − 1/0,291²) = 0,940",
                       "φcNn = 0,9·ρ·Q·Ag·fy = 0,9·0,940·0,944·68,75·34,50 = 1894,23 kN",
                       "Flambagem por flexão em torno do eixo Y",
                       "Curva de flambagem c: αy = 0,384",
                       "= 1635,77 kN"};

    // Vn agrees with 0.6·25·60·0.5·94.52/120 = 354.45 up to the rounding of λp. In the Y direction
    // the flanges resist: 0.6·25·(2·20·1.25) = 750, and 0.9 of it is 675.
    QTest::newRow("shear, welded I, stiffeners a 60")
        << QString::fromStdString(cisalhamentoEnrijecido)
        << QStringList{"Espaçamento entre enrijecedores: a = 60 cm",
                       "3. Força cortante",
                       "Força cortante na direção X",
                       "λ = h / tw = 60,00 / 0,50 = 120,00",
                       "a/h = 60 / 60,00 = 1,00",
                       "k = 9,340",
                       "λp = 94,52",
                       "λr = 122,52",
                       "λp = 94,52 < λ = 120,00 ≤ λr = 122,52 ⇒ regime inelástico",
                       "Resistência nominal: Vn = 354,43 kN",
                       "φvVn = 0,9·Vn = 0,9·354,43 = 318,99 kN",
                       "Força cortante na direção Y",
                       "φvVn = 0,9·Vn = 0,9·750,00 = 675,00 kN"};

    // The three shares add up to the printed result: 0.461 + 1.481 + 0.296 = 2.238, shown as 2.24.
    // The section numbers are pinned too, since the interaction pushes the summary to number 6.
    QTest::newRow("bending with tension, circular tube")
        << QString::fromStdString(flexotracaoTubo)
        << QStringList{"3. Tração",
                       "φtNn = 0,9·Ag·fy = 0,9·48,25·25,00 = 1085,74 kN",
                       "4. Momento fletor",
                       "Regras: anexo D da NBR 8800/1986",
                       "φbMnx = 0,9·Mnx = 0,9·7500,00 = 6750,00 kN.cm",
                       "5. Interação: flexo-tração",
                       "E.L. de Escoamento da Seção Bruta",
                       "Parcela da força normal: Nd / (φtNn) = 500,00 / 1085,74 = 0,461",
                       "Parcela do momento em X: Mdx / (φbMnx) = 10000,00 / 6750,00 = 1,481",
                       "Parcela do momento em Y: Mdy / (φbMny) = 2000,00 / 6750,00 = 0,296",
                       "Equação de interação: 2,24 > 1 — Não atende",
                       "6. Resumo",
                       "Verificação do perfil — Não atende"};

    // Mnx is a little under the plastic 1000·30 = 30000, so lateral buckling already counts. The
    // amplification term is 1 − 300/10940.7 = 0.973, printed 0.97. Both equations must hold for
    // the final "Atende".
    QTest::newRow("bending with compression, solid rectangle")
        << QString::fromStdString(flexocompressaoRetangulo)
        << QStringList{"3. Compressão",
                       "φcNn = 0,9·ρ·Q·Ag·fy = 0,9·0,752·1,000·200,00·30,00 = 4060,78 kN",
                       "4. Momento fletor",
                       "φbMnx = 0,9·Mnx = 0,9·29896,59 = 26906,93 kN.cm",
                       "5. Interação: flexo-compressão",
                       "Nex = Ag·fy / λ̄x² = 200,00·30,00 / 0,633² = 14987,25 kN",
                       "1 − Nd / (0,73·Nex) = 1 − 300,00 / (0,73·14987,25) = 0,97",
                       "Interação de tensões",
                       "Interação de tensões: 0,84 < 1 — Atende",
                       "Interação de estabilidade",
                       "Interação de estabilidade: 0,83 < 1 — Atende",
                       "Verificação do perfil — Atende"};
}

void MemorialTest::linhas()
{
    QFETCH(QString, caso);
    QFETCH(QStringList, esperadas);
    const Executado e = executa(caso.toStdString());
    // A failed QVERIFY2 returns from the slot, so a case that does not verify reports its own
    // error instead of a list of missing lines.
    QVERIFY2(e.v.ok, e.v.erro.c_str());
    const QString texto = QString::fromStdString(e.texto);
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // The index is kept from one expected text to the next, and this is what tests the order: a
    // text that stands only above the previous match counts as missing.
    int i = 0;
    for (const QString& esperada : esperadas) {
        // A partial match is enough, so an expected text may be just the end of a line, such as "=
        // 1635,77 kN".
        while (i < linhas.size() && !linhas[i].contains(esperada))
            ++i;
        QVERIFY2(i < linhas.size(), qPrintable(QStringLiteral("missing, or out of order: \"%1\"\n%2").arg(esperada, texto)));
        // Steps past the matched line, so two expected texts cannot be satisfied by the same one.
        ++i;
    }
}

// Every value of the results window appears in the steps, before the
// summary repeats them, with the window's digits.
void MemorialTest::valoresDaJanela_data()
{
    // The rows cover each Tipo_Esforco from 0 to 5, with bending twice, because the inelastic and
    // elastic regimes print different formulas.
    QTest::addColumn<QString>("caso");
    QTest::newRow("tension") << QString::fromStdString(tracaoCantoneira);
    QTest::newRow("compression") << QString::fromStdString(compressaoAlmaEsbelta);
    QTest::newRow("bending, inelastic") << QString::fromStdString(iLaminado("300"));
    QTest::newRow("bending, elastic") << QString::fromStdString(iLaminado("800"));
    QTest::newRow("shear") << QString::fromStdString(cisalhamentoEnrijecido);
    QTest::newRow("bending with tension") << QString::fromStdString(flexotracaoTubo);
    QTest::newRow("bending with compression") << QString::fromStdString(flexocompressaoRetangulo);
}

void MemorialTest::valoresDaJanela()
{
    QFETCH(QString, caso);
    const Executado e = executa(caso.toStdString());
    QVERIFY2(e.v.ok, e.v.erro.c_str());
    // The summary repeats the window's lines, so a search through the whole text would find each
    // number even if the steps had left it out.
    const std::string corpo = passos(e.texto);
    const std::string& todo = e.texto;
    int valores = 0;
    for (const LinhaResultado& l : e.v.resultado.linhas) {
        if (l.soNaJanela || l.texto.empty())
            continue;
        // The line as the window shows it, in the summary.
        QVERIFY2(todo.find(l.texto) != std::string::npos, l.texto.c_str());
        // A line without a value, such as a verdict or a note, must still appear in the memorial,
        // but it has no number to look for in the steps.
        if (!l.temValor)
            continue;
        ++valores;
        // Its number in the steps.
        const std::string numero = l.texto.substr(l.texto.find_first_of("-0123456789"));
        // Cuts the unit or the comparison off, so a line ending in "270,00 kN" leaves "270,00".
        // The number starts at the first digit or minus sign of the line, so a label before it may
        // hold neither of them.
        const std::string digitos = numero.substr(0, numero.find_first_of(" <>="));
        QVERIFY2(corpo.find(digitos) != std::string::npos, (l.chave + ": " + digitos).c_str());
    }
    // Keeps the test from passing on nothing, should every line be skipped by the conditions
    // above.
    QVERIFY(valores > 0);
}

// The values are the run's: another length, another memorial.
void MemorialTest::segueAsEntradas()
{
    const Executado antes = executa(iLaminado("300"));
    const Executado depois = executa(iLaminado("310"));
    QVERIFY(antes.v.ok && depois.v.ok);
    // The old slenderness must be present in the first memorial, otherwise its absence from the
    // second would prove nothing.
    QVERIFY(antes.texto.find("= 78,44") != std::string::npos);
    QVERIFY(depois.texto.find("= 78,44") == std::string::npos);
    QVERIFY(depois.texto.find("λ = Lby / ry = 310 / 3,82 = 81,05") != std::string::npos);
    // The moment is taken from the second run's own result and not from a literal, so the text is
    // tied to the calculation that produced it: 310/3.8246 = 81.05 gives a lower moment than 78.44
    // does.
    QVERIFY(depois.texto.find(fmt2(depois.v.caso.Mnx, ',')) != std::string::npos);
}

// The point of the checker's --ponto: every number with a point.
void MemorialTest::separador()
{
    const Executado e = executa(iLaminado("300"), '.');
    QVERIFY(e.v.ok);
    QVERIFY(e.texto.find("0.9·13631.36 = 12268.22 kN.cm") != std::string::npos);
    // Also rules out the same result printed elsewhere with a comma, for instance in the summary.
    QVERIFY(e.texto.find("12268,22") == std::string::npos);
}

void MemorialTest::marcacao_data()
{
    // Each row gives one marked text and its two renderings, so the plain and the HTML converters
    // are held to the same reading of the markup.
    QTest::addColumn<QString>("marcado");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("html");
    QTest::newRow("letters") << "λ_p" << "λp" << "λ<sub>p</sub>";
    QTest::newRow("a run") << "M_pl + 1" << "Mpl + 1" << "M<sub>pl</sub> + 1";
    QTest::newRow("braced") << "M_{n,FLT}" << "Mn,FLT" << "M<sub>n,FLT</sub>";
    // An unbraced subscript stops at the capital M, so it is just "b", while "pl" above is taken
    // whole. This is why names such as "n,FLT", with a comma and capitals, need braces.
    QTest::newRow("two") << "φ_bM_{nx}" << "φbMnx" << "φ<sub>b</sub>M<sub>nx</sub>";
    QTest::newRow("escaped") << "a < b & c" << "a < b & c" << "a &lt; b &amp; c";
    // An underscore followed by a space or by the end of the text starts no subscript and stays as
    // written.
    QTest::newRow("lone underscore") << "a_ b_" << "a_ b_" << "a_ b_";
}

void MemorialTest::marcacao()
{
    QFETCH(QString, marcado);
    QFETCH(QString, texto);
    QFETCH(QString, html);
    QCOMPARE(QString::fromStdString(semMarcacao(marcado.toStdString())), texto);
    QCOMPARE(QString::fromStdString(marcacaoHtml(marcado.toStdString())), html);
}

// The HTML sets the steps in tables, the subscripts and the verdicts.
void MemorialTest::html()
{
    // 10000 / 12268.22 = 0.82: met.
    const Executado e = executa(comForca(iLaminado("300"), "\"Mdx\": 10000.0"));
    // executa keeps just the plain text, so the memorial is built again here for the HTML form.
    const Memorial m = Monta_Memorial(e.v.caso, e.v.resultado, ',');
    const std::string h = comoHtml(m, {{"grafico1"}, 500});
    QVERIFY(h.find("<h3") != std::string::npos);
    QVERIFY(h.find("λ<sub>p</sub>") != std::string::npos);
    QVERIFY(h.find("M<sub>pl</sub>") != std::string::npos);
    QVERIFY(h.find("<b>12268,22 kN.cm</b>") != std::string::npos);
    // The tag ends on both sides make sure the verdict stands alone in its element and is not part
    // of "Não atende".
    QVERIFY(h.find(">Atende<") != std::string::npos);
    // The chart closes the bending section, before the summary.
    const std::size_t imagem = h.find("<img src=\"grafico1\" width=\"500\"");
    // Must come before the order checks: npos is the largest size_t, so a missing image would pass
    // the comparison with the heading before it.
    QVERIFY(imagem != std::string::npos);
    QVERIFY(imagem > h.find("Momento fletor</h3>"));
    QVERIFY(imagem < h.find("Resumo</h3>"));
}

// Runs with a core application and no window system. The moc output is included after it because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(MemorialTest)
#include "MemorialTest.moc"
