/*
 * Checks that the checked arithmetic helpers throw ArithmeticError exactly when a plain double
 * result would be infinite or NaN, with a kind telling division by zero, overflow and a negative
 * square root apart. A result that underflows to 0 counts as success. The error's message is
 * "<operation>: <cause>", and it can be caught as a std::runtime_error.
 */
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ArithmeticError.h"
#include "CheckedMath.h"
#include "TestSupport.h"

namespace {

using Kind = ArithmeticError::Kind;

struct CheckedCase {
    const char* name;
    // The call is wrapped so that failureOf can run it and report the thrown kind, if any.
    std::function<double()> op;
    std::optional<Kind> failure; // empty: the operation must succeed
};

constexpr double kMax = std::numeric_limits<double>::max();

// 0/0 and 0/-0 are reported as division by zero rather than as a NaN result. (1e103)^3 = 1e309
// exceeds the maximum of about 1.8e308, while max*1 and max-max stay in range. The "Test.op" name
// only fills the message.
TEST(CheckedMath, FailsExactlyWhereAPlainDoubleWouldLeaveTheFiniteRange) {
    const char* op = "Test.op";
    const CheckedCase cases[] = {
        {"1/0", [&] { return checked::div(1.0, 0.0, op); }, Kind::DivisionByZero},
        {"-1/0", [&] { return checked::div(-1.0, 0.0, op); }, Kind::DivisionByZero},
        {"0/0", [&] { return checked::div(0.0, 0.0, op); }, Kind::DivisionByZero},
        {"0/-0", [&] { return checked::div(0.0, -0.0, op); }, Kind::DivisionByZero},
        {"huge/tiny", [&] { return checked::div(1e308, 1e-10, op); }, Kind::Overflow},
        {"0/5", [&] { return checked::div(0.0, 5.0, op); }, std::nullopt},
        {"max*2", [&] { return checked::mul(kMax, 2.0, op); }, Kind::Overflow},
        {"max*1", [&] { return checked::mul(kMax, 1.0, op); }, std::nullopt},
        {"max+max", [&] { return checked::add(kMax, kMax, op); }, Kind::Overflow},
        {"-max-max", [&] { return checked::sub(-kMax, kMax, op); }, Kind::Overflow},
        {"max-max", [&] { return checked::sub(kMax, kMax, op); }, std::nullopt},
        {"10^400", [&] { return checked::pow(10.0, 400.0, op); }, Kind::Overflow},
        {"1e103^3", [&] { return checked::pow(1e103, 3.0, op); }, Kind::Overflow},
        {"1e-200^2 underflows to 0", [&] { return checked::pow(1e-200, 2.0, op); }, std::nullopt},
        {"sqrt(-tiny)", [&] { return checked::sqrt(-1e-300, op); }, Kind::NegativeSquareRoot},
        {"sqrt(0)", [&] { return checked::sqrt(0.0, op); }, std::nullopt},
        {"inf+1", [&] { return checked::add(std::numeric_limits<double>::infinity(), 1.0, op); },
         Kind::Overflow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(c.op), c.failure) << c.name;
    }
}

TEST(ArithmeticError, MessageNamesTheOperationAndTheCause) {
    const std::pair<Kind, std::string> cases[] = {
        {Kind::DivisionByZero, "AccMotion.axGravity: division by zero"},
        {Kind::Overflow, "AccMotion.axGravity: overflow"},
        {Kind::NegativeSquareRoot, "AccMotion.axGravity: square root of a negative number"},
    };
    // The message is the operation name, ": ", and the text for the kind; kind() returns the kind
    // the error was built with.
    for (const auto& [kind, message] : cases) {
        const ArithmeticError e(kind, "AccMotion.axGravity");
        EXPECT_EQ(e.what(), message);
        EXPECT_EQ(e.kind(), kind);
    }
}

TEST(ArithmeticError, ThrownErrorNamesTheFailingOperation) {
    try {
        checked::div(1.0, 0.0, "DiffEq.acc");
        // This is reached only if div returned normally instead of throwing.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) { // callers may catch it as a runtime_error
        EXPECT_STREQ(e.what(), "DiffEq.acc: division by zero");
    }
}

} // namespace
