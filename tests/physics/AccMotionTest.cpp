/*
 * Tests AccMotion's central gravity components, its one-step velocity and position update, the
 * spring pendulum's acceleration, and two velocity reflections. Most tests loop over a table of
 * named cases and stream the name into each expectation, so a failing row identifies itself.
 * Failures are checked with failureOf, which yields only the kind, or errorOf, which also compares
 * the message "AccMotion.<method>: <cause>". For the update and the reflections, the tests also
 * pin down which outputs are already written when a failure stops a call.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "AccMotion.h"
#include "ArithmeticError.h"
#include "Constants.h"
#include "TestSupport.h"

namespace {

using Kind = ArithmeticError::Kind;

// One const instance serves every test, so each method used here must be callable on a const
// AccMotion.
const AccMotion motion;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// --- Central gravity -------------------------------------------------------

TEST(AccMotionGravity, BodyOnThePositiveXAxisIsPulledTowardMinusXOnly) {
    const double x = 1.471e8, y = 0.0, mass = 1.99e30;
    const double ax = motion.axGravity(x, y, mass);
    EXPECT_NEAR(ax, -6.14e-6, 0.005e-6);
    EXPECT_NEAR(ax, -kosmadel::G * mass / (x * x), 1e-15 * std::abs(ax)); // inverse square
    // The y component's numerator carries y, so y = 0 gives an exact zero rather than a rounded
    // one.
    EXPECT_EQ(motion.ayGravity(x, y, mass), 0.0);
}

// EXPECT_EQ demands bit-equal results, so both components must compute their terms in the same
// order; the rows include a negative mass, a zero coordinate and a mixed-sign point.
TEST(AccMotionGravity, YComponentIsTheXComponentWithCoordinatesSwapped) {
    struct Point {
        double a, b, mass;
    };
    const Point points[] = {
        {1.471e8, 0.0, 1.99e30}, {3.0, -4.0, 1.0},  {-2.5e7, 7.1e6, 5.976e24},
        {1e-3, 1e5, 7.35e22},    {-9e9, -9e9, 1.0}, {0.0, 2.0, -3.0},
    };
    for (const auto& p : points) {
        EXPECT_EQ(motion.ayGravity(p.b, p.a, p.mass), motion.axGravity(p.a, p.b, p.mass))
            << p.a << ", " << p.b;
    }
}

// Zero mass makes the numerator zero, yet at the origin R^3 is still zero, and 0/0 is reported as
// a division by zero rather than as a NaN result.
TEST(AccMotionGravity, ZeroMassPullsNowhereButStillFailsAtTheOrigin) {
    EXPECT_EQ(motion.axGravity(1.5e8, -2.0e7, 0), 0.0); // an integer mass is accepted
    EXPECT_EQ(motion.ayGravity(1.5e8, -2.0e7, 0), 0.0);
    EXPECT_EQ(failureOf([] { motion.axGravity(0.0, 0.0, 0); }), Kind::DivisionByZero);
}

// Each row runs once through axGravity and once through ayGravity with x and y swapped, so both
// must fail with the same kind and only their method name differs. For example, (1e-110)^3 =
// 1e-330 lies below the smallest subnormal and rounds to 0, and (1e200)^2 = 1e400 exceeds the
// double range.
TEST(AccMotionGravity, FailuresAndTheirKinds) {
    struct Case {
        const char* name;
        double x, y, mass;
        Kind kind;
    };
    const Case cases[] = {
        {"at the origin", 0.0, 0.0, 1.99e30, Kind::DivisionByZero},
        {"R^3 underflows to zero", 1e-110, 0.0, 1.99e30, Kind::DivisionByZero},
        {"x^2 overflows", 0.0, 1e200, 1.0, Kind::Overflow},
        // A finite numerator over an infinite R^3 would give a finite zero.
        {"R^3 overflows", 1e110, 1e110, 1.0, Kind::Overflow},
        {"G*Mass*x overflows", 1e30, 1e30, 1e308, Kind::Overflow},
        {"quotient overflows", 1e-100, 0.0, 1e300, Kind::Overflow},
        {"infinite x", kInf, 1.0, 1.0, Kind::Overflow},
        {"NaN y", 1.0, kNaN, 1.0, Kind::Overflow},
        // The first failing operation decides: G*Mass before R^3 = 0.
        {"infinite mass at the origin", 0.0, 0.0, kInf, Kind::Overflow},
        {"NaN mass at the origin", 0.0, 0.0, kNaN, Kind::Overflow},
    };
    for (const auto& c : cases) {
        // The cause text comes from ArithmeticError::describe, so these expectations follow any
        // change to its wording.
        const std::string cause = ArithmeticError::describe(c.kind);
        EXPECT_EQ(errorOf([&] { motion.axGravity(c.x, c.y, c.mass); }),
                  (Failure{c.kind, "AccMotion.axGravity: " + cause}))
            << c.name;
        EXPECT_EQ(errorOf([&] { motion.ayGravity(c.y, c.x, c.mass); }),
                  (Failure{c.kind, "AccMotion.ayGravity: " + cause}))
            << c.name;
    }
}

// --- MotionPredCorr --------------------------------------------------------

struct State {
    double x, y, vx, vy;
};

// The new state is returned through the method's output references into a zero-initialised copy;
// the start state is left untouched.
State step(const State& s, double acx, double acy, double dt) {
    State out{};
    motion.MotionPredCorr(s.x, s.y, out.x, out.y, s.vx, s.vy, out.vx, out.vy, acx, acy, dt);
    return out;
}

// Worked example: vx1 = 1 + 0.5*10 = 6 and vy1 = 2 - 1*10 = -8. The position advances by the mean
// of the old and new velocity, so x1 = 0 + (1+6)/2*10 = 35 and y1 = 0 + (2-8)/2*10 = -30. With
// zero acceleration, x1 = 100 - 1*4 = 96.
TEST(AccMotionMotionPredCorr, ConstantAccelerationSteps) {
    struct Case {
        const char* name;
        State start;
        double acx, acy, dt;
        State end;
    };
    const Case cases[] = {
        {"worked example", {0, 0, 1, 2}, 0.5, -1, 10, {35, -30, 6, -8}},
        {"zero step", {1.5e8, -3e7, 29.8, -4.1}, -6e-6, 2e-6, 0, {1.5e8, -3e7, 29.8, -4.1}},
        {"off the origin, no pull", {100, 200, -1, 3}, 0, 0, 4, {96, 212, -1, 3}},
    };
    for (const auto& c : cases) {
        const State s = step(c.start, c.acx, c.acy, c.dt);
        EXPECT_EQ(s.x, c.end.x) << c.name;
        EXPECT_EQ(s.y, c.end.y) << c.name;
        EXPECT_EQ(s.vx, c.end.vx) << c.name;
        EXPECT_EQ(s.vy, c.end.vy) << c.name;
    }
}

// The literal 849 converts to a double parameter, so both calls must match bit for bit.
TEST(AccMotionMotionPredCorr, IntegerStepGivesTheSameResultAsADoubleOne) {
    const double x0 = 1.471e8, y0 = -2.0e6, vx0 = 0.4, vy0 = 30.3, acx = -6.1e-6, acy = 8e-8;
    double x1a, y1a, vx1a, vy1a, x1b, y1b, vx1b, vy1b;
    motion.MotionPredCorr(x0, y0, x1a, y1a, vx0, vy0, vx1a, vy1a, acx, acy, 849);
    motion.MotionPredCorr(x0, y0, x1b, y1b, vx0, vy0, vx1b, vy1b, acx, acy, 849.0);
    EXPECT_EQ(x1a, x1b);
    EXPECT_EQ(y1a, y1b);
    EXPECT_EQ(vx1a, vx1b);
    EXPECT_EQ(vy1a, vy1b);
}

TEST(AccMotionMotionPredCorr, OneVariableForStartAndEndVelocityUsesTheNewVelocityInTheMean) {
    double x1, y1;
    double vx = 1, vy = 2; // each passed as both start and end velocity
    // The new velocity is written before the mean is formed, so with one variable per axis the
    // mean becomes (6+6)/2 = 6.
    motion.MotionPredCorr(0.0, 0.0, x1, y1, vx, vy, vx, vy, 0.5, -1.0, 10.0);
    EXPECT_EQ(vx, 6);
    EXPECT_EQ(vy, -8);
    EXPECT_EQ(x1, 60); // 0 + 6*10, not the 35 of separate variables
    EXPECT_EQ(y1, -80);
}

TEST(AccMotionMotionPredCorr, OneVariableForStartAndEndPositionUpdatesInPlace) {
    double x = 0, y = 0; // each passed as both start and end position
    double vx1, vy1;
    // The start position is read before the new one is written, so updating a position in place
    // gives the same 35 and -30 as separate variables.
    motion.MotionPredCorr(x, y, x, y, 1.0, 2.0, vx1, vy1, 0.5, -1.0, 10.0);
    EXPECT_EQ(x, 35);
    EXPECT_EQ(y, -30);
    EXPECT_EQ(vx1, 6);
    EXPECT_EQ(vy1, -8);
}

// Writes happen in the order VX1, VY1, X1, Y1 and stop at the first overflow. For example, "mean
// velocity" gives vx1 = 1.5e308 + 1e307 = 1.6e308, and adding it to 1.5e308 overflows after two
// writes. A NaN step poisons VX1 at once, and a NaN or infinite input is reported as an overflow.
TEST(AccMotionMotionPredCorr, OverflowKeepsTheOutputsWrittenBeforeIt) {
    constexpr double kUnset = -777.0;
    struct Case {
        const char* name;
        State start;
        double acx, acy, dt;
        int written; // outputs written before the failure, in the order VX1, VY1, X1, Y1
    };
    const Case cases[] = {
        {"new VX", {0, 0, 1, 1}, 1e308, 0, 10, 0},
        {"new VY", {0, 0, 1, 1}, 0, 1e308, 10, 1},
        {"mean velocity", {0, 0, 1.5e308, 1}, 1e306, 0, 10, 2},
        // Both means are formed before X1 is written, though X1 alone would be finite.
        {"mean y velocity", {0, 0, 1, 1.5e308}, 0, 1e306, 10, 2},
        {"new X", {1.7e308, 0, 1e307, 1}, 0, 0, 10, 2},
        {"new Y", {0, 1.7e308, 1, 1e307}, 0, 0, 10, 3},
        {"NaN step", {0, 0, 1, 1}, 0, 0, kNaN, 0},
        {"infinite start X", {kInf, 0, 1, 1}, 0, 0, 10, 2},
        {"NaN start Y", {0, kNaN, 1, 1}, 0, 0, 10, 3},
    };
    for (const auto& c : cases) {
        // The sentinel -777 marks an output that was never written; none of the values these rows
        // write is equal to it.
        State out{kUnset, kUnset, kUnset, kUnset};
        const auto failure = errorOf([&] {
            motion.MotionPredCorr(c.start.x, c.start.y, out.x, out.y, c.start.vx, c.start.vy,
                                  out.vx, out.vy, c.acx, c.acy, c.dt);
        });
        EXPECT_EQ(failure, (Failure{Kind::Overflow, "AccMotion.MotionPredCorr: overflow"}))
            << c.name;
        const double outputs[] = {out.vx, out.vy, out.x, out.y};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(outputs[i] != kUnset, i < c.written) << c.name << ", output " << i;
    }
}

// --- Spring pendulum -------------------------------------------------------

TEST(AccMotionSpring, AccelerationAlongTheSpringPlusGravity) {
    // The rows fit an acceleration of -10*(d - length)*(x - xo)/d along each axis, with -9.81
    // added to y. For example, anchor (1,1) and mass (4,5) give d = 5 and length 10, so ax =
    // -10*(-5)*3/5 = 30.
    struct Case {
        const char* name;
        double x, y, xo, yo, length;
        double ax, ay;
    };
    const Case cases[] = {
        {"stretched sideways", 2, 0, 0, 0, 1, -10, -9.81},
        {"at rest length below", 0, -2, 0, 0, 2, 0, -9.81},
        {"stretched below", 0, -2, 0, 0, 1, 0, 10 - 9.81},
        {"compressed, anchor off the origin", 4, 5, 1, 1, 10, 30, 40 - 9.81},
        {"stretched above, anchor off the origin", 1, 4, 1, 1, 1, 0, -20 - 9.81},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(motion.accx(c.x, c.y, c.xo, c.yo, c.length), c.ax, 1e-14) << c.name;
        EXPECT_NEAR(motion.accy(c.x, c.y, c.xo, c.yo, c.length), c.ay, 1e-14) << c.name;
    }
}

// At the anchor d = 0, so the division fails for any length, even when d - length is also 0.
TEST(AccMotionSpring, MassAtTheAnchorFails) {
    for (const double length : {1.0, 0.0}) {
        EXPECT_EQ(failureOf([&] { motion.accx(3, -1, 3, -1, length); }), Kind::DivisionByZero);
        EXPECT_EQ(failureOf([&] { motion.accy(3, -1, 3, -1, length); }), Kind::DivisionByZero);
    }
}

// --- Reflections -----------------------------------------------------------

struct Velocity {
    double x, y;
};

// The velocity loses twice its component along the unit line of centres n. Diagonal case: n =
// (1,1)/sqrt(2) and v·n = 1/sqrt(2), so v - 2(v·n)n = (0,-1). An overflow inside the reflection is
// not thrown: the velocity keeps its old value.
TEST(AccMotionCollision, ReversesTheComponentAlongTheLineOfCentres) {
    struct Case {
        const char* name;
        double xC1, yC1, xC2, yC2;
        Velocity v, expected;
    };
    const Case cases[] = {
        {"towards", 0, 0, 1, 0, {3, 4}, {-3, 4}},
        {"away, reflected all the same", 0, 0, 1, 0, {-3, 4}, {3, 4}},
        {"centres swapped", 1, 0, 0, 0, {3, 4}, {-3, 4}},
        {"vertical, off the origin", 2, 3, 2, 5, {3, 4}, {3, -4}},
        {"diagonal", 0, 0, 1, 1, {1, 0}, {0, -1}},
        {"coinciding centres leave it unchanged", 2, 2, 2, 2, {3, 4}, {3, 4}},
        {"overflow before any write", 0, 0, 1, 0, {1.5e308, 1.5e308}, {1.5e308, 1.5e308}},
    };
    for (const auto& c : cases) {
        Velocity v = c.v;
        EXPECT_NO_THROW(motion.Collision(c.xC1, c.yC1, c.xC2, c.yC2, v.x, v.y)) << c.name;
        // A relative bound plus 1e-15 absolute still works when the expected component is 0.
        EXPECT_NEAR(v.x, c.expected.x, 1e-15 * std::abs(c.expected.x) + 1e-15) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-15 * std::abs(c.expected.y) + 1e-15) << c.name;
    }
}

TEST(AccMotionCollision, OverflowInTheLastWriteKeepsTheNewXVelocity) {
    // |v| exceeds the largest double, so the reflected y component overflows
    // once the x component has already been written.
    double vx = 1.5e308, vy = 1.5e308;
    EXPECT_NO_THROW(motion.Collision(0, 0, 1.5, -0.62, vx, vy));
    // Because vx = vy, the new vx reduces to vx*(1 - 2*dx*(dx+dy)/(dx^2+dy^2)) with dx = 1.5 and
    // dy = -0.62.
    const double newVx = 1.5e308 * (1 - 2 * 1.5 * (1.5 - 0.62) / (1.5 * 1.5 + 0.62 * 0.62));
    EXPECT_NEAR(vx, newVx, 1e-12 * std::abs(newVx));
    EXPECT_EQ(vy, 1.5e308);
}

// Unlike the reflection itself, a failure in the centre distance is thrown: (1e200)^2 overflows,
// and 1e308 - (-1e308) = 2e308 overflows.
TEST(AccMotionCollision, FailureWhileMeasuringTheCentresReachesTheCaller) {
    double vx = 3, vy = 4;
    EXPECT_EQ(failureOf([&] { motion.Collision(1e200, 0, 0, 0, vx, vy); }), Kind::Overflow);
    EXPECT_EQ(failureOf([&] { motion.Collision(1e308, 0, -1e308, 0, vx, vy); }), Kind::Overflow);
    EXPECT_EQ(vx, 3);
    EXPECT_EQ(vy, 4);
}

// The mirror happens when the point's distance to the line through A and B, extended past both
// ends, is at most r. Slanted case: the distance is |0.1*3|/5 = 0.06 <= 0.5, the normal is
// (4,-3)/5 and v·n = 0.8, so v becomes (1 - 1.28, 0.96).
TEST(AccMotionLineCollision, MirrorsAtTheLineWithinTheContactDistance) {
    struct Case {
        const char* name;
        double r, x, y, xA, yA, XB, YB;
        Velocity v, expected;
    };
    const Case cases[] = {
        {"near the middle", 1, 5, 0.5, 0, 0, 10, 0, {3, 4}, {3, -4}},
        {"beyond B", 1, 20, 0.5, 0, 0, 10, 0, {3, 4}, {3, -4}},
        {"too far from the line", 1, 5, 2, 0, 0, 10, 0, {3, 4}, {3, 4}},
        {"exactly at the contact distance", 1, 0, 1, 0, 0, 10, 0, {3, 4}, {3, -4}},
        {"moving away, mirrored all the same", 1, 5, -0.5, 0, 0, 10, 0, {3, -4}, {3, 4}},
        {"at A, zero distance", 0, 0, 0, 0, 0, 10, 0, {3, 4}, {3, -4}},
        {"at A, negative distance never mirrors", -1, 0, 0, 0, 0, 10, 0, {3, 4}, {3, 4}},
        {"vertical line off the origin", 1, 1.5, 3, 1, 1, 1, 5, {3, 4}, {-3, 4}},
        {"slanted line", 0.5, 0, 0.1, 0, 0, 3, 4, {1, 0}, {-0.28, 0.96}},
    };
    for (const auto& c : cases) {
        Velocity v = c.v;
        motion.LineCollision(c.r, c.x, c.y, c.xA, c.yA, c.XB, c.YB, v.x, v.y);
        EXPECT_NEAR(v.x, c.expected.x, 1e-15) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-15) << c.name;
    }
}

// A equal to B leaves no line to measure against; in both cases the velocity must stay as it was.
TEST(AccMotionLineCollision, FailuresLeaveTheVelocityUnchanged) {
    struct Case {
        const char* name;
        double x, y, xA, yA, XB, YB;
        Kind kind;
    };
    const Case cases[] = {
        {"A equal to B", 5, 1, 2, 2, 2, 2, Kind::DivisionByZero},
        // On the line; Q^2 - T^2 rounds to a tiny negative number.
        {"point on the line", 4, 6, 0, 0, 2, 3, Kind::NegativeSquareRoot},
    };
    for (const auto& c : cases) {
        double vx = 3, vy = 4;
        EXPECT_EQ(
            failureOf([&] { motion.LineCollision(1, c.x, c.y, c.xA, c.yA, c.XB, c.YB, vx, vy); }),
            c.kind)
            << c.name;
        EXPECT_EQ(vx, 3) << c.name;
        EXPECT_EQ(vy, 4) << c.name;
    }
}

} // namespace
