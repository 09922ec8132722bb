/*
 * Builds the finished pictures by layering onto a QImage: a black or transparent canvas, then
 * nebula and stars, then the Sun through paintSun, then the bodies from planetBodies drawn with
 * paintBody. Each layer is blended over what is already there, so the order of calls decides what
 * hides what. Orbits drawn before the Sun vanish behind its disc, and planets painted last cover
 * everything. Each planet's light direction is worked out from where it sits relative to the Sun,
 * so its lit side faces the Sun in the picture.
 */
#include "Artwork.h"

#include "Planets.h"
#include "Render.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

QImage blackCanvas(int width, int height)
{
    // The premultiplied format matches blendLinear, which reads each pixel as a QRgb and divides
    // its colour by its alpha.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return image;
}

// Faint coloured clouds, far too dim to compete with the planets.
void paintNebula(QImage& image, std::uint32_t seed)
{
    // Noise coordinates are measured in image heights. On the 510-pixel-high logo, y runs over
    // 0..2.2 noise units and x over about 0..4.7.
    const double scale = 1.0 / image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Vec3 p{x * scale * 2.2, y * scale * 2.2, 0.5};
            // fbm values below -0.05 give no cloud at all, which leaves most of the sky plain
            // black.
            const double cloud = smoothstep(-0.05, 0.6, fbm(p, 5, seed));
            const double tint = clamp01(0.5 + fbm(p * 0.7, 3, seed + 50));
            const Rgb c = mix(Rgb{0.05, 0.025, 0.09}, Rgb{0.015, 0.04, 0.09}, tint);
            const Rgb linear = toLinear(c) * cloud;
            // With alpha 0, blendLinear keeps the destination whole and adds the cloud's light to
            // it, so the nebula only brightens the canvas.
            blendLinear(image, x, y, linear, 0);
        }
    }
}

// Bodies are painted in vector order, so a later body covers an earlier one where they overlap
// (Charon over Pluto).
void paintBodies(QImage& image, const std::vector<Body>& bodies, Vec3 towardLight)
{
    for (const Body& b : bodies)
        paintBody(image, b, towardLight);
}

} // namespace

QImage logo()
{
    constexpr int width = 1090, height = 510;
    QImage image = blackCanvas(width, height);
    paintNebula(image, 1);
    paintStars(image, 2, 520, 0.9);

    // The Sun's centre lies 80 pixels left of the image, so only its right part and its corona
    // (radius 245 * 1.7 = 416.5) show.
    const double sunX = -80, sunY = 255, sunRadius = 245;

    struct Placement {
        Planet planet;
        double x, y, radius;
    };
    // Centres and radii are in logo pixels. The x positions run left to right away from the Sun.
    const Placement placements[] = {
        {Planet::Mercury, 262, 262, 9},  {Planet::Venus, 306, 252, 15},   {Planet::Earth, 357, 262, 16},
        {Planet::Mars, 404, 254, 11},    {Planet::Jupiter, 500, 258, 56}, {Planet::Saturn, 676, 252, 43},
        {Planet::Uranus, 839, 262, 27},  {Planet::Neptune, 929, 252, 26}, {Planet::Pluto, 1010, 264, 8},
    };

    {
        // Faint orbits through each planet.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        for (const Placement& pl : placements) {
            // Each orbit is the circle about the Sun's centre that passes through the planet. For
            // Mercury at (262, 262) this is hypot(342, 7), about 342 pixels.
            const double d = std::hypot(pl.x - sunX, pl.y - sunY);
            p.setPen(QPen(QColor(150, 180, 255, 34), 1.0));
            p.drawEllipse(QPointF(sunX, sunY), d, d);
        }
    }

    // The Sun comes after the orbits so that its disc and corona cover the part of each orbit near
    // it.
    paintSun(image, sunX, sunY, sunRadius, sunRadius * 1.7);

    for (const Placement& pl : placements) {
        // Each planet is lit from the Sun's side, a little from the front so it is not half dark.
        const double dx = sunX - pl.x, dy = pl.y - sunY;
        const Vec3 toward{dx, dy, 0.7 * std::hypot(dx, dy)};
        auto bodies = planetBodies(pl.planet, pl.x, pl.y, pl.radius);
        // Four samples per axis gives up to 16 rays on each limb or ring pixel.
        for (Body& b : bodies)
            b.samples = 4;
        paintBodies(image, bodies, toward);
    }
    return image;
}

QImage icon()
{
    constexpr int size = 256;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The backdrop radius of 124 leaves 4 pixels between the disc and the 256-pixel edge for the
    // 2.5-pixel outline.
    const QPointF centre(size / 2.0, size / 2.0);
    const double backdrop = 124;

    QPainterPath disc;
    disc.addEllipse(centre, backdrop, backdrop);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient sky(centre, backdrop);
        sky.setColorAt(0, QColor(24, 34, 78));
        sky.setColorAt(0.75, QColor(10, 14, 38));
        sky.setColorAt(1, QColor(5, 6, 20));
        p.setBrush(sky);
        p.setPen(QPen(QColor(70, 96, 170), 2.5));
        p.drawPath(disc);
    }
    {
        // paintStars scatters over the whole image, so the stars go into a separate transparent
        // layer that is then drawn clipped to the disc.
        QImage stars(size, size, QImage::Format_ARGB32_Premultiplied);
        stars.fill(Qt::transparent);
        paintStars(stars, 3, 60, 0.8);
        QPainter p(&image);
        p.setClipPath(disc);
        p.drawImage(0, 0, stars);
    }

    // The orbit is tilted towards us: its far half passes behind the Sun, its near half in front.
    const double orbitA = 104, orbitB = 34, orbitAngle = -20;
    // The painter is rotated by orbitAngle about the centre. Angles 0..180 are the upper half of
    // the ellipse on screen (the far half), and 180..360 are the lower, near half.
    auto drawOrbit = [&](bool nearHalf) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(centre);
        p.rotate(orbitAngle);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(140, 190, 255, 235), 3.5));
        const int start = nearHalf ? 180 : 0; // Qt angles run anticlockwise from 3 o'clock, 1/16 degree
        p.drawArc(QRectF(-orbitA, -orbitB, 2 * orbitA, 2 * orbitB), start * 16, 180 * 16);
    };
    // The far half goes under the Sun and the near half over it, which makes the orbit look
    // tilted.
    drawOrbit(false);
    paintSun(image, centre.x(), centre.y(), 44, 74);
    drawOrbit(true);

    // The planet sits on the near half of the orbit.
    const double t = radians(58);
    // The point at 58 degrees on the unrotated ellipse is then turned by the same angle as the
    // painter. Traced: ox ≈ 55.1, oy ≈ 28.8, giving px ≈ 189.7 and py ≈ 136.3, which is below the
    // centre and so on the near half.
    const double ox = orbitA * std::cos(t), oy = orbitB * std::sin(t);
    const double a = radians(orbitAngle);
    const double px = centre.x() + ox * std::cos(a) - oy * std::sin(a);
    const double py = centre.y() + ox * std::sin(a) + oy * std::cos(a);
    auto bodies = planetBodies(Planet::Earth, px, py, 22);
    for (Body& b : bodies) {
        b.samples = 4;
        // A halo of 0.12 widens Earth's atmospheric glow beyond its usual 0.05 so it reads at this
        // small size.
        b.halo = 0.12;
    }
    // Light points from the planet toward the Sun's centre, with y flipped to the body frame's
    // upward y and a frontal z of 40.
    paintBodies(image, bodies, {centre.x() - px, py - centre.y(), 40});
    return image;
}

QImage planetPicture(int index)
{
    constexpr int size = 480;
    QImage image = blackCanvas(size, size);
    // The star seed changes with the index, so each planet gets a different star field.
    paintStars(image, 100 + static_cast<std::uint64_t>(index), 110, 0.85);

    // The index follows the order of the Planet enumeration.
    const auto planet = static_cast<Planet>(index);
    const Extent extent = planetExtent(planet);
    // The body radius is chosen so that the framing square fills 88% of the picture. Saturn
    // (halfWidth 2.25) gets 0.44 * 480 / 2.25 ≈ 93.9 pixels; the default 1.06 gives about 199.2.
    const double radius = 0.44 * size / extent.halfWidth;
    // Shifting by the extent's offset centres the whole drawing rather than the main body. For
    // Pluto, radius ≈ 151.9 and offsets (0.39, -0.305) put Pluto at about (180.8, 286.3), so
    // Charon fits at the upper right.
    const double cx = size / 2.0 - extent.offsetX * radius;
    const double cy = size / 2.0 - extent.offsetY * radius;
    // All single-planet pictures share one light from the upper left and in front.
    paintBodies(image, planetBodies(planet, cx, cy, radius), {-0.62, 0.38, 0.69});
    return image;
}

} // namespace assetgen
