#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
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

// An ArithmeticError as the caller sees it: its kind and its message.
struct Failure {
    ArithmeticError::Kind kind;
    std::string message;

    bool operator==(const Failure&) const = default;
};

inline void PrintTo(const Failure& f, std::ostream* os) {
    *os << '"' << f.message << "\" (" << ArithmeticError::describe(f.kind) << ')';
}

// The ArithmeticError that `call` throws, or nothing when it returns.
template <typename Call> std::optional<Failure> errorOf(Call&& call) {
    try {
        call();
    } catch (const ArithmeticError& e) {
        return Failure{e.kind(), e.what()};
    }
    return std::nullopt;
}

// The kind of ArithmeticError that `call` throws, or nothing when it returns.
template <typename Call> std::optional<ArithmeticError::Kind> failureOf(Call&& call) {
    if (const auto failure = errorOf(call))
        return failure->kind;
    return std::nullopt;
}

// Each value the same to the bit as the expected one, a NaN included.
template <std::size_t N>
testing::AssertionResult sameBits(const std::array<double, N>& actual,
                                  const std::array<double, N>& expected) {
    for (std::size_t i = 0; i < N; ++i) {
        if (std::bit_cast<std::uint64_t>(actual[i]) != std::bit_cast<std::uint64_t>(expected[i]))
            return testing::AssertionFailure()
                   << "value " << i << " is " << testing::PrintToString(actual[i]) << ", was "
                   << testing::PrintToString(expected[i]);
    }
    return testing::AssertionSuccess();
}
