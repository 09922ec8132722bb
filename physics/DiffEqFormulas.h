#pragma once

// The formulas of DiffEq's steps and pulls, for the physics library and its
// tests only. Each takes the arithmetic as `arith` (checked::Checking or
// checked::Plain), so that one text of each formula serves the plain run, the
// checked run and the tests' reference checked at every operation.

#include <array>
#include <cstddef>

#include "Constants.h"

namespace kosmadel::detail {

// The pulls report their failures under their own public names, also within a step.
inline constexpr const char* kAccx = "DiffEq.accx";
inline constexpr const char* kAccy = "DiffEq.accy";

// A + (dt*slope)/2: the product first, then halved (halving cannot overflow).
template <typename Arith>
double halfStep(Arith& arith, double a, double dt, double slope, const char* op) {
    return arith.add(a, arith.mul(dt, slope, op) / 2.0, op);
}

// A + (dt*(((s1 + 2*s2) + 2*s3) + s4))/6, the weighted sum added from the left.
template <typename Arith>
double fullStep(Arith& arith, double a, double dt, double s1, double s2, double s3, double s4,
                const char* op) {
    double sum = arith.add(s1, arith.mul(2.0, s2, op), op);
    sum = arith.add(sum, arith.mul(2.0, s3, op), op);
    sum = arith.add(sum, s4, op);
    return arith.add(a, arith.mul(dt, sum, op) / 6.0, op);
}

// Squared distance raised to 1.5 in place of the cube of the distance.
template <typename Arith> double cubedDistance(Arith& arith, double dx, double dy, const char* op) {
    const double sx = arith.pow(dx, 2.0, op);
    const double sy = arith.pow(dy, 2.0, op);
    return arith.pow(arith.add(sx, sy, op), 1.5, op);
}

// One component of the two pulls, the origin's first:
// (-GM0*c)/(X0^2 + Y0^2)^1.5 + GMB*(cB - c)/((X0 - XB)^2 + (YB - Y0)^2)^1.5,
// with c the body's coordinate along the axis and cB the second body's.
template <bool AlongY, typename Arith>
double twoPulls(Arith& arith, double GM0, double GMB, double X0, double Y0, double XB, double YB,
                const char* op) {
    const double c = AlongY ? Y0 : X0;
    const double originNumerator = arith.mul(-GM0, c, op);
    const double origin = arith.div(originNumerator, cubedDistance(arith, X0, Y0, op), op);

    const double towardB = AlongY ? arith.sub(YB, Y0, op) : arith.sub(XB, X0, op);
    const double secondNumerator = arith.mul(GMB, towardB, op);
    const double dxB = arith.sub(X0, XB, op);
    const double dyB = arith.sub(YB, Y0, op);
    const double second = arith.div(secondNumerator, cubedDistance(arith, dxB, dyB, op), op);
    return arith.add(origin, second, op);
}

// A stage of the scheme over N axes: its velocity, its point and the pull there.
template <std::size_t N> struct Stage {
    std::array<double, N> v, p, a;
};

// The next stage: half a step from the start, the fourth stage as well, with
// the pull and the velocity of the stage before; `pull(p)` gives the pull at
// the point p. Inlined, the plain run of a step is as fast as bare doubles.
template <std::size_t N, typename Arith, typename Pull>
[[gnu::always_inline]] inline Stage<N> nextStage(Arith& arith, const Stage<N>& start,
                                                 const Stage<N>& before, double dt, Pull& pull,
                                                 const char* op) {
    Stage<N> s{};
    for (std::size_t i = 0; i < N; ++i)
        s.v[i] = halfStep(arith, start.v[i], dt, before.a[i], op);
    for (std::size_t i = 0; i < N; ++i)
        s.p[i] = halfStep(arith, start.p[i], dt, before.v[i], op);
    s.a = pull(s.p);
    return s;
}

// The scheme from the first stage s1, whose pull is known. Returns all new
// velocities and then, taking them, the new positions: {v..., p...}.
template <std::size_t N, typename Arith, typename Pull>
std::array<double, 2 * N> fourStages(Arith& arith, const Stage<N>& s1, double dt, Pull pull,
                                     const char* op) {
    const Stage<N> s2 = nextStage(arith, s1, s1, dt, pull, op);
    const Stage<N> s3 = nextStage(arith, s1, s2, dt, pull, op);
    const Stage<N> s4 = nextStage(arith, s1, s3, dt, pull, op);

    std::array<double, 2 * N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = fullStep(arith, s1.v[i], dt, s1.a[i], s2.a[i], s3.a[i], s4.a[i], op);
    for (std::size_t i = 0; i < N; ++i)
        out[N + i] = fullStep(arith, s1.p[i], dt, out[i], s2.v[i], s3.v[i], s4.v[i], op);
    return out;
}

// The new {VX, VY, X, Y} of one TwoBodyMotion step; writes nothing.
template <typename Arith>
std::array<double, 4> twoBodyStep(Arith& arith, double X0, double Y0, double VX0, double VY0,
                                  double XB, double YB, double dt, double Mass0, double MassB) {
    static constexpr const char* op = "DiffEq.TwoBodyMotion";
    const double GM0 = arith.mul(kosmadel::G, Mass0, op);
    const double GMB = arith.mul(kosmadel::G, MassB, op);
    const auto pull = [&](const std::array<double, 2>& p) {
        return std::array<double, 2>{twoPulls<false>(arith, GM0, GMB, p[0], p[1], XB, YB, kAccx),
                                     twoPulls<true>(arith, GM0, GMB, p[0], p[1], XB, YB, kAccy)};
    };
    Stage<2> s1{{VX0, VY0}, {X0, Y0}, {}};
    s1.a = pull(s1.p);
    return fourStages(arith, s1, dt, pull, op);
}

} // namespace kosmadel::detail
