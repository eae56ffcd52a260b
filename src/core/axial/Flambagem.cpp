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
double raioDeGiracao(const DesignCase& dc, double I) { return csqrt(cdiv(I, dc.Ag)); }

// Slenderness ratio K·L/r.
double esbeltez(double K, double L, double r) { return cdiv(K * L, r); }

// Reduced slenderness √(Q·fy/E)·λ/π.
double esbeltezReduzida(const DesignCase& dc, double lambda)
{
    const long double raiz =
        csqrt(cdiv(static_cast<long double>(dc.Q) * dc.fy, static_cast<long double>(Const::E)));
    return static_cast<double>(raiz * (static_cast<long double>(lambda) * umSobrePi));
}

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

bool reducao(const DesignCase& dc, Eixo e)
{
    e.r = raioDeGiracao(dc, e.I);
    e.lambda = esbeltez(e.K, e.L, e.r);
    e.lambdabar = esbeltezReduzida(dc, e.lambda);
    if (e.lambdabar < lambdabar_limite)
        return false;
    e.beta = betaCurva(e.lambdabar, e.alpha);
    e.rho = rhoCurva(e.beta, e.lambdabar);
    return true;
}
}  // namespace

bool Flambagem_X(DesignCase& dc)
{
    return reducao(dc, {dc.Ix, dc.Kx, dc.Lx, dc.alpha_x, dc.rx, dc.lambda_x, dc.lambdabar_x,
                        dc.beta_x, dc.rho_x});
}

bool Flambagem_Y(DesignCase& dc)
{
    return reducao(dc, {dc.Iy, dc.Ky, dc.Ly, dc.alpha_y, dc.ry, dc.lambda_y, dc.lambdabar_y,
                        dc.beta_y, dc.rho_y});
}
