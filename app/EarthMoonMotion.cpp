// The Earth-Moon mode and its run loop.
#include "Form1.h"

#include "Scene.h"
#include "ArithmeticError.h"
#include "DiffEq.h"
#include "PlanetCatalogue.h"
#include "Texts.h"
#include "toolkit/DrawingSurface.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cfloat>
#include <cstdint>
#include <string_view>

namespace {

constexpr double kEarthX = 1.471e8;     // km
constexpr double kMoonX = 1.474844e8;   // km, 384400 km beyond the Earth
constexpr double kEarthSpeed = 30.297;  // km/s, both bodies start along +y
constexpr double kMassEarth = 5.976e24; // kg
constexpr double kMassMoon = 7.35e22;   // kg
constexpr float kDefaultMoonSpeed = 1.025f; // km/s relative to the Earth
constexpr double kStep = 20;            // s
constexpr std::int64_t kDrawEvery = 15000; // simulated s between two drawings
constexpr std::int16_t kEarthRow = 2; // the Earth's row in the planet catalogue
static_assert(std::string_view(kPlanetCatalogue[kEarthRow].caption) == "Earth");

// Narrows to single precision. Values beyond its range stay at its largest finite value rather
// than becoming infinite, so a huge typed speed or a Moon far off the surface keeps the
// numbers finite; NaN passes through unchanged.
float toSingle(double value)
{
    if (value > double(FLT_MAX))
        return FLT_MAX;
    if (value < -double(FLT_MAX))
        return -FLT_MAX;
    return float(value);
}

} // namespace

void Form1::EarthMoon_Click(std::int16_t /*Index*/)
{
    EarthMoonMode = kTrue;
    Command1->setEnabled(true);
    Command1->setFocus();
}

void Form1::EarthMoonMotion()
{
    Command1->setEnabled(false);
    Frame4->show();
    Frame3->hide();
    Frame5->hide();
    Command2->setFocus();

    float typedSpeed = toSingle(numtext::numberAtStart(Text1->text()));
    if (typedSpeed <= 0.5f) {
        // The Moon always starts faster than the Earth; the box shows the speed it got.
        typedSpeed = kDefaultMoonSpeed;
        Text1->setText(numtext::toText(1.025));
    }

    NBodies = 2;
    StopFlag = kFalse;
    MassEarth = kMassEarth;
    MassMoon = kMassMoon;
    const double M = MassEarth + MassMoon;
    XBody[1] = kEarthX;
    YBody[1] = 0;
    XBody[0] = kMoonX;
    YBody[0] = 0;
    VXBody[1] = 0;
    VYBody[1] = kEarthSpeed;
    VXBody[0] = 0;
    VYBody[0] = kEarthSpeed + double(typedSpeed);
    // The Earth is the catalogue's Earth, so the observer item "Earth" finds it; the Moon is none.
    bodyRow_ = emptyBodyRows();
    bodyRow_[1] = kEarthRow;

    PlanetName = QStringLiteral("Moon");
    Label2[8]->setText(QStringLiteral("Earth-Moon"));
    Label2[8]->show();

    // Half the surface spans one and a half times the Moon's distance from the centre of mass.
    const double span = 1.5 * (MassEarth * (XBody[0] - XBody[1]) / M);
    SetScale(span);
    BodyRadius = float(12000 * double(Scale1));
    DrawSystem();
    Picture1->setFillColor(scene::kRed);

    std::int64_t sinceDraw = 0;
    std::int64_t elapsed = 0;
    const DiffEq diffEq; // one per run; it holds nothing
    double moonX = 0, moonY = 0, moonVX = 0, moonVY = 0;
    double earthX = 0, earthY = 0, earthVX = 0, earthVY = 0;

    for (;;) {
        toolkit_.processEvents();
        if (StopFlag != kFalse)
            return;

        if (sinceDraw >= kDrawEvery) {
            // About the centre of mass, so the pair's drift along its orbit drops out; the
            // surface is not cleared, so the discs build up both paths.
            const double scale = Scale1;
            const float xm = toSingle(scale * MassEarth * (XBody[0] - XBody[1]) / M);
            const float ym = toSingle(scale * MassEarth * (YBody[0] - YBody[1]) / M);
            const float xe = toSingle(scale * MassMoon * (XBody[1] - XBody[0]) / M);
            const float ye = toSingle(scale * MassMoon * (YBody[1] - YBody[0]) / M);
            Picture1->circle(xm, ym, BodyRadius / 3.0f, scene::kRed);
            Picture1->circle(xe, ye, BodyRadius, scene::kLightBlue);
            Label3->setText(numtext::format(double(elapsed) / 86400, u"0.00"));
            sinceDraw = 0;
        }

        moonX = XBody[0];
        moonY = YBody[0];
        moonVX = VXBody[0];
        moonVY = VYBody[0];
        earthX = XBody[1];
        earthY = YBody[1];
        earthVX = VXBody[1];
        earthVY = VYBody[1];
        try {
            // Each body steps while the other stands where it was at the start of the pass.
            diffEq.TwoBodyMotion(moonX, moonY, moonVX, moonVY, XBody[1], YBody[1], VXBody[1], VYBody[1], kStep,
                                 MassMoon, MassEarth);
            diffEq.TwoBodyMotion(earthX, earthY, earthVX, earthVY, XBody[0], YBody[0], VXBody[0], VYBody[0],
                                 kStep, MassEarth, MassMoon);
        } catch (const ArithmeticError&) {
            // Nothing has been stored for this pass, so the bodies keep their last finite state.
            toolkit_.messageBox(texts::kArithmeticStop, QString(), MessageIcon::Error);
            return;
        }
        XBody[0] = moonX;
        YBody[0] = moonY;
        VXBody[0] = moonVX;
        VYBody[0] = moonVY;
        XBody[1] = earthX;
        YBody[1] = earthY;
        VXBody[1] = earthVX;
        VYBody[1] = earthVY;

        sinceDraw += std::int64_t(kStep);
        elapsed += std::int64_t(kStep);
    }
}
