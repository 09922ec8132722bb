#pragma once

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ArithmeticError.h"

// A decimal figure as printed, e.g. "-6.597815214e-4": its value and half a
// unit of its last digit, so a result can be checked to exactly the digits given.
struct Figure {
    double value;
    double halfUnit;

    explicit Figure(const std::string& text) : value(std::stod(text)) {
        const auto e = text.find_first_of("eE");
        const std::string mantissa = text.substr(0, e);
        const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
        const auto point = mantissa.find('.');
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        halfUnit = 0.5 * std::pow(10.0, exponent - decimals);
    }

    bool matches(double x) const { return std::abs(x - value) <= halfUnit; }
};

inline testing::AssertionResult matchesFigure(double actual, const std::string& text) {
    const Figure f(text);
    if (f.matches(actual))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " does not round to " << text;
}

// Lets failure kinds print readably in assertion messages.
inline void PrintTo(ArithmeticError::Kind kind, std::ostream* os) {
    *os << ArithmeticError::describe(kind);
}

// The kind of ArithmeticError that `call` throws, or nothing when it returns.
template <typename Call> std::optional<ArithmeticError::Kind> failureOf(Call&& call) {
    try {
        call();
    } catch (const ArithmeticError& e) {
        return e.kind();
    }
    return std::nullopt;
}
