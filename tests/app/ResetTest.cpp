/*
 * Tests the RESET button (Command4) of the main form through FormFixture. Each test builds up a
 * state by choosing planets, typing a speed, pressing buttons or writing the form's public fields
 * directly. It then presses RESET and checks the fields, the controls and pixels of both drawing
 * surfaces. Runs go through the scripted toolkit: `run` hangs a per-pass hook on `kit.onPump` and
 * presses RUN, and that click only comes back after the hook has pressed STOP. So whatever the
 * hook does, RESET included, happens inside the running loop, which is how the mid-run tests show
 * that RESET leaves the loop going.
 */
#include "FormFixture.h"

#include "Texts.h"
#include "toolkit/DrawingSurface.h"

#include <QGroupBox>
#include <QTest>

#include <functional>

namespace {

using namespace scenecolour;
// When the pass count reaches this cap, run() presses STOP whatever atPass returns, so a predicate
// that never turns false still lets the RUN click come back.
constexpr int kPassLimit = 100000; // every run is stopped by then at the latest

class Reset : public FormFixture {
protected:
    // Triggers the k-th planet item; in the menu order checked by the startup tests, 0 is Mercury,
    // 1 Venus, 2 Earth and 3 Mars.
    void choose(int k) { item(QStringLiteral("MyPlanet(%1)").arg(k))->trigger(); }
    void reset() { button(QStringLiteral("Command4"))->click(); }
    void stop() { button(QStringLiteral("Command2"))->click(); }
    // A run in the present mode; `atPass` runs at the top of every pass, numbered from 1, until
    // it returns false, and then STOP is pressed.
    void run(std::function<bool(int)> atPass)
    {
        // The hook captures this counter and `atPass` by reference, so the hook must not outlive
        // the call; that is why onPump is cleared right after the click.
        int passes = 0;
        kit.onPump = [&] {
            // The counter is raised before atPass sees it, so the first call receives 1; a false
            // answer presses STOP from inside the pump.
            if (!atPass(++passes) || passes >= kPassLimit)
                stop();
        };
        // The click blocks for the whole run: the loop behind RUN calls the toolkit's
        // processEvents at each pass, and that is where the hook fires.
        button(QStringLiteral("Command1"))->click();
        kit.onPump = nullptr;
    }
    // Runs exactly `steps` passes in the Earth-Moon mode: with steps = 10, atPass first returns
    // false at pass 11, so STOP is pressed at the top of pass 11.
    void earthMoonRun(int steps)
    {
        item(QStringLiteral("EarthMoon"))->trigger();
        run([steps](int pass) { return pass <= steps; });
    }
    QGroupBox* frame(const char* name) const { return control<QGroupBox>(QString::fromLatin1(name)); }
    DrawingSurface* surface(const char* name) const { return control<DrawingSurface>(QString::fromLatin1(name)); }
    // Colour at (x, y) in the named surface's drawing coordinates, read through the fixture's
    // colourAt.
    QRgb at(const char* name, double x, double y) const { return colourAt(surface(name), x, y); }

    // Two planets, the observer on the second, typed text, readouts and a trail.
    void busyScene()
    {
        choose(2);
        choose(3);
        // Origin(k + 11) names planet k, so Origin(14) puts the observer on Mars, the second
        // planet chosen.
        item(QStringLiteral("Origin(14)"))->trigger();
        // Draws the scene with the observer on a planet; the test below asserts that Picture2 is
        // shown after this.
        form->DrawSystem();
        QTest::keyClicks(text1(), QStringLiteral("12"));
        // ENTER stores the typed 12 as the speed of the last body.
        button(QStringLiteral("Command5"))->click();
        for (const char* name : {"Label3", "Label4", "Label12", "Label13"})
            label(QString::fromLatin1(name))->setText(QStringLiteral("9.9"));
        // Non-zero entries away from the first slots, so the full sweep in the test below catches
        // any trail slot that RESET leaves set.
        form->TrailX[1][5] = 7;
        form->TrailY[9][500] = -3;
        // Non-zero counters, so that reading 0 after RESET proves they were cleared.
        form->TrailCount = 5;
        form->RedrawCount = 17;
    }
};

TEST_F(Reset, EmptiesBodiesReadoutsTrailsAndObserver)
{
    busyScene();
    ASSERT_TRUE(control(QStringLiteral("Picture2"))->isVisible());
    reset();

    EXPECT_EQ(form->NBodies, 0);
    EXPECT_EQ(form->Observer, 0);
    EXPECT_EQ(form->RedrawCount, 0);
    EXPECT_EQ(form->TrailCount, 0);
    EXPECT_EQ(form->PlanetName, QString());
    EXPECT_EQ(form->ObserverName, QStringLiteral("SUN"));
    // The next planet's tag goes back to the left edge of Picture1.
    EXPECT_EQ(form->LabelLeft, -form->HalfWidth1);
    // The bound is inclusive, so each body's trail has kMaxTrailPoints + 1 slots; ASSERT stops at
    // the first slot left set instead of reporting thousands.
    for (int i = 0; i < kMaxBodies; ++i)
        for (int k = 0; k <= kMaxTrailPoints; ++k)
            ASSERT_TRUE(form->TrailX[i][k] == 0 && form->TrailY[i][k] == 0) << i << ", " << k;

    EXPECT_TRUE(text1()->text().isEmpty());
    for (const char* name : {"Label6", "Label1", "Label3", "Label4", "Label7", "Label8", "Label12", "Label13"})
        EXPECT_TRUE(label(QString::fromLatin1(name))->text().isEmpty()) << name;
    // The unit label keeps its text while the readouts around it are emptied.
    EXPECT_EQ(label(QStringLiteral("Label11"))->text(), QString::fromUtf8("\u00b0C"));
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(label(QStringLiteral("Label2(%1)").arg(i))->isVisible()) << i;
    // Origin(10) is the Sun and Origin(11) to Origin(19) are the nine planets; with no bodies
    // left, every observer choice is disabled.
    for (int index = 10; index <= 19; ++index)
        EXPECT_FALSE(item(QStringLiteral("Origin(%1)").arg(index))->isEnabled()) << index;
    EXPECT_FALSE(control(QStringLiteral("Picture2"))->isVisible());
    EXPECT_FALSE(frame("Frame4")->isVisible());
    EXPECT_TRUE(frame("Frame3")->isVisible());
    EXPECT_TRUE(frame("Frame5")->isVisible());
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isVisible());

    // The empty scene: axes and the Sun; the inset cleared to its axes.
    const float r = form->BodyRadius;
    // A point half a body radius from the origin falls inside the Sun's disc, drawn red.
    EXPECT_EQ(at("Picture1", r / 2, r / 2), kRed);
    // The scaled x of 1.471e8 lies where a planet near the Earth's distance would be drawn; black
    // there means no planet disc was redrawn.
    EXPECT_EQ(at("Picture1", 1.471e8 * form->Scale1, r / 4), kBlack);
    // (3000, 0) lies on the horizontal axis, far from the Sun's disc.
    EXPECT_EQ(at("Picture1", 3000, 0), kGrey);
    EXPECT_EQ(at("Picture2", 500, 0), kGrey);
    // (300, 300) is off both axes of the inset, so black means the planets and trails were cleared
    // from it.
    EXPECT_EQ(at("Picture2", 300, 300), kBlack);
}

TEST_F(Reset, KeepsTheModeTheScalesTheStoredBodiesAndTheRunButton)
{
    busyScene();
    // StopFlag is set before RESET so the check below shows that RESET leaves it alone.
    form->StopFlag = kTrue;
    // A copy of the form's simulation fields, taken as a SimulationState, to compare field by
    // field after RESET.
    const SimulationState before = *form;
    reset();

    EXPECT_EQ(form->XBody, before.XBody);
    EXPECT_EQ(form->YBody, before.YBody);
    EXPECT_EQ(form->VXBody, before.VXBody);
    EXPECT_EQ(form->VYBody, before.VYBody);
    EXPECT_EQ(form->Diameter, before.Diameter);
    EXPECT_EQ(form->MassSun, before.MassSun);
    EXPECT_EQ(form->BodyRadius, before.BodyRadius);
    EXPECT_EQ(form->Scale1, before.Scale1);
    EXPECT_EQ(form->Scale2, before.Scale2);
    EXPECT_EQ(form->EarthMoonMode, kFalse);
    EXPECT_EQ(form->StopFlag, kTrue);
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(label(QStringLiteral("Label1"))->isVisible()); // only its text is emptied
    EXPECT_EQ(label(QStringLiteral("Label2(2)"))->text(), QStringLiteral("Earth"));
    // The hidden tags keep their texts, including the caption set by choosing Mars as the
    // observer.
    EXPECT_EQ(label(QStringLiteral("Label2(9)"))->text(), QStringLiteral("Center: Mars"));
    EXPECT_TRUE(window(QStringLiteral("Form2"))->isVisible());
}

TEST_F(Reset, SecondResetChangesNothing)
{
    busyScene();
    reset();
    // The state and both images after the first RESET; a second RESET must reproduce them exactly.
    const SimulationState state = *form;
    const QImage picture1 = surface("Picture1")->image();
    const QImage picture2 = surface("Picture2")->image();
    reset();
    EXPECT_EQ(form->NBodies, state.NBodies);
    EXPECT_EQ(form->LabelLeft, state.LabelLeft);
    EXPECT_EQ(form->ObserverName, state.ObserverName);
    EXPECT_EQ(form->TrailX, state.TrailX);
    EXPECT_EQ(form->RedrawCount, state.RedrawCount);
    EXPECT_EQ(surface("Picture1")->image(), picture1);
    EXPECT_EQ(surface("Picture2")->image(), picture2);
}

// Rounding first and truncating toward zero: a surface 10521 twips wide gives -5260, not -5261.
TEST_F(Reset, NextTagStandsAtTheLeftEdgeForAnOddWidth)
{
    // A fresh form on a 16000 x 11521 twip screen, which gives Picture1 a side of 10521 twips in
    // the startup layout cases.
    start({16000, 11521});
    // Choosing a planet first moves LabelLeft off the edge, so the value checked below must have
    // been recomputed by RESET.
    choose(5);
    reset();
    EXPECT_EQ(form->HalfWidth1, 5260);
    EXPECT_EQ(form->LabelLeft, -5260);
}

TEST_F(Reset, NextPlanetBecomesBodyZeroAtTheLeftEdge)
{
    choose(2);
    choose(3);
    reset();
    // Venus is the only body now, so it becomes body 0.
    choose(1); // Venus
    EXPECT_EQ(form->NBodies, 1);
    EXPECT_EQ(form->XBody[0], 1.075e8);
    EXPECT_NEAR(surface("Picture1")->childLeft(label(QStringLiteral("Label2(1)"))), -form->HalfWidth1, 1.0);
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("Venus"));
    EXPECT_EQ(label(QStringLiteral("Label8"))->text(), QStringLiteral("Venus"));
    // Origin(12) is Venus (12 - 11 = 1); Origin(13), the Earth, stays disabled because RESET
    // removed it.
    EXPECT_TRUE(item(QStringLiteral("Origin(10)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("Origin(12)"))->isEnabled());
    EXPECT_FALSE(item(QStringLiteral("Origin(13)"))->isEnabled());
}

TEST_F(Reset, AfterAnEarthMoonRunKeepsTheModeAndDrawsNoSun)
{
    earthMoonRun(10);
    reset();
    EXPECT_EQ(form->EarthMoonMode, kTrue);
    EXPECT_TRUE(frame("Frame3")->isVisible());
    EXPECT_TRUE(frame("Frame5")->isVisible());
    EXPECT_FALSE(frame("Frame4")->isVisible());
    EXPECT_FALSE(label(QStringLiteral("Label2(8)"))->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label2(8)"))->text(), QStringLiteral("Earth-Moon"));
    // The centre stays black: no Sun is drawn in this mode.
    EXPECT_EQ(at("Picture1", form->BodyRadius / 2, form->BodyRadius / 2), kBlack);

    // RUN, once enabled, starts the pair from its fixed start again.
    item(QStringLiteral("EarthMoon"))->trigger();
    // atPass answers false on pass 1, so STOP comes at once and the check below sees the pair at
    // its start position.
    run([](int) { return false; });
    EXPECT_EQ(form->NBodies, 2);
    EXPECT_EQ(form->XBody[0], 1.474844e8);
    EXPECT_EQ(form->XBody[1], 1.471e8);
}

TEST_F(Reset, RunInThePlanetsModeThenAsksForAPlanet)
{
    choose(2);
    reset();
    ASSERT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    // Stays 0 only if RUN never entered the loop that calls atPass.
    int passes = 0;
    run([&](int) {
        ++passes;
        return false;
    });
    EXPECT_EQ(passes, 0); // no run started
    // ScriptedToolkit records each message box and closes it at once, so exactly one record means
    // one prompt.
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].text, texts::kSelectPlanet);
}

// RESET does not stop the Earth-Moon run: it goes on stepping the pair, and the discs drawn
// after RESET's redraw take the light blue fill that the redraw left.
TEST_F(Reset, DuringAnEarthMoonRunTheRunGoesOn)
{
    double moonXAtReset = 0;
    QPointF moonDisc;
    item(QStringLiteral("EarthMoon"))->trigger();
    run([&](int pass) {
        if (pass == 100) {
            reset();
            // The moon's x just after RESET; the check after the run shows it kept changing.
            moonXAtReset = form->XBody[0];
        } else if (pass == 751) {
            // The Moon's share of the Earth-Moon distance from their centre of mass: its offset
            // from the Earth scaled by MassEarth / (MassEarth + MassMoon), then by Scale1.
            const double m = form->MassEarth / (form->MassEarth + form->MassMoon);
            moonDisc = {form->Scale1 * m * (form->XBody[0] - form->XBody[1]),
                        form->Scale1 * m * (form->YBody[0] - form->YBody[1])};
        }
        // Returning false at pass 752 presses STOP on the pass after the position was sampled.
        return pass < 752;
    });
    // RESET emptied the body count, yet the pair's coordinates went on changing.
    EXPECT_EQ(form->NBodies, 0);
    EXPECT_NE(form->XBody[0], moonXAtReset);
    EXPECT_EQ(label(QStringLiteral("Label3"))->text(), QStringLiteral("0.17"));
    EXPECT_EQ(at("Picture1", moonDisc.x(), moonDisc.y()), kLightBlue);
    // Depth 0 means the loop has ended with the STOP press.
    EXPECT_EQ(form->runDepth(), 0);
}

// RESET does not stop the planets run either: with no bodies it steps nothing until a planet
// chosen meanwhile joins as body 0.
TEST_F(Reset, DuringAPlanetsRunTheRunGoesOnAndANewPlanetJoins)
{
    choose(2);
    bool runningAfterReset = false;
    run([&](int pass) {
        if (pass == 5)
            reset();
        else if (pass == 10)
            runningAfterReset = form->runDepth() == 1 && form->NBodies == 0;
        else if (pass == 11)
            choose(3); // Mars
        return pass < 20;
    });
    EXPECT_TRUE(runningAfterReset);
    EXPECT_EQ(form->NBodies, 1);
    // A positive y shows that the running loop stepped the new planet.
    EXPECT_GT(form->YBody[0], 0.0); // Mars moved along its orbit
    EXPECT_TRUE(kit.boxes.empty());
}

} // namespace
