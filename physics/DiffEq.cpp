#include "DiffEq.h"

#include "CheckedMath.h"
#include "Constants.h"

namespace {

// A + (dt*slope)/2: the product first, then halved (halving cannot overflow).
double halfStep(double a, double dt, double slope, const char* op) {
    return checked::add(a, checked::mul(dt, slope, op) / 2.0, op);
}

// A + (dt*(((s1 + 2*s2) + 2*s3) + s4))/6, the weighted sum added from the left.
double fullStep(double a, double dt, double s1, double s2, double s3, double s4, const char* op) {
    double sum = checked::add(s1, checked::mul(2.0, s2, op), op);
    sum = checked::add(sum, checked::mul(2.0, s3, op), op);
    sum = checked::add(sum, s4, op);
    return checked::add(a, checked::mul(dt, sum, op) / 6.0, op);
}

// Squared distance raised to 1.5 in place of the cube of the distance.
double cubedDistance(double dx, double dy, const char* op) {
    const double sx = checked::pow(dx, 2.0, op);
    const double sy = checked::pow(dy, 2.0, op);
    return checked::pow(checked::add(sx, sy, op), 1.5, op);
}

// One component of the two pulls, the origin's first:
// (-GM0*c)/(X0^2 + Y0^2)^1.5 + GMB*(cB - c)/((X0 - XB)^2 + (YB - Y0)^2)^1.5,
// with c the body's coordinate along the axis and cB the second body's.
template <bool AlongY>
double twoPulls(double GM0, double GMB, double X0, double Y0, double XB, double YB,
                const char* op) {
    const double c = AlongY ? Y0 : X0;
    const double originNumerator = checked::mul(-GM0, c, op);
    const double origin = checked::div(originNumerator, cubedDistance(X0, Y0, op), op);

    const double towardB = AlongY ? checked::sub(YB, Y0, op) : checked::sub(XB, X0, op);
    const double secondNumerator = checked::mul(GMB, towardB, op);
    const double dxB = checked::sub(X0, XB, op);
    const double dyB = checked::sub(YB, Y0, op);
    const double second = checked::div(secondNumerator, cubedDistance(dxB, dyB, op), op);
    return checked::add(origin, second, op);
}

// Distance of a stage point from the origin: sqrt((x^2 + y^2) + z^2).
double distance3(double x, double y, double z, const char* op) {
    double s = checked::add(checked::pow(x, 2.0, op), checked::pow(y, 2.0, op), op);
    s = checked::add(s, checked::pow(z, 2.0, op), op);
    return checked::sqrt(s, op);
}

} // namespace

void DiffEq::RungeKutta4(double& X0, double& Y0, double& Z0, double& VX0, double& VY0, double& VZ0,
                         const double& dt, const double& Mass) const {
    static constexpr const char* op = "DiffEq.RungeKutta4";
    const double GM = checked::mul(kosmadel::G, Mass, op);

    const double D1 = distance3(X0, Y0, Z0, op);
    const double AX1 = acc(GM, X0, D1);
    const double AY1 = acc(GM, Y0, D1);
    const double AZ1 = acc(GM, Z0, D1);

    const double VX2 = halfStep(VX0, dt, AX1, op);
    const double VY2 = halfStep(VY0, dt, AY1, op);
    const double VZ2 = halfStep(VZ0, dt, AZ1, op);
    const double X2 = halfStep(X0, dt, VX0, op);
    const double Y2 = halfStep(Y0, dt, VY0, op);
    const double Z2 = halfStep(Z0, dt, VZ0, op);
    const double D2 = distance3(X2, Y2, Z2, op);
    const double AX2 = acc(GM, X2, D2);
    const double AY2 = acc(GM, Y2, D2);
    const double AZ2 = acc(GM, Z2, D2);

    const double VX3 = halfStep(VX0, dt, AX2, op);
    const double VY3 = halfStep(VY0, dt, AY2, op);
    const double VZ3 = halfStep(VZ0, dt, AZ2, op);
    const double X3 = halfStep(X0, dt, VX2, op);
    const double Y3 = halfStep(Y0, dt, VY2, op);
    const double Z3 = halfStep(Z0, dt, VZ2, op);
    const double D3 = distance3(X3, Y3, Z3, op);
    const double AX3 = acc(GM, X3, D3);
    const double AY3 = acc(GM, Y3, D3);
    const double AZ3 = acc(GM, Z3, D3);

    // The fourth stage also looks half a step ahead.
    const double VX4 = halfStep(VX0, dt, AX3, op);
    const double VY4 = halfStep(VY0, dt, AY3, op);
    const double VZ4 = halfStep(VZ0, dt, AZ3, op);
    const double X4 = halfStep(X0, dt, VX3, op);
    const double Y4 = halfStep(Y0, dt, VY3, op);
    const double Z4 = halfStep(Z0, dt, VZ3, op);
    const double D4 = distance3(X4, Y4, Z4, op);
    const double AX4 = acc(GM, X4, D4);
    const double AY4 = acc(GM, Y4, D4);
    const double AZ4 = acc(GM, Z4, D4);

    // All velocities first; the positions then take the new velocities. No
    // argument is written before every new value has come out finite.
    const double VX = fullStep(VX0, dt, AX1, AX2, AX3, AX4, op);
    const double VY = fullStep(VY0, dt, AY1, AY2, AY3, AY4, op);
    const double VZ = fullStep(VZ0, dt, AZ1, AZ2, AZ3, AZ4, op);
    const double X = fullStep(X0, dt, VX, VX2, VX3, VX4, op);
    const double Y = fullStep(Y0, dt, VY, VY2, VY3, VY4, op);
    const double Z = fullStep(Z0, dt, VZ, VZ2, VZ3, VZ4, op);
    VX0 = VX;
    VY0 = VY;
    VZ0 = VZ;
    X0 = X;
    Y0 = Y;
    Z0 = Z;
}

double DiffEq::acc(const double& GM, const double& x, const double& dist) const {
    static constexpr const char* op = "DiffEq.acc";
    const double inverseCube = checked::div(1.0, checked::pow(dist, 3.0, op), op);
    return checked::mul(checked::mul(-GM, inverseCube, op), x, op);
}

void DiffEq::TwoBodyMotion(double& X0, double& Y0, double& VX0, double& VY0, const double& XB,
                           const double& YB, [[maybe_unused]] const double& VXB,
                           [[maybe_unused]] const double& VYB, const double& dt,
                           const double& Mass0, const double& MassB) const {
    static constexpr const char* op = "DiffEq.TwoBodyMotion";
    const double GM0 = checked::mul(kosmadel::G, Mass0, op);
    const double GMB = checked::mul(kosmadel::G, MassB, op);

    const double AX1 = accx(GM0, GMB, X0, Y0, XB, YB);
    const double AY1 = accy(GM0, GMB, X0, Y0, XB, YB);

    const double VX2 = halfStep(VX0, dt, AX1, op);
    const double VY2 = halfStep(VY0, dt, AY1, op);
    const double X2 = halfStep(X0, dt, VX0, op);
    const double Y2 = halfStep(Y0, dt, VY0, op);
    const double AX2 = accx(GM0, GMB, X2, Y2, XB, YB);
    const double AY2 = accy(GM0, GMB, X2, Y2, XB, YB);

    const double VX3 = halfStep(VX0, dt, AX2, op);
    const double VY3 = halfStep(VY0, dt, AY2, op);
    const double X3 = halfStep(X0, dt, VX2, op);
    const double Y3 = halfStep(Y0, dt, VY2, op);
    const double AX3 = accx(GM0, GMB, X3, Y3, XB, YB);
    const double AY3 = accy(GM0, GMB, X3, Y3, XB, YB);

    // The fourth stage also looks half a step ahead.
    const double VX4 = halfStep(VX0, dt, AX3, op);
    const double VY4 = halfStep(VY0, dt, AY3, op);
    const double X4 = halfStep(X0, dt, VX3, op);
    const double Y4 = halfStep(Y0, dt, VY3, op);
    const double AX4 = accx(GM0, GMB, X4, Y4, XB, YB);
    const double AY4 = accy(GM0, GMB, X4, Y4, XB, YB);

    // The positions take the new velocities. No argument is written before
    // every new value has come out finite.
    const double VX = fullStep(VX0, dt, AX1, AX2, AX3, AX4, op);
    const double VY = fullStep(VY0, dt, AY1, AY2, AY3, AY4, op);
    const double X = fullStep(X0, dt, VX, VX2, VX3, VX4, op);
    const double Y = fullStep(Y0, dt, VY, VY2, VY3, VY4, op);
    VX0 = VX;
    VY0 = VY;
    X0 = X;
    Y0 = Y;
}

double DiffEq::accx(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                    const double& XB, const double& YB) const {
    return twoPulls<false>(GM0, GMB, X0, Y0, XB, YB, "DiffEq.accx");
}

double DiffEq::accy(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                    const double& XB, const double& YB) const {
    return twoPulls<true>(GM0, GMB, X0, Y0, XB, YB, "DiffEq.accy");
}
