#include "Flambagem.h"

#include "core/app/Checked.h"
#include "core/app/Constants.h"
#include "core/app/DesignCase.h"

namespace {
// The fields of one axis.
struct Eixo {
    const double& I;
    const double& K;
    const double& L;
    const double& alpha;
    double& r;
    double& lambda;
    double& lambdabar;
    double& beta;
    double& rho;
};

// 1/π in extended precision, with the program's π as the decimal 3.1416:
// widening the double Const::PI would carry its binary error into the factor.
constexpr long double piDecimal = 3.1416L;
static_assert(static_cast<double>(piDecimal) == Const::PI, "the program's π");
const long double umSobrePi = 1.0L / piDecimal;

// Radius of gyration, cm.
double raioDeGiracao(double Ag, double I) { return csqrt(cdiv(I, Ag)); }

// Slenderness ratio K·L/r.
double esbeltez(double K, double L, double r) { return cdiv(K * L, r); }


// β = (1 + α·√(λ̄² − 0.04) + λ̄²) / (2·λ̄²).
double betaCurva(double lambdabar, double alpha)
{
    const long double lb2 = static_cast<long double>(lambdabar) * lambdabar;
    const long double limite2 = static_cast<long double>(lambdabar_limite) * lambdabar_limite;
    const long double a = cdiv(1.0L, 2.0L * lb2);
    const long double s = 1.0L + static_cast<long double>(alpha) * csqrt(lb2 - limite2);
    return static_cast<double>(a * (lb2 + s));
}

// ρ = β − √(β² − 1/λ̄²), taken as (1/λ̄²)/(β + √(β² − 1/λ̄²)): the same
// number, which does not cancel to 0 for a very slender member.
double rhoCurva(double beta, double lambdabar)
{
    const long double b = beta;
    const long double lb2 = static_cast<long double>(lambdabar) * lambdabar;
    const long double inverso = cdiv(1.0L, lb2);
    return static_cast<double>(cdiv(inverso, b + csqrt(b * b - inverso)));
}

// The steps of one axis, each stored as it is found: a fault keeps the
// earlier ones.
bool reducao(const DesignCase& dc, Eixo e, RegistroFlambagem& r)
{
    r.I = e.I;
    r.K = e.K;
    r.L = e.L;
    r.alpha = e.alpha;
    r.r = e.r = raioDeGiracao(dc.Ag, e.I);
    r.lambda = e.lambda = esbeltez(e.K, e.L, e.r);
    r.lambdabar = e.lambdabar = Esbeltez_Reduzida(e.lambda, dc.Q, dc.fy);
    if (e.lambdabar < lambdabar_limite) {
        r.abaixoDoLimite = true;
        return false;
    }
    r.beta = e.beta = betaCurva(e.lambdabar, e.alpha);
    r.rho = e.rho = rhoCurva(e.beta, e.lambdabar);
    return true;
}
}  // namespace

double Esbeltez_Reduzida(double lambda, double Q, double fy)
{
    const long double raiz =
        csqrt(cdiv(static_cast<long double>(Q) * fy, static_cast<long double>(Const::E)));
    return static_cast<double>(raiz * (static_cast<long double>(lambda) * umSobrePi));
}

RegistroFlambagem Flambagem(char eixo, double Ag, double I, double K, double L, double alpha,
                            double Q, double fy)
{
    RegistroFlambagem r;
    r.eixo = eixo;
    r.I = I;
    r.K = K;
    r.L = L;
    r.alpha = alpha;
    r.r = raioDeGiracao(Ag, I);
    r.lambda = esbeltez(K, L, r.r);
    r.lambdabar = Esbeltez_Reduzida(r.lambda, Q, fy);
    if (r.lambdabar < lambdabar_limite) {
        r.abaixoDoLimite = true;
        return r;
    }
    r.beta = betaCurva(r.lambdabar, alpha);
    r.rho = rhoCurva(*r.beta, r.lambdabar);
    return r;
}

bool Flambagem_X(DesignCase& dc, RegistroFlambagem& r)
{
    r.eixo = 'x';
    return reducao(dc, {dc.Ix, dc.Kx, dc.Lx, dc.alpha_x, dc.rx, dc.lambda_x, dc.lambdabar_x,
                        dc.beta_x, dc.rho_x}, r);
}

bool Flambagem_Y(DesignCase& dc, RegistroFlambagem& r)
{
    r.eixo = 'y';
    return reducao(dc, {dc.Iy, dc.Ky, dc.Ly, dc.alpha_y, dc.ry, dc.lambda_y, dc.lambdabar_y,
                        dc.beta_y, dc.rho_y}, r);
}

bool Flambagem_X(DesignCase& dc)
{
    RegistroFlambagem r;
    return Flambagem_X(dc, r);
}

bool Flambagem_Y(DesignCase& dc)
{
    RegistroFlambagem r;
    return Flambagem_Y(dc, r);
}
