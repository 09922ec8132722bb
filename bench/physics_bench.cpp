#include <cmath>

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

// One body's share of a planets pass: pull, predictor, pull at the predicted
// place, corrector with the mean pull. The body goes round a circular,
// Earth-like orbit, so every iteration steps from a fresh state.
void BM_PlanetsBodyPass(benchmark::State& state) {
    const AccMotion motion;
    const double sun = 1.99e30, radius = 1.496e8;
    Body b{radius, 0, 0, std::sqrt(kosmadel::G * sun / radius)};
    const double dt =
        std::floor(1.75e-4 * (b.x * b.x + b.y * b.y) / std::abs(b.x * b.vy - b.y * b.vx));
    for (auto _ : state) {
        const double acx = motion.axGravity(b.x, b.y, sun);
        const double acy = motion.ayGravity(b.x, b.y, sun);
        Body next{};
        motion.MotionPredCorr(b.x, b.y, next.x, next.y, b.vx, b.vy, next.vx, next.vy, acx, acy, dt);
        const double acxMean = (acx + motion.axGravity(next.x, next.y, sun)) / 2;
        const double acyMean = (acy + motion.ayGravity(next.x, next.y, sun)) / 2;
        motion.MotionPredCorr(b.x, b.y, next.x, next.y, b.vx, b.vy, next.vx, next.vy, acxMean,
                              acyMean, dt);
        b = next;
        benchmark::DoNotOptimize(b);
    }
    if (std::abs(std::hypot(b.x, b.y) / radius - 1) > 1e-3)
        state.SkipWithError("the orbit did not stay circular");
}
BENCHMARK(BM_PlanetsBodyPass);

// The Moon's step of an Earth-Moon pass at the start values: the loop copies
// the stored state before each call, so every iteration starts from it.
void BM_TwoBodyMotion(benchmark::State& state) {
    const DiffEq diffEq;
    const Body moonStart{1.474844e8, 0, 0, 31.322};
    const Body earth{1.471e8, 0, 0, 30.297};
    const double moonMass = 7.35e22, earthMass = 5.976e24, dt = 20;
    for (auto _ : state) {
        Body moon = moonStart;
        benchmark::DoNotOptimize(moon);
        diffEq.TwoBodyMotion(moon.x, moon.y, moon.vx, moon.vy, earth.x, earth.y, earth.vx, earth.vy,
                             dt, moonMass, earthMass);
        benchmark::DoNotOptimize(moon);
    }
}
BENCHMARK(BM_TwoBodyMotion);

} // namespace
