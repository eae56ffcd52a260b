// The last net under every limit state: whatever a case file holds, a
// results window never shows a resistance that is zero, negative or not
// finite, and never counts one as met. Every section type of every effort,
// each entry scaled by random factors over six orders of magnitude (seeded,
// so a failure repeats), read as a file is read and checked as the checker
// checks it.
#include <QtTest>

#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <set>
#include <string>

#include "core/results/VerificaCaso.h"

namespace {
// Fields common to every case, with no braces and with a trailing comma, so a body must follow it.
// Its steel strengths keep their values through the scaling because escala holds fy and fu fixed,
// and its strings are passed over there because they are not numbers.
const char* const cabecalho =
    R"("formato": "tarvena-caso", "versao": 1, "aco": "MR-250", "fy": 25.0, "fu": 40.0, )";
// Closes the fragments into one JSON object. The body must begin with a key and end without a
// comma. The header is a plain pointer to a literal, so it is ready when bases is built during
// static initialisation.
std::string caso(const std::string& corpo) { return "{" + std::string(cabecalho) + corpo + "}"; }

// Lengths of 10 cm: scaled, they span 0,01 cm to the 100 m a length may have.
const char* const barra = R"("Kx": 1.0, "Lx": 10.0, "Ky": 1.0, "Ly": 10.0, )";
// Ends in a comma like barra, so the two can be chained ahead of a section's own fields, as the
// cases that join bending with an axial force do. Cb is scaled along with the lengths.
const char* const flexao = R"("Cb": 1.0, "Lbx": 10.0, "Lby": 10.0, )";

// One section of each type in each window group.
const std::vector<std::pair<const char*, std::string>> bases = {
    {"tension, rolled I", caso(std::string(R"("Tipo_Esforco": 0, "Tipo_Perfil": 0, )") + barra
                               + R"("Ct": 0.9, "An": 40.0, "Ix": 8581.0, "Iy": 727.0, "Ag": 49.7,
                                    "Perfil_H_Lam": {"H": 31.0, "B": 16.5, "D": 0.97, "e": 0.58}, "Nd": 500.0)")},
    {"compression, welded I", caso(std::string(R"("Tipo_Esforco": 1, "Tipo_Perfil": 1, )") + barra
                                   + R"("Perfil_H_Soldado": {"d": 40.0, "h": 37.5, "bf": 20.0, "tf": 1.25, "tw": 0.5},
                                        "Nd_E": 800.0, "Nd": 800.0, "Resposta_Esbeltez": 6)")},
    {"compression, rolled U", caso(std::string(R"("Tipo_Esforco": 1, "Tipo_Perfil": 2, )") + barra
                                   + R"("Ix": 1350.0, "Iy": 54.9, "Ag": 24.4, "Resposta_Esbeltez": 6,
                                        "Perfil_U_Laminado": {"d": 20.3, "bf": 5.7, "tf": 0.99, "tw": 0.56})")},
    {"compression, equal angle", caso(std::string(R"("Tipo_Esforco": 1, "Tipo_Perfil": 3, )") + barra
                                      + R"("Ix": 18.07, "Iy": 4.729, "Ag": 4.697, "Resposta_Esbeltez": 6,
                                           "Cantoneira_Abas_Iguais": {"A": 5.08, "e": 0.476})")},
    {"compression, box", caso(std::string(R"("Tipo_Esforco": 1, "Tipo_Perfil": 7, )") + barra
                              + R"("Resposta_Esbeltez": 6, "Nd_E": 500.0,
                                   "Perfil_Caixa": {"A": 30.0, "B": 40.0, "tw": 1.0, "tf": 1.25, "e": 2.0})")},
    {"bending, rolled I", caso(std::string(R"("Tipo_Esforco": 2, "Tipo_Perfil": 0, )") + flexao
                               + R"("Ag": 49.7, "Ix": 8581.0, "Iy": 727.0, "Mdx": 10000.0,
                                    "Perfil_H_Lam_Flexao": {"H": 31.0, "B": 16.5, "D": 0.97, "e": 0.58, "Wx": 553.6,
                                    "Wy": 88.1, "It": 13.2, "rt": 4.3, "Zx": 615.4, "Zy": 134.9, "d0": 0.0})")},
    {"bending, welded I", caso(std::string(R"("Tipo_Esforco": 2, "Tipo_Perfil": 1, )") + flexao
                               + R"("Perfil_H_Soldado_Flexao": {"d": 62.5, "h": 60.0, "tw": 0.5, "bf": 20.0,
                                    "tf": 1.25, "It": 10.0, "rt": 5.0, "d0": 0.0})")},
    {"bending, rolled U", caso(std::string(R"("Tipo_Esforco": 2, "Tipo_Perfil": 2, )") + flexao
                               + R"("Ag": 24.4, "Ix": 1350.0, "Iy": 54.9, "Cw": 4500.0,
                                    "Perfil_U_Flexao": {"H": 20.3, "B": 5.7, "D": 0.99, "e": 0.56, "Wx": 133.0,
                                    "Wy": 13.5, "It": 3.5, "rt": 2.1, "Zx": 157.0, "Zy": 28.5, "d0": 0.0})")},
    {"bending, double equal angles", caso(std::string(R"("Tipo_Esforco": 2, "Tipo_Perfil": 5, )") + flexao
                                          + R"("Ag": 38.4, "Ix": 354.0, "Iy": 700.0, "Mesa_Comprimida": 1,
                                               "Cant_Dupla_Iguais_Flexao": {"A": 10.0, "e": 1.0, "t": 1.0, "Wx": 49.3,
                                               "Wy": 70.0, "It": 12.7, "rt": 2.9, "Zx": 88.0, "Zy": 120.0,
                                               "Y0": 2.3, "x": 2.82})")},
    {"bending, double unequal angles", caso(std::string(R"("Tipo_Esforco": 2, "Tipo_Perfil": 6, )") + flexao
                                            + R"("Ag": 32.0, "Ix": 300.0, "Iy": 400.0, "Mesa_Comprimida": 1,
                                                 "Canto_Dupla_Desiguais_Flexao": {"A": 10.0, "B": 7.5, "e": 1.0,
                                                 "t": 1.0, "Wx": 49.3, "Wy": 40.0, "It": 12.0, "rt": 2.5,
                                                 "Zx": 88.0, "Zy": 70.0, "x": 1.8, "Y0": 3.0})")},
    {"shear, box", caso(R"("Tipo_Esforco": 3, "Tipo_Perfil": 7, "a": 300.0, "Vdx": 900.0,
                          "Perfil_Caixa_Flexao": {"A": 30.0, "B": 40.0, "tw": 1.0, "tf": 1.25, "e": 2.0,
                          "It": 30000.0, "rt": 8.0})")},
    {"bending with tension, circular tube",
     caso(std::string(R"("Tipo_Esforco": 4, "Tipo_Perfil": 10, )") + barra + flexao
          + R"("Ct": 1.0, "An": 45.0, "Nd": 500.0, "Mdx": 10000.0, "Mdy": 2000.0,
               "Perfil_Circ_Flexao": {"R": 10.0, "e": 0.8, "It": 4600.0, "rt": 6.8, "Zx": 300.0, "Zy": 300.0})")},
    {"bending with compression, solid rectangle",
     caso(std::string(R"("Tipo_Esforco": 5, "Tipo_Perfil": 9, )") + barra + flexao
          + R"("Nd": 300.0, "Mdx": 15000.0, "Mdy": 3000.0, "Cmx": 0.85, "Cmy": 0.85, "Resposta_Esbeltez": 6,
               "Perfil_Ret_Cheia_Flexao": {"H": 20.0, "B": 10.0, "It": 4580.0, "rt": 2.89, "Zx": 1000.0,
               "Zy": 500.0})")},
};

// The fields of the results that are design or nominal resistances.
const std::set<std::string> resistencias = {"Nn_esc", "Nn_rup",   "Nn_x",     "Nn_y",     "phiMnx",  "phiMny",
                                            "Mn_FLT_x", "Mn_FLM_x", "Mn_FLA_x", "Mn_FLT_y", "Mn_FLM_y", "Mn_FLA_y",
                                            "phiVn_x", "phiVn_y",  "phiNn",    "phiNn_est"};

// Every number of the case (but the effort, type, steel and answers)
// multiplied by 10^u, u uniform in [−3, 3].
void escala(nlohmann::json& j, std::mt19937& gerador, bool topo)
{
    // Matched by key at the top level only. The whole numbers here select a version, an effort, a
    // type or an answer, and a factor would turn them into meaningless fractions. Kx, Ky and Cb
    // are absent from the set, so they do vary.
    static const std::set<std::string> fixos = {"versao", "Tipo_Esforco", "Tipo_Perfil", "fy", "fu",
                                                "Mesa_Comprimida", "Resposta_Esbeltez", "Cmx", "Cmy", "Ct"};
    // One exponent is drawn per number, so the proportions of a section are not kept: a web can
    // become thicker than its flange is wide. With u = 2 a length of 10 becomes 1000. The
    // generator comes by reference, so nested groups continue the same sequence.
    std::uniform_real_distribution<double> u(-3, 3);
    // The library walks an object in sorted key order, not in the order of the text, so reordering
    // the fields of a base leaves its factors unchanged, while adding a number shifts those drawn
    // after it. valor refers into j, so the assignment below changes the case itself.
    for (auto& [chave, valor] : j.items()) {
        if (topo && fixos.count(chave))
            continue;
        // Section groups are scaled in place by recursion, with no key exempt. A zero such as d0
        // uses up a draw but stays zero.
        if (valor.is_object())
            escala(valor, gerador, false);
        else if (valor.is_number())
            valor = valor.get<double>() * std::pow(10.0, u(gerador));
    }
}
}  // namespace

// Qt Test calls the slot ending in _data first, then runs the test slot of the same name once for
// each row it added.
class ResistenciaPositivaTest : public QObject {
    Q_OBJECT
private slots:
    void nenhumaResistenciaNaoPositiva_data();
    void nenhumaResistenciaNaoPositiva();
};

void ResistenciaPositivaTest::nenhumaResistenciaNaoPositiva_data()
{
    // The column's name and type must match the QFETCH in the test. It carries the text of the
    // case, so that each row goes through the reader too.
    QTest::addColumn<QString>("json");
    for (const auto& [nome, texto] : bases)
        QTest::newRow(nome) << QString::fromStdString(texto);
}

// Checks the base unscaled, then 1000 scaled copies. A failed QVERIFY2 returns from the function,
// so a row stops at its first bad resistance and its message holds the JSON that reproduces it.
void ResistenciaPositivaTest::nenhumaResistenciaNaoPositiva()
{
    QFETCH(QString, json);
    const std::string base = json.toStdString();
    {
        // The base must be accepted as written; otherwise a mistyped field would make the refusals
        // below look like the effect of scaling.
        const CasoVerificado v = verificaTexto(base, "base.tarvena", ',');
        QVERIFY2(v.ok, v.erro.c_str());
    }
    // Seeded anew for each row, so a row run alone meets the same cases as in the full run. The
    // distribution's algorithm is left to the standard library, so another implementation may
    // produce other factors.
    std::mt19937 gerador(22);
    int verificados = 0;
    for (int i = 0; i < 1000; ++i) {
        // Parsed afresh each time: scaling the previous copy again would compound the factors
        // beyond the intended range.
        nlohmann::json j = nlohmann::json::parse(base);
        escala(j, gerador, true);
        const CasoVerificado v = verificaTexto(j.dump(), "caso.tarvena", ',');
        if (!v.ok)
            continue;  // refused, with its message: never a result
        ++verificados;
        // Both conditions are needed, since positive infinity would pass the comparison with zero
        // alone. Lines without a value are skipped, as are those whose key is not a resistance,
        // which may rightly be zero.
        for (const LinhaResultado& l : v.resultado.linhas)
            if (l.temValor && resistencias.count(l.chave))
                QVERIFY2(std::isfinite(l.valor) && l.valor > 0,
                         qPrintable(QString::fromStdString(l.chave + " = " + l.texto + " in " + j.dump())));
    }
    // Enough of the scaled cases are checked, not refused.
    QVERIFY2(verificados > 20, qPrintable(QString::number(verificados)));
}

// Runs without a GUI application. The .moc include after it is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(ResistenciaPositivaTest)
#include "ResistenciaPositivaTest.moc"
