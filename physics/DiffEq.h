#pragma once

// Four-stage steps for a body under point-mass gravity, in three dimensions
// about a fixed central mass (RungeKutta4) and in the plane under a central
// mass and a second, fixed body (TwoBodyMotion).
//
// The stage scheme is this program's own, not the classical fourth-order
// method: the fourth stage is taken half a step ahead, like the second and
// third, and the position update uses the velocity just updated. Its results
// are therefore not those of classical RK4.
//
// Units: km, km/s, km/s^2, s, kg; GM values in km^3/s^2. Arguments are passed
// by reference; a step writes the state only once every new value has come
// out finite, so a failed step (ArithmeticError) leaves it as it was. Every
// argument is read before any is written and the new values are written last,
// in the order VX, VY, (VZ,) X, Y, (Z), so one variable passed for two
// arguments is read with its value at entry and ends with the last value
// written to it (passed as X0 and VX0, it ends with the new X).
//
// The class holds nothing; an instance only carries the operations.
class DiffEq {
public:
    // One step of length dt about the mass `Mass` at the origin; overwrites
    // the six state values with the state one step later.
    void RungeKutta4(double& X0, double& Y0, double& Z0, double& VX0, double& VY0, double& VZ0,
                     const double& dt, const double& Mass) const;

    // One component, -GM * (1/dist^3) * x; dist is not checked against x.
    double acc(const double& GM, const double& x, const double& dist) const;

    // One step of length dt of the body (X0, Y0, VX0, VY0) under Mass0 at the
    // origin and MassB held at (XB, YB); VXB and VYB are never read.
    void TwoBodyMotion(double& X0, double& Y0, double& VX0, double& VY0, const double& XB,
                       const double& YB, const double& VXB, const double& VYB, const double& dt,
                       const double& Mass0, const double& MassB) const;

    // Acceleration at (X0, Y0) from GM0 at the origin and GMB at (XB, YB).
    double accx(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                const double& XB, const double& YB) const;
    double accy(const double& GM0, const double& GMB, const double& X0, const double& Y0,
                const double& XB, const double& YB) const;
};
