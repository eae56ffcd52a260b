/*
 * Runs the structural calculations on 20000 pseudo-random design cases per test and checks that
 * the numbers they leave behind are finite. Each case number seeds its own generator, which fills
 * a DesignCase and, in the first test, the scripted answers a calculation may ask for; one
 * randomly chosen calculation then runs on it. A FloatingPointFault counts as an acceptable
 * outcome and ends the case, while an infinity or not-a-number is recorded under the case number.
 * Both tests gather failures into a list and assert once at the end, so one run can show several
 * bad cases.
 */
#include <QtTest>

#include <cmath>
#include <random>

#include "ScriptedUser.h"
#include "core/app/Checked.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/axial/Tracao.h"
#include "core/combined/Flexocompressao.h"
#include "core/combined/Flexotracao.h"
#include "core/flexure/Anexo_D.h"
#include "core/flexure/Cisalhamento.h"
#include "core/sections/FlexaoPropriedades.h"
#include "core/sections/Propriedades.h"

// Any input, however absurd, either gives finite results or stops with a
// floating-point fault that the windows report: no infinity or not-a-number
// ever reaches a label, and no calculation hangs.
class RobustezTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds private slots by itself and runs each as a test function, so a new check only
    // needs declaring here.
    void anyInputGivesFiniteResultsOrAFault();
    void anyDimensionsGiveFinitePropertiesOrAFault();
};

namespace {
// Source of inputs for one case. All values come from a single generator, so the order of the
// calls is part of the case: adding, removing or moving a draw changes every later value and makes
// earlier case numbers mean different inputs.
class Entradas {
public:
    explicit Entradas(unsigned seed) : gen_(seed) {}

    // About one draw in ten picks an extreme, the rest are ordinary magnitudes from 0.05 up to
    // 120. The extremes are finite themselves but break down in arithmetic: 1e300 squared exceeds
    // the largest double (about 1.8e308), 1e-300 squared underflows to zero, and 0.0 can end up as
    // a divisor.
    double valor()
    {
        static const double extremos[] = {0.0, -1.0, -250.0, 1e-300, 1e-6, 1e6, 1e150, 1e300};
        std::uniform_int_distribution<int> tipo(0, 9);
        // The index range 0 to 7 has to match the eight entries of the table above.
        if (tipo(gen_) == 0)
            return extremos[std::uniform_int_distribution<int>(0, 7)(gen_)];
        return std::uniform_real_distribution<double>(0.05, 120.0)(gen_);
    }
    // Both ends are included, so inteiro(0, 5) can return 5.
    int inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gen_); }

    void preenche(DesignCase& dc)
    {
        // The selectors stay within fixed integer ranges; only the real-valued fields receive
        // absurd values.
        dc.Tipo_Esforco = inteiro(0, 5);
        dc.Tipo_Perfil = inteiro(0, 11);
        dc.Mesa_Comprimida = inteiro(1, 2);
        for (double* campo : {&dc.fy, &dc.fu, &dc.Kx, &dc.Lx, &dc.Ky, &dc.Ly, &dc.Ct, &dc.An, &dc.Cb,
                              &dc.Lbx, &dc.Lby, &dc.a, &dc.Nd, &dc.Mdx, &dc.Mdy, &dc.Cmx, &dc.Cmy,
                              &dc.Nd_E, &dc.Ag, &dc.Ix, &dc.Iy, &dc.alpha_x, &dc.alpha_y, &dc.Cw})
            *campo = valor();
        // Views a group of dimensions as a plain run of doubles, so members added to a group are
        // filled without touching this code. It holds only while a group contains nothing but
        // doubles: an int or a pointer inside would be overwritten with the bits of a double.
        auto grupo = [this](auto& g) {
            double* inicio = reinterpret_cast<double*>(&g);
            for (size_t i = 0; i < sizeof(g) / sizeof(double); ++i)
                inicio[i] = valor();
        };
        grupo(dc.Perfil_H_Lam);
        grupo(dc.Perfil_H_Soldado);
        grupo(dc.Perfil_U_Laminado);
        grupo(dc.Perfil_Caixa);
        grupo(dc.Cantoneira_Abas_Iguais);
        grupo(dc.Cantoneira_Abas_Desiguais);
        grupo(dc.Cantoneira_Dupla_Abas_Iguais);
        grupo(dc.Cantoneira_Dupla_Abas_Desiguais);
        grupo(dc.Perfil_Tubu);
        grupo(dc.Perfil_Retangul);
        grupo(dc.Perfil_Ret_Cheia);
        grupo(dc.Perfil_Circular_Che);
        grupo(dc.Perfil_H_Lam_Flexao);
        grupo(dc.Perfil_H_Soldado_Flexao);
        grupo(dc.Perfil_U_Flexao);
        grupo(dc.Cant_Dupla_Iguais_Flexao);
        grupo(dc.Canto_Dupla_Desiguais_Flexao);
        grupo(dc.Perfil_Caixa_Flexao);
        grupo(dc.Perfil_Ret_Cheia_Flexao);
        grupo(dc.Perfil_Circ_Flexao);
    }

private:
    std::mt19937 gen_;
};

// The values the results windows show.
QStringList naoFinitos(const DesignCase& dc)
{
    // Fields that the chosen calculation did not write are checked too, so they must already be
    // finite when it starts. A new displayed result is covered only once it is added here.
    const std::pair<const char*, double> mostrados[] = {
        {"Nn_esc", dc.Nn_esc}, {"Ae", dc.Ae}, {"Nn_rup", dc.Nn_rup}, {"Nn_x", dc.Nn_x},
        {"Nn_y", dc.Nn_y}, {"Ag", dc.Ag}, {"Aef", dc.Aef}, {"Ix", dc.Ix}, {"Iy", dc.Iy},
        {"rx", dc.rx}, {"ry", dc.ry}, {"lambda_x", dc.lambda_x}, {"lambda_y", dc.lambda_y},
        {"rho_x", dc.rho_x}, {"rho_y", dc.rho_y}, {"Qs", dc.Qs}, {"Qa", dc.Qa}, {"Q", dc.Q},
        {"Mnx", dc.Mnx}, {"Mny", dc.Mny}, {"Mn_FLT_x", dc.Mn_FLT_x}, {"Mn_FLM_x", dc.Mn_FLM_x},
        {"Mn_FLA_x", dc.Mn_FLA_x}, {"Mn_FLT_y", dc.Mn_FLT_y}, {"Mn_FLM_y", dc.Mn_FLM_y},
        {"Mn_FLA_y", dc.Mn_FLA_y}, {"phiNn", dc.phiNn}, {"phiNn_est", dc.phiNn_est},
        {"phiMnx", dc.phiMnx}, {"phiMny", dc.phiMny}, {"Interacao", dc.Interacao},
        {"Interacao_Est", dc.Interacao_Est}, {"Nex", dc.Nex}, {"Ney", dc.Ney},
        {"Reducao_Nex", dc.Reducao_Nex}, {"Reducao_Ney", dc.Reducao_Ney},
    };
    QStringList ruins;
    for (const auto& [nome, v] : mostrados)
        if (!std::isfinite(v))
            ruins << QString::fromLatin1(nome);
    return ruins;
}
}  // namespace

void RobustezTest::anyInputGivesFiniteResultsOrAFault()
{
    constexpr int casos = 20000;
    QStringList falhas;
    // Stops after ten failing cases to keep the report readable when a fault affects many inputs.
    for (int caso = 0; caso < casos && falhas.size() < 10; ++caso) {
        // Seeding with the case number lets a reported case be rebuilt alone, without running
        // those before it. The distributions are implementation-defined, so the same number may
        // give other inputs with another standard library.
        Entradas entradas(static_cast<unsigned>(caso));
        DesignCase dc;
        entradas.preenche(dc);
        ScriptedUser ui(dc);
        // Queues four answers of each kind before the calculation starts, since nobody is there to
        // reply to its questions.
        for (int i = 0; i < 4; ++i) {
            ui.yesNoAnswers.push_back(entradas.inteiro(0, 1) == 1);
            ui.designForces.push_back(entradas.valor());
            ui.stiffenerSpacings.push_back(entradas.valor());
        }
        // Drawn independently of dc.Tipo_Esforco, so a calculation also meets cases whose selector
        // was set for something else.
        const int calculo = entradas.inteiro(0, 5);
        // Indexed by calculo, so the order must follow the switch below.
        const char* const nomes[] = {"tracao", "compressao", "momento", "cisalhamento", "flexotracao",
                                     "flexocompressao"};
        // The shear functions return their results, which naoFinitos does not see, so they are
        // kept here. For the other calculations both stay at 0.0 and pass the check.
        double vx = 0.0;
        double vy = 0.0;
        try {
            switch (calculo) {
            case 0: Resistencia_Tracao(dc); break;
            case 1: Resistencia_Compressao(dc, ui); break;
            case 2: Momento_Resistente(dc, ui); break;
            case 3:
                vx = Cisalhamento_X(dc, ui);
                vy = Cisalhamento_Y(dc, ui);
                break;
            case 4: Calcula_Flexotracao(dc, ui); break;
            case 5: Calcula_Flexocompressao(dc, ui); break;
            }
        } catch (const FloatingPointFault&) {
            continue;
        }
        QStringList ruins = naoFinitos(dc);
        if (!std::isfinite(vx))
            ruins << QStringLiteral("Vn_x %1").arg(vx);
        if (!std::isfinite(vy))
            ruins << QStringLiteral("Vn_y %1").arg(vy);
        if (!ruins.isEmpty())
            falhas << QStringLiteral("case %1 (%2, perfil %3, esforco %4): %5")
                          .arg(caso)
                          .arg(QString::fromLatin1(nomes[calculo]))
                          .arg(dc.Tipo_Perfil)
                          .arg(dc.Tipo_Esforco)
                          .arg(ruins.join(QLatin1Char(',')));
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
}

void RobustezTest::anyDimensionsGiveFinitePropertiesOrAFault()
{
    using Propriedades = void (*)(DesignCase&);
    // The draw inteiro(0, 11) below depends on this table having twelve entries; a longer table
    // needs a wider range or its last entries never run.
    const std::pair<const char*, Propriedades> janelas[] = {
        {"H_Soldado", Propriedades_H_Soldado}, {"Caixa", Propriedades_Caixa},
        {"Retangul", Propriedades_Retangul}, {"Ret_Cheia", Propriedades_Ret_Cheia},
        {"Tubu", Propriedades_Tubu}, {"Circular_Che", Propriedades_Circular_Che},
        {"Raios", Raios_de_Giracao}, {"Cantoneira_Dupla_Iguais", Raios_Cantoneira_Dupla_Iguais},
        {"H_Soldado_Flexao", Propriedades_H_Soldado_Flexao}, {"Caixa_Flexao", Propriedades_Caixa_Flexao},
        {"Ret_Cheia_Flexao", Propriedades_Ret_Cheia_Flexao}, {"Circ_Flexao", Propriedades_Circ_Flexao},
    };
    QStringList falhas;
    for (int caso = 0; caso < 20000 && falhas.size() < 10; ++caso) {
        Entradas entradas(static_cast<unsigned>(caso));
        DesignCase dc;
        entradas.preenche(dc);
        const auto& [nome, calcula] = janelas[entradas.inteiro(0, 11)];
        try {
            calcula(dc);
        } catch (const FloatingPointFault&) {
            continue;
        }
        const auto& h = dc.Perfil_H_Soldado_Flexao;
        const auto& c = dc.Perfil_Caixa_Flexao;
        const auto& r = dc.Perfil_Ret_Cheia_Flexao;
        const auto& t = dc.Perfil_Circ_Flexao;
        // The same fields are checked whichever function ran. Those it left alone hold the finite
        // inputs from preenche or their starting values, so a non-finite one among the filled
        // fields comes from the calculation.
        for (double v : {dc.Ag, dc.Ix, dc.Iy, dc.rx, dc.ry, h.Wx, h.Wy, h.Zx, h.Zy, c.Wx, c.Wy, c.Zx, c.Zy,
                         r.Wx, r.Wy, t.Wx, t.Wy}) {
            if (!std::isfinite(v)) {
                falhas << QStringLiteral("case %1 (%2)").arg(caso).arg(QString::fromLatin1(nome));
                // One bad value is enough, so a case takes a single place among the ten reported.
                break;
            }
        }
    }
    QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
}

// Supplies main() with a core application and no GUI, so the test runs without a display. The moc
// file has to be included after it because the Q_OBJECT class is declared in this source file
// rather than in a header.
QTEST_GUILESS_MAIN(RobustezTest)
#include "RobustezTest.moc"
