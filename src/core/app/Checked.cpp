/*
 * Stops a calculation at the operation that went wrong by throwing a fault whose kind tells the
 * cause. Division and root each have one template behind their double and long double versions;
 * the exception carries the English text, and textoFalha gives the Portuguese one.
 */
#include "Checked.h"

#include <cmath>

namespace {
const char* describe(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero: return "division by zero";
    case FaultKind::InvalidOperation: return "invalid floating point operation";
    case FaultKind::Overflow: return "floating point overflow";
    }
    return "floating point fault";
}

}  // namespace

const char* textoFalha(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero: return "Divisão por zero.";
    case FaultKind::InvalidOperation: return "Operação de ponto flutuante inválida.";
    case FaultKind::Overflow: return "Estouro de ponto flutuante.";
    }
    return "";
}

namespace {
template <typename T>
T divide(T a, T b)
{
    // Tested first: otherwise NaN / 0 would count as a division by zero, and NaN / 2 as an
    // overflow.
    if (std::isnan(a) || std::isnan(b))
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (b == 0)
        throw FloatingPointFault(a == 0 ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    const T q = a / b;
    // Catches a quotient beyond the type's range, such as 1e308 / 1e-10 in double.
    if (!std::isfinite(q))
        throw FloatingPointFault(FaultKind::Overflow);
    return q;
}

template <typename T>
T root(T x)
{
    if (std::isnan(x) || x < 0)
        throw FloatingPointFault(FaultKind::InvalidOperation);
    return std::sqrt(x);
}
}  // namespace

FloatingPointFault::FloatingPointFault(FaultKind kind)
    : std::runtime_error(describe(kind)), kind_(kind)
{
}

double cdiv(double a, double b) { return divide(a, b); }
long double cdiv(long double a, long double b) { return divide(a, b); }
double csqrt(double x) { return root(x); }
long double csqrt(long double x) { return root(x); }

double cpow(double base, double exponent)
{
    // std::pow gives infinity here, which would pass for an overflow below.
    if (base == 0 && exponent < 0)
        throw FloatingPointFault(FaultKind::DivisionByZero);
    const double r = std::pow(base, exponent);
    // A negative base with a fractional exponent ends here, as in cpow(-8, 0.5); cpow(-2, 3) gives
    // -8.
    if (std::isnan(r))
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (!std::isfinite(r))
        throw FloatingPointFault(FaultKind::Overflow);
    return r;
}

double cfinite(double x)
{
    if (std::isnan(x))
        throw FloatingPointFault(FaultKind::InvalidOperation);
    if (!std::isfinite(x))
        throw FloatingPointFault(FaultKind::Overflow);
    return x;
}
