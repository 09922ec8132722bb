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

// Two ways to run one formula written against an `arith` argument: Checking
// stops at the first failing operation, as the helpers above; Plain computes
// with bare doubles and only notes whether every divisor was finite. In both,
// `finite` checks one value as checked::finite does, for formulas that, run
// plain, check chosen values as they go rather than everything at the end.
//
// Where a checked operation fails, the plain one gives an infinity or a NaN
// (a negative square root a NaN). Such a value carries through +, -, *, sqrt,
// the powers used here (exponents 2, 3 and 1.5) and a dividend; only a finite
// dividend over an infinite divisor hides one. So when a plain run ends with
// finite results and finite divisors, no checked operation would have failed
// and the checked run gives the same bits. This holds only for formulas whose
// every value reaches a result or a divisor.
struct Checking {
    static double finite(double r, const char* op) { return checked::finite(r, op); }
    static double add(double a, double b, const char* op) { return checked::add(a, b, op); }
    static double sub(double a, double b, const char* op) { return checked::sub(a, b, op); }
    static double mul(double a, double b, const char* op) { return checked::mul(a, b, op); }
    static double div(double a, double b, const char* op) { return checked::div(a, b, op); }
    static double pow(double a, double b, const char* op) { return checked::pow(a, b, op); }
    static double sqrt(double a, const char* op) { return checked::sqrt(a, op); }
};

struct Plain {
    bool divisorsFinite = true;

    static double finite(double r, const char* op) { return checked::finite(r, op); }
    static double add(double a, double b, const char*) { return a + b; }
    static double sub(double a, double b, const char*) { return a - b; }
    static double mul(double a, double b, const char*) { return a * b; }
    double div(double a, double b, const char*) {
        divisorsFinite &= std::isfinite(b);
        return a / b;
    }
    static double pow(double a, double b, const char*) { return std::pow(a, b); }
    static double sqrt(double a, const char*) { return std::sqrt(a); }
};

template <typename Values> bool allFinite(const Values& values) {
    bool finite = true;
    for (const double v : values)
        finite &= std::isfinite(v);
    return finite;
}

// Kept out of line, so that the plain run stays small enough to inline.
template <typename Formulas> [[gnu::cold, gnu::noinline]] auto runChecked(Formulas& formulas) {
    Checking checking;
    return formulas(checking);
}

// Runs `formulas(arith)` plain and, when every result and every divisor came
// out finite, returns those results: the checked run computes the same
// formulas in the same order, so for formulas as described above none of its
// operations would fail and it would give the same bits. Otherwise runs the
// formulas again checked at every operation, which throws the ArithmeticError
// of the first operation that fails. `formulas` must write nothing, as it may
// run twice.
template <typename Formulas> [[gnu::always_inline]] inline auto plainFirst(Formulas&& formulas) {
    Plain plain;
    const auto result = formulas(plain);
    if (plain.divisorsFinite && allFinite(result)) [[likely]]
        return result;
    return runChecked(formulas);
}

} // namespace checked
