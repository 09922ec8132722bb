/*
 * Tests Form1 right after Form_Load. It covers the layout of the drawing surfaces for several
 * screen sizes, the first captions and states of the controls, the menus, the axes, SetScale, and
 * the ways the program ends. Quitting runs inside gtest death tests: ScriptedToolkit::endProgram
 * calls _Exit(0) in the child process, and the pump hooks exit with 3 when a run goes on after the
 * request, or with 4 when a message box shows that the run ended some other way. Nested runs come
 * from pressing RUN again inside a pump while the form's runDepth is below the target.
 */
#include "FormFixture.h"

#include "toolkit/DrawingSurface.h"
#include "toolkit/Twips.h"

#include <QGroupBox>
#include <QMenu>
#include <QWindow>

#include <functional>
#include <iterator>

namespace {

struct LayoutCase {
    const char* what;
    QSizeF screen;
    // Expected sizes and positions in twips; insetTop and captionTop are measured down from the
    // top edge of Picture1.
    double pictureSide, pictureLeft, pictureTop, insetTop, captionTop;
    int halfWidth1;
};

class StartupLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StartupLayout, PlacesTheDrawingSurfacesForTheScreen)
{
    const LayoutCase& c = GetParam();
    ScriptedToolkit kit;
    kit.screen = c.screen;
    Form1 form(kit);
    form.Form_Load();

    auto* picture1 = form.findChild<DrawingSurface*>(QStringLiteral("Picture1"));
    auto* picture2 = form.findChild<DrawingSurface*>(QStringLiteral("Picture2"));
    auto* caption = form.findChild<QLabel*>(QStringLiteral("Label2(9)"));
    ASSERT_TRUE(picture1 && picture2 && caption);
    EXPECT_EQ(twips::width(&form), c.screen.width());
    EXPECT_EQ(twips::height(&form), c.screen.height());
    EXPECT_EQ(twips::width(picture1), c.pictureSide);
    EXPECT_EQ(twips::height(picture1), c.pictureSide);
    EXPECT_EQ(twips::left(picture1), c.pictureLeft);
    EXPECT_EQ(twips::top(picture1), c.pictureTop);
    EXPECT_EQ(form.HalfWidth1, c.halfWidth1);
    EXPECT_EQ(form.HalfWidth2, 1000);
    EXPECT_EQ(form.LabelLeft, -c.halfWidth1);
    EXPECT_EQ(form.NBodies, 0);
    // The inset sits in the lower left corner, its caption right above it.
    EXPECT_NEAR(picture1->childLeft(picture2), -c.halfWidth1, 1.0);
    // Surface units per twip: 2 * 5260 / 10520 = 1.0 for 1024x768, and 2 * 5260 / 10521, just
    // under 1, for the odd side.
    const double unitsPerTwip = 2.0 * c.halfWidth1 / c.pictureSide;
    // Child positions are in surface units, with the top edge at +halfWidth1, so a twip offset
    // down from the top is subtracted from it.
    EXPECT_NEAR(picture1->childTop(picture2), c.halfWidth1 - c.insetTop * unitsPerTwip, 1e-6);
    EXPECT_NEAR(picture1->childTop(caption), c.halfWidth1 - c.captionTop * unitsPerTwip, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StartupLayout,
    ::testing::Values(LayoutCase{"1024x768", {15360, 11520}, 10520, 4440, 333, 8520, 8265, 5260},
                      LayoutCase{"800x600", {12000, 9000}, 8000, 3600, 333, 6000, 5745, 4000},
                      LayoutCase{"7200 twips high", {12000, 7200}, 8000, 3600, -266, 6000, 5745, 4000},
                      LayoutCase{"odd side 10521", {16000, 11521}, 10521, 5079, 333, 8521, 8266, 5260}),
    [](const auto& info) {
        // gtest test names take only letters, digits and underscores: "7200 twips high" becomes
        // "7200_twips_high".
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

using Startup = FormFixture;

TEST_F(Startup, SplashWaitLastsJustOverOneSecondThenShowsTheMainWindow)
{
    // The clock moved 0.25 s per reading: the wait ended on the first reading past one second.
    EXPECT_GT(kit.now, 1.0);
    // The upper bound allows at most one reading past the second.
    EXPECT_LE(kit.now, 1.5);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(window(QStringLiteral("frmSplash")), nullptr);
}

TEST_F(Startup, ControlsStartWithTheirCaptionsAndStates)
{
    EXPECT_EQ(button(QStringLiteral("Command1"))->text(), QStringLiteral("RUN"));
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(button(QStringLiteral("Command2"))->text(), QStringLiteral("STOP"));
    EXPECT_EQ(button(QStringLiteral("Command3"))->text(), QStringLiteral("QUIT"));
    EXPECT_EQ(button(QStringLiteral("Command4"))->text(), QStringLiteral("RESET"));
    EXPECT_EQ(button(QStringLiteral("Command5"))->text(), QStringLiteral("ENTER"));
    EXPECT_FALSE(button(QStringLiteral("Command5"))->isEnabled());
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("Frame3"))->title(), QStringLiteral("Period  [days]"));
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("Frame4"))->title(), QStringLiteral("New Velocity"));
    EXPECT_EQ(label(QStringLiteral("Label11"))->text(), QString::fromUtf8("\u00b0C"));
    EXPECT_EQ(label(QStringLiteral("Label9"))->text(), QStringLiteral("Max"));
    for (int i = 0; i <= 9; ++i)
        EXPECT_FALSE(label(QStringLiteral("Label2(%1)").arg(i))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("Picture2"))->isVisible());
    EXPECT_FALSE(label(QStringLiteral("Label1"))->isVisible());
}

TEST_F(Startup, MenusHoldTheirItemsInOrder)
{
    const QStringList planets{"Mercury", "Venus", "Earth", "Mars", "Jupiter",
                              "Saturn", "Uranus", "Neptune", "Pluto-Charon"};
    for (int k = 0; k < planets.size(); ++k) {
        QAction* planet = item(QStringLiteral("MyPlanet(%1)").arg(k));
        EXPECT_EQ(planet->text(), planets[k]);
        EXPECT_TRUE(planet->isEnabled());
        QAction* observer = item(QStringLiteral("Origin(%1)").arg(k + 11));
        EXPECT_EQ(observer->text(), planets[k]);
        EXPECT_FALSE(observer->isEnabled());
    }
    EXPECT_EQ(item(QStringLiteral("Origin(10)"))->text(), QStringLiteral("Sun"));
    EXPECT_FALSE(item(QStringLiteral("Origin(10)"))->isEnabled());
    EXPECT_EQ(control<QMenu>(QStringLiteral("ThePlanets"))->title(), QStringLiteral("The Planets"));
    EXPECT_EQ(control<QMenu>(QStringLiteral("RefSyst"))->title(), QStringLiteral("The Observer"));
    EXPECT_EQ(item(QStringLiteral("EarthMoon"))->text(), QStringLiteral("Earth-Moon"));
    EXPECT_EQ(item(QStringLiteral("Info"))->text(), QStringLiteral("Info"));
}

TEST_F(Startup, BothSurfacesShowGreyAxesThroughTheirCentres)
{
    const QRgb grey = qRgb(100, 100, 100);
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* surface = control<DrawingSurface>(QString::fromLatin1(name));
        const QImage& image = surface->image();
        // (cx, 2) lies on the vertical axis near the top, (2, cy) on the horizontal axis near the
        // left, and (cx / 2, cy / 2) off both axes.
        const int cx = image.width() / 2, cy = image.height() / 2;
        EXPECT_EQ(image.pixel(cx, 2), grey) << name;
        EXPECT_EQ(image.pixel(2, cy), grey) << name;
        EXPECT_EQ(image.pixel(cx / 2, cy / 2), qRgb(0, 0, 0)) << name;
    }
}

TEST_F(Startup, SetScaleGivesScalesAndTheSpanLabel)
{
    // The scales map the span onto the half-widths: 5.7298e-5 * 9.18e7 is about 5260 (HalfWidth1),
    // and 1.0893e-5 * 9.18e7 is about 1000 (HalfWidth2).
    form->SetScale(9.18e7);
    EXPECT_NEAR(form->Scale1, 5.7298e-5, 1e-9);
    EXPECT_NEAR(form->Scale2, 1.0893e-5, 1e-9);
    EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("9.18E+07  km"));
    EXPECT_TRUE(label(QStringLiteral("Label1"))->isVisible());
    auto* picture1 = control<DrawingSurface>(QStringLiteral("Picture1"));
    // Top 0 puts the span label at the vertical centre of Picture1.
    EXPECT_NEAR(picture1->childTop(label(QStringLiteral("Label1"))), 0.0, 1e-9);
}

TEST_F(Startup, QuitEndsTheProgramWithExitCodeZero)
{
    // The "threadsafe" style runs the child by re-executing the test binary instead of only
    // forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(button(QStringLiteral("Command3"))->click(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Startup, QuitDuringARunOfEitherModeEndsTheProgramAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* choice : {"MyPlanet(2)", "EarthMoon"}) {
        item(QString::fromLatin1(choice))->trigger();
        kit.onPump = [this] {
            // QUIT is pressed at the tenth pump; an eleventh pump means the loop kept going.
            if (kit.pumps == 10)
                button(QStringLiteral("Command3"))->click();
            if (kit.pumps > 10)
                std::_Exit(3); // the run went on after QUIT
        };
        // A message box in the child would be a run that ended some other way first.
        kit.onMessageBox = [](const ScriptedToolkit::Box&) { std::_Exit(4); };
        // The exit code tells the endings apart: 0 for QUIT, 3 for a loop that went on, 4 for a
        // message box.
        EXPECT_EXIT(button(QStringLiteral("Command1"))->click(), ::testing::ExitedWithCode(0), "") << choice;
    }
}

// The window has no close box, but a desktop can still ask it to close (Alt+F4, a task bar's
// close item). Whenever that happens the program ends as "QUIT" ends it. A window manager's
// own message, WM_DELETE_WINDOW, is sent to the real program by a smoke test.
TEST_F(Startup, CloseRequestEndsTheProgramInEveryState)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void(Form1&)> requests[] = {
        // QWidget::close(): a close event sent to the widget itself.
        [](Form1& f) { f.close(); },
        // QWindow::close(): the platform window is asked to close, and Qt's window system
        // layer delivers the close event to the widget.
        [](Form1& f) { f.windowHandle()->close(); },
    };
    struct Case {
        const char* what;
        const char* choice;  // a menu item triggered first, if any
        int runsToStart;     // 0 closes at once; 1 closes inside a run; 2 inside a nested run
    };
    const Case cases[] = {
        {"idle", nullptr, 0},
        {"with the planet card open", "MyPlanet(2)", 0},
        {"with the information window open", "Info", 0},
        {"during a planets run", "MyPlanet(2)", 1},
        {"during an Earth-Moon run", "EarthMoon", 1},
        {"during nested planets runs", "MyPlanet(3)", 2},
    };
    for (const Case& c : cases) {
        for (std::size_t way = 0; way < std::size(requests); ++way) {
            start();
            if (c.choice)
                item(QString::fromLatin1(c.choice))->trigger();
            // Binds the chosen way of asking to close to the current form.
            const auto request = [&] { requests[way](*form); };
            kit.onMessageBox = [](const ScriptedToolkit::Box&) { std::_Exit(4); };
            // With no run to start, the request is made directly inside the child process.
            if (c.runsToStart == 0) {
                EXPECT_EXIT(request(), ::testing::ExitedWithCode(0), "") << c.what << ", way " << way;
                continue;
            }
            int pumpsInRun = 0;
            kit.onPump = [&] {
                // While the depth is below the target, each pump presses RUN once more, and the
                // new run starts inside this pump; for 2, the first pump of the outer run starts
                // the inner one.
                if (form->runDepth() < c.runsToStart) {
                    button(QStringLiteral("Command1"))->click(); // the inner run starts here
                    return;
                }
                // Pumps are counted only at the target depth, so the request always comes ten
                // pumps into the innermost run.
                ++pumpsInRun;
                if (pumpsInRun == 10)
                    request();
                if (pumpsInRun > 10)
                    std::_Exit(3); // the run went on after the request
            };
            // The outer RUN click starts the sequence inside the child; every way of asking to
            // close must end it with exit code 0.
            EXPECT_EXIT(button(QStringLiteral("Command1"))->click(), ::testing::ExitedWithCode(0), "")
                << c.what << ", way " << way;
        }
    }
}

} // namespace
