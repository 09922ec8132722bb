#include "ArithmeticError.h"

#include "CheckedMath.h"

ArithmeticError::ArithmeticError(Kind kind, const std::string& operation)
    : std::runtime_error(operation + ": " + describe(kind)), kind_(kind) {}

const char* ArithmeticError::describe(Kind kind) noexcept {
    switch (kind) {
    case Kind::DivisionByZero:
        return "division by zero";
    case Kind::Overflow:
        return "overflow";
    case Kind::NegativeSquareRoot:
        return "square root of a negative number";
    }
    return "arithmetic failure";
}

namespace checked {

// Out of line and cold so that the inline checks stay one compare and a branch.
[[gnu::cold, gnu::noinline]] void fail(ArithmeticError::Kind kind, const char* operation) {
    throw ArithmeticError(kind, operation);
}

} // namespace checked
