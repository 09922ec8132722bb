#pragma once

// The formulas of AccMotion's planets pass, for the physics library and its
// tests only. Each takes the arithmetic as `arith` (checked::Checking or
// checked::Plain), so that one text of each formula serves the public
// operation and the tests' reference checked at every operation.

#include "Constants.h"

namespace kosmadel::detail {

// Distance of (dx, dy) from zero; both squares as powers, the x term first.
template <typename Arith> double hypotenuse(Arith& arith, double dx, double dy, const char* op) {
    const double sx = arith.pow(dx, 2.0, op);
    const double sy = arith.pow(dy, 2.0, op);
    return arith.sqrt(arith.add(sx, sy, op), op);
}

// The public name each component's failures are reported under.
template <bool AlongY>
inline constexpr const char* kPullOperation =
    AlongY ? "AccMotion.ayGravity" : "AccMotion.axGravity";

// The central pull's numerator, R^3 and their quotient.
struct PullTerms {
    double numerator, r3, quotient;
};

// -G*Mass*coord over R^3, coord being x or y; each call forms R itself.
template <bool AlongY, typename Arith>
PullTerms centralPullTerms(Arith& arith, double x, double y, double Mass) {
    static constexpr const char* op = kPullOperation<AlongY>;
    const double numerator = arith.mul(arith.mul(-kosmadel::G, Mass, op), AlongY ? y : x, op);
    const double r3 = arith.pow(hypotenuse(arith, x, y, op), 3.0, op);
    return {numerator, r3, arith.div(numerator, r3, op)};
}

// MotionPredCorr's step. Each output goes out through its reference at once
// and later lines read through theirs: a caller passing one variable as VX0
// and VX1 gets the new velocity in the mean.
//
// Run plain, only the values given to `arith.finite` are checked: each value
// as it is written, and the mean y velocity, which would otherwise show only
// in Y1, after X1 is written. Every failure here is an overflow of this
// operation, and a non-finite product or sum carries through to the next value
// checked, so the plain run fails where checking every operation would, with
// the same outputs written.
template <typename Arith>
void predictAndCorrect(Arith& arith, const double& X0, const double& Y0, double& X1, double& Y1,
                       const double& VX0, const double& VY0, double& VX1, double& VY1,
                       const double& acx, const double& acy, const double& dt) {
    static constexpr const char* op = "AccMotion.MotionPredCorr";
    VX1 = arith.finite(arith.add(VX0, arith.mul(acx, dt, op), op), op);
    VY1 = arith.finite(arith.add(VY0, arith.mul(acy, dt, op), op), op);
    const double mx = arith.add(VX0, VX1, op) / 2.0;
    const double my = arith.finite(arith.add(VY0, VY1, op) / 2.0, op);
    X1 = arith.finite(arith.add(X0, arith.mul(mx, dt, op), op), op);
    Y1 = arith.finite(arith.add(Y0, arith.mul(my, dt, op), op), op);
}

} // namespace kosmadel::detail
