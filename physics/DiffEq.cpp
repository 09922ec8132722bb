#include "DiffEq.h"

#include <array>

#include "CheckedMath.h"
#include "Constants.h"
#include "DiffEqFormulas.h"

namespace {

using kosmadel::detail::fourStages;
using kosmadel::detail::kAccx;
using kosmadel::detail::kAccy;
using kosmadel::detail::Stage;
using kosmadel::detail::twoBodyStep;
using kosmadel::detail::twoPulls;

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
    const auto pull = [&](const std::array<double, 3>& p) {
        const double d = distance3(p[0], p[1], p[2], op);
        return std::array<double, 3>{acc(GM, p[0], d), acc(GM, p[1], d), acc(GM, p[2], d)};
    };
    Stage<3> s1{{VX0, VY0, VZ0}, {X0, Y0, Z0}, {}};
    s1.a = pull(s1.p);
    checked::Checking checking;
    const auto [VX, VY, VZ, X, Y, Z] = fourStages(checking, s1, dt, pull, op);
    // No argument is written before every new value has come out finite.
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
    // Checked at every operation the step takes some 40% longer; run plain
    // it costs what bare doubles cost, and only a failing step runs again.
    const auto [VX, VY, X, Y] = checked::plainFirst([&](auto& arith) {
        return twoBodyStep(arith, X0, Y0, VX0, VY0, XB, YB, dt, Mass0, MassB);
    });
    // No argument is written before every new value has come out finite.
    VX0 = VX;
    VY0 = VY;
    X0 = X;
    Y0 = Y;
}

double DiffEq::accx(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                    const double& XB, const double& YB) const {
    checked::Checking checking;
    return twoPulls<false>(checking, GM0, GMB, X0, Y0, XB, YB, kAccx);
}

double DiffEq::accy(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                    const double& XB, const double& YB) const {
    checked::Checking checking;
    return twoPulls<true>(checking, GM0, GMB, X0, Y0, XB, YB, kAccy);
}
