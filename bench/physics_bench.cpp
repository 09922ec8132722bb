#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <benchmark/benchmark.h>

#include "AccMotion.h"
#include "Constants.h"
#include "DiffEq.h"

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
// The operations' arithmetic with plain doubles: the same formulas, in the
// same order, with std::pow where they take a power. Each benchmark runs once
// with the real class and once with its twin, so the difference is what the
// checks cost. noipa keeps every entry a real call on unknown arguments, as a
// call into the library is; helpers below an entry may be inlined, as there.

double centralPull(double coord, double x, double y, double Mass) {
    const double numerator = -kosmadel::G * Mass * coord;
    const double r = std::sqrt(std::pow(x, 2.0) + std::pow(y, 2.0));
    return numerator / std::pow(r, 3.0);
}

struct PlainAccMotion {
    [[gnu::noipa]] void MotionPredCorr(const double& X0, const double& Y0, double& X1,
                                       double& Y1, const double& VX0, const double& VY0,
                                       double& VX1, double& VY1, const double& acx,
                                       const double& acy, const double& dt) const {
        VX1 = VX0 + acx * dt;
        VY1 = VY0 + acy * dt;
        const double mx = (VX0 + VX1) / 2.0;
        const double my = (VY0 + VY1) / 2.0;
        X1 = X0 + mx * dt;
        Y1 = Y0 + my * dt;
    }
    [[gnu::noipa]] double axGravity(const double& x, const double& y, const double& Mass) const {
        return centralPull(x, x, y, Mass);
    }
    [[gnu::noipa]] double ayGravity(const double& x, const double& y, const double& Mass) const {
        return centralPull(y, x, y, Mass);
    }
};

double halfStep(double a, double dt, double slope) {
    return a + dt * slope / 2.0;
}

double fullStep(double a, double dt, double s1, double s2, double s3, double s4) {
    return a + dt * (((s1 + 2.0 * s2) + 2.0 * s3) + s4) / 6.0;
}

double cubedDistance(double dx, double dy) {
    return std::pow(std::pow(dx, 2.0) + std::pow(dy, 2.0), 1.5);
}

template <bool AlongY>
double twoPulls(double GM0, double GMB, double X0, double Y0, double XB, double YB) {
    const double c = AlongY ? Y0 : X0;
    const double origin = -GM0 * c / cubedDistance(X0, Y0);
    const double towardB = AlongY ? YB - Y0 : XB - X0;
    const double secondNumerator = GMB * towardB;
    return origin + secondNumerator / cubedDistance(X0 - XB, YB - Y0);
}

struct PlainDiffEq {
    [[gnu::noipa]] void TwoBodyMotion(double& X0, double& Y0, double& VX0, double& VY0,
                                      const double& XB, const double& YB, const double&,
                                      const double&, const double& dt, const double& Mass0,
                                      const double& MassB) const {
        const double GM0 = kosmadel::G * Mass0;
        const double GMB = kosmadel::G * MassB;
        const auto ax = [&](double x, double y) { return twoPulls<false>(GM0, GMB, x, y, XB, YB); };
        const auto ay = [&](double x, double y) { return twoPulls<true>(GM0, GMB, x, y, XB, YB); };

        const double AX1 = ax(X0, Y0), AY1 = ay(X0, Y0);

        const double VX2 = halfStep(VX0, dt, AX1), VY2 = halfStep(VY0, dt, AY1);
        const double X2 = halfStep(X0, dt, VX0), Y2 = halfStep(Y0, dt, VY0);
        const double AX2 = ax(X2, Y2), AY2 = ay(X2, Y2);

        const double VX3 = halfStep(VX0, dt, AX2), VY3 = halfStep(VY0, dt, AY2);
        const double X3 = halfStep(X0, dt, VX2), Y3 = halfStep(Y0, dt, VY2);
        const double AX3 = ax(X3, Y3), AY3 = ay(X3, Y3);

        const double VX4 = halfStep(VX0, dt, AX3), VY4 = halfStep(VY0, dt, AY3);
        const double X4 = halfStep(X0, dt, VX3), Y4 = halfStep(Y0, dt, VY3);
        const double AX4 = ax(X4, Y4), AY4 = ay(X4, Y4);

        VX0 = fullStep(VX0, dt, AX1, AX2, AX3, AX4);
        VY0 = fullStep(VY0, dt, AY1, AY2, AY3, AY4);
        X0 = fullStep(X0, dt, VX0, VX2, VX3, VX4);
        Y0 = fullStep(Y0, dt, VY0, VY2, VY3, VY4);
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
