#include "FormFixture.h"

#include "AccMotion.h"
#include "Constants.h"
#include "PlanetCatalogue.h"
#include "Texts.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <string>

namespace {

struct Body {
    double x, y, vx, vy;
    bool operator==(const Body&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Body& b)
{
    return out << "(" << b.x << ", " << b.y << ", " << b.vx << ", " << b.vy << ")";
}

// One predictor-corrector step of a body about the Sun, worked out independently of the loop.
Body stepped(const Body& b, double dt)
{
    const AccMotion m;
    const double sun = kMassSun;
    Body p{};
    const double acx = m.axGravity(b.x, b.y, sun), acy = m.ayGravity(b.x, b.y, sun);
    m.MotionPredCorr(b.x, b.y, p.x, p.y, b.vx, b.vy, p.vx, p.vy, acx, acy, dt);
    const double mx = (acx + m.axGravity(p.x, p.y, sun)) / 2, my = (acy + m.ayGravity(p.x, p.y, sun)) / 2;
    m.MotionPredCorr(b.x, b.y, p.x, p.y, b.vx, b.vy, p.vx, p.vy, mx, my, dt);
    return p;
}

// The step that turns body b by about 1.75e-4 radian, in whole seconds.
double stepRule(const Body& b)
{
    return std::floor(1.75e-4 * (b.x * b.x + b.y * b.y) / std::abs(b.x * b.vy - b.y * b.vx));
}

Body startOf(int k)
{
    return {kPlanetCatalogue[std::size_t(k)].startDistanceKm, 0, 0, kPlanetCatalogue[std::size_t(k)].startSpeedKmS};
}

std::string caseName(int k)
{
    std::string name = kPlanetCatalogue[std::size_t(k)].caption;
    std::erase(name, '-');
    return name;
}

double temperature(double d)
{
    return 1.53e8 / std::sqrt(1000 * d) - 273;
}

constexpr int kMercury = 0, kEarth = 2, kMars = 3, kJupiter = 4;
// Far more passes than any revolution takes: a run that gets here has lost its way.
constexpr int kRunaway = 200000;

class PlanetMotion : public FormFixture {
protected:
    void choose(int k) { item(QStringLiteral("MyPlanet(%1)").arg(k))->trigger(); }
    void typeSpeed(const QString& speed)
    {
        text1()->clear();
        QTest::keyClicks(text1(), speed);
        button(QStringLiteral("Command5"))->click();
    }
    // A key press and "ENTER" with an empty box: "RUN" is enabled again, nothing is stored.
    void enableRun()
    {
        text1()->clear();
        QTest::keyClick(text1(), Qt::Key_Backspace);
        button(QStringLiteral("Command5"))->click();
    }
    void run() { button(QStringLiteral("Command1"))->click(); }
    void stop() { button(QStringLiteral("Command2"))->click(); }

    // Runs with `script` called at every event pump of the outermost run, with the number of
    // that pump (1 at the top of the first pass). Returns the number of pumps of that run.
    int runWith(const std::function<void(int pump)>& script)
    {
        int pumps = 0;
        kit.onPump = [&] {
            if (form->runDepth() != 1)
                return;
            ++pumps;
            if (pumps > kRunaway) {
                ADD_FAILURE() << "the run did not end";
                stop();
                return;
            }
            script(pumps);
        };
        run();
        kit.onPump = nullptr;
        return pumps;
    }
    // Exactly `passes` passes, then "STOP" at the top of the next one.
    void runPasses(int passes)
    {
        runWith([&](int pump) {
            if (pump > passes)
                stop();
        });
    }

    Body body(int i) const { return {form->XBody[i], form->YBody[i], form->VXBody[i], form->VYBody[i]}; }
    double distance(int i) const { return std::hypot(form->XBody[i], form->YBody[i]); }

    // Every number of the state that the runs write or draw from.
    void expectFiniteState(const std::string& what) const
    {
        for (int i = 0; i < kMaxBodies; ++i) {
            EXPECT_TRUE(std::isfinite(form->XBody[i]) && std::isfinite(form->YBody[i]) &&
                        std::isfinite(form->VXBody[i]) && std::isfinite(form->VYBody[i]))
                << what << ": body " << i << " " << body(i);
            for (int k = 0; k <= kMaxTrailPoints; ++k)
                ASSERT_TRUE(std::isfinite(form->TrailX[i][k]) && std::isfinite(form->TrailY[i][k]))
                    << what << ": trail " << i << "," << k;
        }
        EXPECT_TRUE(std::isfinite(form->Scale1) && std::isfinite(form->Scale2)) << what;
    }
    // What the end of every run leaves, however it ended.
    void expectRunFinished() const
    {
        EXPECT_EQ(form->runDepth(), 0);
        EXPECT_TRUE(label(QStringLiteral("Label1"))->isVisible());
        EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
    }
};

struct FirstStep {
    int k;
    double dt;
    friend void PrintTo(const FirstStep& c, std::ostream* out) { *out << caseName(c.k) << " " << c.dt << " s"; }
};

class PlanetMotionFirstStep : public PlanetMotion, public ::testing::WithParamInterface<FirstStep> {};

// The first pass moves the planet by one predictor-corrector step of exactly the expected length.
TEST_P(PlanetMotionFirstStep, TurnsThePlanetByTheSameSmallAngle)
{
    const FirstStep& c = GetParam();
    choose(c.k);
    runPasses(1);
    EXPECT_EQ(body(0), stepped(startOf(c.k), c.dt));
    EXPECT_NE(body(0), stepped(startOf(c.k), c.dt + 1));
    EXPECT_NEAR(std::atan2(form->YBody[0], form->XBody[0]), 1.75e-4, 3e-6);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PlanetMotionFirstStep,
                         ::testing::Values(FirstStep{0, 135}, FirstStep{1, 533}, FirstStep{2, 849},
                                           FirstStep{3, 1364}, FirstStep{4, 9460}, FirstStep{5, 23128},
                                           FirstStep{6, 67147}, FirstStep{7, 142253}, FirstStep{8, 126460}),
                         [](const auto& info) { return caseName(info.param.k); });

struct Readout {
    int k;
    const char *period, *hottest, *coldest;
    friend void PrintTo(const Readout& c, std::ostream* out) { *out << caseName(c.k); }
};

class PlanetMotionRevolution : public PlanetMotion, public ::testing::WithParamInterface<Readout> {};

TEST_P(PlanetMotionRevolution, ShowsPeriodAndTemperatures)
{
    const Readout& c = GetParam();
    choose(c.k);
    const QLabel* period = label(QStringLiteral("Label4"));
    runWith([&](int) {
        if (!period->text().isEmpty())
            stop();
    });
    EXPECT_EQ(label(QStringLiteral("Label4"))->text(), QString::fromLatin1(c.period));
    EXPECT_EQ(label(QStringLiteral("Label12"))->text(), QString::fromLatin1(c.hottest));
    EXPECT_EQ(label(QStringLiteral("Label13"))->text(), QString::fromLatin1(c.coldest));
    EXPECT_TRUE(kit.boxes.empty());
    expectRunFinished();
}

INSTANTIATE_TEST_SUITE_P(Planets, PlanetMotionRevolution,
                         ::testing::Values(Readout{kMercury, "88.0", "441.1", "305.5"},
                                           Readout{kEarth, "365.3", "125.9", "119.2"},
                                           Readout{kJupiter, "4333.1", "-95.2", "-103.6"}),
                         [](const auto& info) { return caseName(info.param.k); });

TEST_F(PlanetMotion, RunWithoutAPlanetAsksForOne)
{
    // "ENTER" enables "RUN" before any planet is chosen.
    typeSpeed(QStringLiteral("5"));
    ASSERT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    const int pumpsBefore = kit.pumps;
    run();
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kSelectPlanet);
    EXPECT_EQ(kit.boxes[0].title, QStringLiteral("Kosmadel")); // no title of its own
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::None);
    EXPECT_EQ(kit.pumps, pumpsBefore); // nothing started
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(form->runDepth(), 0);

    // A planet name but an empty body list: the run itself refuses, and the click ends as
    // after any run.
    choose(kEarth);
    form->NBodies = 0;
    form->StopFlag = kTrue;
    run();
    ASSERT_EQ(kit.boxes.size(), 2u);
    EXPECT_EQ(kit.boxes[1].text, texts::kSelectPlanet);
    EXPECT_EQ(kit.boxes[1].icon, MessageIcon::None);
    EXPECT_EQ(form->StopFlag, kFalse);
    EXPECT_EQ(kit.pumps, pumpsBefore);
    expectRunFinished();
}

TEST_F(PlanetMotion, BurnWarningEndsTheRunRightAfterBodyZerosStep)
{
    choose(kMercury);
    typeSpeed(QStringLiteral("5")); // far too slow: it falls toward the Sun
    choose(kEarth);
    Body earthAtLastPump{};
    runWith([&](int) { earthAtLastPump = body(1); });

    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kBurnWarning);
    EXPECT_EQ(kit.boxes[0].title, texts::kBurnTitle);
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::Error);
    EXPECT_LT(distance(0), 1.0789e7);
    EXPECT_GT(temperature(distance(0)), 1200);
    // The pass ended at body 0: the Earth was not stepped in it.
    EXPECT_EQ(body(1), earthAtLastPump);
    expectRunFinished();
}

TEST_F(PlanetMotion, SamePlanetTwiceCrashesAtTheEndOfTheFirstPass)
{
    choose(kEarth);
    choose(kEarth);
    const int passes = runWith([](int) {});
    EXPECT_EQ(passes, 1);
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kCrashWarning);
    EXPECT_EQ(kit.boxes[0].title, QStringLiteral("Kosmadel"));
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::Error);
    // Both bodies took the pass's step.
    EXPECT_EQ(body(0), stepped(startOf(kEarth), 849));
    EXPECT_EQ(body(1), body(0));
    expectRunFinished();
}

TEST_F(PlanetMotion, OneBodyIsNeverTestedForACrash)
{
    choose(kEarth);
    form->Diameter[0] = 1e12f; // bigger than the orbit, and body 1's slot is empty at the origin
    runPasses(3);
    EXPECT_TRUE(kit.boxes.empty());
}

TEST_F(PlanetMotion, RedrawsShowTheDaysAndTakeTrailSamples)
{
    choose(kEarth);
    // The last body covers 15 drawing units in about 33 steps of the Earth.
    runPasses(100);
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("1.0")); // 99 steps of 849 s
    EXPECT_EQ(form->RedrawCount, 3);
    EXPECT_EQ(form->TrailCount, 1); // the first redraw of a run takes a sample
    EXPECT_NE(form->TrailX[0][1], 0.0f);
    EXPECT_TRUE(label(QStringLiteral("Label4"))->text().isEmpty());
}

TEST_F(PlanetMotion, StopThenRunGoesOnFromWhereItStopped)
{
    choose(kEarth);
    runPasses(100);
    expectRunFinished();
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("1.0"));
    const Body stoppedAt = body(0);

    // "STOP" with no run going on leaves the flag set; the next run clears it.
    stop();
    EXPECT_EQ(form->StopFlag, kTrue);
    enableRun();
    runPasses(1);
    EXPECT_EQ(body(0), stepped(stoppedAt, stepRule(stoppedAt)));

    // The elapsed time starts again from 0.
    enableRun();
    runPasses(40);
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("0.3"));
    EXPECT_TRUE(kit.boxes.empty());
}

TEST_F(PlanetMotion, PlanetChosenDuringARunJoinsAtTheNextPass)
{
    choose(kEarth);
    Body earthBefore{};
    runWith([&](int pump) {
        if (pump == 5) {
            choose(kMars);
            earthBefore = body(0);
        }
        if (pump == 6)
            stop();
    });
    ASSERT_EQ(form->NBodies, 2);
    // Mars took the one step of that pass, of the length that the Earth set.
    const double dt = stepRule(earthBefore);
    EXPECT_EQ(body(1), stepped(startOf(kMars), dt));
    EXPECT_EQ(body(0), stepped(earthBefore, dt));
}

TEST_F(PlanetMotion, ResetDuringARunKeepsItGoingAndTheNextPlanetBecomesBodyZero)
{
    choose(kEarth);
    const int passes = runWith([&](int pump) {
        if (pump == 3)
            button(QStringLiteral("Command4"))->click();
        if (pump == 6)
            choose(kMars);
        if (pump == 7)
            stop();
    });
    EXPECT_EQ(passes, 7);
    ASSERT_EQ(form->NBodies, 1);
    EXPECT_EQ(body(0), stepped(startOf(kMars), 1364));
}

TEST_F(PlanetMotion, StopEndsANestedRunAndTheRunAroundIt)
{
    choose(kEarth);
    int outerPumps = 0, innerPumps = 0, deepest = 0;
    kit.onPump = [&] {
        deepest = std::max(deepest, form->runDepth());
        if (form->runDepth() == 1) {
            ++outerPumps;
            if (outerPumps == 2)
                run(); // "RUN" stays enabled during a planets run
        } else if (++innerPumps == 3) {
            stop();
        }
    };
    run();
    EXPECT_EQ(deepest, 2);
    EXPECT_EQ(outerPumps, 2); // the outer run saw the flag as soon as the inner one returned
    EXPECT_EQ(innerPumps, 3);
    // One pass of the outer run and two of the inner one.
    Body expected = startOf(kEarth);
    for (int pass = 0; pass < 3; ++pass)
        expected = stepped(expected, 849);
    EXPECT_EQ(body(0), expected);
    expectRunFinished();
}

TEST_F(PlanetMotion, WarningEndsOnlyTheInnerRunAndTheOuterGivesItAgain)
{
    choose(kMercury);
    typeSpeed(QStringLiteral("5"));
    int outerPumps = 0, innerPumps = 0;
    kit.onPump = [&] {
        if (form->runDepth() == 1 && ++outerPumps == 1)
            run();
        if (form->runDepth() == 2 && ++innerPumps > kRunaway) {
            ADD_FAILURE() << "the inner run did not end";
            stop();
        }
    };
    run();
    EXPECT_EQ(outerPumps, 1);
    ASSERT_EQ(kit.boxes.size(), 2u);
    EXPECT_EQ(kit.boxes[0].text, texts::kBurnWarning);
    EXPECT_EQ(kit.boxes[1].text, texts::kBurnWarning);
    expectRunFinished();
}

TEST_F(PlanetMotion, RunsNestNoDeeperThanTheLimit)
{
    choose(kEarth);
    int deepest = 0;
    bool ignored = false;
    kit.onPump = [&] {
        deepest = std::max(deepest, form->runDepth());
        if (form->runDepth() < Form1::kMaxRunDepth) {
            run();
        } else if (!ignored) {
            const int pumps = kit.pumps;
            run();
            ignored = kit.pumps == pumps && form->runDepth() == Form1::kMaxRunDepth;
            stop();
        }
    };
    run();
    EXPECT_EQ(deepest, Form1::kMaxRunDepth);
    EXPECT_TRUE(ignored);
    EXPECT_TRUE(kit.boxes.empty());
    expectRunFinished();
}

TEST_F(PlanetMotion, ExceptionLeavingNestedRunsLeavesNoRunCounted)
{
    struct Abandoned {};
    choose(kEarth);
    // The signal is emitted directly: QAbstractButton::click() itself is not built to let an
    // exception pass and would leak its guard.
    const auto runBySignal = [&] { emit button(QStringLiteral("Command1"))->clicked(); };
    kit.onPump = [&] {
        if (form->runDepth() == 1)
            runBySignal();
        else
            throw Abandoned{};
    };
    EXPECT_THROW(runBySignal(), Abandoned);
    EXPECT_EQ(form->runDepth(), 0);

    runPasses(1);
    expectRunFinished();
}

// Limits of the step rule and the redraw interval.

TEST_F(PlanetMotion, PlanetWithoutAngularMomentumFallsStraightIntoTheSun)
{
    choose(kMercury);
    typeSpeed(QStringLiteral("0"));
    choose(kEarth); // the last body sets the redraw interval; Mercury's would be none
    runPasses(1);
    // The step of a circular orbit at that distance turning by the same angle.
    const double r = startOf(kMercury).x;
    const double dt = std::floor(1.75e-4 * std::sqrt(r * r * r / (kosmadel::G * kMassSun)));
    EXPECT_EQ(dt, 149);
    EXPECT_EQ(body(0), stepped({r, 0, 0, 0}, dt));
    EXPECT_EQ(form->YBody[0], 0.0);

    enableRun();
    runWith([](int) {});
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kBurnWarning);
    EXPECT_EQ(form->YBody[0], 0.0);
    EXPECT_GT(form->XBody[0], 0.0);
    expectFiniteState("falling");
    expectRunFinished();
}

TEST_F(PlanetMotion, NoFiniteRedrawIntervalRedrawsAfterEveryPass)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"last body has no y speed",
         [&] {
             choose(kEarth);
             choose(kMars);
             typeSpeed(QStringLiteral("0"));
         }},
        {"no scale", [&] {
             choose(kEarth);
             form->Scale1 = 0;
         }},
    };
    for (const auto& [what, setUp] : cases) {
        start();
        setUp();
        runPasses(5);
        EXPECT_EQ(form->RedrawCount, 5) << what;
        EXPECT_EQ(form->TrailCount, 1) << what;
        EXPECT_FALSE(label(QStringLiteral("Label3"))->text().isEmpty()) << what;
        expectFiniteState(what);
    }
}

TEST_F(PlanetMotion, StepThatRoundsToZeroHoldsEveryBodyUntilStop)
{
    choose(kMercury);
    typeSpeed(QStringLiteral("1e6")); // turns faster than the step angle each second
    choose(kEarth);
    const Body mercury = body(0), earth = body(1);
    const int passes = runWith([&](int pump) {
        if (pump > 50)
            stop();
    });
    EXPECT_EQ(passes, 51);
    EXPECT_EQ(body(0), mercury);
    EXPECT_EQ(body(1), earth);
    EXPECT_EQ(form->RedrawCount, 0);
    EXPECT_TRUE(label(QStringLiteral("Label3"))->text().isEmpty());
    EXPECT_TRUE(kit.boxes.empty());
}

TEST_F(PlanetMotion, ArithmeticFailureStopsTheRunWithAMessage)
{
    choose(kMercury);
    typeSpeed(QStringLiteral("1e-300")); // a step so long that the positions overflow
    EXPECT_NO_THROW(runWith([](int) {}));
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kArithmeticStop);
    EXPECT_EQ(kit.boxes[0].title, QStringLiteral("Kosmadel"));
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::Error);
    // The very first step failed and stored nothing.
    EXPECT_EQ(body(0), (Body{startOf(kMercury).x, 0, 0, 1e-300}));
    expectFiniteState("1e-300");
    expectRunFinished();
}

// Whatever speed is typed, for body 0 or for a further body, the state stays finite and the run
// ends either at "STOP" or with one of its messages.
TEST_F(PlanetMotion, AbsurdTypedSpeedsKeepTheStateFinite)
{
    const char* speeds[] = {"1e308", "-1e308", "1e999", "-1e999", "1e-300", "-1e-300", "4.9e-324", "1e-20",
                            "1e-5",  "-1e-5",  "0",     "-0",     "abc",    "-5",      "3e5",      "1e200"};
    for (bool second : {false, true}) {
        for (const char* speed : speeds) {
            const std::string what = std::string(speed) + (second ? " for body 1" : " for body 0");
            start();
            if (second)
                choose(kEarth);
            choose(kMercury);
            typeSpeed(QString::fromLatin1(speed));
            kit.boxes.clear();
            runPasses(100);
            expectFiniteState(what);
            expectRunFinished();
            for (const auto& box : kit.boxes)
                EXPECT_TRUE(box.text == texts::kBurnWarning || box.text == texts::kArithmeticStop)
                    << what << ": " << box.text.toStdString();
        }
    }
}

} // namespace
