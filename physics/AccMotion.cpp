#include "AccMotion.h"

#include "CheckedMath.h"
#include "Constants.h"

namespace {

// Spring stiffness per unit of the moving mass, and gravity at the Earth's surface.
constexpr double kStiffness = 10.0;
constexpr double kSurfaceGravity = 9.81;

// Distance of (dx, dy) from zero; both squares as powers, the x term first.
// `arith` is checked::Checking or checked::Plain.
template <typename Arith> double hypotenuse(Arith& arith, double dx, double dy, const char* op) {
    const double sx = arith.pow(dx, 2.0, op);
    const double sy = arith.pow(dy, 2.0, op);
    return arith.sqrt(arith.add(sx, sy, op), op);
}

double hypotenuse(double dx, double dy, const char* op) {
    checked::Checking checking;
    return hypotenuse(checking, dx, dy, op);
}

// Numerator (-G*Mass*coord) over R^3, coord being x or y; each call forms R
// itself. A planets pass calls this four times a body, so it runs on bare
// doubles and checks only at the end. Checked, every operation on the way but
// the last, the division, could fail only as an overflow (the square root
// takes a sum of squares), and a non-finite value carries through to the
// numerator or to R^3. So a non-finite numerator or R^3 means an overflow came
// first; with both finite, the division decides as checked::div does.
template <bool AlongY> double centralPull(double x, double y, double Mass) {
    static constexpr const char* op = AlongY ? "AccMotion.ayGravity" : "AccMotion.axGravity";
    checked::Plain plain;
    const double numerator = -kosmadel::G * Mass * (AlongY ? y : x);
    const double r3 = std::pow(hypotenuse(plain, x, y, op), 3.0);
    const double quotient = numerator / r3;
    if (!std::isfinite(quotient) || !std::isfinite(r3)) [[unlikely]]
        checked::fail(std::isfinite(numerator) && r3 == 0.0 ? ArithmeticError::Kind::DivisionByZero
                                                             : ArithmeticError::Kind::Overflow,
                      op);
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
    static constexpr const char* op = "AccMotion.MotionPredCorr";
    // Each output goes out through its reference at once and later lines read
    // through theirs: a caller passing one variable as VX0 and VX1 gets the new
    // velocity in the mean.
    //
    // Every failure here is an overflow of this operation, and a non-finite
    // product or sum carries through to the value written, so one check of each
    // written value fails where checking every operation would. The mean y
    // velocity, formed before X1 is written, is checked on its own.
    VX1 = checked::finite(VX0 + acx * dt, op);
    VY1 = checked::finite(VY0 + acy * dt, op);
    const double mx = (VX0 + VX1) / 2.0;
    const double my = checked::finite((VY0 + VY1) / 2.0, op);
    X1 = checked::finite(X0 + mx * dt, op);
    Y1 = checked::finite(Y0 + my * dt, op);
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
