#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "ArithmeticError.h"
#include "Constants.h"
#include "DiffEq.h"
#include "TestSupport.h"

namespace {

using Kind = ArithmeticError::Kind;

const DiffEq diffEq;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A central mass whose GM is exactly 1.
const double unitGM = 1 / kosmadel::G;

// --- accx / accy -----------------------------------------------------------

TEST(DiffEqPull, SumsThePullOfTheOriginAndOfTheSecondBody) {
    // Origin: -8*(2, 0)/2^3 = (-2, 0); second body: 125*(3, 4)/5^3 = (3, 4).
    EXPECT_EQ(diffEq.accx(8, 125, 2, 0, 5, 4), 1.0);
    EXPECT_EQ(diffEq.accy(8, 125, 2, 0, 5, 4), 4.0);
    // Each pull alone, so a swapped sign or term shows.
    EXPECT_EQ(diffEq.accx(8, 0, 2, 0, 5, 4), -2.0);
    EXPECT_EQ(diffEq.accy(0, 125, 2, 0, 5, 4), 4.0);
}

TEST(DiffEqPull, FailsAtTheOriginAndAtTheSecondBodyEvenWithoutMass) {
    struct Case {
        const char* name;
        double GM0, GMB, X0, Y0;
        Kind kind;
    };
    const Case cases[] = {
        {"origin", 8, 125, 0, 0, Kind::DivisionByZero},
        {"origin, no mass there", 0, 125, 0, 0, Kind::DivisionByZero},
        {"second body", 8, 125, 5, 4, Kind::DivisionByZero},
        {"second body, no mass there", 8, 0, 5, 4, Kind::DivisionByZero},
        // The origin's numerator overflows before the division by zero.
        {"second body, origin's pull overflows first", 1e308, 125, 5, 4, Kind::Overflow},
    };
    for (const auto& c : cases) {
        const std::string cause = ArithmeticError::describe(c.kind);
        EXPECT_EQ(errorOf([&] { diffEq.accx(c.GM0, c.GMB, c.X0, c.Y0, 5, 4); }),
                  (Failure{c.kind, "DiffEq.accx: " + cause}))
            << c.name;
        EXPECT_EQ(errorOf([&] { diffEq.accy(c.GM0, c.GMB, c.X0, c.Y0, 5, 4); }),
                  (Failure{c.kind, "DiffEq.accy: " + cause}))
            << c.name;
    }
}

// --- TwoBodyMotion ---------------------------------------------------------

struct Planar {
    double x, y, vx, vy;
};

struct SecondBody {
    double x, y, vx, vy;
};

Planar twoBodyStep(Planar s, const SecondBody& b, double dt, double mass0, double massB) {
    diffEq.TwoBodyMotion(s.x, s.y, s.vx, s.vy, b.x, b.y, b.vx, b.vy, dt, mass0, massB);
    return s;
}

std::array<double, 4> values(const Planar& s) {
    return {s.x, s.y, s.vx, s.vy};
}

void expectSame(const Planar& a, const Planar& b, const char* what) {
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.vx, b.vx) << what;
    EXPECT_EQ(a.vy, b.vy) << what;
}

TEST(DiffEqTwoBodyMotion, WorkedStepMatchesItsFiguresAndNotTheClassicalMethods) {
    const Planar s = twoBodyStep({1000, 0, 0, 0.08}, {3000, 4000, 0, 0}, 100, 1e20, 5e19);
    const std::array<double, 4> got{s.x, s.y, s.vx, s.vy};
    const std::array<const char*, 4> figures{"999.9615127", "8.000767367", "-6.597815214e-4",
                                             "0.08001271342"};
    const std::array<const char*, 4> classical{"999.9670108", "8.000657742", "-6.597741796e-4",
                                               "0.08001227204"};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(matchesFigure(got[i], figures[i]));
        EXPECT_FALSE(Figure(classical[i]).matches(got[i])) << "classical figure " << classical[i];
    }
}

TEST(DiffEqTwoBodyMotion, SecondBodysVelocityIsNeverRead) {
    const Planar start{1000, 0, 0, 0.08};
    const Planar a = twoBodyStep(start, {3000, 4000, 0, 0}, 100, 1e20, 5e19);
    const Planar b = twoBodyStep(start, {3000, 4000, -1e300, 7.5}, 100, 1e20, 5e19);
    expectSame(a, b, "different VXB, VYB");
}

TEST(DiffEqTwoBodyMotion, WithoutMassTheSecondBodysPlaceDoesNotMatter) {
    const Planar start{1000, 0, 0, 0.08};
    const Planar a = twoBodyStep(start, {3000, 4000, 0, 0}, 100, 1e20, 0);
    const Planar b = twoBodyStep(start, {-7e5, 2e9, 0, 0}, 100, 1e20, 0);
    expectSame(a, b, "MassB = 0, second body moved");
}

TEST(DiffEqTwoBodyMotion, ZeroStepOrNoMassesMovesInAStraightLine) {
    const Planar start{1000, -200, 0.3, -0.05};
    expectSame(twoBodyStep(start, {3000, 4000, 0, 0}, 0, 1e20, 5e19), start, "dt = 0");

    const Planar s = twoBodyStep(start, {3000, 4000, 0, 0}, 100, 0, 0);
    EXPECT_EQ(s.vx, 0.3);
    EXPECT_EQ(s.vy, -0.05);
    EXPECT_NEAR(s.x, 1030, 1e-12);
    EXPECT_NEAR(s.y, -205, 1e-12);
}

// One variable passed for two arguments, `first` and `second`, of a step
// whose first `stateSize` arguments are its state.
struct SharedVariable {
    const char* name;
    std::size_t first, second;
    std::size_t last; // the state argument whose new value the variable ends with
};

// Runs step(args...) once on a variable for each argument, and once with
// `second` passed the variable of `first`, both starting from `args` with
// the two equal. The shared variable must end with the new value of `last`
// and every other state variable as in the first run.
template <std::size_t N, typename Step>
void expectReadAtEntryAndLastWriteKept(const std::array<double, N>& args, std::size_t stateSize,
                                       const SharedVariable& c, const Step& step) {
    std::array<double, N> separate = args;
    separate[c.second] = separate[c.first];
    std::array<double, N> shared = separate;
    std::apply([&](auto&... a) { step(a...); }, separate);
    std::array<double*, N> at{};
    for (std::size_t i = 0; i < N; ++i)
        at[i] = &shared[i == c.second ? c.first : i];
    std::apply([&](auto*... a) { step(*a...); }, at);

    for (std::size_t i = 0; i < stateSize; ++i) {
        if (i == c.second)
            continue; // no variable of its own
        const double expected = i == c.first ? separate[c.last] : separate[i];
        EXPECT_EQ(shared[i], expected) << c.name << ", argument " << i;
    }
}

TEST(DiffEqTwoBodyMotion, OneVariableForTwoArgumentsIsReadAtEntryAndEndsWithTheLastWrite) {
    // Arguments X0, Y0, VX0, VY0, XB, YB, VXB, VYB, dt, Mass0, MassB; the new
    // VX, VY, X, Y are written in this order.
    const SharedVariable cases[] = {
        {"X0 and VX0", 0, 2, 0},
        {"VY0 and Y0", 3, 1, 1},
        {"VX0 and VY0", 2, 3, 3},
        {"X0 and dt", 0, 8, 0},
        {"VY0 and MassB", 3, 10, 3},
    };
    const std::array<double, 11> args{1000, 0.08, 0.3, 0.08, 3000, 4000, 0, 0, 100, 1e20, 5e19};
    for (const auto& c : cases)
        expectReadAtEntryAndLastWriteKept(args, 4, c,
                                          [](auto&... a) { diffEq.TwoBodyMotion(a...); });
}

TEST(DiffEqTwoBodyMotion, FailureAtAnyStageOrInTheUpdateLeavesTheStateAsItWas) {
    struct Case {
        const char* name;
        Planar start;
        double dt, mass0, massB;
        Failure failure;
    };
    const Failure accxByZero{Kind::DivisionByZero, "DiffEq.accx: division by zero"};
    const Failure accxOverflow{Kind::Overflow, "DiffEq.accx: overflow"};
    const Failure accyOverflow{Kind::Overflow, "DiffEq.accy: overflow"};
    const Failure stepOverflow{Kind::Overflow, "DiffEq.TwoBodyMotion: overflow"};
    // Second body at (3000, 4000). With unitGM the central GM is exactly 1 and
    // the stage points of the later-stage rows are exact. In the update rows
    // every stage is finite and the failure comes only where a new value is
    // formed; the ones before it would already have been finite. The rows
    // "beyond the cube's range" have a finite numerator over an infinite
    // cubed distance: the quotient is a finite zero, yet the power overflowed.
    const Case cases[] = {
        {"start at the origin", {0, 0, 1, 1}, 100, 1e20, 5e19, accxByZero},
        {"start at the origin, zero step", {0, 0, 1, 1}, 0, 1e20, 5e19, accxByZero},
        {"start at the second body", {3000, 4000, 1, 1}, 100, 1e20, 5e19, accxByZero},
        {"stage-2 point at the origin", {1000, 0, -20, 0}, 100, 1e20, 5e19, accxByZero},
        {"stage-2 point at the second body", {2000, 4000, 20, 0}, 100, 1e20, 5e19, accxByZero},
        {"stage-3 point at the origin", {4, 0, -3.9375, 0}, 2, unitGM, 0, accxByZero},
        {"stage-4 point at the origin", {2, 0, -1, 0}, 2, unitGM, 0, accxByZero},
        {"start beyond the cube's range", {1e200, 0, 0, 0}, 100, 1e20, 5e19, accxOverflow},
        {"stage-2 point beyond the cube's range", {1, 1, 2e190, 0}, 1e10, 1e20, 5e19,
         accxOverflow},
        {"origin's pull along y overflows", {0, 1e20, 0, 0}, 100, 1e308, 5e19, accyOverflow},
        {"stage-2 point overflows", {1, 1, 1e300, 0}, 1e10, 1e20, 5e19, stepOverflow},
        {"update: new VX", {1e-10, 1e-20, 1, 1}, 1e-300, 1.05e307, 5e19, stepOverflow},
        {"update: new VY", {1e-20, 1e-10, 1, 1}, 1e-300, 1.05e307, 5e19, stepOverflow},
        {"update: new X", {1, 1, 7e307, 0}, 1e-300, 1e307, 5e19, stepOverflow},
        {"update: new Y", {1, 1, 0, 7e307}, 1e-300, 1e307, 5e19, stepOverflow},
        {"infinite X", {kInf, 0, 0, 0}, 100, 1e20, 5e19, accxOverflow},
        {"NaN Y", {1000, kNaN, 0, 0}, 100, 1e20, 5e19, accxOverflow},
        {"infinite VX", {1000, 0, kInf, 0}, 100, 1e20, 5e19, stepOverflow},
        {"NaN step", {1000, 0, 0, 0}, kNaN, 1e20, 5e19, stepOverflow},
        // The first failing operation decides.
        {"NaN step, start at the origin", {0, 0, 0, 0}, kNaN, 1e20, 5e19, accxByZero},
        {"infinite central mass, start at the origin", {0, 0, 0, 0}, 100, kInf, 5e19,
         stepOverflow},
        {"NaN second mass", {1000, 0, 0, 0}, 100, 1e20, kNaN, stepOverflow},
    };
    ASSERT_EQ(kosmadel::G * unitGM, 1.0);
    for (const auto& c : cases) {
        Planar s = c.start;
        const auto failure = errorOf([&] {
            diffEq.TwoBodyMotion(s.x, s.y, s.vx, s.vy, 3000, 4000, 0, 0, c.dt, c.mass0, c.massB);
        });
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_TRUE(sameBits(values(s), values(c.start))) << c.name;
    }
}

// --- acc / RungeKutta4 -----------------------------------------------------

TEST(DiffEqAcc, ComponentOfTheCentralPull) {
    EXPECT_EQ(diffEq.acc(2, 3, 2), -0.75);
    EXPECT_EQ(diffEq.acc(2, 0, 2), 0.0);
    EXPECT_EQ(diffEq.acc(2, -3, 2), 0.75);
    EXPECT_EQ(failureOf([] { diffEq.acc(2, 3, 0); }), Kind::DivisionByZero);
    EXPECT_EQ(failureOf([] { diffEq.acc(2, 0, 0); }), Kind::DivisionByZero);
}

struct Spatial {
    double x, y, z, vx, vy, vz;
};

Spatial rk4Step(Spatial s, double dt, double mass) {
    diffEq.RungeKutta4(s.x, s.y, s.z, s.vx, s.vy, s.vz, dt, mass);
    return s;
}

std::array<double, 6> values(const Spatial& s) {
    return {s.x, s.y, s.z, s.vx, s.vy, s.vz};
}

TEST(DiffEqRungeKutta4, WorkedStepMatchesItsFiguresAndNotTheClassicalMethods) {
    const Spatial s = rk4Step({3000, 4000, 12000, 1.5, -2, 0.5}, 60, 6e24);
    const auto got = values(s);
    const std::array<const char*, 6> figures{"3088.84145", "3878.48584",  "12025.4078",
                                             "1.46682177", "-2.04314550", "0.368788760"};
    const std::array<const char*, 6> classical{"3089.00694", "3878.70213",  "12026.0638",
                                               "1.46674633", "-2.04302807", "0.368786787"};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_TRUE(matchesFigure(got[i], figures[i]));
        EXPECT_FALSE(Figure(classical[i]).matches(got[i])) << "classical figure " << classical[i];
    }
}

TEST(DiffEqRungeKutta4, ZeroStepReturnsTheStateUnchanged) {
    const Spatial start{3000, 4000, 12000, 1.5, -2, 0.5};
    EXPECT_EQ(values(rk4Step(start, 0, 6e24)), values(start));
}

TEST(DiffEqRungeKutta4, ACoordinateAtRestAtZeroStaysExactlyZero) {
    struct Case {
        const char* name;
        Spatial start;
    };
    const Case cases[] = {
        {"in the plane z = 0", {7000, -1000, 0, 1, 7.4, 0}},
        {"on the x axis, moving along it", {7000, 0, 0, -3, 0, 0}},
    };
    for (const auto& c : cases) {
        Spatial s = c.start;
        for (int i = 0; i < 100; ++i)
            s = rk4Step(s, 60, 6e24);
        EXPECT_EQ(s.z, 0.0) << c.name;
        EXPECT_EQ(s.vz, 0.0) << c.name;
        if (c.start.y == 0) {
            EXPECT_EQ(s.y, 0.0) << c.name;
            EXPECT_EQ(s.vy, 0.0) << c.name;
        }
    }
}

TEST(DiffEqRungeKutta4, WithoutMassEachCoordinateMovesByItsVelocity) {
    const Spatial s = rk4Step({3000, -400, 50, 1.5, 2, -0.25}, 60, 0);
    EXPECT_NEAR(s.x, 3090, 1e-11);
    EXPECT_NEAR(s.y, -280, 1e-11);
    EXPECT_NEAR(s.z, 35, 1e-11);
    EXPECT_EQ(s.vx, 1.5);
    EXPECT_EQ(s.vy, 2);
    EXPECT_EQ(s.vz, -0.25);
}

TEST(DiffEqRungeKutta4, OneVariableForTwoArgumentsIsReadAtEntryAndEndsWithTheLastWrite) {
    // Arguments X0, Y0, Z0, VX0, VY0, VZ0, dt, Mass; the new VX, VY, VZ, X, Y,
    // Z are written in this order.
    const SharedVariable cases[] = {
        {"Z0 and VZ0", 2, 5, 2},
        {"VX0 and Y0", 3, 1, 1},
        {"VZ0 and dt", 5, 6, 5},
    };
    const std::array<double, 8> args{3000, 4000, 12000, 1.5, -2, 0.5, 60, 6e24};
    for (const auto& c : cases)
        expectReadAtEntryAndLastWriteKept(args, 6, c, [](auto&... a) { diffEq.RungeKutta4(a...); });
}

TEST(DiffEqRungeKutta4, FailureAtAnyStageOrInTheUpdateLeavesTheStateAsItWas) {
    struct Case {
        const char* name;
        Spatial start;
        double dt, mass;
        Failure failure;
    };
    const Failure accByZero{Kind::DivisionByZero, "DiffEq.acc: division by zero"};
    const Failure accOverflow{Kind::Overflow, "DiffEq.acc: overflow"};
    const Failure stepOverflow{Kind::Overflow, "DiffEq.RungeKutta4: overflow"};
    // With unitGM, GM is exactly 1 and the stage points of the later-stage rows
    // are exact. In the update rows every stage is finite and the new
    // velocities too: a pull strong enough to overflow one would overflow in
    // its stage first.
    const Case cases[] = {
        {"start at the origin", {0, 0, 0, 1, 2, 3}, 60, 6e24, accByZero},
        {"start at the origin, zero step", {0, 0, 0, 1, 2, 3}, 0, 6e24, accByZero},
        {"stage-2 point at the origin", {3000, 0, 0, -100, 0, 0}, 60, 6e24, accByZero},
        {"stage-2 point at the origin, off axis",
         {3000, 600, -1200, -100, -20, 40},
         60,
         6e24,
         accByZero},
        {"stage-3 point at the origin", {4, 0, 0, -3.9375, 0, 0}, 2, unitGM, accByZero},
        {"stage-4 point at the origin", {2, 0, 0, -1, 0, 0}, 2, unitGM, accByZero},
        {"start beyond the cube's range", {1e103, 0, 0, 0, 0, 0}, 60, 6e24, accOverflow},
        {"start beyond the square's range", {1e200, 0, 0, 0, 0, 0}, 60, 6e24, stepOverflow},
        {"NaN Z", {1, 1, kNaN, 0, 0, 0}, 60, 6e24, stepOverflow},
        {"update: new X", {1, 1, 1, 7e307, 0, 0}, 1e-300, 1e307, stepOverflow},
        {"update: new Y", {1, 1, 1, 0, 7e307, 0}, 1e-300, 1e307, stepOverflow},
        {"update: new Z", {1, 1, 1, 0, 0, 7e307}, 1e-300, 1e307, stepOverflow},
    };
    ASSERT_EQ(kosmadel::G * unitGM, 1.0);
    for (const auto& c : cases) {
        Spatial s = c.start;
        const auto failure =
            errorOf([&] { diffEq.RungeKutta4(s.x, s.y, s.z, s.vx, s.vy, s.vz, c.dt, c.mass); });
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_TRUE(sameBits(values(s), values(c.start))) << c.name;
    }
}

} // namespace
