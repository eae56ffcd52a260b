/*
 * Checks the rules for typed values at three levels: one value for a field (verificaCampo), the
 * fields of a window (verificaJanela) and a complete case (verificaCaso). Fields travel as names
 * such as "Perfil_H_Lam.H", which campoPorNome turns into a pointer into a DesignCase; a refusal
 * carries the field and the message. Most tests start from valido() and alter a few values, so
 * their limits depend on its numbers. The last test instead draws random values, keeps those the
 * rules accept and runs the calculations and charts on them. Order matters throughout, since a
 * field is judged against those read before it.
 */
#include <QtTest>

#include <cmath>
#include <random>

#include "ScriptedUser.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/app/RegrasEntrada.h"
#include "core/axial/Compressao.h"
#include "core/charts/Graficos.h"
#include "core/axial/Tracao.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"
#include "core/member_data/Esbeltez.h"
#include "core/sections/CurvasFlambagem.h"
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Propriedades.h"
#include "core/sections/TipoPerfil.h"

// The ranges of the typed values: each rule with a value just inside and one
// just outside, the message it shows; whole cases as a case file would hold
// them; real sections from the catalogues, which no rule may refuse.
class RegrasEntradaTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowReadsKnownFields();
    void everyCallersFieldHasRules();
    void validCaseAccepted_data();
    void validCaseAccepted();
    void rules_data();
    void rules();
    void firstBrokenRuleInReadingOrder_data();
    void firstBrokenRuleInReadingOrder();
    void realSectionsAccepted_data();
    void realSectionsAccepted();
    void acceptedCasesComputeWithoutFault();
};

namespace {
// The names are the keys that camposDaJanela and verificaJanela take, so a misspelt one fails the
// tests that walk this list.
const char* const janelas[] = {
    "TPerfil_H_La", "TPerfil_H_La1", "TPerfil_H_Sol", "TPerfil_U_Lam", "TPerfil_U_Lam1", "TPerfil_Caixao",
    "TCant_Abas_Iguais", "TCant_Abas_Iguais1", "TCant_Abas_Desiguais", "TCant_Abas_Desiguais1",
    "TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Iguais1", "TCant_Dup_Abas_Desiguais", "TCant_Dup_Abas_Desiguais1",
    "TPerfil_Retangular", "TPerfil_Retangular_Cheia", "TPerfil_Tubular", "TPerfil_Circular_Cheia",
    "TPerfil_H_La_Flexao", "TPerfil_H_Sol_Flexao", "TPerfil_U_Lam_Flexao", "TCantoneira_Dupla_Iguais_Flexao",
    "TCantoneira_Dupla_Desiguais_Flexao", "TPerfil_Caixao_Flexao", "TPerfil_Retangular_Cheio_Flexao",
    "TPerfil_Circular_Flexao", "TTraComp1", "TTraComp2", "TTracao3", "TFlexao_01", "TEnrijece", "TMomentos",
    "TValoresdeCm", "TForcadecalculo", "TForm3",
};

// A case that every window accepts.
DesignCase valido()
{
    // The numbers have to satisfy the rules between fields too. Ag 50 serves several windows: it
    // exceeds the web area of the rolled I, (30 - 2)·0.6 = 16.8, and of the U, (20 - 2)·0.6 =
    // 10.8. The limits in rules_data are worked out from these values, so a change here moves
    // them.
    DesignCase dc;
    dc.fy = 25;
    dc.fu = 40;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.Ct = 0.85;
    dc.An = 10;
    dc.Cb = 1;
    dc.Lbx = dc.Lby = 300;
    dc.a = 100;
    dc.Nd = 100;
    dc.Mdx = 1000;
    dc.Mdy = 100;
    dc.Cmx = dc.Cmy = 0.85;
    dc.Nd_E = 100;
    dc.Ag = 50;
    dc.Ix = 8000;
    dc.Iy = 700;
    dc.ry = 3;
    dc.Cw = 4300;
    dc.Perfil_H_Lam = {30, 15, 1, 0.6};
    // In the order d, h, bf, tf, tw. The flange thickness sits exactly on its limit, (32 - 30)/2 =
    // 1.
    dc.Perfil_H_Soldado = {32, 30, 20, 1, 0.5};
    dc.Perfil_U_Laminado = {20, 6, 1, 0.6};
    dc.Perfil_Caixa = {30, 40, 1, 2, 2};
    dc.Cantoneira_Abas_Iguais = {10, 1};
    dc.Cantoneira_Abas_Desiguais = {10, 6, 1};
    dc.Cantoneira_Dupla_Abas_Iguais = {10, 1, 1};
    dc.Cantoneira_Dupla_Abas_Desiguais = {10, 6, 1, 1};
    dc.Perfil_Tubu = {10, 1};
    dc.Perfil_Retangul = {10, 20, 1};
    dc.Perfil_Ret_Cheia = {10, 20};
    dc.Perfil_Circular_Che = {10};
    dc.Perfil_H_Lam_Flexao = {30, 15, 1, 0.6, 500, 80, 10, 4, 560, 120, 0};
    // Set by name, since the flexure window reads tw before bf, unlike the axial one; the members
    // not named keep their initial values.
    auto& hs = dc.Perfil_H_Soldado_Flexao;
    hs.d = 32;
    hs.h = 30;
    hs.tw = 0.5;
    hs.bf = 20;
    hs.tf = 1;
    hs.It = 10;
    hs.rt = 5;
    dc.Perfil_U_Flexao = {20, 6, 1, 0.6, 130, 13, 2.7, 1.5, 157, 27, 0};
    dc.Cant_Dupla_Iguais_Flexao = {10, 1, 1, 49, 70, 12.7, 3, 90, 110, 2.3, 2.82};
    dc.Canto_Dupla_Desiguais_Flexao = {10, 6, 1, 1, 20, 60, 8, 3, 36, 100, 2, 1.5};
    auto& cx = dc.Perfil_Caixa_Flexao;
    cx.A = 30;
    cx.B = 40;
    cx.tw = 1;
    cx.tf = 2;
    cx.e = 2;
    cx.It = 30000;
    cx.rt = 8;
    auto& rc = dc.Perfil_Ret_Cheia_Flexao;
    rc.H = 20;
    rc.B = 10;
    rc.It = 4500;
    rc.rt = 2.9;
    rc.Zx = 1000;
    rc.Zy = 500;
    auto& ci = dc.Perfil_Circ_Flexao;
    ci.R = 10;
    ci.e = 1;
    ci.It = 5400;
    ci.rt = 4.8;
    ci.Zx = 350;
    ci.Zy = 350;
    return dc;
}

// An accepted value gives an empty text, which is how the data rows write "no refusal".
QString texto(const std::optional<Recusa>& r) { return r ? QString::fromStdString(r->mensagem) : QString(); }
}  // namespace

// A window reading a field that the state does not have would crash the
// whole-case check; every name also maps back to itself.
void RegrasEntradaTest::everyWindowReadsKnownFields()
{
    DesignCase dc;
    for (const char* j : janelas) {
        const auto campos = camposDaJanela(j);
        // An empty list would let the loop below pass without having checked anything.
        QVERIFY2(!campos.empty(), j);
        for (const std::string& c : campos)
            QVERIFY2(campoPorNome(dc, c), qPrintable(QStringLiteral("%1: %2").arg(j, QString::fromStdString(c))));
    }
    // The way back goes by address: the pointer found for a name has to give that same name, so
    // two names sharing one member would fail here.
    for (const std::string& c : camposDeEntrada())
        QCOMPARE(nomeDoCampo(dc, campoPorNome(dc, c)), c);
    QVERIFY(!campoPorNome(dc, "Perfil_H_Lam.X"));
    // lambda_x is a member of the state but not a typed input, so its address has no name.
    QCOMPARE(nomeDoCampo(dc, &dc.lambda_x), std::string());
}

namespace {
// Acceptance and refusal of the 1.0 both count as having a rule; what tells an unknown name is the
// std::invalid_argument. The value and the default case therefore do not matter.
bool temRegra(const char* janela, const std::string& campo)
{
    try {
        verificaCampo(DesignCase{}, janela, campo, 1.0);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}
}  // namespace

// A name that has no rules would store whatever is typed: each name a
// window passes is known, and an unknown one is an error.
void RegrasEntradaTest::everyCallersFieldHasRules()
{
    // QVERIFY2 returns from the lambda alone, so one unknown name is recorded as a failure and the
    // loops go on to report the others.
    const auto conhecido = [](const char* janela, const std::string& campo) {
        QVERIFY2(temRegra(janela, campo), qPrintable(QStringLiteral("%1: %2").arg(janela, QString::fromStdString(campo))));
    };
    // The section windows and the direct window, from the section kinds.
    for (const TipoSecao& t : tiposSecao())
        for (const auto& [lista, janela] : {std::pair{&t.campos, t.janela}, std::pair{&t.propriedades, t.janelaPropriedades}})
            for (const CampoSecao& c : *lista)
                conhecido(janela, c.doGrupo ? std::string(t.nomeGrupo) + "." + c.chave : std::string(c.chave));
    // The member-data dialogs, the design forces of the results windows
    // and the steel typed under "Outro".
    const std::pair<const char*, std::vector<std::string>> chamadores[] = {
        {"TTraComp1", {"Kx", "Lx"}}, {"TTraComp2", {"Ky", "Ly"}}, {"TTracao3", {"Ct", "An"}},
        {"TFlexao_01", {"Cb", "Lbx", "Lby"}}, {"TEnrijece", {"a"}}, {"TMomentos", {"Nd", "Mdx", "Mdy"}},
        {"TValoresdeCm", {"Cmx", "Cmy"}}, {"TForcadecalculo", {"Nd_E"}},
        {"TSolicitacao", {"Nd", "Mdx", "Mdy", "Vdx", "Vdy"}}, {"TForm3", {"fy", "fu"}},
    };
    // These lists are written by hand, so a field added to one of the dialogs has to be added here
    // to be covered.
    for (const auto& [janela, campos] : chamadores)
        for (const std::string& c : campos)
            conhecido(janela, c);
    // Ky has rules, but in another window: the lookup goes by the pair of window and field, not by
    // the field alone.
    QVERIFY(!temRegra("TTraComp1", "Ky"));
    QVERIFY(!temRegra("TPerfil_H_La", "Perfil_H_Lam.X"));
    QVERIFY(!temRegra("TPerfil_H_La", ""));
    QVERIFY(!temRegra("TJanelaQueNaoExiste", "Kx"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, verificaJanela(DesignCase{}, "TJanelaQueNaoExiste"));
}

void RegrasEntradaTest::validCaseAccepted_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("perfil");
    // Compared only when the case is refused; an accepted row leaves it empty.
    QTest::addColumn<QString>("campo");  // of the refusal; empty when accepted
    QTest::addColumn<QString>("mensagem");
    const QString naoAplicavel = QStringLiteral("Não aplicável este perfil ao esforço. Faça outra escolha.");
    for (int esforco = Esforco::Tracao; esforco <= Esforco::Flexocompressao; ++esforco) {
        for (int perfil = 0; perfil <= 11; ++perfil) {
            const bool flexao = esforco >= Esforco::Flexao;
            // These four sections have no flexure window; they are the same indices that hold null
            // entries in the flexao table further down. From Flexao onwards they are refused with
            // a message about the choice of section, not about a number.
            const bool semJanela = flexao && (perfil == 3 || perfil == 4 || perfil == 8 || perfil == 11);
            QTest::addRow("effort %d, section %d", esforco, perfil)
                << esforco << perfil << (semJanela ? QStringLiteral("Tipo_Perfil") : QString())
                << (semJanela ? naoAplicavel : QString());
        }
    }
    // -1 stands for nothing chosen. The next row has an effort but no section, so the refusal
    // moves on to the section.
    QTest::newRow("no effort") << -1 << 0 << "Tipo_Esforco" << "Escolha o tipo de esforço.";
    QTest::newRow("no section") << 1 << -1 << "Tipo_Perfil" << "Escolha o tipo de perfil.";
}

void RegrasEntradaTest::validCaseAccepted()
{
    QFETCH(int, esforco);
    QFETCH(int, perfil);
    QFETCH(QString, campo);
    QFETCH(QString, mensagem);
    DesignCase dc = valido();
    dc.Tipo_Esforco = esforco;
    dc.Tipo_Perfil = perfil;
    const auto r = verificaCaso(dc);
    QCOMPARE(texto(r), mensagem);
    if (r)
        QCOMPARE(QString::fromStdString(r->campo), campo);
    // Run for refused rows as well: an effort that does not suit the section must not make a
    // window refuse its own values.
    for (const char* j : janelas)
        QVERIFY2(!verificaJanela(dc, j), j);
}

void RegrasEntradaTest::rules_data()
{
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("mensagem");  // empty: accepted

    // A value just inside the rule, accepted, and one just outside, refused.
    auto regra = [](const char* janela, const char* campo, double dentro, double fora, const char* mensagem) {
        // The value is part of the row name, so several limits of one field stay distinguishable
        // in the test report.
        QTest::addRow("%s %s %g", janela, campo, dentro) << janela << campo << dentro << QString();
        QTest::addRow("%s %s %g", janela, campo, fora) << janela << campo << fora << QString::fromUtf8(mensagem);
    };
    // Sign and magnitudes of a field that must be more than 0.
    auto positivo = [&](const char* janela, const char* campo, const char* sujeito) {
        // Four rows per field: 0.0001 passes, while 0 and -1 get the message about the sign and
        // 0.000099 the one about the smallest magnitude. A value that is positive but too small
        // must not be reported as if it were negative.
        const QByteArray s(sujeito);
        regra(janela, campo, 1e-4, 0, s + " deve ser maior que 0.");
        QTest::addRow("%s %s -1", janela, campo) << janela << campo << -1.0 << QString::fromUtf8(s + " deve ser maior que 0.");
        QTest::addRow("%s %s 9.9e-05", janela, campo)
            << janela << campo << 9.9e-5 << QString::fromUtf8(s + " deve ser pelo menos 0,0001.");
    };
    // Sign and magnitudes of a field that may be 0.
    auto naoNegativo = [&](const char* janela, const char* campo, const char* sujeito) {
        // Zero is allowed but the gap just above it is not: 0 and 0.0001 pass, 0.000099 is too
        // small and -0.0001 has the wrong sign.
        const QByteArray s(sujeito);
        regra(janela, campo, 0, -1e-4, s + " deve ser maior ou igual a 0.");
        regra(janela, campo, 1e-4, 9.9e-5, s + " deve ser 0 ou pelo menos 0,0001.");
    };
    auto maximo = [&](const char* janela, const char* campo, const char* sujeito) {
        regra(janela, campo, 1e12, 1.01e12, QByteArray(sujeito) + " deve ser no máximo 10¹².");
    };

    // Rolled I/H: H 30, B 15, D 1, e 0.6.
    positivo("TPerfil_H_La", "Perfil_H_Lam.H", "A altura H");
    // Upper bounds no real member reaches, one per kind of field.
    regra("TPerfil_H_La", "Perfil_H_Lam.H", 500, 500.01, "A altura H deve ser no máximo 500 cm.");
    regra("TPerfil_H_Sol", "Perfil_H_Soldado.bf", 500, 501, "A largura da mesa bf deve ser no máximo 500 cm.");
    regra("TCant_Abas_Iguais", "Cantoneira_Abas_Iguais.A", 500, 600, "A aba A deve ser no máximo 500 cm.");
    // With B 40, a thickness of 20.5 also breaks the rule of half the height. The fixed limit is
    // the one reported; at exactly 20 the fixed limit holds and the other message appears, as a
    // later row shows.
    regra("TPerfil_Caixao", "Perfil_Caixa.tf", 2, 20.5, "A espessura da mesa tf deve ser no máximo 20 cm.");
    regra("TPerfil_H_La1", "Ix", 1e10, 1.01e10, "O momento de inércia Ix deve ser no máximo 10¹⁰ cm⁴.");
    regra("TPerfil_H_La1", "Ag", 1e6, 1.01e6, "A área Ag deve ser no máximo 10⁶ cm².");
    regra("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.Zx", 1e8, 1.01e8, "O módulo plástico Zx deve ser no máximo 10⁸ cm³.");
    positivo("TPerfil_H_La", "Perfil_H_Lam.B", "A largura da mesa B");
    // Half of H 30 is 15, and the comparison is strict: at 15 the two flanges would fill the
    // height and leave no web.
    regra("TPerfil_H_La", "Perfil_H_Lam.D", 14.999, 15, "A espessura da mesa D deve ser menor que a metade da altura H.");
    regra("TPerfil_H_La", "Perfil_H_Lam.e", 14.999, 15, "A espessura da alma e deve ser menor que a largura da mesa B.");
    positivo("TPerfil_H_La1", "Ix", "O momento de inércia Ix");
    positivo("TPerfil_H_La1", "Iy", "O momento de inércia Iy");
    // The web area is (30 - 2·1)·0.6 = 16.8 cm², so the two values lie 0.01 on either side of it.
    regra("TPerfil_H_La1", "Ag", 16.81, 16.79, "A área Ag deve ser maior que a área da alma, (H - 2·D)·e.");
    // Welded I/H: d 32, h 30, bf 20, tf 1, tw 0.5.
    regra("TPerfil_H_Sol", "Perfil_H_Soldado.h", 31.999, 32, "A altura da alma h deve ser menor que a altura d.");
    // Here the limit itself is allowed: (32 - 30)/2 = 1 passes, because in a welded section d is
    // normally h plus the two flanges.
    regra("TPerfil_H_Sol", "Perfil_H_Soldado.tf", 1, 1.0001, "A espessura da mesa tf deve ser no máximo a metade de d - h.");
    regra("TPerfil_H_Sol", "Perfil_H_Soldado.tw", 19.999, 20, "A espessura da alma tw deve ser menor que a largura da mesa bf.");
    positivo("TPerfil_H_Sol", "Perfil_H_Soldado.tw", "A espessura da alma tw");
    // Rolled U: d 20, bf 6, tf 1, tw 0.6.
    regra("TPerfil_U_Lam", "Perfil_U_Laminado.tf", 9.999, 10, "A espessura da mesa tf deve ser menor que a metade da altura d.");
    regra("TPerfil_U_Lam", "Perfil_U_Laminado.tw", 5.999, 6, "A espessura da alma tw deve ser menor que a largura da mesa bf.");
    // (20 - 2·1)·0.6 = 10.8 cm² for the U.
    regra("TPerfil_U_Lam1", "Ag", 10.81, 10.79, "A área Ag deve ser maior que a área da alma, (d - 2·tf)·tw.");
    // Box: A 30, B 40, tw 1, tf 2, e 2; the webs may stand flush with the flanges.
    regra("TPerfil_Caixao", "Perfil_Caixa.tw", 14.999, 15, "A espessura da alma tw deve ser menor que a metade da largura A.");
    regra("TPerfil_Caixao", "Perfil_Caixa.tf", 19.999, 20, "A espessura da mesa tf deve ser menor que a metade da altura B.");
    // Two webs of 1 in a width of 30 leave (30 - 2)/2 = 14 on each side; at 14 the webs would meet
    // in the middle.
    regra("TPerfil_Caixao", "Perfil_Caixa.e", 13.999, 14, "A projeção da mesa e deve ser menor que (A - 2·tw)/2.");
    naoNegativo("TPerfil_Caixao", "Perfil_Caixa.e", "A projeção da mesa e");
    // Angles: A 10, (B 6,) e 1, c 1.
    regra("TCant_Abas_Iguais", "Cantoneira_Abas_Iguais.e", 9.999, 10, "A espessura e deve ser menor que a aba A.");
    positivo("TCant_Abas_Iguais1", "Ag", "A área Ag");
    // Equal legs are accepted in the unequal angle; what is refused is a B longer than A.
    regra("TCant_Abas_Desiguais", "Cantoneira_Abas_Desiguais.B", 10, 10.001, "A aba menor B deve ser no máximo a aba maior A.");
    regra("TCant_Abas_Desiguais", "Cantoneira_Abas_Desiguais.e", 5.999, 6, "A espessura e deve ser menor que a aba menor B.");
    regra("TCant_Dup_Abas_Iguais", "Cantoneira_Dupla_Abas_Iguais.e", 9.999, 10, "A espessura e deve ser menor que a aba A.");
    naoNegativo("TCant_Dup_Abas_Iguais", "Cantoneira_Dupla_Abas_Iguais.c", "O espaçamento c");
    positivo("TCant_Dup_Abas_Iguais1", "ry", "O raio de giração ry");
    // Legs of 10 and 6: the shorter one sets the limit.
    regra("TCant_Dup_Abas_Desiguais", "Cantoneira_Dupla_Abas_Desiguais.e", 5.999, 6, "A espessura e deve ser menor que as abas A e B.");
    naoNegativo("TCant_Dup_Abas_Desiguais", "Cantoneira_Dupla_Abas_Desiguais.c", "O espaçamento c");
    // Tubes and solid sections: rectangle 10 × 20 with e 1, tube R 10.
    regra("TPerfil_Retangular", "Perfil_Retangul.e", 4.999, 5, "A espessura da parede e deve ser menor que a metade dos lados A e B.");
    positivo("TPerfil_Retangular_Cheia", "Perfil_Ret_Cheia.B", "A altura B");
    regra("TPerfil_Tubular", "Perfil_Tubu.e", 9.999, 10, "A espessura da parede e deve ser menor que o raio externo R.");
    positivo("TPerfil_Circular_Cheia", "Perfil_Circular_Che.D", "O diâmetro D");
    // 1.01e12 exceeds the general limit of 10¹² as well, yet the message names the 500 cm that
    // apply to a dimension.
    regra("TPerfil_Circular_Cheia", "Perfil_Circular_Che.D", 500, 1.01e12, "O diâmetro D deve ser no máximo 500 cm.");

    // Flexure windows.
    regra("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.D", 14.999, 15, "A espessura da mesa D deve ser menor que a metade da altura H.");
    regra("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.e", 14.999, 15, "A espessura da alma e deve ser menor que a largura da mesa B.");
    regra("TPerfil_H_La_Flexao", "Ag", 16.81, 16.79, "A área Ag deve ser maior que a área da alma, (H - 2·D)·e.");
    positivo("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.It", "O momento de inércia à torção It");
    positivo("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.Zy", "O módulo plástico Zy");
    naoNegativo("TPerfil_H_La_Flexao", "Perfil_H_Lam_Flexao.d0", "O valor d0");
    regra("TPerfil_H_Sol_Flexao", "Perfil_H_Soldado_Flexao.h", 31.999, 32, "A altura da alma h deve ser menor que a altura d.");
    // The same relation as in the axial window, seen from the other side: tw is read first here,
    // so it is bf that gets refused. Equality with tw 0.5 is not enough.
    regra("TPerfil_H_Sol_Flexao", "Perfil_H_Soldado_Flexao.bf", 0.5001, 0.5, "A largura da mesa bf deve ser maior que a espessura da alma tw.");
    regra("TPerfil_H_Sol_Flexao", "Perfil_H_Soldado_Flexao.tf", 1, 1.0001, "A espessura da mesa tf deve ser no máximo a metade de d - h.");
    positivo("TPerfil_H_Sol_Flexao", "Perfil_H_Soldado_Flexao.rt", "O raio de giração rt");
    regra("TPerfil_U_Lam_Flexao", "Perfil_U_Flexao.D", 9.999, 10, "A espessura da mesa D deve ser menor que a metade da altura H.");
    regra("TPerfil_U_Lam_Flexao", "Ag", 10.81, 10.79, "A área Ag deve ser maior que a área da alma, (H - 2·D)·e.");
    positivo("TPerfil_U_Lam_Flexao", "Cw", "A constante de empenamento Cw");
    naoNegativo("TCantoneira_Dupla_Iguais_Flexao", "Cant_Dupla_Iguais_Flexao.t", "O espaçamento t");
    // The distance x is measured against the leg A 10, which the same window reads earlier.
    regra("TCantoneira_Dupla_Iguais_Flexao", "Cant_Dupla_Iguais_Flexao.x", 9.999, 10, "A distância x deve ser menor que a aba A.");
    positivo("TCantoneira_Dupla_Iguais_Flexao", "Cant_Dupla_Iguais_Flexao.Y0", "A distância Y0");
    regra("TCantoneira_Dupla_Desiguais_Flexao", "Canto_Dupla_Desiguais_Flexao.e", 5.999, 6, "A espessura e deve ser menor que as abas A e B.");
    // The limit is the vertical leg B 6, not the longer leg A 10, so 6 is refused although it is
    // well below A.
    regra("TCantoneira_Dupla_Desiguais_Flexao", "Canto_Dupla_Desiguais_Flexao.x", 5.999, 6, "A distância x deve ser menor que a aba vertical B.");
    regra("TPerfil_Caixao_Flexao", "Perfil_Caixa_Flexao.tf", 19.999, 20, "A espessura da mesa tf deve ser menor que a metade da altura B.");
    regra("TPerfil_Caixao_Flexao", "Perfil_Caixa_Flexao.e", 0, -1e-4, "A projeção da mesa e deve ser maior ou igual a 0.");
    positivo("TPerfil_Retangular_Cheio_Flexao", "Perfil_Ret_Cheia_Flexao.Zx", "O módulo plástico Zx");
    regra("TPerfil_Circular_Flexao", "Perfil_Circ_Flexao.e", 9.999, 10, "A espessura da parede e deve ser menor que o raio externo R.");

    // Member data.
    positivo("TTraComp1", "Kx", "O coeficiente de flambagem K");
    positivo("TTraComp1", "Lx", "O comprimento de flambagem no eixo X");
    regra("TTraComp1", "Lx", 10000, 10000.01, "O comprimento de flambagem no eixo X deve ser no máximo 10000 cm (100 m).");
    positivo("TTraComp2", "Ky", "O coeficiente de flambagem K");
    positivo("TTraComp2", "Ly", "O comprimento de flambagem no eixo Y");
    // One message covers both ends of the range, so 1.0001, 0 and -0.85 share it; a positive value
    // under 0.0001 gets the message about magnitude instead.
    const char* ct = "O coeficiente Ct deve ser maior que 0 e no máximo 1.";
    regra("TTracao3", "Ct", 1, 1.0001, ct);
    regra("TTracao3", "Ct", 0.5, 0, ct);
    regra("TTracao3", "Ct", 0.85, -0.85, ct);
    regra("TTracao3", "Ct", 1e-4, 9.9e-5, "O coeficiente Ct deve ser pelo menos 0,0001.");
    positivo("TTracao3", "An", "A área líquida An");
    positivo("TFlexao_01", "Cb", "O coeficiente Cb");
    naoNegativo("TFlexao_01", "Lbx", "O comprimento Lbx");
    naoNegativo("TFlexao_01", "Lby", "O comprimento Lby");
    maximo("TFlexao_01", "Cb", "O coeficiente Cb");
    // 1e12 would pass the general limit; it is refused by the 100 m that apply to a length.
    regra("TFlexao_01", "Lby", 10000, 1e12, "O comprimento Lby deve ser no máximo 10000 cm (100 m).");
    positivo("TEnrijece", "a", "A distância entre enrijecedores a");
    // Forces and moments may have either sign, so the range is symmetrical about zero.
    regra("TMomentos", "Nd", -1e12, -1.01e12, "A força Nd deve estar entre -10¹² e 10¹².");
    regra("TMomentos", "Mdx", 0, 1.01e12, "O momento Mdx deve estar entre -10¹² e 10¹².");
    // -1e-300 is accepted: moments have no smallest magnitude, unlike the lengths and areas above,
    // so the calculations have to cope with values this close to zero.
    regra("TMomentos", "Mdy", -1e-300, -1e13, "O momento Mdy deve estar entre -10¹² e 10¹².");
    regra("TValoresdeCm", "Cmx", 0.4, 0.3999, "O coeficiente Cmx deve estar entre 0,4 e 1,0.");
    regra("TValoresdeCm", "Cmx", 1.0, 1.0001, "O coeficiente Cmx deve estar entre 0,4 e 1,0.");
    regra("TValoresdeCm", "Cmy", 0.4, 0.3999, "O coeficiente Cmy deve estar entre 0,4 e 1,0.");
    regra("TValoresdeCm", "Cmy", 1.0, 1.0001, "O coeficiente Cmy deve estar entre 0,4 e 1,0.");
    // This force has to be positive, unlike the Nd of TMomentos, and zero gets a message of its
    // own.
    regra("TForcadecalculo", "Nd_E", 1e-4, 0, "A força normal de cálculo deve ser maior que zero!");
    regra("TForcadecalculo", "Nd_E", 1e12, 1.01e12, "A força normal de cálculo Nd deve ser no máximo 10¹².");

    // The steel typed under "Outro" (kN/cm²; fy 25 when fu is read).
    regra("TForm3", "fy", 11.5001, 11.5, "A tensão de escoamento fy deve ser maior que a tensão residual, 115 MPa.");
    // The field holds kN/cm² and the message speaks in MPa, ten times as many: 1e11 in the field
    // is 10¹² MPa, just as 11.5 is 115 MPa.
    regra("TForm3", "fy", 1e11, 1.01e11, "A tensão de escoamento fy deve ser no máximo 10¹² MPa.");
    // fu equal to fy passes; one thousandth below it is taken as the two values having been
    // swapped.
    regra("TForm3", "fu", 25, 24.999, "Os valores de tensão estão invertidos!");
    regra("TForm3", "fu", 1e11, 1.01e11, "A tensão de ruptura fu deve ser no máximo 10¹² MPa.");
}

void RegrasEntradaTest::rules()
{
    QFETCH(QString, janela);
    QFETCH(QString, campo);
    QFETCH(double, valor);
    QFETCH(QString, mensagem);
    // The candidate goes to verificaCampo as an argument and the state stays as it was, as when a
    // window checks a value before storing it.
    const DesignCase dc = valido();
    const auto r = verificaCampo(dc, janela.toStdString(), campo.toStdString(), valor);
    QCOMPARE(texto(r), mensagem);
    if (r)
        QCOMPARE(QString::fromStdString(r->campo), campo);

    // The same value held in the state: the whole window refuses it alike;
    // an accepted one may only leave a later field out of its rule.
    DesignCase comValor = dc;
    *campoPorNome(comValor, campo.toStdString()) = valor;
    // The same value is now judged from the stored state, so both routes have to give the same
    // verdict.
    const auto j = verificaJanela(comValor, janela.toStdString());
    // A refused value has to give the same message through the window: the fields before it come
    // from valido() and cannot be refused first.
    if (!mensagem.isEmpty()) {
        QCOMPARE(texto(j), mensagem);
    } else if (j) {
        const auto campos = camposDaJanela(janela.toStdString());
        const auto posicao = [&](const std::string& c) { return std::find(campos.begin(), campos.end(), c); };
        // An accepted value may spoil a later field. H = 0.0001 passes by itself, but then D 1 is
        // no longer less than half of H, so the window refuses D. A refusal of the field itself or
        // of an earlier one would be a contradiction.
        QVERIFY(posicao(j->campo) > posicao(campo.toStdString()));
    }
}

void RegrasEntradaTest::firstBrokenRuleInReadingOrder_data()
{
    QTest::addColumn<int>("esforco");
    QTest::addColumn<int>("perfil");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("mensagem");
    // D and e are both 20 against a limit of 15; D is read first and is the one reported.
    QTest::newRow("rolled I: D before e") << 1 << 0 << "Perfil_H_Lam.D"
                                          << "A espessura da mesa D deve ser menor que a metade da altura H.";
    // Cmy = 2 comes from a member-data dialog, which is read before the section, so the bad
    // section values stay unreported.
    QTest::newRow("member data before the section") << 5 << 0 << "Cmy" << "O coeficiente Cmy deve estar entre 0,4 e 1,0.";
    // The steel is broken too, with fy at -3, but it is read after the section.
    QTest::newRow("section before the steel") << 4 << 0 << "Perfil_H_Lam_Flexao.e"
                                              << "A espessura da alma e deve ser menor que a largura da mesa B.";
    // Ag = 1 is below the web area as well, but it belongs to the properties, which follow the
    // dimensions.
    QTest::newRow("dimensions before properties") << 0 << 2 << "Perfil_U_Laminado.tw"
                                                  << "A espessura da alma tw deve ser menor que a largura da mesa bf.";
}

// Several broken rules: the one a user would meet first.
void RegrasEntradaTest::firstBrokenRuleInReadingOrder()
{
    QFETCH(int, esforco);
    QFETCH(int, perfil);
    QFETCH(QString, campo);
    QFETCH(QString, mensagem);
    DesignCase dc = valido();
    dc.Tipo_Esforco = esforco;
    dc.Tipo_Perfil = perfil;
    // Every row gets the same set of broken values; effort and section decide which of them are
    // read and which comes first.
    dc.Perfil_H_Lam.D = 20;
    dc.Perfil_H_Lam.e = 20;
    dc.Perfil_H_Lam_Flexao.e = 20;
    dc.Perfil_U_Laminado.tw = 7;
    dc.Ag = 1;  // below every web area
    dc.Cmy = 2;
    dc.fy = dc.fu = -3;
    const auto r = verificaCaso(dc);
    QVERIFY(r);
    QCOMPARE(QString::fromStdString(r->campo), campo);
    QCOMPARE(QString::fromStdString(r->mensagem), mensagem);
}

void RegrasEntradaTest::realSectionsAccepted_data()
{
    // The names in campos have to follow the window's own order, since the test compares them one
    // by one with camposDaJanela.
    QTest::addColumn<QString>("janela");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<QList<double>>("valores");
    // Rolled W 310 x 38,7 (Gerdau): mm to cm, table properties.
    QTest::newRow("W 310 x 38,7") << "TPerfil_H_La_Flexao"
                                  << QStringList{"Perfil_H_Lam_Flexao.H", "Perfil_H_Lam_Flexao.B", "Perfil_H_Lam_Flexao.D",
                                                 "Perfil_H_Lam_Flexao.e", "Ag", "Ix", "Iy", "Perfil_H_Lam_Flexao.Wx",
                                                 "Perfil_H_Lam_Flexao.Wy", "Perfil_H_Lam_Flexao.It", "Perfil_H_Lam_Flexao.rt",
                                                 "Perfil_H_Lam_Flexao.Zx", "Perfil_H_Lam_Flexao.Zy", "Perfil_H_Lam_Flexao.d0"}
                                  << QList<double>{31, 16.5, 0.97, 0.58, 49.7, 8581, 727, 553.6, 88.1, 13.2, 4.38, 615.4, 134.9, 0};
    // American standard I 8" (S 8 x 18,4): tapered flanges, mean thickness.
    QTest::newRow("I 203 x 27,3") << "TPerfil_H_La" << QStringList{"Perfil_H_Lam.H", "Perfil_H_Lam.B", "Perfil_H_Lam.D", "Perfil_H_Lam.e"}
                                  << QList<double>{20.3, 10.16, 1.08, 0.69};
    // The web area comes from the dimensions of the previous row, (20.3 - 2·1.08)·0.69, about 12.5
    // cm², well under the 34.8 given here.
    QTest::newRow("I 203 x 27,3 properties") << "TPerfil_H_La1" << QStringList{"Ix", "Iy", "Ag"}
                                             << QList<double>{2400, 155, 34.8};
    QTest::newRow("U 203 x 17,1") << "TPerfil_U_Lam_Flexao"
                                  << QStringList{"Perfil_U_Flexao.H", "Perfil_U_Flexao.B", "Perfil_U_Flexao.D", "Perfil_U_Flexao.e",
                                                 "Ag", "Ix", "Iy", "Perfil_U_Flexao.Wx", "Perfil_U_Flexao.Wy", "Perfil_U_Flexao.It",
                                                 "Perfil_U_Flexao.rt", "Perfil_U_Flexao.Zx", "Perfil_U_Flexao.Zy", "Cw", "Perfil_U_Flexao.d0"}
                                  << QList<double>{20.32, 5.74, 0.99, 0.56, 21.8, 1360, 54.9, 134, 13.3, 2.7, 1.5, 157, 27.5, 4300, 0};
    // Welded VS 500 x 73: d = h + 2·tf from decimals that do not add up exactly in binary.
    QTest::newRow("VS 500 x 73") << "TPerfil_H_Sol" << QStringList{"Perfil_H_Soldado.d", "Perfil_H_Soldado.h", "Perfil_H_Soldado.bf",
                                                                   "Perfil_H_Soldado.tf", "Perfil_H_Soldado.tw"}
                                 << QList<double>{50, 48.1, 25, 0.95, 0.63};
    // (30.5 - 28.1)/2 should equal 1.2, but none of these decimals is exact in binary. The rule
    // needs a small tolerance to accept it, yet one tight enough to refuse 1.0001 against 1 in
    // rules_data.
    QTest::newRow("welded 30,5 = 28,1 + 2·1,2") << "TPerfil_H_Sol_Flexao"
                                               << QStringList{"Perfil_H_Soldado_Flexao.d", "Perfil_H_Soldado_Flexao.h",
                                                              "Perfil_H_Soldado_Flexao.tw", "Perfil_H_Soldado_Flexao.bf",
                                                              "Perfil_H_Soldado_Flexao.tf", "Perfil_H_Soldado_Flexao.It",
                                                              "Perfil_H_Soldado_Flexao.rt", "Perfil_H_Soldado_Flexao.d0"}
                                               << QList<double>{30.5, 28.1, 0.8, 15, 1.2, 20, 4, 0};
    QTest::newRow("box, webs flush with the flanges") << "TPerfil_Caixao"
                                                      << QStringList{"Perfil_Caixa.A", "Perfil_Caixa.B", "Perfil_Caixa.tw",
                                                                     "Perfil_Caixa.tf", "Perfil_Caixa.e"}
                                                      << QList<double>{30, 40, 1, 2, 0};
    QTest::newRow("L 102 x 102 x 9,5") << "TCant_Abas_Iguais" << QStringList{"Cantoneira_Abas_Iguais.A", "Cantoneira_Abas_Iguais.e"}
                                       << QList<double>{10.16, 0.95};
    QTest::newRow("L 127 x 76 x 9,5") << "TCant_Abas_Desiguais"
                                      << QStringList{"Cantoneira_Abas_Desiguais.A", "Cantoneira_Abas_Desiguais.B",
                                                     "Cantoneira_Abas_Desiguais.e"}
                                      << QList<double>{12.7, 7.62, 0.95};
    // A spacing of 0 means that the two angles touch; the rule for c has to let it through.
    QTest::newRow("2L 102 x 102 x 9,5 in contact") << "TCant_Dup_Abas_Iguais"
                                                   << QStringList{"Cantoneira_Dupla_Abas_Iguais.A", "Cantoneira_Dupla_Abas_Iguais.e",
                                                                  "Cantoneira_Dupla_Abas_Iguais.c"}
                                                   << QList<double>{10.16, 0.95, 0};
    QTest::newRow("2L in contact, flexure") << "TCantoneira_Dupla_Iguais_Flexao"
                                            << QStringList{"Cant_Dupla_Iguais_Flexao.A", "Cant_Dupla_Iguais_Flexao.e",
                                                           "Cant_Dupla_Iguais_Flexao.t", "Ag", "Ix", "Iy",
                                                           "Cant_Dupla_Iguais_Flexao.Wx", "Cant_Dupla_Iguais_Flexao.Wy",
                                                           "Cant_Dupla_Iguais_Flexao.It", "Cant_Dupla_Iguais_Flexao.rt",
                                                           "Cant_Dupla_Iguais_Flexao.Zx", "Cant_Dupla_Iguais_Flexao.Zy",
                                                           "Cant_Dupla_Iguais_Flexao.Y0", "Cant_Dupla_Iguais_Flexao.x"}
                                            << QList<double>{10.16, 0.95, 0, 37, 366, 680, 49.7, 67, 11.4, 3.1, 89, 120, 2.4, 2.79};
    // The shorter side decides: half of 5 is 2.5, far above the wall of 0.5.
    QTest::newRow("tube 100 x 50 x 5") << "TPerfil_Retangular" << QStringList{"Perfil_Retangul.A", "Perfil_Retangul.B", "Perfil_Retangul.e"}
                                       << QList<double>{10, 5, 0.5};
    // R is the outer radius in centimetres: 168.3 mm across gives 8.415.
    QTest::newRow("tube 168,3 x 6,4") << "TPerfil_Tubular" << QStringList{"Perfil_Tubu.R", "Perfil_Tubu.e"}
                                      << QList<double>{8.415, 0.64};
    QTest::newRow("MR-250 typed") << "TForm3" << QStringList{"fy", "fu"} << QList<double>{25, 40};
    QTest::newRow("equal fy and fu") << "TForm3" << QStringList{"fy", "fu"} << QList<double>{34.5, 34.5};
}

void RegrasEntradaTest::realSectionsAccepted()
{
    QFETCH(QString, janela);
    QFETCH(QStringList, campos);
    QFETCH(QList<double>, valores);
    DesignCase dc = valido();
    // The sizes are compared first, so a field added to the window fails here instead of silently
    // keeping its value from valido().
    QCOMPARE(camposDaJanela(janela.toStdString()).size(), size_t(campos.size()));
    for (int i = 0; i < campos.size(); ++i) {
        QCOMPARE(QString::fromStdString(camposDaJanela(janela.toStdString())[i]), campos[i]);
        *campoPorNome(dc, campos[i].toStdString()) = valores[i];
    }
    // The properties window judges Ag against dimensions typed in the window before it. The row
    // holds the properties alone, so the matching dimensions are put in here; otherwise Ag would
    // be compared with the section of valido().
    if (janela == QLatin1String("TPerfil_H_La1")) {
        dc.Perfil_H_Lam = {20.3, 10.16, 1.08, 0.69};
    }
    // Checked once the last value is stored, so a field can be judged against any other in its
    // final state.
    const auto r = verificaJanela(dc, janela.toStdString());
    QVERIFY2(!r, r ? r->mensagem.c_str() : "");
}

namespace {
// Values as a user may type them: any magnitude the rules let through,
// everyday ones, coefficients, the edges, zero.
class Digitador {
public:
    // The sequence depends on nothing but the seed, so the same number replays the same case.
    explicit Digitador(unsigned seed) : gen_(seed) {}

    double valor()
    {
        // Of ten draws, three on average span the full range from 0.0001 to 10¹², three lie
        // between 0.01 and 1000, two between 0 and 1, one is a whole number up to 10 and one is an
        // edge value.
        switch (inteiro(0, 9)) {
        case 0: case 1: case 2: return decadas(-4, 12);
        case 3: case 4: case 5: return decadas(-2, 3);
        case 6: case 7: return std::uniform_real_distribution<double>(0, 1)(gen_);
        case 8: return inteiro(1, 10);
        default: {
            // Several of these are refused by most rules, such as 0, 1e-300 and -1e12. They are
            // here for the fields that do accept them, like the moments and the lengths that may
            // be 0.
            static const double bordas[] = {0, 1e-4, 1e12, 0.4, 1, 11.5001, 1e11, 1e-300, 1e-9, -1e12};
            // inteiro includes both ends, so 0 to 9 matches the ten entries; a longer table needs
            // a new upper end.
            return bordas[inteiro(0, 9)];
        }
        }
    }
    int inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gen_); }

    // Fills the window's fields in its order, each with the first value its
    // rule accepts; false when some field found none.
    bool preenche(DesignCase& dc, const char* janela)
    {
        // A value is stored as soon as it is accepted, so the rule of the next field already sees
        // it: D is drawn against the H just chosen.
        for (const std::string& campo : camposDaJanela(janela)) {
            bool aceito = false;
            // The number of tries is limited because some choices leave no way on. With H =
            // 0.0001, D would have to be under 0.00005 and yet at least 0.0001, so no draw can
            // succeed and the case is given up.
            for (int tentativa = 0; tentativa < 300 && !aceito; ++tentativa) {
                const double v = valor();
                if (!verificaCampo(dc, janela, campo, v)) {
                    *campoPorNome(dc, campo) = v;
                    aceito = true;
                }
            }
            if (!aceito)
                return false;
        }
        return true;
    }

private:
    double decadas(double de, double ate)
    {
        // The exponent is drawn, not the value, so each power of ten is equally likely. A uniform
        // draw up to 10¹² would hardly ever give a small number.
        return std::pow(10.0, std::uniform_real_distribution<double>(de, ate)(gen_));
    }
    std::mt19937 gen_;
};

// Indexed by Tipo_Esforco, so the rows have to keep that order. Shorter rows are filled up with
// null pointers, which the loop that reads them skips.
const char* const dadosDaBarra[][5] = {
    {"TTraComp1", "TTraComp2", "TTracao3"},
    {"TTraComp1", "TTraComp2"},
    {"TFlexao_01"},
    {"TEnrijece"},
    {"TTraComp1", "TTraComp2", "TTracao3", "TFlexao_01", "TMomentos"},
    {"TTraComp1", "TTraComp2", "TFlexao_01", "TMomentos", "TValoresdeCm"},
};

// The section windows of each type and what they compute on "Yes".
struct JanelasSecao {
    // Null here marks a section without a window for the effort; the test skips it before it
    // touches calcula.
    const char* dimensoes;
    // Null when a single window takes everything that has to be typed.
    const char* propriedades;
    void (*calcula)(DesignCase&);
};
// Indexed by Tipo_Perfil from 0 to 11, so the position of a line is its meaning.
const JanelasSecao axiais[] = {
    {"TPerfil_H_La", "TPerfil_H_La1", Raios_de_Giracao},
    {"TPerfil_H_Sol", nullptr, Propriedades_H_Soldado},
    {"TPerfil_U_Lam", "TPerfil_U_Lam1", Raios_de_Giracao},
    {"TCant_Abas_Iguais", "TCant_Abas_Iguais1", Raios_de_Giracao},
    {"TCant_Abas_Desiguais", "TCant_Abas_Desiguais1", Raios_de_Giracao},
    {"TCant_Dup_Abas_Iguais", "TCant_Dup_Abas_Iguais1", Raios_Cantoneira_Dupla_Iguais},
    {"TCant_Dup_Abas_Desiguais", "TCant_Dup_Abas_Desiguais1", Raios_de_Giracao},
    {"TPerfil_Caixao", nullptr, Propriedades_Caixa},
    {"TPerfil_Retangular", nullptr, Propriedades_Retangul},
    {"TPerfil_Retangular_Cheia", nullptr, Propriedades_Ret_Cheia},
    {"TPerfil_Tubular", nullptr, Propriedades_Tubu},
    {"TPerfil_Circular_Cheia", nullptr, Propriedades_Circular_Che},
};
// Stands in where the window takes the properties as typed and nothing is left to compute, so the
// caller needs no test for a null function.
void nada(DesignCase&) {}
// The null lines hold the places of sections 3, 4, 8 and 11; removing them would shift the later
// sections to the wrong window.
const JanelasSecao flexao[] = {
    {"TPerfil_H_La_Flexao", nullptr, nada},
    {"TPerfil_H_Sol_Flexao", nullptr, Propriedades_H_Soldado_Flexao},
    {"TPerfil_U_Lam_Flexao", nullptr, nada},
    {nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {"TCantoneira_Dupla_Iguais_Flexao", nullptr, nada},
    {"TCantoneira_Dupla_Desiguais_Flexao", nullptr, nada},
    {"TPerfil_Caixao_Flexao", nullptr, Propriedades_Caixa_Flexao},
    {nullptr, nullptr, nullptr},
    {"TPerfil_Retangular_Cheio_Flexao", nullptr, Propriedades_Ret_Cheia_Flexao},
    {"TPerfil_Circular_Flexao", nullptr, Propriedades_Circ_Flexao},
    {nullptr, nullptr, nullptr},
};

QString valoresDigitados(const DesignCase& dc)
{
    // Effort and section come first, because they decide which of the values were used.
    QStringList linhas{QStringLiteral("effort %1, section %2").arg(dc.Tipo_Esforco).arg(dc.Tipo_Perfil)};
    // Fields at zero are left out to keep the line readable. Seventeen significant digits are
    // enough to get back exactly the same double, so a failing case can be typed in again.
    for (const std::string& c : camposDeEntrada())
        if (*campoPorNome(dc, c) != 0)
            linhas << QStringLiteral("%1 = %2").arg(QString::fromStdString(c)).arg(*campoPorNome(dc, c), 0, 'g', 17);
    return linhas.join(QStringLiteral("; "));
}
}  // namespace

// Whatever the windows accept, the calculations and the charts of the
// results take without a floating-point fault: the error box stays a net
// that no typed value reaches. Each case is typed window by window, every
// value drawn until its field's rule accepts it, then computed as the
// windows compute it.
void RegrasEntradaTest::acceptedCasesComputeWithoutFault()
{
    // The variable allows a longer or shorter run; when it is unset, not a number or not positive,
    // 6000 cases are run.
    const int casos = qEnvironmentVariableIntValue("REGRAS_CASOS") > 0 ? qEnvironmentVariableIntValue("REGRAS_CASOS") : 6000;
    int calculados = 0;
    QStringList falhas;
    // Stops after 40 faults, since one cause tends to show up in many cases and the report would
    // grow without telling more.
    for (int caso = 0; caso < casos && falhas.size() < 40; ++caso) {
        // The case number is the seed, so the number in a failure message is enough to draw the
        // same values again.
        Digitador digita(static_cast<unsigned>(caso));
        // Starts from the default state, not from valido(), so a calculation that relies on a
        // value no window asks for is not helped by a ready-made one.
        DesignCase dc;
        // The efforts take turns: 6000 cases give 1000 to each of the six.
        dc.Tipo_Esforco = caso % 6;
        const bool axial = dc.Tipo_Esforco <= Esforco::Compressao;
        dc.Tipo_Perfil = digita.inteiro(0, 11);
        const JanelasSecao& secao = axial ? axiais[dc.Tipo_Perfil] : flexao[dc.Tipo_Perfil];
        // Section without a window for this effort: the case is left out and not counted as
        // computed.
        if (!secao.dimensoes)
            continue;
        // Design force and steel are filled for every effort. The && stops at the first window
        // that cannot be filled, and the rest of the case is not drawn.
        bool preenchido = digita.preenche(dc, "TForcadecalculo") && digita.preenche(dc, "TForm3");
        for (const char* janela : dadosDaBarra[dc.Tipo_Esforco])
            preenchido = preenchido && (!janela || digita.preenche(dc, janela));
        // Dimensions go before properties, because the rule for Ag needs the web area that they
        // give.
        preenchido = preenchido && digita.preenche(dc, secao.dimensoes)
            && (!secao.propriedades || digita.preenche(dc, secao.propriedades));
        if (!preenchido)
            continue;
        // What passed field by field has to pass as a whole too; otherwise a user could fill every
        // window and still be refused at the end.
        QVERIFY2(!verificaCaso(dc), qPrintable(valoresDigitados(dc)));
        // Drawn here because no window in the tables above sets it; both values get their turn.
        dc.Mesa_Comprimida = digita.inteiro(1, 2);

        ScriptedUser ui(dc);
        // Queues four "yes" answers for the questions that the calculations may ask through ui.
        ui.yesNoAnswers = {true, true, true, true};
        try {
            // The steps share dc and their order counts: section properties, buckling curve,
            // slenderness about both axes, then the resistance for the effort. Each finds in dc
            // what the earlier ones left there.
            secao.calcula(dc);
            Curva_Flambagem(dc, dc.Tipo_Perfil, axial ? GrupoSecao::Axial : GrupoSecao::Flexao);
            Esbeltez_X(dc, ui);
            Esbeltez_Y(dc, ui);
            switch (dc.Tipo_Esforco) {
            case Esforco::Tracao: Resistencia_Tracao(dc); break;
            case Esforco::Compressao: Resistencia_Compressao(dc, ui); break;
            case Esforco::Flexao: Momento_Resistente(dc, ui); break;
            case Esforco::Cisalhamento:
                Cisalhamento_X(dc, ui);
                Cisalhamento_Y(dc, ui);
                break;
            case Esforco::Flexotracao: Calcula_Flexotracao(dc, ui); break;
            case Esforco::Flexocompressao: Calcula_Flexocompressao(dc, ui); break;
            }
            // And the chart of the results window, sampled on copies.
            switch (dc.Tipo_Esforco) {
            // Tension has no chart and so no case here. The others are drawn after the
            // calculation, from the state it left.
            case Esforco::Compressao: Grafico_Compressao(dc); break;
            case Esforco::Flexao: Grafico_Flexao(dc); break;
            case Esforco::Cisalhamento: Grafico_Cisalhamento(dc); break;
            case Esforco::Flexotracao: Grafico_Flexotracao(dc); break;
            case Esforco::Flexocompressao: Grafico_Flexocompressao(dc); break;
            }
            // Reached only if neither the calculation nor the chart threw.
            ++calculados;
        } catch (const FloatingPointFault& f) {
            // Only floating-point faults are collected, with the values that led to them. Any
            // other exception leaves the loop and fails the test at once.
            falhas << QStringLiteral("case %1: %2 with %3").arg(caso).arg(QString::fromLatin1(f.what()), valoresDigitados(dc));
        }
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
    // Guards against an empty success: if the draws rarely filled a window, there would be no
    // faults to find. With 6000 cases more than 3000 have to be computed, though about two in nine
    // already fall on sections without a flexure window.
    QVERIFY(calculados > casos / 2);
}

QTEST_GUILESS_MAIN(RegrasEntradaTest)
#include "RegrasEntradaTest.moc"
