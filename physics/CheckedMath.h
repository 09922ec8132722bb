#pragma once

#include <cmath>

#include "ArithmeticError.h"

// Double arithmetic that stops with ArithmeticError where a plain double would
// go on as an infinity or a NaN. The physics steps run millions of times a
// second, so each helper costs one compare on the normal path. `operation`
// names the public operation for the error message.
//
// Any non-finite result counts as an overflow; this also covers a non-finite
// operand, which the operations never produce themselves. Every helper but
// div and sqrt fails only as an overflow, so where two operands of one
// expression are evaluated in either order the failure reported is the same.
namespace checked {

[[noreturn]] void fail(ArithmeticError::Kind kind, const char* operation);

inline double finite(double r, const char* operation) {
    if (!std::isfinite(r)) [[unlikely]]
        fail(ArithmeticError::Kind::Overflow, operation);
    return r;
}

inline double add(double a, double b, const char* operation) {
    return finite(a + b, operation);
}
inline double sub(double a, double b, const char* operation) {
    return finite(a - b, operation);
}
inline double mul(double a, double b, const char* operation) {
    return finite(a * b, operation);
}

inline double pow(double base, double exponent, const char* operation) {
    return finite(std::pow(base, exponent), operation);
}

// A zero divisor is a division by zero whatever the dividend, 0/0 included;
// the zero test runs only once the quotient has already come out non-finite.
inline double div(double a, double b, const char* operation) {
    const double r = a / b;
    if (!std::isfinite(r)) [[unlikely]]
        fail(b == 0.0 ? ArithmeticError::Kind::DivisionByZero : ArithmeticError::Kind::Overflow,
             operation);
    return r;
}

inline double sqrt(double a, const char* operation) {
    if (a < 0.0) [[unlikely]]
        fail(ArithmeticError::Kind::NegativeSquareRoot, operation);
    return std::sqrt(a);
}

} // namespace checked
