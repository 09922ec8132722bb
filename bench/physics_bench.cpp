#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <benchmark/benchmark.h>

#include "AccMotion.h"
#include "AccMotionFormulas.h"
#include "Constants.h"
#include "DiffEq.h"
#include "DiffEqFormulas.h"

namespace {

// Kept as one struct: DoNotOptimize on a lone double takes the "+m,r" form,
// which GCC can miscompile (google/benchmark#903); a struct this size takes "+m".
struct Body {
    double x, y, vx, vy;
};

bool sameBits(const Body& a, const Body& b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.vx) == bits(b.vx) &&
           bits(a.vy) == bits(b.vy);
}

// Whether `twin`, stepped by step(operations, body) for a stretch from `start`, agrees to the bit
// with the real operations stepped the same way. The comparison is only fair if it does.
template <typename Real, typename Twin, typename Step>
bool agreesToTheBit(const Twin& twin, const Body& start, Step step) {
    Body mine = start, real = start;
    for (int i = 0; i < 1000; ++i) {
        step(twin, mine);
        step(Real{}, real);
        if (!sameBits(mine, real))
            return false;
    }
    return true;
}

// --- Unchecked twins -------------------------------------------------------
// The operations' own formulas run on bare doubles, with no check and nothing
// noted. Each benchmark runs once with the real class and once with its twin,
// so the difference is what the checks cost. noipa keeps every entry a real
// call on unknown arguments, as a call into the library is; the formulas below
// an entry may be inlined, as there.

struct Bare {
    static double finite(double r, const char*) { return r; }
    static double add(double a, double b, const char*) { return a + b; }
    static double sub(double a, double b, const char*) { return a - b; }
    static double mul(double a, double b, const char*) { return a * b; }
    static double div(double a, double b, const char*) { return a / b; }
    static double pow(double a, double b, const char*) { return std::pow(a, b); }
    static double sqrt(double a, const char*) { return std::sqrt(a); }
};

struct PlainAccMotion {
    [[gnu::noipa]] void MotionPredCorr(const double& X0, const double& Y0, double& X1,
                                       double& Y1, const double& VX0, const double& VY0,
                                       double& VX1, double& VY1, const double& acx,
                                       const double& acy, const double& dt) const {
        Bare bare;
        kosmadel::detail::predictAndCorrect(bare, X0, Y0, X1, Y1, VX0, VY0, VX1, VY1, acx, acy,
                                            dt);
    }
    [[gnu::noipa]] double axGravity(const double& x, const double& y, const double& Mass) const {
        Bare bare;
        return kosmadel::detail::centralPullTerms<false>(bare, x, y, Mass).quotient;
    }
    [[gnu::noipa]] double ayGravity(const double& x, const double& y, const double& Mass) const {
        Bare bare;
        return kosmadel::detail::centralPullTerms<true>(bare, x, y, Mass).quotient;
    }
};

struct PlainDiffEq {
    [[gnu::noipa]] void TwoBodyMotion(double& X0, double& Y0, double& VX0, double& VY0,
                                      const double& XB, const double& YB, const double&,
                                      const double&, const double& dt, const double& Mass0,
                                      const double& MassB) const {
        Bare bare;
        const auto [VX, VY, X, Y] =
            kosmadel::detail::twoBodyStep(bare, X0, Y0, VX0, VY0, XB, YB, dt, Mass0, MassB);
        VX0 = VX;
        VY0 = VY;
        X0 = X;
        Y0 = Y;
    }
};

// --- Planets pass ----------------------------------------------------------

// One body's share of a planets pass: pull, predictor, pull at the predicted
// place, corrector with the mean pull.
template <typename Motion> void planetsPass(const Motion& motion, Body& b, double sun, double dt) {
    const double acx = motion.axGravity(b.x, b.y, sun);
    const double acy = motion.ayGravity(b.x, b.y, sun);
    Body next{};
    motion.MotionPredCorr(b.x, b.y, next.x, next.y, b.vx, b.vy, next.vx, next.vy, acx, acy, dt);
    const double acxMean = (acx + motion.axGravity(next.x, next.y, sun)) / 2;
    const double acyMean = (acy + motion.ayGravity(next.x, next.y, sun)) / 2;
    motion.MotionPredCorr(b.x, b.y, next.x, next.y, b.vx, b.vy, next.vx, next.vy, acxMean,
                          acyMean, dt);
    b = next;
}

// The body goes round a circular, Earth-like orbit, so every iteration steps
// from a fresh state. The twin first follows the real pass for a stretch of
// the orbit and must agree with it to the bit.
template <typename Motion> void BM_PlanetsBodyPass(benchmark::State& state) {
    const Motion motion;
    const double sun = 1.99e30, radius = 1.496e8;
    const Body start{radius, 0, 0, std::sqrt(kosmadel::G * sun / radius)};
    const double dt = std::floor(1.75e-4 * (start.x * start.x + start.y * start.y) /
                                 std::abs(start.x * start.vy - start.y * start.vx));
    const auto pass = [&](const auto& operations, Body& b) { planetsPass(operations, b, sun, dt); };
    if constexpr (!std::is_same_v<Motion, AccMotion>) {
        if (!agreesToTheBit<AccMotion>(motion, start, pass)) {
            state.SkipWithError("the pass differs from AccMotion's");
            return;
        }
    }
    Body b = start;
    for (auto _ : state) {
        pass(motion, b);
        benchmark::DoNotOptimize(b);
    }
    if (std::abs(std::hypot(b.x, b.y) / radius - 1) > 1e-3)
        state.SkipWithError("the orbit did not stay circular");
}
BENCHMARK_TEMPLATE(BM_PlanetsBodyPass, AccMotion);
BENCHMARK_TEMPLATE(BM_PlanetsBodyPass, PlainAccMotion);

// --- Earth-Moon step -------------------------------------------------------

// The Moon's step of an Earth-Moon pass at the start values: the loop copies
// the stored state before each call, so every iteration starts from it. The
// twin first follows the real step for a stretch of the Moon's path and must
// agree with it to the bit.
template <typename Steps> void BM_TwoBodyMotion(benchmark::State& state) {
    const Steps steps;
    const Body moonStart{1.474844e8, 0, 0, 31.322};
    const Body earth{1.471e8, 0, 0, 30.297};
    const double moonMass = 7.35e22, earthMass = 5.976e24, dt = 20;
    const auto step = [&](const auto& operations, Body& moon) {
        operations.TwoBodyMotion(moon.x, moon.y, moon.vx, moon.vy, earth.x, earth.y, earth.vx,
                                 earth.vy, dt, moonMass, earthMass);
    };
    if constexpr (!std::is_same_v<Steps, DiffEq>) {
        if (!agreesToTheBit<DiffEq>(steps, moonStart, step)) {
            state.SkipWithError("the step differs from DiffEq's");
            return;
        }
    }
    for (auto _ : state) {
        Body moon = moonStart;
        benchmark::DoNotOptimize(moon);
        step(steps, moon);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK_TEMPLATE(BM_TwoBodyMotion, DiffEq);
BENCHMARK_TEMPLATE(BM_TwoBodyMotion, PlainDiffEq);

} // namespace
