#pragma once

#include <stdexcept>
#include <string>

// The one failure of the physics operations: an arithmetic result that has no
// finite double value. It stops the operation at once; only the arguments that
// the operation had written before that point have changed.
class ArithmeticError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, Overflow, NegativeSquareRoot };

    // `operation` names the failing operation, e.g. "AccMotion.axGravity";
    // the message reads "AccMotion.axGravity: division by zero".
    ArithmeticError(Kind kind, const std::string& operation);

    Kind kind() const noexcept { return kind_; }

    // "division by zero", "overflow" or "square root of a negative number".
    static const char* describe(Kind kind) noexcept;

private:
    Kind kind_;
};
