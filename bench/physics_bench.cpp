#include <cmath>

#include <benchmark/benchmark.h>

#include "AccMotion.h"
#include "Constants.h"
#include "DiffEq.h"

namespace {

// One body's share of a planets pass: pull, predictor, pull at the predicted
// place, corrector with the mean pull. The body goes round a circular,
// Earth-like orbit, so every iteration steps from a fresh state.
void BM_PlanetsBodyPass(benchmark::State& state) {
    const AccMotion motion;
    const double sun = 1.99e30, radius = 1.496e8;
    double x = radius, y = 0, vx = 0, vy = std::sqrt(kosmadel::G * sun / radius);
    const double dt = std::floor(1.75e-4 * (x * x + y * y) / std::abs(x * vy - y * vx));
    for (auto _ : state) {
        const double acx = motion.axGravity(x, y, sun);
        const double acy = motion.ayGravity(x, y, sun);
        double x1, y1, vx1, vy1;
        motion.MotionPredCorr(x, y, x1, y1, vx, vy, vx1, vy1, acx, acy, dt);
        const double acxMean = (acx + motion.axGravity(x1, y1, sun)) / 2;
        const double acyMean = (acy + motion.ayGravity(x1, y1, sun)) / 2;
        motion.MotionPredCorr(x, y, x1, y1, vx, vy, vx1, vy1, acxMean, acyMean, dt);
        x = x1;
        y = y1;
        vx = vx1;
        vy = vy1;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(vx);
        benchmark::DoNotOptimize(vy);
    }
}
BENCHMARK(BM_PlanetsBodyPass);

// The Moon's step of an Earth-Moon pass at the start values: the loop copies
// the stored state before each call, so every iteration starts from it.
void BM_TwoBodyMotion(benchmark::State& state) {
    const DiffEq diffEq;
    const double earthX = 1.471e8, earthY = 0, earthVX = 0, earthVY = 30.297;
    const double moonMass = 7.35e22, earthMass = 5.976e24, dt = 20;
    for (auto _ : state) {
        double x = 1.474844e8, y = 0, vx = 0, vy = 31.322;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(vy);
        diffEq.TwoBodyMotion(x, y, vx, vy, earthX, earthY, earthVX, earthVY, dt, moonMass,
                             earthMass);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(vx);
        benchmark::DoNotOptimize(vy);
    }
}
BENCHMARK(BM_TwoBodyMotion);

} // namespace
