// Whole-orbit checks: each stepping scheme, run for one revolution of a body on
// a circular orbit, brings it back near its start with its energy nearly kept.

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AccMotion.h"
#include "Constants.h"
#include "DiffEq.h"

namespace {

struct Body {
    double x, y, vx, vy;
};

double specificEnergy(const Body& b, double gm) {
    return 0.5 * (b.vx * b.vx + b.vy * b.vy) - gm / std::hypot(b.x, b.y);
}

// The planets' step rule: about 1.75e-4 radian of the body's turn per step.
double planetsStep(const Body& b) {
    return std::floor(1.75e-4 * (b.x * b.x + b.y * b.y) / std::abs(b.x * b.vy - b.y * b.vx));
}

// One body of a planets pass: pull, predict, pull at the prediction, correct
// from the same start with the mean pull.
void planetsPass(const AccMotion& m, Body& b, double mass, double dt) {
    const double acx = m.axGravity(b.x, b.y, mass);
    const double acy = m.ayGravity(b.x, b.y, mass);
    double x1, y1, vx1, vy1;
    m.MotionPredCorr(b.x, b.y, x1, y1, b.vx, b.vy, vx1, vy1, acx, acy, dt);
    const double acxMean = (acx + m.axGravity(x1, y1, mass)) / 2;
    const double acyMean = (acy + m.ayGravity(x1, y1, mass)) / 2;
    m.MotionPredCorr(b.x, b.y, x1, y1, b.vx, b.vy, vx1, vy1, acxMean, acyMean, dt);
    b = {x1, y1, vx1, vy1};
}

struct Revolution {
    Body end;
    double elapsed = 0;
    double worstEnergyDrift = 0; // relative to the start
    int steps = 0;
};

// Steps until y crosses from below zero to above it (the start is on the +x
// axis, moving toward +y), with a cap in case the body never comes round.
template <typename Step> Revolution oneRevolution(const Body& start, double gm, Step step) {
    Revolution r{start};
    const double e0 = specificEnergy(start, gm);
    for (; r.steps < 1'000'000; ++r.steps) {
        const double yBefore = r.end.y;
        r.elapsed += step(r.end);
        r.worstEnergyDrift =
            std::max(r.worstEnergyDrift, std::abs(specificEnergy(r.end, gm) / e0 - 1));
        if (yBefore < 0 && r.end.y > 0)
            break;
    }
    return r;
}

TEST(Orbit, PlanetsPassBringsACircularOrbitBackRound) {
    const double sun = 1.99e30, gm = kosmadel::G * sun, radius = 1.496e8;
    const double speed = std::sqrt(gm / radius);
    const Body start{radius, 0, 0, speed};
    const AccMotion motion;

    const Revolution r = oneRevolution(start, gm, [&](Body& b) {
        const double dt = planetsStep(b);
        planetsPass(motion, b, sun, dt);
        return dt;
    });

    const double period = 2 * std::numbers::pi * radius / speed;
    // Measured over 35,934 steps of 878 s: end 1.25e-4 of the radius past the
    // start and the time 2.0e-5 of a period over it (the crossing overshoots
    // by up to one step, 1.75e-4 radian, 2.8e-5 of a period); energy drift
    // at most 8.4e-12.
    EXPECT_LT(std::hypot(r.end.x - start.x, r.end.y - start.y) / radius, 1.75e-4);
    EXPECT_NEAR(r.elapsed / period, 1.0, 2.8e-5);
    EXPECT_LT(r.worstEnergyDrift, 1e-10);
}

TEST(Orbit, TwoBodyMotionBringsACircularOrbitBackRound) {
    // A Moon-like body about an Earth-like mass; the second body has no mass
    // and stands far off, so only the central pull acts.
    const double earth = 5.976e24, gm = kosmadel::G * earth, radius = 384'400;
    const double speed = std::sqrt(gm / radius);
    const Body start{radius, 0, 0, speed};
    const double dt = 20; // the Earth-Moon loop's step
    const DiffEq diffEq;

    const Revolution r = oneRevolution(start, gm, [&](Body& b) {
        diffEq.TwoBodyMotion(b.x, b.y, b.vx, b.vy, 1e12, 0, 0, 0, dt, earth, 0);
        return dt;
    });

    const double period = 2 * std::numbers::pi * radius / speed;
    // Measured over 118,569 steps: end 3.5e-5 of the radius past the start
    // and the time 5.5e-6 of a period over it (one step is 5.3e-5 radian,
    // 8.4e-6 of a period); energy drift at most 7.8e-11.
    EXPECT_LT(std::hypot(r.end.x - start.x, r.end.y - start.y) / radius, 5.3e-5);
    EXPECT_NEAR(r.elapsed / period, 1.0, 8.4e-6);
    EXPECT_LT(r.worstEnergyDrift, 1e-9);
}

} // namespace
