// The operations that compute on bare doubles and check little (TwoBodyMotion
// runs plain first; axGravity and ayGravity check at the end; MotionPredCorr
// checks what it writes) against their own formulas run with
// checked::Checking, which stops at the first failing operation. Both must
// give the same bits, leave the same arguments and fail the same way (kind
// and message), along realistic orbits and with edge values in every
// argument, alone and in pairs.

#include <algorithm>
#include <array>
#include <cstddef>
#include <iomanip>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AccMotion.h"
#include "AccMotionFormulas.h"
#include "ArithmeticError.h"
#include "CheckedMath.h"
#include "DiffEq.h"
#include "DiffEqFormulas.h"
#include "TestSupport.h"

namespace {

namespace detail = kosmadel::detail;

const DiffEq diffEq;
const AccMotion motion;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

constexpr double kSun = 1.99e30;

// Signed zeros, subnormals, a cube that underflows (1e-110) or overflows
// (1e103), a square whose sum with another (1e154) or alone (1e200)
// overflows, the largest doubles, infinities and NaN.
constexpr double kEdges[] = {0.0,    -0.0,  4.9e-324, -1e-310, 1e-110, -1e103, 1e154,
                             -1e154, 1e200, 1e308,    -kMax,   kInf,   -kInf,  kNaN};

// Planets about the Sun at their mean distances (km) with their mean speeds
// (km/s) and masses (kg).
struct Planet {
    double distance, speed, mass;
};
constexpr Planet kPlanets[] = {
    {5.79e7, 47.87, 3.3e23},   {1.082e8, 35.02, 4.87e24}, {1.496e8, 29.78, 5.976e24},
    {2.279e8, 24.13, 6.42e23}, {7.783e8, 13.07, 1.9e27},  {1.427e9, 9.69, 5.69e26},
    {2.871e9, 6.81, 8.66e25},  {4.497e9, 5.43, 1.03e26},  {5.9e9, 4.74, 1e22},
};
constexpr double kPlanetSteps[] = {1e3, 1e4, 1e5, 1e6};
constexpr int kStepsAlongAnOrbit = 25;

// What a call left behind: the arguments it may write and its failure.
template <std::size_t N> struct Outcome {
    std::array<double, N> values;
    std::optional<Failure> failure;
};

template <std::size_t N>
testing::AssertionResult sameOutcome(const Outcome<N>& actual, const Outcome<N>& checked) {
    if (actual.failure != checked.failure)
        return testing::AssertionFailure()
               << "fails with " << testing::PrintToString(actual.failure) << ", checked with "
               << testing::PrintToString(checked.failure);
    return sameBits(actual.values, checked.values);
}

template <std::size_t N>
std::string describe(const std::array<double, N>& args, const std::array<const char*, N>& names) {
    std::ostringstream s;
    s << std::setprecision(17);
    for (std::size_t i = 0; i < N; ++i)
        s << (i ? ", " : "") << names[i] << " = " << args[i];
    return s.str();
}

// Counts the cases where an operation and its checked run differ and shows
// the first few, so that a fault reads as a count rather than pages of lines.
class Differences {
public:
    template <typename Describe>
    void check(const testing::AssertionResult& same, const Describe& describe) {
        ++cases_;
        if (!same && ++differing_ <= 8)
            ADD_FAILURE() << describe() << ": " << same.message();
    }

    testing::AssertionResult none() const {
        if (differing_ == 0)
            return testing::AssertionSuccess() << cases_ << " cases";
        return testing::AssertionFailure() << differing_ << " of " << cases_ << " cases differ";
    }

private:
    int cases_ = 0;
    int differing_ = 0;
};

// `visit(args)` for `base` with each edge value in each of `positions`, then
// with each pair of edge values in each pair of them.
template <std::size_t N, std::size_t K, typename Visit>
void withEdgeValues(const std::array<double, N>& base, const std::array<std::size_t, K>& positions,
                    const Visit& visit) {
    for (const std::size_t i : positions) {
        for (const double e : kEdges) {
            auto args = base;
            args[i] = e;
            visit(args);
        }
    }
    for (std::size_t i = 0; i < K; ++i) {
        for (std::size_t j = i + 1; j < K; ++j) {
            for (const double e : kEdges) {
                for (const double f : kEdges) {
                    auto args = base;
                    args[positions[i]] = e;
                    args[positions[j]] = f;
                    visit(args);
                }
            }
        }
    }
}

// --- TwoBodyMotion ---------------------------------------------------------

using TwoBodyArgs = std::array<double, 11>;
constexpr std::array<const char*, 11> kTwoBodyNames{"X0",  "Y0",  "VX0", "VY0",   "XB",   "YB",
                                                    "VXB", "VYB", "dt",  "Mass0", "MassB"};

// The body's {X0, Y0, VX0, VY0} as the step leaves them.
Outcome<4> twoBodyMotion(TwoBodyArgs a) {
    Outcome<4> o;
    o.failure = errorOf([&] {
        diffEq.TwoBodyMotion(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    });
    o.values = {a[0], a[1], a[2], a[3]};
    return o;
}

// The same step checked at every operation; a failed step writes nothing.
Outcome<4> twoBodyMotionChecked(const TwoBodyArgs& a) {
    Outcome<4> o{{a[0], a[1], a[2], a[3]}, std::nullopt};
    checked::Checking checking;
    o.failure = errorOf([&] {
        const auto [vx, vy, x, y] =
            detail::twoBodyStep(checking, a[0], a[1], a[2], a[3], a[4], a[5], a[8], a[9], a[10]);
        o.values = {x, y, vx, vy};
    });
    return o;
}

// Compares the step with its checked run and returns the step's outcome.
Outcome<4> checkTwoBodyMotion(Differences& differences, const TwoBodyArgs& args) {
    const Outcome<4> step = twoBodyMotion(args);
    differences.check(sameOutcome(step, twoBodyMotionChecked(args)),
                      [&] { return describe(args, kTwoBodyNames); });
    return step;
}

TwoBodyArgs moonStart() {
    return {1.474844e8, 0, 0, 31.322, 1.471e8, 0, 0, 30.297, 20, 7.35e22, 5.976e24};
}

TEST(PlainRun, TwoBodyMotionMatchesItsCheckedRunAlongOrbits) {
    Differences differences;

    // Earth and Moon as the program steps them: each body in turn, the other
    // held where it stood at the start of the pass.
    struct Body {
        double x, y, vx, vy, mass;
    };
    Body moon{1.474844e8, 0, 0, 31.322, 7.35e22}, earth{1.471e8, 0, 0, 30.297, 5.976e24};
    for (int pass = 0; pass < 500; ++pass) {
        const auto step = [&](const Body& b, const Body& other) {
            const auto values =
                checkTwoBodyMotion(differences, {b.x, b.y, b.vx, b.vy, other.x, other.y, other.vx,
                                                 other.vy, 20, b.mass, other.mass})
                    .values;
            return Body{values[0], values[1], values[2], values[3], b.mass};
        };
        const Body movedMoon = step(moon, earth);
        earth = step(earth, moon);
        moon = movedMoon;
    }

    // Each planet about the Sun, pulled also by the next planet out, held on
    // the -y axis at its distance.
    for (std::size_t p = 0; p < std::size(kPlanets); ++p) {
        const Planet& planet = kPlanets[p];
        const Planet& next = kPlanets[(p + 1) % std::size(kPlanets)];
        for (const double dt : kPlanetSteps) {
            TwoBodyArgs args{planet.distance, 0, 0, planet.speed, 0, -next.distance, 0, 0, dt, kSun,
                             next.mass};
            for (int i = 0; i < kStepsAlongAnOrbit; ++i) {
                const auto [values, failure] = checkTwoBodyMotion(differences, args);
                ASSERT_FALSE(failure) << describe(args, kTwoBodyNames);
                std::copy(values.begin(), values.end(), args.begin());
            }
        }
    }
    EXPECT_TRUE(differences.none());
}

TEST(PlainRun, TwoBodyMotionMatchesItsCheckedRunAtEdgeValues) {
    TwoBodyArgs earthAboutTheSun{1.496e8, 0, 0, 29.78, 0, -7.783e8, 0, 0, 1e5, kSun, 1.9e27};
    TwoBodyArgs atTheSecondBody = moonStart();
    atTheSecondBody[4] = atTheSecondBody[0];
    const TwoBodyArgs bases[] = {moonStart(), earthAboutTheSun, atTheSecondBody};
    constexpr std::array<std::size_t, 11> every{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    Differences differences;
    for (const auto& base : bases)
        withEdgeValues(base, every,
                       [&](const TwoBodyArgs& args) { checkTwoBodyMotion(differences, args); });
    EXPECT_TRUE(differences.none());
}

TEST(PlainRun, TwoBodyMotionFailsWhenOnlyAnInfiniteDivisorShowsTheOverflow) {
    // A finite numerator over an infinite cubed distance gives a finite zero
    // pull: the plain run ends finite, and only its infinite divisor sends the
    // step to the checked run, which fails where the power overflowed.
    struct Case {
        const char* name;
        std::size_t position;
        double value;
        Failure failure;
    };
    const Failure accxOverflow{ArithmeticError::Kind::Overflow, "DiffEq.accx: overflow"};
    const Case cases[] = {
        {"body beyond the cube's range", 0, 1e154, accxOverflow},
        {"second body beyond the cube's range", 4, 1e154, accxOverflow},
        {"second body beyond the square's range", 5, -1e200, accxOverflow},
        {"stage-2 point beyond the cube's range", 2, 1.5e152, accxOverflow},
    };
    for (const auto& c : cases) {
        TwoBodyArgs args = moonStart();
        args[c.position] = c.value;
        checked::Plain plain;
        const auto plainRun = detail::twoBodyStep(plain, args[0], args[1], args[2], args[3],
                                                  args[4], args[5], args[8], args[9], args[10]);
        ASSERT_TRUE(checked::allFinite(plainRun)) << c.name;
        ASSERT_FALSE(plain.divisorsFinite) << c.name;

        const Outcome<4> step = twoBodyMotion(args);
        EXPECT_EQ(step.failure, c.failure) << c.name;
        EXPECT_TRUE(sameOutcome(step, twoBodyMotionChecked(args))) << c.name;
    }
}

// --- Planets pass: axGravity, ayGravity, MotionPredCorr --------------------

template <bool AlongY> Outcome<1> centralPull(double x, double y, double mass) {
    Outcome<1> o{{0}, std::nullopt};
    o.failure = errorOf([&] {
        o.values[0] = AlongY ? motion.ayGravity(x, y, mass) : motion.axGravity(x, y, mass);
    });
    return o;
}

template <bool AlongY> Outcome<1> centralPullChecked(double x, double y, double mass) {
    Outcome<1> o{{0}, std::nullopt};
    checked::Checking checking;
    o.failure = errorOf(
        [&] { o.values[0] = detail::centralPullTerms<AlongY>(checking, x, y, mass).quotient; });
    return o;
}

// Compares both components with their checked runs; returns them (zero where failed).
std::array<double, 2> checkCentralPull(Differences& differences, double x, double y, double mass) {
    const auto describe = [&] {
        std::ostringstream s;
        s << std::setprecision(17) << "x = " << x << ", y = " << y << ", Mass = " << mass;
        return s.str();
    };
    const Outcome<1> ax = centralPull<false>(x, y, mass);
    const Outcome<1> ay = centralPull<true>(x, y, mass);
    differences.check(sameOutcome(ax, centralPullChecked<false>(x, y, mass)), describe);
    differences.check(sameOutcome(ay, centralPullChecked<true>(x, y, mass)), describe);
    return {ax.values[0], ay.values[0]};
}

// MotionPredCorr's arguments in order. Each argument names the slot of the
// caller's variable it refers to, so that one variable can be passed for two.
using PredCorrArgs = std::array<double, 11>;
using Slots = std::array<std::size_t, 11>;
constexpr std::array<const char*, 11> kPredCorrNames{"X0",  "Y0",  "X1",  "Y1",  "VX0", "VY0",
                                                     "VX1", "VY1", "acx", "acy", "dt"};
constexpr std::array<std::size_t, 7> kPredCorrInputs{0, 1, 4, 5, 8, 9, 10};
constexpr std::array<std::size_t, 4> kPredCorrOutputs{2, 3, 6, 7};
constexpr Slots kOwnSlots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr double kUnset = -777.0; // an output not yet written

// Every variable as `step` leaves it.
template <typename Step> Outcome<11> predCorr(PredCorrArgs v, const Slots& at, const Step& step) {
    Outcome<11> o;
    o.failure = errorOf([&] {
        step(v[at[0]], v[at[1]], v[at[2]], v[at[3]], v[at[4]], v[at[5]], v[at[6]], v[at[7]],
             v[at[8]], v[at[9]], v[at[10]]);
    });
    o.values = v;
    return o;
}

Outcome<11> checkPredCorr(Differences& differences, const PredCorrArgs& variables,
                          const Slots& at = kOwnSlots) {
    const Outcome<11> step =
        predCorr(variables, at, [](auto&... a) { motion.MotionPredCorr(a...); });
    const Outcome<11> checkedStep = predCorr(variables, at, [](auto&... a) {
        checked::Checking checking;
        detail::predictAndCorrect(checking, a...);
    });
    differences.check(sameOutcome(step, checkedStep), [&] {
        std::ostringstream s;
        s << describe(variables, kPredCorrNames) << "; slots";
        for (const std::size_t slot : at)
            s << ' ' << slot;
        return s.str();
    });
    return step;
}

PredCorrArgs predCorrArgs(double x, double y, double vx, double vy, double acx, double acy,
                          double dt) {
    return {x, y, kUnset, kUnset, vx, vy, kUnset, kUnset, acx, acy, dt};
}

TEST(PlainRun, PlanetsPassMatchesItsCheckedRunAlongOrbits) {
    Differences differences;
    for (const Planet& planet : kPlanets) {
        for (const double dt : kPlanetSteps) {
            double x = planet.distance, y = 0, vx = 0, vy = planet.speed;
            for (int i = 0; i < kStepsAlongAnOrbit; ++i) {
                // The program's pass: pull, predict, pull there, correct with the mean pull.
                const auto [acx, acy] = checkCentralPull(differences, x, y, kSun);
                const auto predicted =
                    checkPredCorr(differences, predCorrArgs(x, y, vx, vy, acx, acy, dt)).values;
                const auto [acxPred, acyPred] =
                    checkCentralPull(differences, predicted[2], predicted[3], kSun);
                const auto [end, failure] =
                    checkPredCorr(differences, predCorrArgs(x, y, vx, vy, (acx + acxPred) / 2,
                                                            (acy + acyPred) / 2, dt));
                ASSERT_FALSE(failure);
                x = end[2];
                y = end[3];
                vx = end[6];
                vy = end[7];
            }
        }
    }
    EXPECT_TRUE(differences.none());
}

TEST(PlainRun, CentralPullMatchesItsCheckedRunAtEdgeValues) {
    // Every combination of edge and realistic values in x, y and the mass.
    std::vector<double> values(std::begin(kEdges), std::end(kEdges));
    values.insert(values.end(), {1.471e8, -5.79e7, 5.9e9, kSun, 7.35e22, 1.0});
    Differences differences;
    for (const double x : values)
        for (const double y : values)
            for (const double mass : values)
                checkCentralPull(differences, x, y, mass);
    EXPECT_TRUE(differences.none());
}

// The Earth a tenth of a year along its orbit, so that no argument is zero.
PredCorrArgs earthOffTheAxes() {
    return predCorrArgs(1.21e8, 8.79e7, -17.5, 24.09, -4.78e-6, -3.47e-6, 8640);
}

TEST(PlainRun, MotionPredCorrMatchesItsCheckedRunAtEdgeValues) {
    Differences differences;
    withEdgeValues(earthOffTheAxes(), kPredCorrInputs,
                   [&](const PredCorrArgs& args) { checkPredCorr(differences, args); });
    EXPECT_TRUE(differences.none());
}

TEST(PlainRun, MotionPredCorrMatchesItsCheckedRunWithOneVariableForTwoArguments) {
    // Each output shares its variable with each other argument in turn, at the
    // realistic state and with each edge value in each input.
    std::vector<PredCorrArgs> states{earthOffTheAxes()};
    for (const std::size_t i : kPredCorrInputs) {
        for (const double e : kEdges) {
            states.push_back(earthOffTheAxes());
            states.back()[i] = e;
        }
    }
    Differences differences;
    for (const std::size_t output : kPredCorrOutputs) {
        for (std::size_t other = 0; other < kOwnSlots.size(); ++other) {
            if (other == output)
                continue;
            Slots at = kOwnSlots;
            at[output] = other;
            for (const auto& state : states)
                checkPredCorr(differences, state, at);
        }
    }
    EXPECT_TRUE(differences.none());
}

} // namespace
