// What each calculation found, step by step: the records that the limit
// states, the local-buckling factor, the buckling reduction, tension, shear
// and the interaction expressions return. The entry points (Momento_Resistente,
// Resistencia_Compressao, ...) copy them into the state's result fields and
// keep the last run's records in DesignCase::Registros, from which the
// memorial and the charts explain a result without computing it again.
// Units as everywhere in the core: cm, cm², cm³, cm⁴, kN/cm², kN, kN.cm.
// An optional value is one the step did not compute for this section.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Range of a slenderness in the three-range scheme: plastic λ ≤ λp,
// inelastic λp < λ ≤ λr, elastic λ > λr.
enum class Faixa { Plastica, Inelastica, Elastica };

// What an interaction expression came to.
enum class Verificacao {
    Calculada,  // the value and its sign are in the state
    SemValor,   // a non-zero load over a zero resistance: no value
    Instavel,   // Nd reaches 0.73 of an Euler load: not satisfied, no value
    Recusada,   // the tension check refused the net area: nothing computed
};

// Moment strength (annex D).

// The text a limit state leaves in its Intervalo_ field.
enum class TextoIntervalo {
    Nenhum,  // the field is not written
    Limpo,   // the field is cleared
    Lambda,  // "l = 39,22": λ alone, no range
    Faixa,   // "l = 39,22 < lr", "lr < l = ... < lt", "lt < l = ..."
};

// Effective section of an elastic flange or web (box about x and y, U about y).
struct SecaoEfetiva {
    double b = 0;     // full width of the element, cm
    double t = 0;     // its thickness, cm
    double b_ef = 0;  // effective width, cm, limited to b
    double I_ef = 0;  // moment of inertia of the effective section, cm⁴
    double W_ef = 0;  // its elastic modulus, cm³
};

// Slender web of an I/H or U (λ > λr in FLA about x).
struct RegistroVigaEsbelta {
    double lambda1 = 0, lambda_p1 = 0, lambda_r1 = 0;  // Lby/rt and its limits
    double sigma1 = 0;    // lateral buckling stress σ1, kN/cm²
    double lambda2 = 0, lambda_p2 = 0, lambda_r2 = 0;  // bf/2tf and its limits
    double sigma2 = 0;    // flange buckling stress σ2, kN/cm²
    double sigma_cr = 0;  // the smaller of σ1 and σ2, kN/cm²
    double ar = 0;        // hw·tw/(bf·tf)
    double kpg = 0;       // plate-girder reduction, at most 1
    bool kpgNegativo = false;  // kpg < 0: outside the standard, Mn = 0
    double Mn_cr = 0;     // Wx·kpg·σcr, kN.cm
    double Mn_fy = 0;     // Wx·kpg·fy, kN.cm
    double Mn = 0;        // nominal moment, kN.cm
    std::string mensagem; // shown to the user; empty when none
};

// One limit state (FLT, FLM or FLA about x or y) of one section.
struct EstadoLimite {
    bool avaliado = false;  // the section type has this limit state
    std::optional<double> lambda;    // slenderness λ
    std::optional<double> lambda_p;  // plastic limit λp
    std::optional<double> lambda_r;  // elastic limit λr
    std::optional<Faixa> faixa;      // the range λ fell in, where the three ranges apply
    std::optional<double> Mpl;       // plastic moment, kN.cm
    std::optional<double> Mr;        // moment at the start of yielding, kN.cm
    std::optional<double> Mcr;       // elastic critical moment, kN.cm
    double Mn = 0;                   // nominal moment, kN.cm
    TextoIntervalo texto = TextoIntervalo::Nenhum;
    std::string mensagem;            // shown to the user; empty when none
    bool mensagemAntes = false;      // the message is shown before the step runs

    std::optional<double> rx, ry;          // radius of gyration the step took, cm
    std::optional<double> beta1, beta2;    // FLT of the I/H and U: β1 (kN.cm), β2 (cm²)
    std::optional<double> Ny;              // Ag·fy of λp of a web under compression, kN
    std::optional<double> S, betax;        // FLT of the double angles: S (cm⁵), βx (cm)
    std::optional<SecaoEfetiva> secaoEfetiva;       // elastic flange or web
    std::optional<RegistroVigaEsbelta> vigaEsbelta; // slender web
};

// The six limit states of a section and the governing moments.
struct ResultadoMomento {
    EstadoLimite FLT_x, FLM_x, FLA_x;
    EstadoLimite FLT_y, FLM_y, FLA_y;
    double Mnx = 0;  // the smallest about x, kN.cm
    double Mny = 0;  // about y, kN.cm
};

// Shear.

struct RegistroCisalhamento {
    char direcao = 'x';     // 'x' or 'y'
    bool avaliado = false;  // the section type has a shear check
    bool metodoAlma = false;  // by the web's buckling ranges (otherwise plastic)
    double Aw = 0;          // shear area, cm²
    double h = 0, tw = 0;   // web height and thickness of the web method, cm
    double h_tw = 0;        // web slenderness λ = h/tw
    double a = 0;           // stiffener spacing, cm
    double a_h = 0;         // a/h
    bool aHAlta = false;    // a/h too large for so slender a web: Vn = 0, a asked again
    double k = 0;           // buckling coefficient of the panel
    double lambda_p = 0, lambda_r = 0;  // limits of h/tw
    std::optional<Faixa> faixa;         // web method only
    double Vpl = 0;         // plastic shear force 0.6·Aw·fy, kN
    double Vn = 0;          // nominal shear resistance, kN
    std::string mensagem;   // shown to the user; empty when none
};

// Tension.

struct RegistroTracao {
    bool recusada = false;  // An ≤ 0 or An > Ag: nothing computed
    std::string mensagem;   // the refusal; empty when none
    // Yielding of the gross section.
    double Ag = 0;          // cm²
    double fy = 0;          // kN/cm²
    double Nn_esc = 0;      // φ·Ag·fy, kN
    // Rupture of the effective net section.
    double An = 0;          // net area, cm²
    double Ct = 0;          // reduction coefficient of the net area
    double Ae = 0;          // Ct·An, cm²
    double fu = 0;          // kN/cm²
    double Nn_rup = 0;      // φ_rup·Ae·fu, kN
};

// Compression: the local-buckling factor Q (annex E).

// Qs of an unstiffened element (flange of an I/H or U, angle leg).
struct RegistroQs {
    double b = 0, t = 0;     // cm
    double b_t = 0;          // b/t
    double limite1 = 0;      // k1·√(E/fy): Qs = 1 up to here
    double limite2 = 0;      // k2·√(E/fy): end of the linear range
    Faixa faixa = Faixa::Plastica;
    double Qs = 1;
};

// One pass of the effective-width iteration.
struct PassoLargura {
    double Aef = 0;   // effective area the stress is taken on, cm²
    double f = 0;     // stress 10·Nd_E/Aef, MPa
    double b_ef = 0;  // effective width from that stress, cm
};

// How the effective width of a stiffened element was settled.
enum class DesfechoLargura {
    NaoEsbelto,    // b/t within the limit: b
    TensaoBaixa,   // the stress is below the formula's peak: b
    LarguraMaior,  // the first width exceeds b: b
    Convergiu,     // two widths within 0.01 cm
    NaoConvergiu,  // the pass limit was reached: the last width, with a message
};

// Effective width of a stiffened element (web, box or tube wall), n alike.
struct RegistroLargura {
    double b = 0, t = 0;  // cm
    int n = 1;            // count of like elements
    double b_t = 0;       // b/t
    double limite = 0;    // 1.47·√(E/fy)
    double C1 = 0, C2 = 0;  // constants of the width formula (f in MPa)
    double Nd_E = 0;      // design force typed for the iteration, kN
    std::vector<PassoLargura> passos;  // the first from Aef = Ag, then each pass
    DesfechoLargura desfecho = DesfechoLargura::NaoEsbelto;
    double b_ef = 0;      // the width taken, cm
    std::string mensagem; // shown when the iteration did not converge
};

struct RegistroQ {
    std::optional<RegistroQs> Qs_elemento;   // the unstiffened element, if any
    std::vector<RegistroLargura> larguras;   // the stiffened elements, in order
    std::optional<double> D_t, limiteTubo;   // circular tube: D/t and its limit 0.11·√(E/fy)
    std::optional<double> Qa1, Qa2;          // rectangular tube: Qa of each wall pair
    double Ag = 0;    // cm²
    double Aef = 0;   // effective area, cm²
    double Qs = 1, Qa = 1, Q = 1;
};

// Compression: flexural buckling about one axis.
struct RegistroFlambagem {
    char eixo = 'x';       // 'x' or 'y'
    double I = 0;          // cm⁴
    double r = 0;          // √(I/Ag), cm
    double K = 0, L = 0;   // buckling coefficient, length (cm)
    double lambda = 0;     // K·L/r
    double lambdabar = 0;  // √(Q·fy/E)·λ/π
    double alpha = 0;      // imperfection coefficient of the column curve
    bool abaixoDoLimite = false;  // λ̄ < 0.2: the curve is not used
    std::optional<double> beta;   // β of the column curve
    std::optional<double> rho;    // reduction factor ρ; 1 when the user went on below 0.2
    std::optional<double> Nn;     // design resistance φ·ρ·Q·Ag·fy, kN
    std::string aviso;            // the below-0.2 warning; empty when none
};

enum class DesfechoCompressao {
    Concluida,   // both axes computed
    Abandonada,  // the user gave up the section at a below-0.2 warning
};

struct ResultadoCompressao {
    DesfechoCompressao desfecho = DesfechoCompressao::Concluida;
    RegistroQ Q;
    std::optional<RegistroFlambagem> x, y;  // the axes reached
};

// Interaction expressions.

// One term: load over (reduction ×) design resistance.
struct TermoInteracao {
    double solicitante = 0;  // the load (× Cm in the stability moment terms), kN or kN.cm
    double resistente = 0;   // the design resistance, kN or kN.cm
    double reducao = 1;      // 1 − Nd/(0.73·Ne) in the stability moment terms
    std::optional<double> valor;  // none: a non-zero load over a zero resistance
};

struct ExpressaoInteracao {
    TermoInteracao N, Mx, My;
    Verificacao verificacao = Verificacao::Calculada;
    double soma = 0;    // the sum of the terms (0 without a value)
    std::string sinal;  // " < ", " = ", " > " against 1; empty without a value
};

struct RegistroFlexotracao {
    Verificacao verificacao = Verificacao::Calculada;
    RegistroTracao tracao;
    ResultadoMomento momento;
    bool governaRuptura = false;  // φt·Nn is the net-section rupture
    double phiNn = 0, phiMnx = 0, phiMny = 0;  // kN, kN.cm
    ExpressaoInteracao expressao;
    std::string estadoLimite;  // the governing tension limit state, as shown
};

struct RegistroFlexocompressao {
    bool abandonado = false;  // the user gave up the section in the compression resistance
    ResultadoCompressao compressao;
    ResultadoMomento momento;
    bool governaY = false;      // φc·Nn is the axis y's
    double phiNn = 0;           // Nn/ρ of the governing axis, kN
    double phiNn_est = 0;       // the governing axis's Nn, kN
    double phiMnx = 0, phiMny = 0;      // kN.cm
    ExpressaoInteracao tensoes;
    double lambdabar_x = 0, lambdabar_y = 0;  // λ·√(fy/E)/π, without Q
    double Nex = 0, Ney = 0;                  // Euler loads Ag·fy/λ̄², kN
    double Reducao_Nex = 0, Reducao_Ney = 0;  // 1 − Nd/(0.73·Ne)
    bool instavelX = false, instavelY = false;
    ExpressaoInteracao estabilidade;
};

// The records of the last run of each check, kept in the state for the
// windows and the memorial. A check clears the ones it fills when it starts,
// so none of them belongs to an earlier section.
struct UltimosRegistros {
    std::optional<RegistroTracao> tracao;
    std::optional<ResultadoCompressao> compressao;
    std::optional<ResultadoMomento> momento;
    std::optional<RegistroCisalhamento> cisalhamentoX, cisalhamentoY;
    std::optional<RegistroFlexotracao> flexotracao;
    std::optional<RegistroFlexocompressao> flexocompressao;
};
