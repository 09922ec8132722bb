/*
 * Provides the numeric and pixel tools behind the pictures: a seeded random generator, gradient
 * lattice noise and its fractal sum, linear/sRGB conversion with premultiplied blending, and
 * painters for bodies, the Sun and stars. paintBody ray-traces one Body inside its bounding square
 * with a Tracer that works in the body's own frame. The Tracer intersects an ellipsoid, shades
 * hits with the body's surface and relief callbacks, and adds halo and ring light. It returns
 * premultiplied linear colour and coverage, which paintBody averages over sub-samples and passes
 * to blendLinear. Colour arithmetic is done in linear light, and stored pixels use a 2.2 gamma.
 */
#include "Render.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace assetgen {

std::uint64_t Rng::next()
{
    // The state advances by a fixed step each call and the output is scrambled by xor-shifts and
    // multiplies. The same seed always yields the same sequence.
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits are scaled into [0, 1), so the result is never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

Vec3 Rng::onSphere()
{
    // A uniform height and a uniform angle give points spread evenly over the sphere's area. s is
    // the radius of the circle at height z.
    const double z = range(-1, 1);
    const double a = range(0, 2 * kPi);
    const double s = std::sqrt(1 - z * z);
    return {s * std::cos(a), s * std::sin(a), z};
}

namespace {

std::uint32_t hashCell(int x, int y, int z, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u;
    // Negative cell coordinates convert to unsigned with wraparound, which is well defined, so
    // they hash like any other cell.
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double gradient(std::uint32_t h, double x, double y, double z)
{
    // h % 12 selects one of twelve directions toward the cube's edge midpoints, and the result is
    // the dot product of that direction with the offset.
    switch (h % 12u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    default: return -y - z;
    }
}

// 6t⁵ - 15t⁴ + 10t³ has zero first and second derivatives at 0 and 1, so the noise is smooth
// across cell borders.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

double noise(Vec3 p, std::uint32_t seed)
{
    // floor rather than truncation keeps negative coordinates in the correct cell; -0.3 lands in
    // cell -1 with fraction 0.7.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double x = p.x - fx, y = p.y - fy, z = p.z - fz;
    const double u = fade(x), v = fade(y), w = fade(z);
    auto g = [&](int dx, int dy, int dz) {
        return gradient(hashCell(ix + dx, iy + dy, iz + dz, seed), x - dx, y - dy, z - dz);
    };
    const double x00 = lerp(g(0, 0, 0), g(1, 0, 0), u);
    const double x10 = lerp(g(0, 1, 0), g(1, 1, 0), u);
    const double x01 = lerp(g(0, 0, 1), g(1, 0, 1), u);
    const double x11 = lerp(g(0, 1, 1), g(1, 1, 1), u);
    // Trilinear blend of the eight corner gradients with faded weights. The value is 0 at every
    // lattice point.
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

double fbm(Vec3 p, int octaves, std::uint32_t seed, double gain)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * noise(p, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amplitude;
        amplitude *= gain;
        // Offset each octave so the lattices do not line up.
        p = p * 2.03 + Vec3{17.3, -9.1, 5.7};
    }
    // Dividing by the total weight keeps the result in the range of a single noise call whatever
    // the octave count. With 3 octaves at gain 0.5 the weights are 1, 0.5 and 0.25, divided by
    // 1.75.
    return sum / norm;
}

// A plain power of 2.2 stands in for the sRGB curve. Inputs are clamped to 0..1 first.
double toLinear(double srgb) { return std::pow(clamp01(srgb), 2.2); }
Rgb toLinear(Rgb c) { return {toLinear(c.r), toLinear(c.g), toLinear(c.b)}; }

namespace {

double toSrgb(double linear) { return std::pow(clamp01(linear), 1.0 / 2.2); }

int to8(double v) { return static_cast<int>(std::lround(clamp01(v) * 255.0)); }

} // namespace

// src is premultiplied linear colour and alpha its coverage, composited over the pixel. x and y
// must lie inside the image; callers clip their loops to it.
void blendLinear(QImage& image, int x, int y, Rgb src, double alpha)
{
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QRgb d = line[x];
    const double da = qAlpha(d) / 255.0;
    Rgb dst;
    // The stored pixel is premultiplied gamma colour. It is unpremultiplied, decoded to linear and
    // premultiplied again. A fully transparent pixel contributes nothing.
    if (da > 0) {
        dst = Rgb{toLinear(qRed(d) / 255.0 / da), toLinear(qGreen(d) / 255.0 / da), toLinear(qBlue(d) / 255.0 / da)}
              * da;
    }
    alpha = clamp01(alpha);
    const Rgb out = src + dst * (1 - alpha);
    const double oa = alpha + da * (1 - alpha);
    if (oa <= 0) {
        line[x] = qRgba(0, 0, 0, 0);
        return;
    }
    const int a8 = to8(oa);
    const double pa = a8 / 255.0;
    // The result is unpremultiplied, gamma-encoded, then premultiplied by the rounded 8-bit alpha
    // so no channel exceeds alpha. Traced: opaque black with src 0.2 grey and alpha 0 gives
    // 0.2^(1/2.2) ≈ 0.481, stored as 123.
    line[x] = qRgba(to8(toSrgb(out.r / oa) * pa), to8(toSrgb(out.g / oa) * pa), to8(toSrgb(out.b / oa) * pa), a8);
}

namespace {

struct Orientation {
    Vec3 ex, ey, ez; // the body's axes as seen in the world

    // The axes are orthonormal, so toBody is the exact inverse of toWorld.
    Vec3 toWorld(Vec3 v) const { return ex * v.x + ey * v.y + ez * v.z; }
    Vec3 toBody(Vec3 v) const { return {dot(ex, v), dot(ey, v), dot(ez, v)}; }
};

Vec3 rotate(Vec3 v, double tilt, double lean, double spin)
{
    // The vector is spun about the polar y axis, then leaned about x, then tilted about the view
    // axis z. The order matters; swapping these steps gives a different pose.
    const double s = radians(-spin), l = radians(lean), t = radians(tilt);
    v = {v.x * std::cos(s) + v.z * std::sin(s), v.y, -v.x * std::sin(s) + v.z * std::cos(s)};
    v = {v.x, v.y * std::cos(l) - v.z * std::sin(l), v.y * std::sin(l) + v.z * std::cos(l)};
    return {v.x * std::cos(t) + v.y * std::sin(t), -v.x * std::sin(t) + v.y * std::cos(t), v.z};
}

Orientation orientation(const Body& b)
{
    // The rotated unit axes form the columns of the body-to-world rotation.
    return {rotate({1, 0, 0}, b.tilt, b.lean, b.spin), rotate({0, 1, 0}, b.tilt, b.lean, b.spin),
            rotate({0, 0, 1}, b.tilt, b.lean, b.spin)};
}

// Nearest hit (t > small) of a ray with the body's ellipsoid, all in the body frame.
std::optional<double> hitEllipsoid(Vec3 o, Vec3 d, double radius, double polar)
{
    // Dividing by the semi-axes turns the ellipsoid into a unit sphere. The ray parameter t keeps
    // its meaning, so the roots apply to the original ray.
    const Vec3 so{o.x / radius, o.y / polar, o.z / radius};
    const Vec3 sd{d.x / radius, d.y / polar, d.z / radius};
    const double a = dot(sd, sd), b = 2 * dot(so, sd), c = dot(so, so) - 1;
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return std::nullopt;
    const double root = std::sqrt(disc);
    const double t0 = (-b - root) / (2 * a), t1 = (-b + root) / (2 * a);
    // A tolerance scaled to the radius ignores roots at or just behind the ray's start that come
    // from rounding.
    const double eps = 1e-6 * radius;
    if (t0 > eps)
        return t0;
    if (t1 > eps)
        return t1;
    return std::nullopt;
}

class Tracer {
public:
    // The Tracer keeps a reference to the Body, which must outlive it. view_ is the viewing
    // direction into the screen (world -z) expressed in the body frame.
    Tracer(const Body& body, Vec3 towardLight)
        : b_(body), o_(orientation(body)), light_(normalized(towardLight)), lightBody_(o_.toBody(light_)),
          polar_(body.radius * (1 - body.flattening)), view_(o_.toBody({0, 0, -1})),
          hazeLinear_(toLinear(body.haze))
    {
    }

    // Premultiplied linear colour and coverage of the ray through (x, y), relative to the centre, y up.
    std::pair<Rgb, double> trace(double x, double y, double far) const
    {
        // The ray starts at distance far in front of the body; paintBody sets it to four times the
        // reach so the start lies outside the rings and halo.
        const Vec3 origin = o_.toBody({x, y, far});
        const auto tSurface = hitEllipsoid(origin, view_, b_.radius, polar_);

        Rgb colour;
        double alpha = 0;
        if (tSurface) {
            colour = shadeSurface(origin + view_ * *tSurface);
            alpha = 1;
        } else if (b_.halo > 0) {
            // How far the ray passes from the body, in radii, measured where the body is a unit
            // sphere so that the glow hugs a flattened limb too.
            const Vec3 so{origin.x / b_.radius, origin.y / polar_, origin.z / b_.radius};
            const Vec3 sd = normalized({view_.x / b_.radius, view_.y / polar_, view_.z / b_.radius});
            // The cross product of the scaled origin with the normalized scaled direction gives
            // the ray's closest distance to the centre in unit-sphere radii.
            const double d = length(cross(so, sd));
            if (d < 1 + b_.halo) {
                // s falls from 1 at the limb to 0 at 1 + halo and is cubed, so the glow thins
                // quickly. Only the side facing the light glows.
                const double s = std::min(1.0, 1 - (d - 1) / b_.halo);
                const Vec3 outward = normalized(Vec3{x, y, 0.25 * std::sqrt(x * x + y * y)});
                const double lit = smoothstep(-0.3, 0.6, dot(outward, light_));
                const double glow = s * s * s * lit * b_.hazeStrength;
                colour = hazeLinear_ * glow;
                alpha = clamp01(glow);
            }
        }

        if (b_.ring && std::abs(view_.y) > 1e-9) {
            // The ring lies in the body's equatorial plane y = 0. The ring counts only ahead of
            // the origin and in front of any surface hit, so the planet hides the ring behind it.
            const double t = -origin.y / view_.y;
            const Vec3 p = origin + view_ * t;
            const double r = std::sqrt(p.x * p.x + p.z * p.z) / b_.radius;
            if (t > 0 && r >= b_.ring->inner && r <= b_.ring->outer && (!tSurface || t < *tSurface)) {
                Rgb ringColour;
                const double a = clamp01(b_.ring->sample(r, ringColour));
                if (a > 0) {
                    const Rgb lit = shadeRing(p, origin, ringColour) * a;
                    // The ring is composited over the surface or halo with the over operator in
                    // premultiplied form.
                    colour = lit + colour * (1 - a);
                    alpha = a + alpha * (1 - a);
                }
            }
        }
        return {colour, alpha};
    }

    // Whether the ray through (x, y) meets the ring plane within the rings (or close to them).
    bool crossesRing(double x, double y, double far) const
    {
        if (!b_.ring || std::abs(view_.y) < 1e-9)
            return false;
        const Vec3 origin = o_.toBody({x, y, far});
        const Vec3 p = origin + view_ * (-origin.y / view_.y);
        const double r = std::sqrt(p.x * p.x + p.z * p.z) / b_.radius;
        // A 2-pixel margin, converted to radii, marks pixels near the ring's edges for
        // supersampling. The test ignores whether the planet hides the ring.
        const double margin = 2.0 / b_.radius;
        return r >= b_.ring->inner - margin && r <= b_.ring->outer + margin;
    }

private:
    double ringShadow(Vec3 p) const
    {
        if (!b_.ring || std::abs(lightBody_.y) < 1e-9)
            return 1;
        // The test traces from the surface point toward the light to the ring plane. If the plane
        // is behind, no ring can shade the point.
        const double t = -p.y / lightBody_.y;
        if (t <= 0)
            return 1;
        const Vec3 q = p + lightBody_ * t;
        const double r = std::sqrt(q.x * q.x + q.z * q.z) / b_.radius;
        if (r < b_.ring->inner || r > b_.ring->outer)
            return 1;
        Rgb unused;
        // Shadow strength is 80% of the ring's opacity where the light crosses it.
        return 1 - 0.8 * clamp01(b_.ring->sample(r, unused));
    }

    Rgb shadeRing(Vec3 p, Vec3 origin, Rgb colour) const
    {
        // Ring particles scatter a lot of light even when the Sun is low over the plane.
        double light = 0.3 + 0.7 * std::sqrt(std::abs(lightBody_.y));
        // The origin's y sign tells which side of the ring plane the viewer is on; when the light
        // is on the other side, only transmitted light is seen.
        if ((lightBody_.y > 0) != (origin.y > 0))
            light *= 0.35; // the unlit face only passes light through
        // A ray from the ring point toward the light that meets the planet means the ring lies in
        // its shadow.
        if (hitEllipsoid(p, lightBody_, b_.radius, polar_))
            light *= 0.05;
        return toLinear(colour) * light;
    }

    Rgb shadeSurface(Vec3 p) const
    {
        const double f = 1 - b_.flattening;
        // u is the hit on the unit sphere and is the coordinate all surface and relief callbacks
        // use.
        const Vec3 u = normalized({p.x / b_.radius, p.y / polar_, p.z / b_.radius});
        // Dividing u.y by (1 - flattening) gives the true ellipsoid normal, which is tilted toward
        // the poles on a flattened body.
        const Vec3 nBody = normalized({u.x, u.y / f, u.z});
        const Vec3 n = o_.toWorld(nBody);
        const Surface s = b_.surface(u);

        Vec3 nShade = n;
        if (b_.relief) {
            const Vec3 helper = std::abs(u.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            const Vec3 t1 = normalized(cross(helper, u));
            const Vec3 t2 = cross(u, t1);
            constexpr double eps = 0.0015;
            const double h0 = b_.relief(u);
            const double h1 = b_.relief(normalized(u + t1 * eps));
            const double h2 = b_.relief(normalized(u + t2 * eps));
            // Finite differences along two tangent directions give the height gradient.
            // Subtracting it from the normal tilts the normal away from rising ground.
            const Vec3 slope = (t1 * (h1 - h0) + t2 * (h2 - h0)) * (1.0 / eps);
            nShade = o_.toWorld(normalized(nBody - slope));
        }

        const double facing = dot(n, light_);
        // The terminator uses the smooth geometric normal, so relief cannot light the night side.
        // It fades between facing values of -0.04 and 0.12.
        double diffuse = std::max(0.0, dot(nShade, light_)) * smoothstep(-0.04, 0.12, facing);
        diffuse *= ringShadow(p);

        const double mu = std::max(0.0, n.z);
        // mu is the cosine between the normal and the viewer. At the limb (mu = 0) brightness
        // drops to 1 - limbDarkening, which is 0.55 for Jupiter.
        const double limb = 1 - b_.limbDarkening * (1 - std::sqrt(mu));
        Rgb c = toLinear(s.albedo) * ((b_.ambient + (1 - b_.ambient) * diffuse) * limb);

        if (s.gloss > 0 && diffuse > 0) {
            // Highlight from the half vector between light and viewer. The exponent 180 keeps it a
            // small spot, and it appears only where the surface is glossy and lit.
            const Vec3 half = normalized(light_ + Vec3{0, 0, 1});
            const double spec = std::pow(std::max(0.0, dot(n, half)), 180.0) * s.gloss;
            c = c + Rgb{1, 0.97, 0.9} * (spec * smoothstep(0, 0.2, facing));
        }
        if (b_.hazeStrength > 0) {
            // Haze brightens toward the limb as (1 - mu)^2.5, and only on the lit side.
            const double rim = std::pow(1 - mu, 2.5);
            const double lit = smoothstep(-0.25, 0.4, facing);
            c = c + hazeLinear_ * (rim * lit * b_.hazeStrength);
        }
        return c;
    }

    const Body& b_;
    Orientation o_;
    Vec3 light_;
    Vec3 lightBody_;
    double polar_;
    Vec3 view_;
    Rgb hazeLinear_;
};

} // namespace

void paintBody(QImage& image, const Body& body, Vec3 towardLight)
{
    // reach covers the disc, halo and ring in radii, then is converted to pixels with a 2-pixel
    // margin.
    double reach = std::max(1.0, 1.0 + body.halo);
    if (body.ring)
        reach = std::max(reach, body.ring->outer);
    reach = reach * body.radius + 2;

    const int x0 = std::max(0, static_cast<int>(std::floor(body.cx - reach)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(body.cx + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(body.cy - reach)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(body.cy + reach)));
    const int n = std::max(1, body.samples);
    const double far = 4 * reach;

    // Only pixels on an edge (the limb, the rings) are worth several samples; elsewhere the
    // surface varies slowly enough for one.
    const double edgeInner = body.radius * (1 - body.flattening) - 1.5;
    const double edgeOuter = body.radius + 1.5;

    const Tracer tracer(body, towardLight);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres are offset by 0.5, and y is flipped so the tracer sees y pointing up.
            const double px0 = x + 0.5 - body.cx, py0 = body.cy - (y + 0.5);
            const double d = std::sqrt(px0 * px0 + py0 * py0);
            const bool edge = (d >= edgeInner && d <= edgeOuter) || tracer.crossesRing(px0, py0, far);
            // Edge pixels take n × n samples and other pixels one.
            const int k = edge ? n : 1;
            Rgb sum;
            double alpha = 0;
            for (int sy = 0; sy < k; ++sy) {
                for (int sx = 0; sx < k; ++sx) {
                    const double px = x + (sx + 0.5) / k - body.cx;
                    const double py = body.cy - (y + (sy + 0.5) / k);
                    const auto [c, a] = tracer.trace(px, py, far);
                    sum = sum + c;
                    alpha += a;
                }
            }
            // Pixels that no ray covers are skipped, which leaves the background untouched.
            if (alpha > 0)
                blendLinear(image, x, y, sum * (1.0 / (k * k)), alpha / (k * k));
        }
    }
}

void paintSun(QImage& image, double cx, double cy, double radius, double glowRadius)
{
    {
        // Corona: brightness falling off roughly exponentially with height above the surface.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRadialGradient corona(QPointF(cx, cy), glowRadius);
        constexpr int stops = 24;
        // The corona stops run from 95% of the disc radius out to glowRadius. Between the centre
        // and there, Qt blends from the bright first stop. On the logo, inner is 245 * 0.95 /
        // 416.5 ≈ 0.559.
        const double inner = radius * 0.95 / glowRadius;
        corona.setColorAt(0, QColor(255, 236, 170, 255));
        for (int i = 0; i <= stops; ++i) {
            const double t = static_cast<double>(i) / stops;
            const double pos = inner + (1 - inner) * t;
            // The factor (1 - t) brings the alpha to exactly 0 at glowRadius, so the corona has no
            // visible edge.
            const double strength = std::exp(-4.2 * t) * (1 - t);
            const QColor c(255, static_cast<int>(130 + 100 * std::exp(-3 * t)), static_cast<int>(20 + 120 * std::exp(-5 * t)),
                           static_cast<int>(std::lround(235 * strength)));
            corona.setColorAt(pos, c);
        }
        p.setBrush(corona);
        p.drawEllipse(QPointF(cx, cy), glowRadius, glowRadius);
    }

    const Rgb core{1.0, 0.95, 0.66};
    const Rgb limbColour{0.98, 0.50, 0.07};
    // Granulation frequency is radius / 3, capped at 34. The icon's Sun (radius 44) gets about
    // 14.7 and the logo's gets 34.
    const double cells = std::min(34.0, radius / 3.0); // granulation, never finer than a few pixels

    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius - 1)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(cx + radius + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius - 1)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(cy + radius + 1)));
    constexpr int n = 3;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Rgb sum;
            double alpha = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double px = (x + (sx + 0.5) / n - cx) / radius;
                    const double py = (cy - (y + (sy + 0.5) / n)) / radius;
                    const double d2 = px * px + py * py;
                    // Samples outside the unit disc are dropped, so alpha is the covered fraction
                    // of the pixel, which antialiases the edge.
                    if (d2 >= 1)
                        continue;
                    const double mu = std::sqrt(1 - d2);
                    const Vec3 at{px, py, mu};
                    // Limb darkening runs from 1 at the centre to 1 - 0.5 - 0.2 = 0.3 at the edge.
                    double intensity = 1 - 0.5 * (1 - mu) - 0.2 * (1 - mu) * (1 - mu);
                    intensity *= 1 + 0.07 * noise(at * cells, 7) + 0.04 * noise(at * (cells * 2.1), 8);
                    const Rgb c = mix(limbColour, core, std::pow(mu, 0.7));
                    sum = sum + toLinear(c) * intensity;
                    alpha += 1;
                }
            }
            if (alpha > 0)
                blendLinear(image, x, y, sum * (1.0 / (n * n)), alpha / (n * n));
        }
    }
}

void paintStars(QImage& image, std::uint64_t seed, int count, double brightest)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(seed);
    const QColor tints[] = {QColor(255, 255, 255), QColor(200, 215, 255), QColor(255, 240, 210), QColor(255, 220, 190)};
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(0, image.width()), rng.range(0, image.height()));
        // Cubing the uniform value makes most stars faint. With brightest 0.9, a median draw of
        // 0.5 gives m ≈ 0.11.
        const double m = std::pow(rng.uniform(), 3.0) * brightest; // most stars are faint
        QColor c = tints[rng.next() % 4];
        const double size = 0.45 + 1.1 * m;
        // Glows occur only when brightest exceeds 0.55.
        if (m > 0.55) {
            // The brightest ones get a little glow.
            QRadialGradient glow(at, size * 4);
            QColor g = c;
            g.setAlpha(static_cast<int>(90 * m));
            glow.setColorAt(0, g);
            g.setAlpha(0);
            glow.setColorAt(1, g);
            p.setBrush(glow);
            p.drawEllipse(at, size * 4, size * 4);
        }
        // The dot's alpha runs from 70 up to 255 and saturates once m reaches 0.625.
        c.setAlpha(static_cast<int>(std::lround(70 + 185 * std::min(1.0, m * 1.6))));
        p.setBrush(c);
        p.drawEllipse(at, size, size);
    }
}

} // namespace assetgen
