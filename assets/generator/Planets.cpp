/*
 * Describes each planet as a Body for the renderer. A Body carries a pose (tilt, lean, spin,
 * flattening), a surface callback that maps a unit direction in the body frame to albedo and
 * gloss, an optional relief callback whose height bends the shading normal, and haze, halo and
 * ring settings. Every pattern comes from fbm or noise with fixed seeds, so each run paints
 * identical pictures, and different seeds keep the layers from lining up. Crater lists are built
 * once per body and shared by pointer between the lambdas that capture them. planetBodies picks
 * the builder and adds Charon for Pluto, and planetExtent gives the framing that planetPicture
 * uses.
 */
#include "Planets.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace assetgen {

namespace {

// y is the body's polar axis. The clamp keeps asin within its domain when a normalized vector's y
// is off by rounding.
double latitude(Vec3 u) { return degrees(std::asin(std::clamp(u.y, -1.0, 1.0))); }
// Longitude 0 lies along +z, and positive longitudes turn toward +x.
double longitude(Vec3 u) { return degrees(std::atan2(u.x, u.z)); }

// Signed difference of two longitudes, -180..180.
double lonDelta(double a, double b)
{
    // fmod keeps the sign of a - b, so d starts in (-360, 360) and is folded once. For example, a
    // = 170 and b = -170 give 340, which becomes -20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

// Elliptic distance from a feature centred at (lat0, lon0) with half-sizes in degrees; 1 on its edge.
double featureDistance(Vec3 u, double lat0, double lon0, double halfLon, double halfLat)
{
    // Longitude offsets are scaled by cos(lat0) so halfLon measures ground distance at the
    // feature's latitude. At lat0 = 60, 20 degrees of longitude count as 10.
    const double dx = lonDelta(longitude(u), lon0) * std::cos(radians(lat0)) / halfLon;
    const double dy = (latitude(u) - lat0) / halfLat;
    return std::sqrt(dx * dx + dy * dy);
}

// Stretching the noise along y turns blobs into latitude bands.
Vec3 banded(Vec3 u, double across, double along) { return {u.x * along, u.y * across, u.z * along}; }

// Stops must be in ascending latitude for bandColour's scan.
struct BandStop {
    double lat;
    Rgb colour;
};

// Latitudes beyond the first or last stop take that stop's colour. In between, the two neighbours
// blend with a smoothstep. For Jupiter at lat -7.5, between the stops at -9 and -6, t = 0.5 and
// the colours mix halfway.
Rgb bandColour(const std::vector<BandStop>& stops, double lat)
{
    if (lat <= stops.front().lat)
        return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (lat <= stops[i].lat) {
            const double t = (lat - stops[i - 1].lat) / (stops[i].lat - stops[i - 1].lat);
            return mix(stops[i - 1].colour, stops[i].colour, smoothstep(0, 1, t));
        }
    }
    return stops.back().colour;
}

// cosReach is the cosine of the angle at which the chord from the centre equals twice the radius,
// because chord² = 2 - 2cos. A dot product at least cosReach therefore means within two radii.
struct Crater {
    Vec3 at;
    double radius; // chord length on the unit sphere
    double depth;
    double cosReach;
};

using CraterField = std::shared_ptr<const std::vector<Crater>>;

CraterField makeCraters(std::uint64_t seed, int count, double smallest, double largest)
{
    auto field = std::make_shared<std::vector<Crater>>();
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = rng.onSphere();
        // Many small craters, few large ones.
        const double r = smallest + (largest - smallest) * std::pow(rng.uniform(), 4.0);
        const double reach = 2.0 * r;
        // The depth is one fifth of the radius, so larger craters are deeper.
        field->push_back({at, r, 0.2 * r, 1 - reach * reach / 2});
    }
    return field;
}

// Calls visit(c, x) for every crater whose reach covers u, x being u's distance from the crater's
// centre in crater radii.
template <typename Visit>
void forCratersAt(const std::vector<Crater>& field, Vec3 u, Visit visit)
{
    // Every crater is checked on each call, so the cost grows with the count. shadeSurface calls
    // relief three times per ray.
    for (const Crater& c : field) {
        // A cheap dot-product test skips craters more than two radii away, so x passed to visit
        // stays within 0..2.
        if (dot(u, c.at) < c.cosReach)
            continue;
        visit(c, length(u - c.at) / c.radius);
    }
}

double craterRelief(const std::vector<Crater>& field, Vec3 u)
{
    double h = 0;
    forCratersAt(field, u, [&h](const Crater& c, double x) {
        // A bowl that meets the raised rim smoothly, and ejecta thinning out beyond it.
        double bowl = 0;
        // The bowl is -depth * (1 - x²)², deepest at the centre and flat at the rim.
        if (x < 1) {
            const double k = 1 - x * x;
            bowl = -c.depth * k * k;
            // For radius above 0.1, the bowl is cut off at 55% of its depth and a narrow Gaussian
            // peak is added at the centre.
            if (c.radius > 0.1)
                bowl = std::max(bowl, -0.55 * c.depth) + 0.3 * c.depth * std::exp(-x * x * 50); // flat floor, central peak
        }
        // The rim is a Gaussian centred on x = 1 with width sqrt(0.04) = 0.2, so it spills outside
        // as a gentle rise. Overlapping craters add their heights.
        const double rim = 0.3 * c.depth * std::exp(-(x - 1) * (x - 1) / 0.04);
        h += bowl + rim;
    });
    return h;
}

// Fresh rims look brighter and floors darker, which shows craters even where the light is flat.
double craterShade(const std::vector<Crater>& field, Vec3 u)
{
    double s = 0;
    forCratersAt(field, u, [&s](const Crater&, double x) {
        // The positive term peaks at the rim. The negative term is a floor darkening of up to 0.05
        // that depends on x relative to 0.6 and 1.
        s += 0.05 * std::exp(-(x - 1) * (x - 1) / 0.03) - 0.05 * smoothstep(1.0, 0.6, x);
    });
    return s;
}

// Bright ray systems around a few young craters.
double rayBrightness(Vec3 u, Vec3 centre, double radius, std::uint32_t seed)
{
    const double d = length(u - centre) / radius;
    // Beyond nine radii a ray system contributes nothing, which also skips the trigonometry.
    if (d > 9)
        return 0;
    // The helper axis avoids being nearly parallel to the centre, so the cross product stays well
    // defined. t1 and t2 then span the tangent plane at the crater.
    const Vec3 helper = std::abs(centre.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 t1 = normalized(cross(helper, centre));
    const Vec3 t2 = cross(centre, t1);
    const Vec3 dv = u - centre;
    const double a = std::atan2(dot(dv, t2), dot(dv, t1));
    // Noise is sampled on a circle of radius 4 in angle space, so brightness varies only with
    // direction around the crater. Cubing it sharpens the variation into distinct rays.
    const double rays = std::pow(clamp01(0.45 + 0.8 * noise({std::cos(a) * 4, std::sin(a) * 4, 0.5}, seed)), 3.0);
    // A soft central glow plus rays that fade with distance; the rays are held off inside about
    // 0.8 to 1.6 radii so they start outside the crater.
    return 0.35 * std::exp(-d * d / 4) + 0.6 * rays * std::exp(-d / 3) * smoothstep(0.8, 1.6, d);
}

Body mercury(double cx, double cy, double r)
{
    const CraterField craters = makeCraters(101, 420, 0.012, 0.22);
    Rng rng(102);
    std::vector<std::pair<Vec3, double>> young;
    for (int i = 0; i < 4; ++i)
        young.emplace_back(normalized(rng.onSphere() * 0.7 + Vec3{-0.3, 0.1, 0.6}), rng.range(0.02, 0.04));

    Body b = bodyAt(cx, cy, r);
    b.lean = 10;
    b.spin = 30;
    // young and the crater pointer are captured by value, so copies of the Body share one crater
    // list.
    b.surface = [young, craters](Vec3 u) {
        double g = 0.45 + 0.16 * fbm(u * 2, 5, 111) + 0.05 * fbm(u * 14, 3, 112) + craterShade(*craters, u);
        std::uint32_t seed = 120;
        // Each young crater gets its own seed (120, 121, ...), so their ray patterns differ.
        for (const auto& [at, size] : young)
            g += 0.3 * rayBrightness(u, at, size, seed++);
        // Brightness is capped at 0.95 so overlapping rays cannot saturate.
        return Surface{Rgb{1.0, 0.96, 0.91} * std::min(g, 0.95)};
    };
    b.relief = [craters](Vec3 u) { return 1.2 * craterRelief(*craters, u) + 0.004 * fbm(u * 20, 3, 113); };
    return b;
}

Body venus(double cx, double cy, double r)
{
    Body b = bodyAt(cx, cy, r);
    b.lean = 5;
    b.surface = [](Vec3 u) {
        // Three independent fbm values form a warp vector. Offsetting u by 0.45 of it bends the
        // later bands into swirls.
        const Vec3 warp{fbm(u * 1.6, 4, 201), fbm(u * 1.6, 4, 202), fbm(u * 1.6, 4, 203)};
        const Vec3 q = u + warp * 0.45;
        const double bands = fbm(banded(q, 4.5, 1.3), 5, 204);
        const double fine = fbm(q * 6, 3, 205);
        const double t = clamp01(0.62 + 0.75 * bands + 0.18 * fine);
        return Surface{mix(Rgb{0.78, 0.64, 0.40}, Rgb{0.99, 0.95, 0.80}, t)};
    };
    b.limbDarkening = 0.25;
    b.haze = {1.0, 0.94, 0.78};
    b.hazeStrength = 0.3;
    b.halo = 0.04;
    return b;
}

Surface earthSurface(Vec3 u)
{
    const double lat = latitude(u);
    const Vec3 warp{fbm(u * 1.1, 4, 301), fbm(u * 1.1, 4, 302), fbm(u * 1.1, 4, 303)};
    // Domain warping here breaks up the coastlines. The gain of 0.5 halves each of the seven
    // octaves.
    const double landNoise = fbm((u + warp * 0.5) * 1.25, 7, 304, 0.5);
    constexpr double shore = 0.06;

    Surface s;
    if (landNoise > shore) {
        // height is measured above the shoreline. A landNoise of 0.16 gives height 0.10, still
        // short of the mountain tint that starts at 0.2.
        const double height = landNoise - shore;
        const double moisture = fbm(u * 2.4, 5, 305);
        const double subtropics = std::exp(-std::pow((std::abs(lat) - 23) / 9, 2));
        // Dryness rises in the subtropics (a Gaussian around 23 degrees), with low moisture and
        // with height.
        const double dry = smoothstep(0.08, 0.3, subtropics * 0.35 - moisture - 0.04 + 0.3 * height);
        Rgb land = mix(Rgb{0.10, 0.30, 0.09}, Rgb{0.28, 0.42, 0.15}, clamp01(0.5 + moisture * 2.5));
        land = mix(land, Rgb{0.70, 0.60, 0.40}, dry);
        land = mix(land, Rgb{0.42, 0.37, 0.30}, smoothstep(0.2, 0.34, height));
        // Above about 50-62 degrees of latitude, land turns toward a tundra grey.
        land = mix(land, Rgb{0.40, 0.42, 0.33}, smoothstep(50, 62, std::abs(lat)));
        s.albedo = land * (0.92 + 0.16 * fbm(u * 14, 3, 311));
    } else {
        const double depth = shore - landNoise;
        // Water darkens from shallow to deep over the first 0.06 below the shore. Land keeps
        // Surface's default gloss, while the sea gets 0.35 for a sun glint.
        s.albedo = mix(Rgb{0.10, 0.36, 0.58}, Rgb{0.02, 0.10, 0.32}, smoothstep(0, 0.06, depth));
        s.gloss = 0.35;
    }

    // The ice edge sits near 70 degrees, moved up to 7 degrees by noise and softened over 4
    // degrees. Gloss is scaled down by ice and later by cloud so glints stay on open water.
    const double ice = smoothstep(0, 4, std::abs(lat) - 70 - 7 * fbm(u * 4, 3, 306));
    s.albedo = mix(s.albedo, Rgb{0.94, 0.96, 1.0}, ice);
    s.gloss *= 1 - ice;

    // Clouds: a wet equator, dry subtropics and stormy middle latitudes, drawn out by the winds.
    const Vec3 swirl{fbm(u * 2.5, 4, 307), fbm(u * 2.5, 4, 308), fbm(u * 2.5, 4, 309)};
    const Vec3 q = u + swirl * 0.35;
    // Latitude bias for cloud cover. At the equator it is about +0.12, near 24 degrees the
    // subtropical dip of -0.14 dominates, and around 52 degrees it adds +0.08.
    const double climate = 0.12 * std::exp(-lat * lat / 50) - 0.14 * std::exp(-std::pow((std::abs(lat) - 24) / 9, 2))
                           + 0.08 * std::exp(-std::pow((std::abs(lat) - 52) / 12, 2));
    const double large = fbm(banded(q, 4.5, 2.5), 4, 310);
    const double fine = fbm(banded(q, 16, 8), 4, 312);
    // Cloud appears where large-scale bands, fine streaks and climate add up to more than 0.
    const double cloud = smoothstep(0.0, 0.3, large + 0.35 * fine + climate);
    s.albedo = mix(s.albedo, Rgb{0.97, 0.98, 1.0}, cloud * 0.95);
    s.gloss *= 1 - cloud;
    return s;
}

Body earth(double cx, double cy, double r)
{
    Body b = bodyAt(cx, cy, r);
    b.tilt = 12;
    b.lean = 12;
    b.spin = -35;
    // A plain function serves here because Earth's surface needs no captured state.
    b.surface = earthSurface;
    b.haze = {0.42, 0.66, 1.0};
    b.hazeStrength = 0.9;
    b.halo = 0.05;
    return b;
}

Body mars(double cx, double cy, double r)
{
    const CraterField craters = makeCraters(401, 70, 0.015, 0.12);
    Body b = bodyAt(cx, cy, r);
    b.tilt = 8;
    b.lean = 22;
    b.spin = 15;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        const double lon = longitude(u);
        // Large dark regions come from low-frequency noise; 0.85 keeps them from reaching the full
        // dark colour.
        const double dark = smoothstep(-0.02, 0.28, fbm(u * 1.7, 5, 402));
        Rgb c = mix(Rgb{0.82, 0.45, 0.24}, Rgb{0.46, 0.23, 0.14}, dark * 0.85);
        c = c * (0.9 + 0.12 * fbm(u * 9, 3, 403));
        // A long canyon just south of the equator.
        const double canyonLat = -8 + 1.2 * std::sin(radians(lon * 3)) + 1.2 * fbm(u * 9, 2, 407);
        // The canyon only runs between about -60 and 20 degrees of longitude, fading in from -60
        // to -40 and out from 0 to 20.
        const double along = smoothstep(-60, -40, lon) * smoothstep(20, 0, lon);
        // The canyon's width in latitude is 2.2 degrees, varied by up to 1.5 by noise, and it
        // darkens the ground by up to 40%.
        const double canyon = along * std::exp(-std::pow((lat - canyonLat) / (2.2 + 1.5 * fbm(u * 5, 2, 408)), 2));
        c = c * (1 - 0.4 * canyon);
        // The north cap starts near 71 degrees and the south cap near 80, each edge wobbled by
        // noise, so the south cap is the smaller one.
        const double north = smoothstep(0, 3, lat - 71 - 5 * fbm(u * 6, 3, 404));
        const double south = smoothstep(0, 3, -lat - 80 - 3 * fbm(u * 6, 3, 405));
        c = mix(c, Rgb{0.97, 0.95, 0.93}, std::max(north, south));
        return Surface{c};
    };
    b.relief = [craters](Vec3 u) { return 0.7 * craterRelief(*craters, u) + 0.006 * fbm(u * 8, 4, 406); };
    b.haze = {1.0, 0.68, 0.52};
    b.hazeStrength = 0.3;
    b.halo = 0.025;
    return b;
}

Body jupiter(double cx, double cy, double r)
{
    // Static, so the table is built once and shared by every call and every copy of the lambda.
    static const std::vector<BandStop> bands = {
        {-90, {0.55, 0.53, 0.52}}, {-62, {0.62, 0.58, 0.54}}, {-52, {0.75, 0.67, 0.57}}, {-46, {0.65, 0.55, 0.45}},
        {-41, {0.82, 0.74, 0.62}}, {-36, {0.68, 0.53, 0.40}}, {-30, {0.72, 0.57, 0.44}}, {-27, {0.95, 0.91, 0.81}},
        {-21, {0.94, 0.89, 0.79}}, {-18, {0.72, 0.47, 0.31}}, {-9, {0.68, 0.45, 0.30}},  {-6, {0.94, 0.87, 0.73}},
        {4, {0.92, 0.83, 0.66}},   {8, {0.63, 0.40, 0.26}},   {16, {0.70, 0.47, 0.32}},  {19, {0.94, 0.89, 0.79}},
        {24, {0.92, 0.86, 0.74}},  {26, {0.66, 0.50, 0.38}},  {31, {0.71, 0.56, 0.43}},  {34, {0.87, 0.80, 0.69}},
        {41, {0.80, 0.72, 0.60}},  {46, {0.67, 0.57, 0.47}},  {53, {0.76, 0.68, 0.58}},  {63, {0.62, 0.58, 0.54}},
        {90, {0.55, 0.53, 0.52}},
    };
    constexpr double spotLat = -22, spotLon = -18;

    Body b = bodyAt(cx, cy, r);
    b.flattening = 0.065;
    b.tilt = -3;
    b.lean = 3;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        const double lon = longitude(u);
        const double spot = featureDistance(u, spotLat, spotLon, 13, 6.5);
        // calm is 0 inside the spot and 1 beyond 1.6 spot radii, so band wobble and texture fade
        // out near the spot.
        const double calm = smoothstep(1.0, 1.6, spot); // the bands flow around the spot
        const double wobble = (2.4 * fbm(banded(u, 7, 2.5), 4, 501) + 0.9 * fbm(banded(u, 30, 4), 3, 502)) * calm;
        Rgb c = bandColour(bands, lat + wobble);
        c = c * (1 + 0.08 * fbm(banded(u, 45, 6), 3, 503) * calm);

        // The Great Red Spot: a swirl with a pale collar around it.
        if (spot < 1.45) {
            const double dx = lonDelta(lon, spotLon) * std::cos(radians(spotLat)) / 13;
            const double dy = (lat - spotLat) / 6.5;
            // The twist grows toward the centre (2.6 radians at spot = 0), so the noise sampled in
            // these rotated polar coordinates curls like a vortex.
            const double a = std::atan2(dy, dx) + 2.6 * (1 - spot);
            const double swirl = fbm({spot * std::cos(a) * 2.5, spot * std::sin(a) * 2.5, 0.3}, 3, 504);
            Rgb red = mix(Rgb{0.80, 0.36, 0.22}, Rgb{0.88, 0.52, 0.34}, clamp01(0.5 + swirl + 0.3 * spot));
            red = red * (1 - 0.15 * smoothstep(0.7, 0.95, spot));
            const Rgb collar{0.96, 0.92, 0.84};
            // The collar blends in from 1.45 to 1.05, then the red core covers it from 1.02 to
            // 0.92, which leaves a pale ring around the red.
            c = mix(c, collar, 0.85 * smoothstep(1.45, 1.05, spot));
            c = mix(c, red, smoothstep(1.02, 0.92, spot));
        }
        // A string of white ovals further south.
        for (int i = 0; i < 3; ++i) {
            // The ovals sit at longitudes -62, -42 and -22 on one latitude.
            const double oval = featureDistance(u, -40.5, -62.0 + 20 * i, 3.2, 2.2);
            c = mix(c, Rgb{0.97, 0.95, 0.91}, smoothstep(1.0, 0.6, oval));
        }
        return Surface{c};
    };
    b.limbDarkening = 0.45;
    b.haze = {0.85, 0.8, 0.72};
    b.hazeStrength = 0.1;
    return b;
}

Body saturn(double cx, double cy, double r)
{
    static const std::vector<BandStop> bands = {
        {-90, {0.62, 0.63, 0.62}}, {-70, {0.68, 0.66, 0.58}}, {-55, {0.78, 0.70, 0.54}}, {-42, {0.86, 0.77, 0.57}},
        {-32, {0.80, 0.68, 0.48}}, {-21, {0.91, 0.81, 0.61}}, {-11, {0.85, 0.73, 0.51}}, {0, {0.95, 0.87, 0.67}},
        {10, {0.88, 0.76, 0.54}},  {20, {0.93, 0.83, 0.63}},  {30, {0.82, 0.70, 0.50}},  {42, {0.88, 0.79, 0.59}},
        {55, {0.78, 0.71, 0.56}},  {70, {0.68, 0.66, 0.58}},  {90, {0.62, 0.63, 0.62}},
    };
    Body b = bodyAt(cx, cy, r);
    b.flattening = 0.098;
    b.tilt = -14;
    b.lean = 24;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        Rgb c = bandColour(bands, lat + 1.2 * fbm(banded(u, 8, 2), 3, 601));
        return Surface{c * (1 + 0.04 * fbm(banded(u, 40, 5), 3, 602))};
    };
    b.limbDarkening = 0.4;
    // The ring callback gets the distance x in planet radii, writes the ring colour through its
    // reference and returns the opacity.
    b.ring = Ring{1.24, 2.27, [](double x, Rgb& colour) {
                      double a;
                      // Below 1.53 the ring is faint and dark, 1.53-1.95 is the bright, nearly
                      // opaque zone, 1.95-2.03 is the gap, and beyond that the outer ring.
                      if (x < 1.53) {
                          a = 0.2;
                          colour = {0.56, 0.50, 0.44};
                      } else if (x < 1.95) {
                          a = 0.72 + 0.24 * smoothstep(1.53, 1.72, x);
                          colour = mix(Rgb{0.78, 0.70, 0.57}, Rgb{0.96, 0.89, 0.75}, smoothstep(1.55, 1.85, x));
                      } else if (x < 2.03) {
                          a = 0.05; // the Cassini Division
                          colour = {0.5, 0.45, 0.4};
                      } else {
                          // The opacity dips by up to 90% within about 0.006 of 2.214.
                          a = 0.6 * (1 - 0.9 * smoothstep(0.006, 0.002, std::abs(x - 2.214))); // Encke gap
                          colour = {0.84, 0.78, 0.66};
                      }
                      const double fine = noise({x * 140, 0.5, 0.5}, 611);
                      // The noise at 140 cycles per radius varies the opacity into fine ringlets.
                      a *= 0.85 + 0.2 * fine;
                      colour = colour * (0.94 + 0.08 * noise({x * 60, 0.5, 0.5}, 612));
                      // Both ends fade over 0.02 radii so the ring has no hard inner or outer
                      // edge.
                      return a * smoothstep(1.24, 1.26, x) * smoothstep(2.27, 2.25, x);
                  }};
    return b;
}

Body uranus(double cx, double cy, double r)
{
    Body b = bodyAt(cx, cy, r);
    b.flattening = 0.023;
    // A tilt of -78 turns the pole nearly sideways on the screen.
    b.tilt = -78;
    b.lean = 40;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        // The factor 8 * 0.1 weights the banded noise by 0.8 before shifting it into 0..1.
        Rgb c = mix(Rgb{0.62, 0.84, 0.88}, Rgb{0.70, 0.89, 0.91}, clamp01(0.5 + 8 * fbm(banded(u, 7, 1), 3, 701) * 0.1));
        c = mix(c, Rgb{0.80, 0.94, 0.95}, 0.6 * smoothstep(45, 75, lat)); // bright polar hood
        return Surface{c};
    };
    b.limbDarkening = 0.35;
    b.haze = {0.75, 0.92, 0.95};
    b.hazeStrength = 0.25;
    b.halo = 0.02;
    // The opacity is a sum of Gaussians, so the rings are mostly clear between narrow lines, and
    // neighbours add where their tails overlap.
    b.ring = Ring{1.60, 2.06, [](double x, Rgb& colour) {
                      static const double narrow[] = {1.64, 1.67, 1.70, 1.75, 1.79, 1.84, 1.86, 1.88};
                      colour = {0.62, 0.66, 0.70};
                      // The widest line, at 2.0 radii with width 0.014, reaches opacity 0.5. The
                      // eight narrow lines at the listed radii each reach 0.2.
                      double a = 0.5 * std::exp(-std::pow((x - 2.0) / 0.014, 2)); // the epsilon ring
                      for (double at : narrow)
                          a += 0.2 * std::exp(-std::pow((x - at) / 0.0045, 2));
                      return a;
                  }};
    return b;
}

Body neptune(double cx, double cy, double r)
{
    static const std::vector<BandStop> bands = {
        {-90, {0.20, 0.34, 0.78}}, {-62, {0.22, 0.38, 0.84}}, {-50, {0.32, 0.50, 0.92}}, {-40, {0.22, 0.38, 0.85}},
        {-25, {0.17, 0.31, 0.76}}, {-8, {0.25, 0.43, 0.90}},  {10, {0.24, 0.42, 0.88}},  {30, {0.18, 0.33, 0.78}},
        {50, {0.26, 0.44, 0.88}},  {90, {0.20, 0.35, 0.80}},
    };
    constexpr double spotLat = -22, spotLon = -12;
    Body b = bodyAt(cx, cy, r);
    b.flattening = 0.017;
    b.tilt = 10;
    b.lean = -8;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        Rgb c = bandColour(bands, lat + 3 * fbm(banded(u, 6, 2), 3, 801));
        c = c * (1 + 0.06 * fbm(banded(u, 30, 3), 3, 802));

        // The Great Dark Spot with its bright companion clouds.
        const double spot = featureDistance(u, spotLat, spotLon, 12, 6.5);
        // The dark oval fades in between 1.05 and 0.75 of its size.
        c = mix(c, Rgb{0.07, 0.13, 0.42}, smoothstep(1.05, 0.75, spot));
        // The companion sits 6.5 degrees south and 3 east of the spot and is stretched long in
        // longitude (11 by 1.8).
        const double companion = featureDistance(u, spotLat - 6.5, spotLon + 3, 11, 1.8);
        c = mix(c, Rgb{0.92, 0.95, 1.0}, 0.9 * smoothstep(1.0, 0.3, companion) * (0.7 + 0.3 * noise(u * 30, 803)));
        // The "Scooter" and a smaller dark spot with a bright core.
        const double scooter = featureDistance(u, -42, spotLon + 38, 5, 2);
        c = mix(c, Rgb{0.88, 0.92, 1.0}, smoothstep(1.0, 0.4, scooter));
        const double second = featureDistance(u, -55, spotLon + 10, 5, 3.5);
        // This spot is dark out to its edge, then a bright core is painted over it inside 0.35 of
        // its size.
        c = mix(c, Rgb{0.10, 0.18, 0.50}, smoothstep(1.0, 0.7, second));
        c = mix(c, Rgb{0.85, 0.9, 1.0}, smoothstep(0.35, 0.1, second));
        // High cirrus streaks in the north.
        const double streaks = smoothstep(0.25, 0.6, fbm(banded(u, 28, 3), 3, 804))
                               * std::exp(-std::pow((lat - 27) / 5, 2));
        c = mix(c, Rgb{0.9, 0.94, 1.0}, 0.85 * streaks);
        return Surface{c};
    };
    b.limbDarkening = 0.35;
    b.haze = {0.55, 0.72, 1.0};
    b.hazeStrength = 0.35;
    b.halo = 0.025;
    return b;
}

Body pluto(double cx, double cy, double r)
{
    Body b = bodyAt(cx, cy, r);
    b.lean = 20;
    b.spin = 0;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        Rgb c = mix(Rgb{0.72, 0.60, 0.47}, Rgb{0.86, 0.75, 0.62}, clamp01(0.5 + 1.4 * fbm(u * 3, 4, 901)));
        c = mix(c, Rgb{0.68, 0.62, 0.56}, smoothstep(55, 75, lat)); // greyer north pole

        // A dark reddish-brown belt along the equator on one side.
        const double belt = featureDistance(u, -8, -62, 48, 17) + 0.35 * fbm(u * 5, 4, 902);
        c = mix(c, Rgb{0.34, 0.19, 0.13}, smoothstep(1.0, 0.8, belt));

        // The bright heart: a smooth icy basin on the left, a patchier lobe on the right.
        const double wobble = 0.18 * fbm(u * 6, 3, 903);
        const double basin = featureDistance(u, 18, -4, 15, 24) + wobble;
        const double lobe = featureDistance(u, 14, 20, 17, 19) + wobble + 0.25 * fbm(u * 11, 3, 906);
        c = mix(c, Rgb{0.90, 0.86, 0.80}, smoothstep(1.0, 0.75, lobe));
        // The basin is painted last, so it covers the lobe where they overlap.
        c = mix(c, Rgb{0.97, 0.95, 0.91}, smoothstep(1.0, 0.85, basin));
        return Surface{c};
    };
    // Pluto's craters feed only its relief, so they show through shading and not through colour.
    const CraterField craters = makeCraters(905, 25, 0.02, 0.08);
    b.relief = [craters](Vec3 u) { return 0.5 * craterRelief(*craters, u) + 0.008 * fbm(u * 6, 4, 904); };
    b.haze = {0.7, 0.8, 1.0};
    b.hazeStrength = 0.08;
    return b;
}

Body charon(double cx, double cy, double r)
{
    const CraterField craters = makeCraters(951, 40, 0.03, 0.12);
    Body b = bodyAt(cx, cy, r);
    b.lean = 28;
    b.spin = 40;
    b.surface = [](Vec3 u) {
        const double lat = latitude(u);
        Rgb c = Rgb{0.62, 0.61, 0.60} * (0.92 + 0.16 * fbm(u * 3.5, 4, 952));
        // A dark red cap over the north pole.
        c = mix(c, Rgb{0.40, 0.27, 0.21}, smoothstep(0, 6, lat - 62 - 6 * fbm(u * 5, 3, 953)));
        return Surface{c};
    };
    b.relief = [craters](Vec3 u) { return 0.8 * craterRelief(*craters, u) + 0.006 * fbm(u * 7, 3, 954); };
    return b;
}

// Charon's place and size relative to Pluto, in Pluto radii (x right, y down).
constexpr double kCharonX = 1.27, kCharonY = -1.1, kCharonSize = 0.51;

} // namespace

std::vector<Body> planetBodies(Planet planet, double cx, double cy, double radius)
{
    switch (planet) {
    case Planet::Mercury: return {mercury(cx, cy, radius)};
    case Planet::Venus: return {venus(cx, cy, radius)};
    case Planet::Earth: return {earth(cx, cy, radius)};
    case Planet::Mars: return {mars(cx, cy, radius)};
    case Planet::Jupiter: return {jupiter(cx, cy, radius)};
    case Planet::Saturn: return {saturn(cx, cy, radius)};
    case Planet::Uranus: return {uranus(cx, cy, radius)};
    case Planet::Neptune: return {neptune(cx, cy, radius)};
    case Planet::Pluto:
        // Pluto comes first so that Charon is painted over it. With radius 100 at (500, 300),
        // Charon is centred at (627, 190) with radius 51.
        return {pluto(cx, cy, radius), charon(cx + kCharonX * radius, cy + kCharonY * radius, kCharonSize * radius)};
    }
    // A value outside the listed cases gives no bodies.
    return {};
}

Extent planetExtent(Planet planet)
{
    switch (planet) {
    // A half-width slightly beyond the ring's outer edge (2.27 for Saturn, 2.06 for Uranus) keeps
    // the whole ring in frame.
    case Planet::Saturn: return {2.25, 0, 0};
    case Planet::Uranus: return {2.08, 0, 0};
    case Planet::Pluto: {
        // The bounds are Pluto's disc (-1..1) joined with Charon's disc. Traced: width 2.78 and
        // height 2.61, so halfWidth is 1.39 and the centre is at (0.39, -0.305).
        const double left = -1, right = kCharonX + kCharonSize, top = kCharonY - kCharonSize, bottom = 1;
        return {std::max(right - left, bottom - top) / 2, (left + right) / 2, (top + bottom) / 2};
    }
    // 1.06 leaves room around the disc for the halos, whose widest here is 0.05.
    default: return {1.06, 0, 0};
    }
}

} // namespace assetgen
