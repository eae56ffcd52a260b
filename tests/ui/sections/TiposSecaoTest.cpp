// Every row of the table of section kinds, the twelve axial windows and the
// eight flexure windows, entered twice: read from a case file, and typed into
// its windows as a user would. Both run the row's steps; every stored field
// of the two states must be the same.
#include <QtTest>

#include <QLineEdit>
#include <QTimer>

#include "CamposDoEstado.h"
#include "ProgramFixture.h"
#include "core/app/DesignCase.h"
#include "core/case_file/CasoArquivo.h"
#include "core/sections/TipoPerfil.h"
#include "ui/app/Windows.h"

namespace {
// Presses a button from a fresh event, so that the driver's step returns
// before the window the button opens blocks.
void pressLater(QWidget* w, const QString& button)
{
    // The window is the context object, so the press is dropped if the window is destroyed before
    // the timer fires.
    QTimer::singleShot(0, w, [w, button] { clickButton(w, button); });
}

// Takes a field from the section's own object or from the top level of the case. For the rolled I,
// H = 31 comes from Perfil_H_Lam and Ix = 8581 from the top level. A key that is absent gives 0,
// and that 0 is then typed.
double valorDe(const QJsonObject& caso, const TipoSecao& s, const CampoSecao& c)
{
    const QJsonObject origem = c.doGrupo ? caso.value(QLatin1String(s.nomeGrupo)).toObject() : caso;
    return origem.value(QLatin1String(c.chave)).toDouble();
}
}  // namespace

// QObject comes first in the base list, as moc requires.
class TiposSecaoTest : public QObject, ProgramFixture {
    Q_OBJECT
private slots:
    // The numbers are typed with a decimal comma, and the case is read with ',' as well.
    void initTestCase() { useCommaLocale(); }
    void init() { startProgram(); }
    void cleanup()
    {
        // The program is stopped before the result is checked, as a failed QVERIFY2 returns at
        // once.
        const QString problems = stopProgram();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void arquivoEJanelasGuardamOMesmo_data();
    void arquivoEJanelasGuardamOMesmo();

private:
    // When `janela` is the active modal window: type the row's values into
    // its entries and press "OK!" (or "Continuar!").
    void preenche(const char* janela, const std::vector<CampoSecao>& campos, const TipoSecao& s,
                  const QJsonObject& caso);
};

void TiposSecaoTest::preenche(const char* janela, const std::vector<CampoSecao>& campos, const TipoSecao& s,
                              const QJsonObject& caso)
{
    QLocale local;
    // Otherwise 8581 could be written with a thousands separator, which an entry need not accept
    // as part of a number.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList edits, textos;
    for (const CampoSecao& c : campos) {
        edits << QLatin1String(c.edit);
        // Seventeen significant digits bring a double back unchanged, so 0.97 typed as
        // 0,96999999999999997 is read as the same value. The exact comparison at the end depends
        // on this.
        textos << local.toString(valorDe(caso, s, c), 'g', 17);
    }
    // Copies the lists, because the step runs after this function has returned.
    driver.expect(QLatin1String(janela), [=](QWidget* w) {
        for (int i = 0; i < edits.size(); ++i)
            typeInto(w, edits[i], textos[i]);
        pressLater(w, QStringLiteral("BitBtn1"));
    });
}

void TiposSecaoTest::arquivoEJanelasGuardamOMesmo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("flexao");
    QTest::addColumn<QString>("secao");  // the case file's section part

    // The kind number must match the table entry, since it selects both the row and the window.
    const auto axial = [](const char* nome, int tipo, const char* secao) {
        QTest::newRow(nome) << tipo << false << QString::fromUtf8(secao);
    };
    axial("rolled I", 0, R"("Perfil_H_Lam": {"H": 31, "B": 16.5, "D": 0.97, "e": 0.58},
                            "Ix": 8581, "Iy": 727, "Ag": 49.7)");
    // No Ix, Iy or Ag here: for such sections both paths have to compute them from the dimensions.
    axial("welded I", 1, R"("Perfil_H_Soldado": {"d": 32, "h": 30, "bf": 20, "tf": 1, "tw": 0.5})");
    axial("rolled U", 2, R"("Perfil_U_Laminado": {"d": 20.32, "bf": 5.74, "tf": 0.99, "tw": 0.56},
                            "Ix": 1360, "Iy": 54.9, "Ag": 21.8)");
    axial("equal angle", 3, R"("Cantoneira_Abas_Iguais": {"A": 10, "e": 1}, "Ix": 177, "Iy": 177, "Ag": 19.2)");
    axial("unequal angle", 4,
          R"("Cantoneira_Abas_Desiguais": {"A": 15, "B": 10, "e": 1}, "Ix": 550, "Iy": 200, "Ag": 24)");
    // Gives ry in place of Iy, which is derived as Ag·ry² = 38.4·4.5² = 777.6.
    axial("equal double angle", 5,
          R"("Cantoneira_Dupla_Abas_Iguais": {"A": 10, "e": 1, "c": 1}, "Ix": 354, "ry": 4.5, "Ag": 38.4)");
    axial("unequal double angle", 6, R"("Cantoneira_Dupla_Abas_Desiguais": {"A": 15, "B": 10, "e": 1, "c": 1},
                                        "Ix": 1100, "Iy": 900, "Ag": 48)");
    axial("box", 7, R"("Perfil_Caixa": {"A": 30, "B": 40, "tw": 1, "tf": 1.5, "e": 2})");
    axial("rectangular tube", 8, R"("Perfil_Retangul": {"A": 20, "B": 30, "e": 0.8})");
    axial("solid rectangle", 9, R"("Perfil_Ret_Cheia": {"A": 10, "B": 20})");
    axial("circular tube", 10, R"("Perfil_Tubu": {"R": 10, "e": 0.5})");
    axial("solid circle", 11, R"("Perfil_Circular_Che": {"D": 10})");

    const auto flexao = [](const char* nome, int tipo, const char* secao) {
        QTest::newRow(nome) << tipo << true << QString::fromUtf8(secao);
    };
    flexao("rolled I flexure", 0, R"("Ag": 49.7, "Ix": 8581, "Iy": 727,
        "Perfil_H_Lam_Flexao": {"H": 31, "B": 16.5, "D": 0.97, "e": 0.58, "Wx": 553.6, "Wy": 88.1,
                                "It": 13.2, "rt": 4.3, "Zx": 615.4, "Zy": 134.9, "d0": 0})");
    flexao("welded I flexure", 1, R"("Perfil_H_Soldado_Flexao": {"d": 100, "h": 96, "tw": 0.5, "bf": 20,
                                                                "tf": 2, "It": 100, "rt": 5.2, "d0": 28})");
    flexao("rolled U flexure", 2, R"("Ag": 21.8, "Ix": 1360, "Iy": 54.9, "Cw": 4300,
        "Perfil_U_Flexao": {"H": 20.32, "B": 5.74, "D": 0.99, "e": 0.56, "Wx": 134, "Wy": 13.3,
                            "It": 4, "rt": 1.6, "Zx": 157, "Zy": 27.5, "d0": 0})");
    // Mesa_Comprimida is 1 here and 2 in the next row, so the question about the flange is
    // answered once with Yes and once with No.
    flexao("equal double angle flexure", 5, R"("Ag": 38.4, "Ix": 354, "Iy": 700, "Mesa_Comprimida": 1,
        "Cant_Dupla_Iguais_Flexao": {"A": 10, "e": 1, "t": 1, "Wx": 49.3, "Wy": 70, "It": 12.7,
                                     "rt": 2.9, "Zx": 88, "Zy": 120, "Y0": 2.3, "x": 2.82})");
    flexao("unequal double angle flexure", 6, R"("Ag": 48, "Ix": 1100, "Iy": 900, "Mesa_Comprimida": 2,
        "Canto_Dupla_Desiguais_Flexao": {"A": 15, "B": 10, "e": 1, "t": 1, "Wx": 100, "Wy": 90, "It": 16,
                                         "rt": 3, "Zx": 180, "Zy": 160, "x": 2.5, "Y0": 3})");
    flexao("box flexure", 7, R"("Perfil_Caixa_Flexao": {"A": 30, "B": 40, "tw": 1, "tf": 1.5, "e": 2,
                                                       "It": 5000, "rt": 8})");
    flexao("solid rectangle flexure", 9,
           R"("Perfil_Ret_Cheia_Flexao": {"H": 20, "B": 10, "It": 500, "rt": 3, "Zx": 1000, "Zy": 500})");
    flexao("circular tube flexure", 10,
           R"("Perfil_Circ_Flexao": {"R": 10, "e": 0.5, "It": 1500, "rt": 7, "Zx": 200, "Zy": 200})");
}

void TiposSecaoTest::arquivoEJanelasGuardamOMesmo()
{
    QFETCH(int, tipo);
    QFETCH(bool, flexao);
    QFETCH(QString, secao);

    const int esforco = flexao ? Esforco::Flexao : Esforco::Compressao;
    // Flexure needs other member data than compression. The lengths of 100 keep the slenderness
    // low (the rolled U gives about 63 about Y), so no refusal interrupts the steps.
    const QString membro = flexao ? QStringLiteral(R"("Cb": 1, "Lbx": 0, "Lby": 200)")
                                  : QStringLiteral(R"("Kx": 1, "Lx": 100, "Ky": 1, "Ly": 100)");
    // The last arg() call fills %3 and %4 together, so the inserted member text is not searched
    // for placeholders.
    const QString texto = QStringLiteral(R"({"formato": "tarvena-caso", "versao": 1, "Tipo_Esforco": %1,
        "Tipo_Perfil": %2, "aco": "MR-250", "fy": 25, "fu": 40, %3, %4})")
                              .arg(esforco)
                              .arg(tipo)
                              .arg(membro, secao);
    const LeituraCaso lido = leCaso(texto.toStdString(), "caso", ',');
    QVERIFY2(lido.ok, lido.erro.c_str());
    // A warning would mean that the row does not describe a complete, plain case.
    QVERIFY(lido.avisos.empty());
    // Parsed again on its own, so the typed values come from the text and not from the state that
    // the reader produced.
    const QJsonObject caso = QJsonDocument::fromJson(texto.toUtf8()).object();

    // The same problem in the windows, the section still to be entered.
    const DesignCase& c = lido.caso;
    // Only load, material and member data are copied. Copying the section too would let the final
    // comparison pass even if the windows stored nothing.
    dc->Tipo_Esforco = c.Tipo_Esforco;
    dc->Tipo_Perfil = c.Tipo_Perfil;
    dc->fy = c.fy;
    dc->fu = c.fu;
    dc->Kx = c.Kx;
    dc->Lx = c.Lx;
    dc->Ky = c.Ky;
    dc->Ly = c.Ly;
    dc->Cb = c.Cb;
    dc->Lbx = c.Lbx;
    dc->Lby = c.Lby;
    dc->Secao_do_An = c.Secao_do_An;

    // The result is dereferenced at once, so each row must name a kind that exists in its group.
    const TipoSecao& s = *tipoSecao(tipo, flexao ? GrupoSecao::Flexao : GrupoSecao::Axial);
    preenche(s.janela, s.campos, s, caso);
    driver.yes();  // "Confirma os dados?"
    // Properties are either typed in a second window with its own confirmation or computed and
    // shown in TAdicional, which only has to be closed.
    if (s.janelaPropriedades) {
        preenche(s.janelaPropriedades, s.propriedades, s, caso);
        driver.yes();
    } else if (s.rotinaPropriedades) {
        driver.expect(QStringLiteral("TAdicional"), [](QWidget* w) { pressLater(w, QStringLiteral("Button1")); });
    }
    // Queued last because this question follows the confirmations.
    if (s.mesa)
        driver.answerBox(c.Mesa_Comprimida == 1 ? QMessageBox::Yes : QMessageBox::No);
    QDialog* janela = flexao ? reg->flexureSectionWindow(tipo) : reg->axialSectionWindow(tipo);
    QVERIFY(janela);
    // A step that leaves a window open fails the test instead of hanging it.
    QTimer::singleShot(10000, janela, [this] {
        // After ten seconds this acts only if a modal window is still open.
        if (QApplication::activeModalWidget())
            driver.reset();
    });
    janela->exec();
    QVERIFY(driver.waitFinished());
    QVERIFY(!janela->isVisible());
    // No message but the questions.
    QStringList perguntas{QStringLiteral("Confirma os dados?")};
    if (s.janelaPropriedades)
        perguntas << QStringLiteral("Confirma os dados?");
    if (s.mesa)
        perguntas << QStringLiteral("Deseja considerar a mesa comprimida?");
    // The list is compared whole: one question for a computed section, two with a property window,
    // and the flange question at the end where it applies.
    QCOMPARE(driver.boxTexts, perguntas);

    auto doArquivo = camposDoEstado(c);
    auto dasJanelas = camposDoEstado(*dc);
    // Checked first, because the loop uses the same index for both lists.
    QCOMPARE(dasJanelas.size(), doArquivo.size());
    for (int i = 0; i < doArquivo.size(); ++i) {
        // The windows' stage, and whose section An was given for: the
        // flow's bookkeeping around the section, not the section.
        if (doArquivo[i].first == QLatin1String("Etapa") || doArquivo[i].first == QLatin1String("Secao_do_An"))
            continue;
        // Compares name and value together and without tolerance.
        QCOMPARE(dasJanelas[i], doArquivo[i]);
    }
}

// Creates the application and runs the rows; the moc output follows because the class is defined
// in this source file.
QTEST_MAIN(TiposSecaoTest)
#include "TiposSecaoTest.moc"
