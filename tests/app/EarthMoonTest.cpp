#include "FormFixture.h"

#include "DiffEq.h"
#include "Texts.h"
#include "toolkit/DrawingSurface.h"

#include <QGroupBox>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

constexpr double kMassEarth = 5.976e24, kMassMoon = 7.35e22, kMassBoth = kMassEarth + kMassMoon;
constexpr double kStartSpan = 569594.4458; // 1.5 times the Moon's start distance from the centre of mass
// Every run is stopped by then at the latest, so a fault cannot hang the suite.
constexpr int kPassLimit = 200000;

using namespace scenecolour;

class EarthMoon : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        kit.onPump = [this] {
            ++passes;
            if (atPass)
                atPass(passes);
            if (passes >= stopAtPass || passes >= kPassLimit)
                stop();
        };
    }

    void stop() { button(QStringLiteral("Command2"))->click(); }
    void clickRun() { button(QStringLiteral("Command1"))->click(); }
    void chooseMode() { item(QStringLiteral("EarthMoon"))->trigger(); }

    // An Earth-Moon run with `text` in the speed box, stopped at the top of pass `stopPass`, so
    // that it takes stopPass - 1 steps.
    void run(const QString& text, int stopPass)
    {
        text1()->setText(text);
        passes = 0;
        stopAtPass = stopPass;
        chooseMode();
        clickRun();
    }

    // Where the loop draws the Moon's and the Earth's discs for the present state.
    QPointF moonCentre() const
    {
        return {form->Scale1 * kMassEarth * (form->XBody[0] - form->XBody[1]) / kMassBoth,
                form->Scale1 * kMassEarth * (form->YBody[0] - form->YBody[1]) / kMassBoth};
    }
    QPointF earthCentre() const { return moonCentre() * (-kMassMoon / kMassEarth); }

    QRgb pixel(const char* surface, QPointF at) const
    {
        return colourAt(control<DrawingSurface>(QString::fromLatin1(surface)), at.x(), at.y());
    }

    bool stateIsFinite() const
    {
        for (int i = 0; i < kMaxBodies; ++i)
            if (!std::isfinite(form->XBody[i]) || !std::isfinite(form->YBody[i]) ||
                !std::isfinite(form->VXBody[i]) || !std::isfinite(form->VYBody[i]))
                return false;
        return std::isfinite(form->Scale1) && std::isfinite(form->BodyRadius);
    }

    int passes = 0;
    int stopAtPass = 1;
    std::function<void(int)> atPass;
};

TEST_F(EarthMoon, ChoosingTheModeOnlyEnablesRun)
{
    item(QStringLiteral("EarthMoon"))->trigger();
    EXPECT_EQ(form->EarthMoonMode, kTrue);
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(form->NBodies, 0);
    EXPECT_EQ(form->XBody[0], 0.0);
    EXPECT_FALSE(label(QStringLiteral("Label2(8)"))->isVisible());
    EXPECT_FALSE(label(QStringLiteral("Label1"))->isVisible());
    EXPECT_TRUE(text1()->text().isEmpty());
}

TEST_F(EarthMoon, RunStartsFromTheFixedPairWithTheSpanAndDiscSize)
{
    bool runEnabledDuringRun = true;
    atPass = [&](int) { runEnabledDuringRun = button(QStringLiteral("Command1"))->isEnabled(); };
    run(QStringLiteral("1.2"), 1);

    EXPECT_FALSE(runEnabledDuringRun);
    EXPECT_EQ(form->NBodies, 2);
    EXPECT_EQ(form->XBody[1], 1.471e8);
    EXPECT_EQ(form->XBody[0], 1.474844e8);
    EXPECT_EQ(form->YBody[0], 0.0);
    EXPECT_EQ(form->YBody[1], 0.0);
    EXPECT_EQ(form->VXBody[0], 0.0);
    EXPECT_EQ(form->VXBody[1], 0.0);
    EXPECT_EQ(form->VYBody[1], 30.297);
    EXPECT_EQ(form->VYBody[0], 30.297 + double(1.2f));
    EXPECT_EQ(form->MassEarth, kMassEarth);
    EXPECT_EQ(form->MassMoon, kMassMoon);
    EXPECT_EQ(form->PlanetName, QStringLiteral("Moon"));

    EXPECT_NEAR(form->HalfWidth1 / double(form->Scale1), kStartSpan, 0.1);
    EXPECT_NEAR(form->HalfWidth2 / double(form->Scale2), kStartSpan, 0.1);
    EXPECT_EQ(form->BodyRadius, float(12000 * double(form->Scale1)));
    EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("5.70E+05  km"));
    EXPECT_TRUE(label(QStringLiteral("Label1"))->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label2(8)"))->text(), QStringLiteral("Earth-Moon"));
    EXPECT_TRUE(label(QStringLiteral("Label2(8)"))->isVisible());
    EXPECT_TRUE(control<QGroupBox>(QStringLiteral("Frame4"))->isVisible());
    EXPECT_FALSE(control<QGroupBox>(QStringLiteral("Frame3"))->isVisible());
    EXPECT_FALSE(control<QGroupBox>(QStringLiteral("Frame5"))->isVisible());
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
    // No Sun in this mode, and the bodies' own places lie far off the surface.
    EXPECT_EQ(control<DrawingSurface>(QStringLiteral("Picture1"))->fillColor(), QColor(255, 0, 0));
    EXPECT_EQ(pixel("Picture1", {form->BodyRadius / 2, form->BodyRadius / 2}), kBlack);
}

// Each body takes its step while the other stands where it was at the start of the pass, under
// its own mass at the origin and the other's mass at the other's place.
TEST_F(EarthMoon, OneStepMovesEachBodyAgainstTheOthersPlaceAtTheStartOfThePass)
{
    run(QString(), 2);

    const DiffEq diffEq;
    double moon[4] = {1.474844e8, 0, 0, 30.297 + double(1.025f)};
    double earth[4] = {1.471e8, 0, 0, 30.297};
    const double moonStart[4] = {moon[0], moon[1], moon[2], moon[3]};
    diffEq.TwoBodyMotion(moon[0], moon[1], moon[2], moon[3], earth[0], earth[1], earth[2], earth[3], 20, kMassMoon,
                         kMassEarth);
    diffEq.TwoBodyMotion(earth[0], earth[1], earth[2], earth[3], moonStart[0], moonStart[1], moonStart[2],
                         moonStart[3], 20, kMassEarth, kMassMoon);
    EXPECT_EQ(form->XBody[0], moon[0]);
    EXPECT_EQ(form->YBody[0], moon[1]);
    EXPECT_EQ(form->VXBody[0], moon[2]);
    EXPECT_EQ(form->VYBody[0], moon[3]);
    EXPECT_EQ(form->XBody[1], earth[0]);
    EXPECT_EQ(form->YBody[1], earth[1]);
    EXPECT_EQ(form->VXBody[1], earth[2]);
    EXPECT_EQ(form->VYBody[1], earth[3]);
    // The pull between them dominates: the Moon is drawn toward the Earth and the Earth toward it.
    EXPECT_LT(form->VXBody[0], 0.0);
    EXPECT_GT(form->VXBody[1], 0.0);
}

TEST_F(EarthMoon, TypedSpeedIsReadOnceInSinglePrecision)
{
    struct Case {
        const char* text;
        double moonSpeed; // VYBody(0) at the start
        const char* textAfter;
    };
    const double fallback = 31.321999976158143; // 30.297 + 1.025 in single precision
    const Case cases[] = {
        {"", fallback, "1.025"},
        {"0.5", fallback, "1.025"},
        {"0", fallback, "1.025"},
        {"-2", fallback, "1.025"},
        {"abc", fallback, "1.025"},
        {"0.51", 30.297 + double(0.51f), "0.51"},
        {"1,5", 31.297, "1,5"}, // a comma that came without a key press ends the number
        {"1e39", double(FLT_MAX), "1e39"}, // beyond single precision: held at its largest value
        {"-1e39", fallback, "1.025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        run(QString::fromLatin1(c.text), 1);
        EXPECT_EQ(form->VYBody[0], c.moonSpeed);
        EXPECT_EQ(text1()->text(), QString::fromLatin1(c.textAfter));
        EXPECT_TRUE(stateIsFinite());
    }
}

struct DrawingCase {
    const char* what;
    int stopPass;        // STOP is pressed at the top of this pass
    const char* readout; // the days readout afterwards
    int discs;           // Moon discs drawn
};

void PrintTo(const DrawingCase& c, std::ostream* os)
{
    *os << c.what;
}

class EarthMoonDrawing : public EarthMoon, public ::testing::WithParamInterface<DrawingCase> {};

TEST_P(EarthMoonDrawing, DrawsEvery750StepsWithoutClearing)
{
    const DrawingCase& c = GetParam();
    label(QStringLiteral("Label3"))->setText(QStringLiteral("earlier"));
    // Pass 750 k + 1 draws the state after 750 k steps, before stepping on.
    std::vector<QPointF> moon, earth;
    atPass = [&](int pass) {
        if (pass % 750 == 1 && pass > 1) {
            moon.push_back(moonCentre());
            earth.push_back(earthCentre());
        }
    };
    run(QString(), c.stopPass);

    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QString::fromLatin1(c.readout));
    ASSERT_GE(int(moon.size()), c.discs);
    for (int k = 0; k < int(moon.size()); ++k) {
        SCOPED_TRACE(k);
        if (k < c.discs) {
            // Both discs are filled red; the earlier ones stay.
            EXPECT_EQ(pixel("Picture1", moon[std::size_t(k)]), kRed);
            EXPECT_EQ(pixel("Picture1", earth[std::size_t(k)]), kRed);
        } else {
            EXPECT_EQ(pixel("Picture1", moon[std::size_t(k)]), kBlack);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    StopPoints, EarthMoonDrawing,
    ::testing::Values(DrawingCase{"StopBeforeTheFirstDrawing", 751, "earlier", 0},
                      DrawingCase{"StopAfterTheFirstDrawing", 752, "0.17", 1},
                      DrawingCase{"StopAfterTheThirdDrawing", 2252, "0.52", 3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EarthMoon, NewRunStartsAfreshOnAClearedSurface)
{
    QPointF firstDisc;
    atPass = [&](int pass) {
        if (pass == 751)
            firstDisc = moonCentre();
    };
    run(QString(), 800);
    ASSERT_EQ(pixel("Picture1", firstDisc), kRed);
    ASSERT_NE(form->XBody[0], 1.474844e8);

    atPass = nullptr;
    run(QStringLiteral("2"), 1);
    EXPECT_EQ(pixel("Picture1", firstDisc), kBlack);
    EXPECT_EQ(form->XBody[0], 1.474844e8);
    EXPECT_EQ(form->YBody[0], 0.0);
    EXPECT_EQ(form->VYBody[0], 32.297);
    EXPECT_EQ(form->VYBody[1], 30.297);
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("0.17")); // not drawn yet
}

TEST_F(EarthMoon, EnterDuringARunSetsTheEarthsSpeedFromTheNextStep)
{
    double moonSpeedBefore = 0;
    double aheadAfter = 0;
    atPass = [&](int pass) {
        if (pass == 10) {
            moonSpeedBefore = form->VYBody[0];
            text1()->clear();
            QTest::keyClicks(text1(), QStringLiteral("1.5"));
            button(QStringLiteral("Command5"))->click();
            EXPECT_EQ(form->VYBody[1], 1.5);
        } else if (pass == 11) {
            // One step under the two pulls changes the speeds by well under a mm/s.
            EXPECT_NEAR(form->VYBody[1], 1.5, 1e-6);
            EXPECT_NEAR(form->VYBody[0], moonSpeedBefore, 1e-6);
            EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Moon"));
            EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
        }
        if (pass == 110)
            aheadAfter = form->YBody[0] - form->YBody[1];
    };
    run(QString(), 111);
    // 100 steps of 20 s at about 30 km/s relative speed: the Moon runs away from the Earth.
    EXPECT_GT(aheadAfter, 55000.0);
}

TEST_F(EarthMoon, RunInsideARunStartsAfreshAndOneStopEndsBoth)
{
    int depthSeen = 0;
    double moonXAtStop = 0;
    int passesAfterStop = -1;
    stopAtPass = kPassLimit;
    kit.onPump = [&] {
        ++passes;
        if (passesAfterStop >= 0) {
            ++passesAfterStop;
            return;
        }
        depthSeen = std::max(depthSeen, form->runDepth());
        if (passes == 5) {
            // "Earth-Moon" enables RUN again; the inner run starts at once, inside this pass.
            chooseMode();
            clickRun();
        } else if (passes == 6) {
            EXPECT_EQ(form->runDepth(), 2);
            EXPECT_EQ(form->XBody[0], 1.474844e8); // the inner run's first pass: the fixed start
        } else if (passes == 20) {
            moonXAtStop = form->XBody[0];
            passesAfterStop = 0;
            stop();
        }
    };
    text1()->setText(QString());
    chooseMode();
    clickRun();

    EXPECT_EQ(depthSeen, 2);
    EXPECT_EQ(form->runDepth(), 0);
    EXPECT_EQ(passesAfterStop, 0); // the outer run returned at its stop test
    EXPECT_EQ(form->XBody[0], moonXAtStop);
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(EarthMoon, RunsNestNoDeeperThanTheLimit)
{
    int depthSeen = 0;
    int deepPasses = 0;
    kit.onPump = [&] {
        depthSeen = std::max(depthSeen, form->runDepth());
        if (form->runDepth() >= Form1::kMaxRunDepth && ++deepPasses == 3) {
            stop();
            return;
        }
        if (passes++ > kPassLimit) {
            stop();
            return;
        }
        chooseMode();
        clickRun(); // ignored once the limit is reached
    };
    chooseMode();
    clickRun();
    EXPECT_EQ(depthSeen, Form1::kMaxRunDepth);
    EXPECT_EQ(form->runDepth(), 0);
    EXPECT_TRUE(stateIsFinite());
}

// An Earth sent off at 1e300 km/s takes the next step out of the range of doubles.
TEST_F(EarthMoon, ArithmeticFailureEndsTheRunWithAMessageAndKeepsTheLastState)
{
    double earthYBefore = 0;
    atPass = [&](int pass) {
        if (pass == 3) {
            text1()->clear();
            QTest::keyClicks(text1(), QStringLiteral("1e300"));
            button(QStringLiteral("Command5"))->click();
            earthYBefore = form->YBody[1];
        }
    };
    run(QString(), kPassLimit);

    EXPECT_EQ(passes, 3); // the step of the pass whose pump took the speed failed; no STOP
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kArithmeticStop);
    EXPECT_EQ(kit.boxes[0].title, QStringLiteral("Kosmadel"));
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(form->YBody[1], earthYBefore);
    EXPECT_EQ(form->VYBody[1], 1e300);
    EXPECT_TRUE(stateIsFinite());
    EXPECT_EQ(form->runDepth(), 0);
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
}

TEST_F(EarthMoon, ArithmeticFailureInAnInnerRunEndsItAndTheOuterRunMeetsItToo)
{
    atPass = [&](int pass) {
        if (pass == 3) {
            chooseMode();
            clickRun(); // inner run: its pass 1 is pass 4 here
        } else if (pass == 6) {
            form->VYBody[1] = 1e300;
        }
    };
    run(QString(), kPassLimit);
    EXPECT_EQ(kit.boxes.size(), 2u);
    EXPECT_EQ(form->runDepth(), 0);
    EXPECT_TRUE(stateIsFinite());
}

// A Moon at the largest single-precision speed leaves the surface at once, and its drawing
// position soon passes what single precision holds.
TEST_F(EarthMoon, MoonBeyondSinglePrecisionStaysFiniteAndStops)
{
    bool finiteThroughout = true;
    atPass = [&](int) { finiteThroughout = finiteThroughout && stateIsFinite(); };
    run(QStringLiteral("1e39"), 3 * 750 + 2);
    EXPECT_TRUE(finiteThroughout);
    EXPECT_EQ(passes, 3 * 750 + 2);
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("0.52"));
    EXPECT_GT(std::abs(moonCentre().y()), double(FLT_MAX));
    EXPECT_TRUE(kit.boxes.empty());
}

// One lunar month of 20 s steps through the run loop itself: the Moon goes once round the
// Earth in about 27.3 days, and its distance stays close to where it started.
TEST_F(EarthMoon, MoonGoesOnceRoundInALunarMonth)
{
    double turned = 0, lastAngle = 0;
    double nearest = 1e300, farthest = 0;
    int revolutionPass = 0;
    atPass = [&](int pass) {
        const double dx = form->XBody[0] - form->XBody[1];
        const double dy = form->YBody[0] - form->YBody[1];
        const double angle = std::atan2(dy, dx);
        double step = angle - lastAngle;
        if (step > std::numbers::pi)
            step -= 2 * std::numbers::pi;
        else if (step < -std::numbers::pi)
            step += 2 * std::numbers::pi;
        if (pass > 1)
            turned += step;
        lastAngle = angle;
        nearest = std::min(nearest, std::hypot(dx, dy));
        farthest = std::max(farthest, std::hypot(dx, dy));
        if (revolutionPass == 0 && turned >= 2 * std::numbers::pi) {
            revolutionPass = pass;
            stopAtPass = pass;
        }
    };
    run(QString(), 130000);

    ASSERT_GT(revolutionPass, 0) << "the Moon did not go round within 30 days";
    const double days = (revolutionPass - 1) * 20.0 / 86400;
    EXPECT_NEAR(days, 27.3, 0.05);
    EXPECT_GT(nearest, 384400.0 * 0.998);
    EXPECT_LT(farthest, 384400.0 * 1.002);
    RecordProperty("revolution_days", std::to_string(days));
    RecordProperty("distance_min_km", std::to_string(nearest));
    RecordProperty("distance_max_km", std::to_string(farthest));
    std::printf("lunar month: %.4f days, distance %.1f .. %.1f km\n", days, nearest, farthest);
}

} // namespace
