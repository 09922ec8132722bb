#pragma once

// Gravity of a mass fixed at the origin, the constant-acceleration step of the
// planets' predictor-corrector pass, and spring and reflection helpers.
//
// Units: km, km/s, km/s^2, s, kg. Every argument is passed by reference: an
// output is written through its reference as soon as it is computed, and every
// later formula reads its inputs through their references at that moment, so
// one variable passed for two arguments sees the earlier write. A failure
// throws ArithmeticError; what was written before it stays written.
//
// The class holds nothing; an instance only carries the operations.
class AccMotion {
public:
    // One step of length dt under the constant acceleration (acx, acy): the
    // velocity by acx*dt, the position by the mean of start and end velocity.
    void MotionPredCorr(const double& X0, const double& Y0, double& X1, double& Y1,
                        const double& VX0, const double& VY0, double& VX1, double& VY1,
                        const double& acx, const double& acy, const double& dt) const;

    // Spring pendulum under gravity: stiffness 10 per unit mass, anchor
    // (xo, yo), rest length `length`, gravity 9.81 toward -y.
    double accx(const double& x, const double& y, const double& xo, const double& yo,
                const double& length) const;
    double accy(const double& x, const double& y, const double& xo, const double& yo,
                const double& length) const;

    // Components of -G*Mass*(x, y)/R^3, R the distance from the origin.
    double axGravity(const double& x, const double& y, const double& Mass) const;
    double ayGravity(const double& x, const double& y, const double& Mass) const;

    // Reverses the velocity's component along the line through the two
    // centres. Failures after the distance of the centres is known are
    // swallowed, leaving whatever was already written.
    void Collision(const double& xC1, const double& yC1, const double& xC2, const double& yC2,
                   double& vCx, double& vCy) const;

    // Mirrors the velocity at the infinite line through A and B when the point
    // (x, y) lies within r of that line (2(v.u)u - v).
    void LineCollision(const double& r, const double& x, const double& y, const double& xA,
                       const double& yA, const double& XB, const double& YB, double& vx,
                       double& vy) const;
};
