#include "AccMotion.h"

#include <cmath>

#include "AccMotionFormulas.h"
#include "CheckedMath.h"

namespace {

using kosmadel::detail::centralPullTerms;
using kosmadel::detail::predictAndCorrect;

// Spring stiffness per unit of the moving mass, and gravity at the Earth's surface.
constexpr double kStiffness = 10.0;
constexpr double kSurfaceGravity = 9.81;

// Distance of (dx, dy) from zero, checked at every operation.
double hypotenuse(double dx, double dy, const char* op) {
    checked::Checking checking;
    return kosmadel::detail::hypotenuse(checking, dx, dy, op);
}

// The central pull on bare doubles, checked only at the end: a planets pass
// calls it four times a body. Checked, every operation on the way but the last,
// the division, could fail only as an overflow (the square root takes a sum of
// squares), and a non-finite value carries through to the numerator or to R^3.
// So a non-finite numerator or R^3 means an overflow came first; with both
// finite, the division decides as checked::div does.
template <bool AlongY> double centralPull(double x, double y, double Mass) {
    checked::Plain plain;
    const auto [numerator, r3, quotient] = centralPullTerms<AlongY>(plain, x, y, Mass);
    if (!std::isfinite(quotient) || !std::isfinite(r3)) [[unlikely]]
        checked::fail(std::isfinite(numerator) && r3 == 0.0 ? ArithmeticError::Kind::DivisionByZero
                                                             : ArithmeticError::Kind::Overflow,
                      kosmadel::detail::kPullOperation<AlongY>);
    return quotient;
}

// The spring factor 10*(length/D - 1) for the mass at (x, y).
double springFactor(double x, double y, double xo, double yo, double length, const char* op) {
    const double d = hypotenuse(checked::sub(x, xo, op), checked::sub(y, yo, op), op);
    const double ratio = checked::div(length, d, op);
    return checked::mul(kStiffness, checked::sub(ratio, 1.0, op), op);
}

} // namespace

void AccMotion::MotionPredCorr(const double& X0, const double& Y0, double& X1, double& Y1,
                               const double& VX0, const double& VY0, double& VX1, double& VY1,
                               const double& acx, const double& acy, const double& dt) const {
    // Checks only what it writes, and the mean y velocity (see predictAndCorrect).
    checked::Plain plain;
    predictAndCorrect(plain, X0, Y0, X1, Y1, VX0, VY0, VX1, VY1, acx, acy, dt);
}

double AccMotion::accx(const double& x, const double& y, const double& xo, const double& yo,
                       const double& length) const {
    static constexpr const char* op = "AccMotion.accx";
    const double f = springFactor(x, y, xo, yo, length, op);
    return checked::mul(f, checked::sub(x, xo, op), op);
}

double AccMotion::accy(const double& x, const double& y, const double& xo, const double& yo,
                       const double& length) const {
    static constexpr const char* op = "AccMotion.accy";
    const double f = springFactor(x, y, xo, yo, length, op);
    const double spring = checked::mul(f, checked::sub(y, yo, op), op);
    return checked::sub(spring, kSurfaceGravity, op);
}

double AccMotion::axGravity(const double& x, const double& y, const double& Mass) const {
    return centralPull<false>(x, y, Mass);
}

double AccMotion::ayGravity(const double& x, const double& y, const double& Mass) const {
    return centralPull<true>(x, y, Mass);
}

void AccMotion::Collision(const double& xC1, const double& yC1, const double& xC2,
                          const double& yC2, double& vCx, double& vCy) const {
    static constexpr const char* op = "AccMotion.Collision";
    const double dc = hypotenuse(checked::sub(xC1, xC2, op), checked::sub(yC1, yC2, op), op);
    // From here a failure ends the reflection quietly (coinciding centres
    // above all); a vCx already written stays.
    try {
        const double ex = checked::div(checked::sub(xC2, xC1, op), dc, op);
        const double ey = checked::div(checked::sub(yC2, yC1, op), dc, op);
        const double s = checked::add(checked::mul(vCx, ex, op), checked::mul(vCy, ey, op), op);
        vCx = checked::sub(vCx, checked::mul(checked::mul(2.0, s, op), ex, op), op);
        vCy = checked::sub(vCy, checked::mul(checked::mul(2.0, s, op), ey, op), op);
    } catch (const ArithmeticError&) {
    }
}

void AccMotion::LineCollision(const double& r, const double& x, const double& y, const double& xA,
                              const double& yA, const double& XB, const double& YB, double& vx,
                              double& vy) const {
    static constexpr const char* op = "AccMotion.LineCollision";
    const double l = hypotenuse(checked::sub(XB, xA, op), checked::sub(YB, yA, op), op);
    const double ux = checked::div(checked::sub(XB, xA, op), l, op);
    const double uy = checked::div(checked::sub(YB, yA, op), l, op);
    const double q = hypotenuse(checked::sub(x, xA, op), checked::sub(y, yA, op), op);
    const double t = checked::add(checked::mul(checked::sub(x, xA, op), ux, op),
                                  checked::mul(checked::sub(y, yA, op), uy, op), op);
    // Q^2 - T^2 can round below zero for a point on the line; that fails.
    const double h =
        checked::sqrt(checked::sub(checked::pow(q, 2.0, op), checked::pow(t, 2.0, op), op), op);
    if (h <= r) {
        const double s = checked::add(checked::mul(ux, vx, op), checked::mul(uy, vy, op), op);
        vx = checked::sub(checked::mul(checked::mul(2.0, s, op), ux, op), vx, op);
        vy = checked::sub(checked::mul(checked::mul(2.0, s, op), uy, op), vy, op);
    }
}
