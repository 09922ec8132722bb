// The pictures compiled into the program: present, the right size, and each planet where
// the program expects it (planet_0 is Mercury ... planet_8 is Pluto with Charon).

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Bounds the names planet_0 to planet_8; every planet loop and the colour array below use it.
constexpr int kPlanets = 9;

// Converting to ARGB32 makes pixel() carry the alpha that lit() tests; a missing resource gives a
// null QImage, which the tests check with isNull.
QImage asset(const QString& name) { return QImage(":/assets/" + name).convertToFormat(QImage::Format_ARGB32); }
// For example, planet(4) loads ":/assets/planet_4.jpg".
QImage planet(int i) { return asset(QString("planet_%1.jpg").arg(i)); }

// Lit: clearly brighter than the black sky and the faint stars.
bool lit(QRgb p) { return qAlpha(p) > 128 && std::max({qRed(p), qGreen(p), qBlue(p)}) >= 60; }

// Mean channel values on the 0..255 scale, kept as doubles so the averages are not truncated.
struct Colour {
    double r = 0, g = 0, b = 0;
};

// Averages only the lit pixels, so the black sky does not pull the mean toward black.
Colour meanLitColour(const QImage& image)
{
    Colour sum;
    long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!lit(p))
                continue;
            sum.r += qRed(p);
            sum.g += qGreen(p);
            sum.b += qBlue(p);
            ++n;
        }
    }
    // With no lit pixel the sums are all zero and are returned as they are, with no division.
    if (n > 0)
        sum = {sum.r / n, sum.g / n, sum.b / n};
    return sum;
}

// Inclusive bounding box, so right - left is one less than the number of pixels across.
struct Blob {
    int area = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Connected regions of lit pixels of at least minArea pixels.
std::vector<Blob> litBlobs(const QImage& image, int minArea)
{
    const int w = image.width(), h = image.height();
    // One flag per pixel in row-major order, at index y*w + x; the size_t arithmetic keeps w*h
    // from overflowing int.
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<Blob> blobs;
    // An explicit stack gives a depth-first flood fill with no recursion depth tied to the size of
    // the blob.
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[static_cast<std::size_t>(y0) * w + x0] || !lit(image.pixel(x0, y0)))
                continue;
            // The box starts at the seed and the area at 0; each pixel adds to both when it is
            // popped.
            Blob blob{0, x0, x0, y0, y0};
            stack.assign(1, {x0, y0});
            // A pixel is marked when it is pushed, not when it is popped, so it enters the stack
            // once at most.
            seen[static_cast<std::size_t>(y0) * w + x0] = 1;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++blob.area;
                blob.left = std::min(blob.left, x);
                blob.right = std::max(blob.right, x);
                blob.top = std::min(blob.top, y);
                blob.bottom = std::max(blob.bottom, y);
                // Four neighbours only: lit pixels that touch only at a corner end up in separate
                // blobs.
                const std::array<std::pair<int, int>, 4> next{{{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const std::size_t k = static_cast<std::size_t>(ny) * w + nx;
                    if (!seen[k] && lit(image.pixel(nx, ny))) {
                        seen[k] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
            // Blobs below minArea are dropped, but their pixels stay marked, so they are not
            // flooded again.
            if (blob.area >= minArea)
                blobs.push_back(blob);
        }
    }
    return blobs;
}

TEST(Assets, EveryPictureLoadsAtItsSize)
{
    const QImage logo = asset("logo.jpg");
    ASSERT_FALSE(logo.isNull());
    // Any resolution passes as long as the width over the height is within 0.01 of 8175/3825,
    // about 2.137.
    EXPECT_NEAR(double(logo.width()) / logo.height(), 8175.0 / 3825.0, 0.01);
    EXPECT_GE(logo.width(), 800);

    const QImage icon = asset("icon.png");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(256, 256));

    for (int i = 0; i < kPlanets; ++i) {
        SCOPED_TRACE(i);
        const QImage p = planet(i);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.width(), p.height());
        EXPECT_GE(p.width(), 256);
    }
}

TEST(Assets, LogoShowsTheSunAndThePlanets)
{
    // The Sun and nine planets are separate bodies; stars are far smaller than any of them.
    const auto blobs = litBlobs(asset("logo.jpg"), 60);
    // Allows up to two extra bodies above the Sun and nine planets.
    EXPECT_GE(blobs.size(), 10u);
    EXPECT_LE(blobs.size(), 12u);
}

TEST(Assets, IconIsNotBlank)
{
    const QImage icon = asset("icon.png");
    const auto blobs = litBlobs(icon, 1);
    long litArea = 0;
    for (const Blob& b : blobs)
        litArea += b.area;
    // More than a twentieth of the picture must be lit; at 256x256 that means more than 3276
    // pixels.
    EXPECT_GT(litArea, icon.width() * icon.height() / 20);
}

TEST(Assets, EachPlanetHasItsOwnColours)
{
    std::array<Colour, kPlanets> c;
    for (int i = 0; i < kPlanets; ++i)
        c[i] = meanLitColour(planet(i));

    // The spread between the brightest and the dimmest channel, taken relative to red: (100, 95,
    // 90) gives 10/100 = 0.1, which counts as grey.
    auto grey = [](const Colour& m) { return (std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b})) / m.r; };
    EXPECT_LT(grey(c[0]), 0.15) << "Mercury is grey";
    EXPECT_TRUE(c[1].r > 1.15 * c[1].b && c[1].g > 1.1 * c[1].b) << "Venus is pale yellow";
    EXPECT_GT(c[2].b, c[2].r) << "Earth is bluish";
    EXPECT_TRUE(c[3].r > 1.4 * c[3].g && c[3].r > 1.8 * c[3].b) << "Mars is red";
    EXPECT_TRUE(c[4].r > 1.2 * c[4].b && c[4].g > 0.7 * c[4].r) << "Jupiter is tan";
    EXPECT_TRUE(c[5].r > 1.2 * c[5].b && c[5].g > 0.7 * c[5].r) << "Saturn is pale gold";
    EXPECT_TRUE(c[6].g > 1.15 * c[6].r && c[6].b > 1.15 * c[6].r && c[6].g > 0.9 * c[6].b) << "Uranus is cyan";
    EXPECT_TRUE(c[7].b > 1.3 * c[7].g && c[7].b > 2 * c[7].r) << "Neptune is deep blue";
    EXPECT_TRUE(c[8].r > 1.1 * c[8].b && c[8].r < 1.4 * c[8].g) << "Pluto is beige";
}

TEST(Assets, SaturnHasRingsAndPlutoHasCharon)
{
    // A minimum of 2000 pixels leaves out stars. A Jupiter box less than 1.2 times as wide as it
    // is high marks a round disc, in contrast to the rings that make Saturn's box more than 1.6
    // times wider.
    const auto jupiter = litBlobs(planet(4), 2000);
    ASSERT_EQ(jupiter.size(), 1u);
    EXPECT_LT(jupiter[0].right - jupiter[0].left, 1.2 * (jupiter[0].bottom - jupiter[0].top));

    const auto saturn = litBlobs(planet(5), 2000);
    ASSERT_EQ(saturn.size(), 1u);
    EXPECT_GT(saturn[0].right - saturn[0].left, 1.6 * (saturn[0].bottom - saturn[0].top));

    // Both bodies must reach 500 pixels, and the larger must be more than twice the smaller.
    const auto pluto = litBlobs(planet(8), 500);
    ASSERT_EQ(pluto.size(), 2u);
    EXPECT_GT(std::max(pluto[0].area, pluto[1].area), 2 * std::min(pluto[0].area, pluto[1].area))
        << "Pluto is much larger than Charon";
}

// Mean relative change in brightness between rows a few pixels apart, down the middle of the
// picture: high across Jupiter's belts and zones, low over Venus's even clouds.
double banding(const QImage& image)
{
    // The strip spans 2*strip columns around the middle, and rows are compared step apart; for a
    // width of 800, strip is 66 and step is 10.
    const int w = image.width(), strip = w / 12, step = w / 80;
    // -1 marks a row that is not used; a real mean of qGray is never negative.
    std::vector<double> rows(image.height(), -1);
    for (int y = 0; y < image.height(); ++y) {
        double sum = 0;
        int n = 0;
        for (int x = w / 2 - strip; x < w / 2 + strip; ++x) {
            const QRgb p = image.pixel(x, y);
            if (lit(p)) {
                sum += qGray(p);
                ++n;
            }
        }
        // Only rows whose every strip pixel is lit count, which leaves out the rim of the disc and
        // the sky.
        if (n == 2 * strip)
            rows[y] = sum / n;
    }
    double total = 0;
    int n = 0;
    for (int y = 0; y + step < image.height(); ++y) {
        if (rows[y] >= 0 && rows[y + step] >= 0) {
            // The relative difference lies in 0..1; row means of 120 and 80 give 40/200 = 0.2.
            total += std::abs(rows[y] - rows[y + step]) / (rows[y] + rows[y + step]);
            ++n;
        }
    }
    return n > 0 ? total / n : 0;
}

TEST(Assets, JupiterIsBandedAndVenusIsNot)
{
    EXPECT_GT(banding(planet(4)), 2 * banding(planet(1)));
}

TEST(Assets, PlanetPicturesAreAllDifferent)
{
    std::vector<QImage> thumbs;
    for (int i = 0; i < kPlanets; ++i)
        thumbs.push_back(planet(i).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    for (int i = 0; i < kPlanets; ++i) {
        for (int j = i + 1; j < kPlanets; ++j) {
            double diff = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const QRgb a = thumbs[i].pixel(x, y), b = thumbs[j].pixel(x, y);
                    diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                }
            }
            // The mean absolute difference over 32*32*3 channel values must exceed 8 on the 0..255
            // scale; each of the 36 pairs is checked once.
            EXPECT_GT(diff / (32 * 32 * 3), 8.0) << "planet_" << i << " and planet_" << j << " look alike";
        }
    }
}

} // namespace
