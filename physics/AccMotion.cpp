#include "AccMotion.h"

#include "CheckedMath.h"
#include "Constants.h"

namespace {

// Spring stiffness per unit of the moving mass, and gravity at the Earth's surface.
constexpr double kStiffness = 10.0;
constexpr double kSurfaceGravity = 9.81;

// Distance of (dx, dy) from zero; both squares as powers, the x term first.
double hypotenuse(double dx, double dy, const char* op) {
    const double sx = checked::pow(dx, 2.0, op);
    const double sy = checked::pow(dy, 2.0, op);
    return checked::sqrt(checked::add(sx, sy, op), op);
}

// Numerator (-G*Mass*coord) over R^3; each call forms R itself.
double centralPull(double coord, double x, double y, double Mass, const char* op) {
    const double numerator = checked::mul(checked::mul(-kosmadel::G, Mass, op), coord, op);
    const double r = hypotenuse(x, y, op);
    const double r3 = checked::pow(r, 3.0, op);
    return checked::div(numerator, r3, op);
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
    VX1 = checked::add(VX0, checked::mul(acx, dt, op), op);
    VY1 = checked::add(VY0, checked::mul(acy, dt, op), op);
    const double mx = checked::add(VX0, VX1, op) / 2.0;
    const double my = checked::add(VY0, VY1, op) / 2.0;
    X1 = checked::add(X0, checked::mul(mx, dt, op), op);
    Y1 = checked::add(Y0, checked::mul(my, dt, op), op);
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
    return centralPull(x, x, y, Mass, "AccMotion.axGravity");
}

double AccMotion::ayGravity(const double& x, const double& y, const double& Mass) const {
    return centralPull(y, x, y, Mass, "AccMotion.ayGravity");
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
