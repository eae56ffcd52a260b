// Checked arithmetic. A division by zero or an invalid operation (square root
// of a negative number, 0/0) stops the running calculation with a
// FloatingPointFault instead of producing an infinity or a not-a-number; the
// window that ran the calculation reports it and the program goes on.
#pragma once

#include <stdexcept>
#include <string>

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };

// The fault as the error box names it ("Divisão por zero.").
const char* textoFalha(FaultKind kind);

class FloatingPointFault : public std::runtime_error {
public:
    explicit FloatingPointFault(FaultKind kind);
    FaultKind kind() const { return kind_; }

private:
    FaultKind kind_;
};

// a / b; throws on b == 0 (DivisionByZero, or InvalidOperation for 0/0) and
// on a result that is not finite.
double cdiv(double a, double b);
long double cdiv(long double a, long double b);

// Square root; throws InvalidOperation on a negative argument.
double csqrt(double x);
long double csqrt(long double x);

// Power with a real exponent; throws InvalidOperation where the result is
// not a real number, DivisionByZero for 0 raised to a negative power.
double cpow(double base, double exponent);

// Throws Overflow when x is not finite; returns x.
double cfinite(double x);
