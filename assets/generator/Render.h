// Small software renderer for the program's pictures: lit spheres, rings, the Sun and stars.
// Everything is computed from fixed seeds so that every run writes the same bytes.
#pragma once

#include <QImage>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace assetgen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(Vec3 a)
{
    const double l = length(a);
    return l > 0 ? a * (1.0 / l) : a;
}

// Colours are sRGB components in 0..1 unless a name says linear.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, double s) { return {a.r * s, a.g * s, a.b * s}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(Rgb a, Rgb b, double t) { return a * (1.0 - t) + b * t; }

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline double smoothstep(double e0, double e1, double v)
{
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

constexpr double kPi = 3.14159265358979323846;
inline double radians(double deg) { return deg * kPi / 180.0; }
inline double degrees(double rad) { return rad * 180.0 / kPi; }

// splitmix64: tiny, fast and fully specified, unlike the standard distributions.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    Vec3 onSphere();

private:
    std::uint64_t state_;
};

// Gradient noise, roughly in -1..1, and its fractal sum.
double noise(Vec3 p, std::uint32_t seed);
double fbm(Vec3 p, int octaves, std::uint32_t seed, double gain = 0.5);

// What a surface looks like at one point.
struct Surface {
    Rgb albedo;
    double gloss = 0; // sun glint on water
};

struct Ring {
    double inner = 0; // in planet radii
    double outer = 0;
    // Opacity at distance r (planet radii) from the centre; sets the ring's colour there.
    std::function<double(double r, Rgb& colour)> sample;
};

// One planet or moon. Surface functions receive a unit vector in the body's own frame:
// y towards the north pole, longitude 0 along +z.
struct Body {
    double cx = 0, cy = 0; // centre, image pixels
    double radius = 1;     // equatorial radius, pixels
    double flattening = 0;
    double tilt = 0; // degrees: north pole turned clockwise within the picture
    double lean = 0; // degrees: north pole turned towards the viewer
    double spin = 0; // degrees: longitude turned to face the viewer
    std::function<Surface(Vec3)> surface;
    std::function<double(Vec3)> relief; // heights in body radii, for bump shading
    double ambient = 0.012;
    double limbDarkening = 0;
    Rgb haze;                // atmosphere seen at the limb
    double hazeStrength = 0; // 0: airless
    double halo = 0;         // width of the glow outside the limb, in radii
    std::optional<Ring> ring;
    int samples = 3; // per pixel and axis, for smooth edges
};

// A body with its centre and radius set and everything else at its default.
inline Body bodyAt(double cx, double cy, double radius)
{
    Body b;
    b.cx = cx;
    b.cy = cy;
    b.radius = radius;
    return b;
}

// Direction towards the light: x right, y up, z towards the viewer.
void paintBody(QImage& image, const Body& body, Vec3 towardLight);

// The Sun: limb-darkened disc with granulation and a soft corona.
void paintSun(QImage& image, double cx, double cy, double radius, double glowRadius);

// A sprinkling of stars of varied brightness and tint.
void paintStars(QImage& image, std::uint64_t seed, int count, double brightest = 1.0);

// Blends a premultiplied, linear-light colour over one pixel of an ARGB32_Premultiplied image.
void blendLinear(QImage& image, int x, int y, Rgb premultipliedLinear, double alpha);

double toLinear(double srgb);
Rgb toLinear(Rgb srgb);

} // namespace assetgen
