// Sections of the worked examples, shared by the core and window tests.
#pragma once

#include <QtTest>

#include "core/app/DesignCase.h"

// Compares a computed value with a worked number to the digits it is given to.
#define QCOMPARE_NEAR(actual, expected, tol)                                                   \
    do {                                                                                        \
        const double a_ = (actual), e_ = (expected);                                            \
        QVERIFY2(qAbs(a_ - e_) <= (tol),                                                        \
                 qPrintable(QStringLiteral("%1 is %2, expected %3 ± %4")                        \
                                .arg(QStringLiteral(#actual)).arg(a_, 0, 'g', 12)              \
                                .arg(e_, 0, 'g', 12).arg(double(tol))));                       \
    } while (0)

namespace Secoes {

// Rolled I H 31, B 16.5, D 0.97, e 0.58 with table properties; MR-250, Cb 1.
inline void iLaminado(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::H_Laminado;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 49.7;
    dc.Ix = 8581;
    dc.Iy = 727;
    auto& p = dc.Perfil_H_Lam_Flexao;
    p.H = 31;
    p.B = 16.5;
    p.D = 0.97;
    p.e = 0.58;
    p.Wx = 553.6;
    p.Wy = 88.1;
    p.Zx = 615.4;
    p.Zy = 134.9;
    p.It = 13.2;
}

// Welded I with a slender web: d 100, h 96, tw 0.5, bf 20, tf 2, rt 5.2.
// Only what the web routines read is set.
inline void iSoldadoEsbelto(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::H_Soldado;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Lby = 300;
    auto& p = dc.Perfil_H_Soldado_Flexao;
    p.d = 100;
    p.h = 96;
    p.tw = 0.5;
    p.bf = 20;
    p.tf = 2;
    p.Wx = 4579.4133;  // as the window computes it
    p.rt = 5.2;
}

// Rolled U H 20.32, B 5.74, D 0.99, e 0.56 with table properties; MR-250, Cb 1.
inline void uLaminado(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::U_Laminado;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 21.8;
    dc.Ix = 1360;
    dc.Iy = 54.9;
    dc.Cw = 4300;
    auto& p = dc.Perfil_U_Flexao;
    p.H = 20.32;
    p.B = 5.74;
    p.D = 0.99;
    p.e = 0.56;
    p.Wx = 134;
    p.Wy = 13.3;
    p.Zx = 157;
    p.Zy = 27.5;
    p.It = 2.7;
    p.rt = 1.5;
}

// Welded box A 30, B 40, tw 1, tf 1.25, e 2, It 30000, with the window's
// properties (Wy 17350/15 and Zy 2·[0.25·30²·1.25 + 37.5·1·12.5] = 2000
// computed by hand with the window's formulas); MR-250, Cb 1.
inline void caixao(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::Caixao_Soldado;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Ag = 150;
    dc.Ix = 36953.125;
    dc.Iy = 17350;
    auto& p = dc.Perfil_Caixa_Flexao;
    p.A = 30;
    p.B = 40;
    p.tw = 1;
    p.tf = 1.25;
    p.e = 2;
    p.It = 30000;
    p.Wx = 1847.65625;
    p.Wy = 17350.0 / 15;
    p.Zx = 2156.25;
    p.Zy = 2000;
}

// Double equal-leg angles A 10, e 1, gap 1, x 2.82, Y0 2.3; MR-250, Cb 1, Lby 200.
inline void cantoneiraDupla(DesignCase& dc)
{
    dc.Tipo_Esforco = Esforco::Flexao;
    dc.Tipo_Perfil = Perfil::Cantoneira_Dupla_Abas_Iguais;
    dc.fy = 25;
    dc.Cb = 1;
    dc.Lby = 200;
    dc.Mesa_Comprimida = 1;
    dc.Ag = 38.4;
    dc.Ix = 354;
    dc.Iy = 700;
    auto& p = dc.Cant_Dupla_Iguais_Flexao;
    p.A = 10;
    p.e = 1;
    p.t = 1;
    p.x = 2.82;
    p.Y0 = 2.3;
    p.Wx = 49.3;
    p.It = 12.7;
}

}  // namespace Secoes
