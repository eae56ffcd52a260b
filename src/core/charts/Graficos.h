// The curves of the charts: the member on the strength curves that gave its
// results. Every point is read from the records of the calculations
// themselves, run on copies of the design case or on its section and member,
// with no dialog shown; nothing here writes the user's state (it is taken
// const) and no formula of the standard is written here a second time.
// Units as everywhere in the core: cm, kN, kN.cm.
#pragma once

#include <string>
#include <vector>

#include "core/app/UserDialogs.h"

struct DesignCase;

// The answers of a calculation run for a chart. A chart is drawn only for
// results on screen, so the answers are the user's own:
// - the only question, whether to go on with a very short member's section,
//   was answered Yes, or there would be no results window to draw from;
// - the design force and the stiffener spacing he typed are in the state
//   already, and the dialogs leave them there;
// - messages are not shown again.
// A section declined or rejected all the same is noted, and the sampling
// that met it stops.
class SilentDialogs : public UserDialogs {
public:
    void message(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    void askDesignForce() override {}
    void askStiffenerSpacing() override {}
    void rejectSection() override { stopped = true; }
    void declineSection() override { stopped = true; }
    char decimalSeparator() const override { return ','; }

    bool stopped = false;
};

struct Ponto {
    double x;
    double y;
};

// Compression: the reduction factor ρ against the reduced slenderness λ̄.

struct CurvaFlambagem {
    char curva;     // 'a' to 'd'; 0 for a coefficient outside the table
    double alpha;   // imperfection coefficient
    std::vector<Ponto> pontos;  // (λ̄, ρ), λ̄ from 0 to lambdabarMax
};

struct GraficoCompressao {
    std::vector<CurvaFlambagem> curvas;  // a, b, c, d, and the member's own if it is none of them
    int curvaX = -1;                     // index of the member's curve about x
    int curvaY = -1;                     // and about y
    Ponto membroX{};                     // (λ̄x, ρx) as the compression resistance left them
    Ponto membroY{};                     // (λ̄y, ρy)
    double lambdabarMax = 3;
};

// The four column curves, each by the compression resistance run over
// buckling lengths that span λ̄ from 0 to 3 (further when the member lies
// beyond), and the member's two points. The member's points are vertices of
// its curves.
GraficoCompressao Grafico_Compressao(const DesignCase& dc);

// Bending: the nominal moments against the unbraced length.

// A range of lateral-torsional buckling along the unbraced length.
enum class TrechoFLT {
    Plastico,    // λ ≤ λp: Mpl
    Inelastico,  // λp < λ ≤ λr
    Elastico,    // λ > λr: the critical moment
    Mr,          // double angles, Mcr ≥ Mr: Mr (they have no plastic range)
};

struct Trecho {
    TrechoFLT trecho;
    double inicio;  // Lb, cm
    double fim;
};

// The moments of one axis at one unbraced length, as the moment resistance
// gives them.
struct MomentosLb {
    double Lb;      // cm
    double FLT;     // nominal moments, kN.cm
    double FLM;
    double FLA;
    double phiMn;   // design moment of the axis, φb·Mn
};

struct GraficoFLT {
    char eixo;                      // 'x' (unbraced length Lby) or 'y' (Lbx)
    std::vector<MomentosLb> curva;  // by increasing Lb, from 0 to LbMax
    std::vector<Trecho> trechos;    // the ranges, in order, covering 0 to LbMax
    MomentosLb membro{};            // at the member's own Lb: the results window's values
    double LbMax = 0;
};

// The limit-state values of an axis whose lateral-torsional buckling does
// not depend on the unbraced length (or that has none).
struct ValoresMomento {
    char eixo;
    MomentosLb membro{};
};

struct GraficoFlexao {
    std::vector<GraficoFLT> curvas;       // one per axis with a lateral-torsional check
    std::vector<ValoresMomento> valores;  // the other axes
};

// Whether lateral-torsional buckling about the axis ('x' or 'y') of a
// section type depends on its unbraced length (the three ranges, or the
// double angles' Mcr and Mr).
bool FLT_Depende_De_Lb(int tipoPerfil, char eixo);

// The moment resistance run over unbraced lengths from 0 to well past the
// start of the elastic range, for each axis with a lateral-torsional check;
// the range limits found to the precision of a double.
GraficoFlexao Grafico_Flexao(const DesignCase& dc);

// Shear: the nominal shear force against the web slenderness h/tw.

struct GraficoCisalhamentoDirecao {
    char direcao = 'x';       // 'x' or 'y'
    bool alma = false;        // by the web's buckling ranges (otherwise plastic, no curve)
    bool aHAlta = false;      // a/h too large for the web: the result is 0
    double lambda = 0;        // h/tw of the member
    double lambda_p = 0;
    double lambda_r = 0;
    double a_h = 0;
    double Vpl = 0;           // kN
    double Vn = 0;            // nominal, kN: the results window shows φv·Vn
    std::vector<Ponto> curva; // (h/tw, Vn) at the member's a/h and shear area
    double lambdaMax = 0;
    double fimCurva = 0;      // h/tw where the curve ends: lambdaMax, or where a/h becomes too large
};

struct GraficoCisalhamento {
    GraficoCisalhamentoDirecao x;
    GraficoCisalhamentoDirecao y;
};

GraficoCisalhamento Grafico_Cisalhamento(const DesignCase& dc);

// Combined actions: the terms of each interaction expression.

struct TermosInteracao {
    bool calculada = false;  // the expression has a value
    double N = 0;            // the term of the axial force
    double Mx = 0;           // of the moment about x
    double My = 0;           // of the moment about y
    double valor = 0;        // the value on the results window, N + Mx + My
    std::string sinal;       // " < ", " = " or " > "
};

struct GraficoFlexotracao {
    TermosInteracao interacao;
};

GraficoFlexotracao Grafico_Flexotracao(const DesignCase& dc);

struct GraficoFlexocompressao {
    bool abandonado = false;  // no check: the section was given up
    TermosInteracao tensoes;
    TermosInteracao estabilidade;
    bool instavelX = false;
    bool instavelY = false;
    // The moment amplification 1 − Nd/(0.73·Ne) against Nd/Ne.
    std::vector<Ponto> reducao;
    double inicioInstavel = 0;  // Nd/Ne from which the member is unstable
    Ponto membroX{};            // (Nd/Nex, Reducao_Nex)
    Ponto membroY{};            // (Nd/Ney, Reducao_Ney)
    double razaoMax = 1;
};

GraficoFlexocompressao Grafico_Flexocompressao(const DesignCase& dc);
