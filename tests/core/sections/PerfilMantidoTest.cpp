// A section kept from a bending problem and checked in compression gives the
// numbers of the same section typed in its axial window.
#include <QtTest>

#include <functional>

#include "ScriptedUser.h"
#include "core/app/DesignCase.h"
#include "core/axial/Compressao.h"
#include "core/sections/Perfil_Mantido.h"

namespace {
using Preenche = std::function<void(DesignCase&)>;

// The properties typed or computed in either window, the member, the steel.
void membro(DesignCase& dc, int tipo)
{
    dc.Tipo_Perfil = tipo;
    dc.Ag = 60;
    dc.Ix = 20000;
    dc.Iy = 2000;
    dc.alpha_x = 0.281;
    dc.alpha_y = 0.384;
    dc.Kx = dc.Ky = 1;
    dc.Lx = dc.Ly = 300;
    dc.fy = 25;
    dc.Etapa = 3;
}

struct Resultado {
    double Qs, Qa, Q, Aef, rho_x, rho_y, Nn_x, Nn_y;
    int pedidosDeForca;
};

Resultado compressao(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Compressao;
    ScriptedUser ui(dc);
    // 0.9·Ag·fy, each time a slender element asks for it.
    ui.designForces = {1350, 1350};
    Resistencia_Compressao(dc, ui);
    return {dc.Qs, dc.Qa, dc.Q, dc.Aef, dc.rho_x, dc.rho_y, dc.Nn_x, dc.Nn_y, ui.designForceRequests};
}
}  // namespace

Q_DECLARE_METATYPE(Preenche)

class PerfilMantidoTest : public QObject {
    Q_OBJECT
private slots:
    void compressaoComoNaJanelaAxial_data();
    void compressaoComoNaJanelaAxial();
    void perfilAxialNaoMuda();
};

// Each row: the section as its flexure window stores it and as the axial
// window stores it; the dimensions make the plates slender where the type
// has plates, so that Qs and Qa differ from 1.
void PerfilMantidoTest::compressaoComoNaJanelaAxial_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("esforco");
    QTest::addColumn<Preenche>("flexao");
    QTest::addColumn<Preenche>("axial");
    QTest::addColumn<bool>("reduzido");  // Q < 1

    QTest::newRow("rolled I, after bending") << Perfil::H_Laminado << Esforco::Flexao
        << Preenche([](DesignCase& dc) { dc.Perfil_H_Lam_Flexao = {60, 40, 1, 0.5, 1, 1, 1, 1, 1, 1, 0}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_H_Lam = {60, 40, 1, 0.5}; }) << true;
    QTest::newRow("welded I, after shear") << Perfil::H_Soldado << Esforco::Cisalhamento
        << Preenche([](DesignCase& dc) { dc.Perfil_H_Soldado_Flexao = {62, 60, 0.5, 40, 1, 1, 1, 0, 1, 1, 1, 1}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_H_Soldado = {62, 60, 40, 1, 0.5}; }) << true;
    QTest::newRow("rolled U, after bending with tension") << Perfil::U_Laminado << Esforco::Flexotracao
        << Preenche([](DesignCase& dc) { dc.Perfil_U_Flexao = {30, 10, 0.6, 0.4, 1, 1, 1, 1, 1, 1, 0}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_U_Laminado = {30, 10, 0.6, 0.4}; }) << true;
    QTest::newRow("double equal angles, after bending with compression")
        << Perfil::Cantoneira_Dupla_Abas_Iguais << Esforco::Flexocompressao
        << Preenche([](DesignCase& dc) { dc.Cant_Dupla_Iguais_Flexao = {10, 0.6, 1, 1, 1, 1, 1, 1, 1, 1, 1}; })
        << Preenche([](DesignCase& dc) { dc.Cantoneira_Dupla_Abas_Iguais = {10, 0.6, 1}; }) << true;
    // Horizontal leg 12, vertical leg 8: the axial window takes the vertical
    // leg as A.
    QTest::newRow("double unequal angles, after bending") << Perfil::Cantoneira_Dupla_Abas_Desiguais
        << Esforco::Flexao
        << Preenche([](DesignCase& dc) {
               dc.Canto_Dupla_Desiguais_Flexao = {12, 8, 0.6, 1, 1, 1, 1, 1, 1, 1, 1, 1};
           })
        << Preenche([](DesignCase& dc) { dc.Cantoneira_Dupla_Abas_Desiguais = {8, 12, 0.6, 1}; }) << true;
    QTest::newRow("welded box, after bending") << Perfil::Caixao_Soldado << Esforco::Flexao
        << Preenche([](DesignCase& dc) { dc.Perfil_Caixa_Flexao = {40, 50, 0.5, 0.5, 2, 1, 1, 1, 1, 1, 1}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_Caixa = {40, 50, 0.5, 0.5, 2}; }) << true;
    QTest::newRow("solid rectangle, after bending") << Perfil::Retangular_Cheia << Esforco::Flexao
        << Preenche([](DesignCase& dc) { dc.Perfil_Ret_Cheia_Flexao = {20, 3, 1, 1, 1, 1, 1, 1}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_Ret_Cheia = {3, 20}; }) << false;
    QTest::newRow("circular tube, after bending") << Perfil::Tubular_Circular << Esforco::Flexao
        << Preenche([](DesignCase& dc) { dc.Perfil_Circ_Flexao = {20, 0.3, 1, 1, 1, 1, 1, 1}; })
        << Preenche([](DesignCase& dc) { dc.Perfil_Tubu = {20, 0.3}; }) << true;
}

void PerfilMantidoTest::compressaoComoNaJanelaAxial()
{
    QFETCH(int, tipo);
    QFETCH(int, esforco);
    QFETCH(Preenche, flexao);
    QFETCH(Preenche, axial);
    QFETCH(bool, reduzido);

    DesignCase mantido;
    membro(mantido, tipo);
    flexao(mantido);
    mantido.Tipo_Esforco = esforco;
    Mantem_Perfil(mantido);
    const Resultado m = compressao(mantido);

    DesignCase digitado;
    membro(digitado, tipo);
    axial(digitado);
    const Resultado d = compressao(digitado);

    QCOMPARE(m.Qs, d.Qs);
    QCOMPARE(m.Qa, d.Qa);
    QCOMPARE(m.Q, d.Q);
    QCOMPARE(m.Aef, d.Aef);
    QCOMPARE(m.rho_x, d.rho_x);
    QCOMPARE(m.rho_y, d.rho_y);
    QCOMPARE(m.Nn_x, d.Nn_x);
    QCOMPARE(m.Nn_y, d.Nn_y);
    QCOMPARE(m.pedidosDeForca, d.pedidosDeForca);
    QCOMPARE(m.Q < 1.0, reduzido);
    QVERIFY(m.Nn_x > 0 && m.Nn_y > 0);
}

// A section of an axial window stays as it was typed, whatever the flexure
// windows hold from earlier problems.
void PerfilMantidoTest::perfilAxialNaoMuda()
{
    for (int esforco : {Esforco::Tracao, Esforco::Compressao}) {
        DesignCase dc;
        dc.Tipo_Esforco = esforco;
        dc.Tipo_Perfil = Perfil::H_Laminado;
        dc.Perfil_H_Lam = {31, 16.5, 0.97, 0.58};
        dc.Perfil_H_Lam_Flexao.H = 60;
        Mantem_Perfil(dc);
        QCOMPARE(dc.Perfil_H_Lam.H, 31.0);
        QCOMPARE(dc.Perfil_H_Lam.B, 16.5);
    }
}

QTEST_GUILESS_MAIN(PerfilMantidoTest)
#include "PerfilMantidoTest.moc"
