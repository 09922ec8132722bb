#include "FormFixture.h"

#include "toolkit/DrawingSurface.h"

#include <functional>
#include <vector>

namespace {

using namespace scenecolour;

class Observer : public FormFixture {
public: // the tables' steps act through these
    void choose(int k) { item(QStringLiteral("MyPlanet(%1)").arg(k))->trigger(); }
    void observe(int index) { item(QStringLiteral("Origin(%1)").arg(index))->trigger(); }
    void reset() { button(QStringLiteral("Command4"))->click(); }
    // A short Earth-Moon run: it leaves the Moon in slot 0 and the Earth in slot 1.
    void earthMoonRun()
    {
        kit.onPump = [this] { button(QStringLiteral("Command2"))->click(); };
        item(QStringLiteral("EarthMoon"))->trigger();
        button(QStringLiteral("Command1"))->click();
        kit.onPump = nullptr;
    }
    std::vector<int> enabledItems() const
    {
        std::vector<int> on;
        for (int index = 10; index <= 19; ++index)
            if (item(QStringLiteral("Origin(%1)").arg(index))->isEnabled())
                on.push_back(index);
        return on;
    }
    DrawingSurface* inset() const { return control<DrawingSurface>(QStringLiteral("Picture2")); }
    QLabel* caption() const { return label(QStringLiteral("Label2(9)")); }
};

TEST_F(Observer, ItemsFollowTheChoicesOfPlanetsAndObservers)
{
    struct Step {
        const char* what;
        std::function<void(Observer&)> act;
        std::vector<int> enabled;
    };
    const Step steps[] = {
        {"start", [](Observer&) {}, {}},
        {"Earth", [](Observer& t) { t.choose(2); }, {10, 13}},
        {"Mars", [](Observer& t) { t.choose(3); }, {10, 13, 14}},
        {"observer Mars", [](Observer& t) { t.observe(14); }, {14}},
        {"observer Mars again", [](Observer& t) { t.observe(14); }, {14}},
        {"Venus", [](Observer& t) { t.choose(1); }, {10, 12, 14}},
        {"observer Sun", [](Observer& t) { t.observe(10); }, {10}},
        {"reset", [](Observer& t) { t.reset(); }, {}},
        {"Pluto-Charon", [](Observer& t) { t.choose(8); }, {10, 19}},
    };
    for (const Step& s : steps) {
        s.act(*this);
        EXPECT_EQ(enabledItems(), s.enabled) << s.what;
    }
}

TEST_F(Observer, PlanetItemShowsTheInsetUnderItsCaption)
{
    choose(2);
    observe(13);
    EXPECT_EQ(form->ObserverName, QStringLiteral("Earth"));
    EXPECT_TRUE(inset()->isVisible());
    EXPECT_TRUE(caption()->isVisible());
    EXPECT_EQ(caption()->text(), QStringLiteral("Center: Earth"));

    // Choosing the same item again sets the name and caption anew.
    caption()->setText(QStringLiteral("stale"));
    form->ObserverName = QStringLiteral("stale");
    observe(13);
    EXPECT_EQ(form->ObserverName, QStringLiteral("Earth"));
    EXPECT_EQ(caption()->text(), QStringLiteral("Center: Earth"));
}

TEST_F(Observer, NewlyShownInsetShowsWhatWasLastDrawnIntoIt)
{
    choose(2);
    choose(3); // the choice's redraw draws Mars, seen from the Earth, into the hidden inset
    const QImage before = inset()->image();
    observe(13);
    ASSERT_TRUE(inset()->isVisible());
    EXPECT_EQ(inset()->image(), before);
    bool hasPoint = false;
    for (int y = 0; y < before.height() && !hasPoint; ++y)
        for (int x = 0; x < before.width() && !hasPoint; ++x)
            hasPoint = before.pixel(x, y) == kLightBlue;
    EXPECT_TRUE(hasPoint);
}

TEST_F(Observer, SunLeavesTheInsetToTheNextRedrawWhichHidesIt)
{
    choose(2);
    observe(13);
    choose(3); // enables "Sun" again; the observer is a planet, so its redraw keeps the inset
    ASSERT_TRUE(inset()->isVisible());
    observe(10);
    EXPECT_EQ(form->ObserverName, QStringLiteral("Sun"));
    EXPECT_EQ(form->Observer, 0);
    EXPECT_TRUE(inset()->isVisible());
    EXPECT_EQ(caption()->text(), QStringLiteral("Center: Earth"));
    form->DrawSystem();
    EXPECT_FALSE(inset()->isVisible());
    EXPECT_FALSE(caption()->isVisible());
}

TEST_F(Observer, AfterResetTheNameSunInCapitalsDoesNotHideAShownInset)
{
    choose(2);
    reset();
    EXPECT_EQ(form->ObserverName, QStringLiteral("SUN"));
    choose(3);
    observe(14);
    form->DrawSystem();
    EXPECT_TRUE(inset()->isVisible());
}

// The observer is the first body, in the order of choice, that is the clicked planet.
TEST_F(Observer, PlanetItemPutsTheObserverOnThatPlanetsBody)
{
    struct Case {
        const char* what;
        std::function<void(Observer&)> choices;
        int index;
        int slot;
    };
    const Case cases[] = {
        {"first of two", [](Observer& t) { t.choose(2); t.choose(3); }, 13, 0},
        {"second of two", [](Observer& t) { t.choose(2); t.choose(3); }, 14, 1},
        {"Sun", [](Observer& t) { t.choose(2); t.choose(3); }, 10, 0},
        {"third of three", [](Observer& t) { t.choose(3); t.choose(1); t.choose(4); }, 15, 2},
        {"chosen twice: the first", [](Observer& t) { t.choose(3); t.choose(2); t.choose(2); }, 13, 1},
        {"bodies before a reset do not count",
         [](Observer& t) { t.choose(2); t.choose(3); t.reset(); t.choose(1); t.choose(2); }, 13, 1},
        {"the Earth of the Earth-Moon pair",
         [](Observer& t) { t.choose(2); t.earthMoonRun(); t.choose(3); }, 13, 1},
        {"a planet after an Earth-Moon run", [](Observer& t) { t.earthMoonRun(); t.choose(3); }, 14, 2},
        // Mars's item stays enabled, but its body was taken by the Moon.
        {"planet no longer in the list", [](Observer& t) { t.choose(0); t.choose(3); t.earthMoonRun(); }, 14, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.choices(*this);
        form->Observer = 9;
        observe(c.index);
        EXPECT_EQ(form->Observer, c.slot);
    }
}

// With two planets, the observer on either one sees the other: the inset point is the other
// planet's place less the observer's, in both coordinates.
TEST_F(Observer, InsetShowsTheOtherPlanetAsSeenFromTheObserver)
{
    struct Case {
        int index;
        int observer, other; // body slots
    };
    for (const Case c : {Case{13, 0, 1}, Case{14, 1, 0}}) {
        SCOPED_TRACE(c.index);
        start();
        choose(2); // Earth, body 0
        choose(3); // Mars, body 1
        // Off the axes, so that the point and its mirror image have pixels of their own.
        form->XBody[0] = 1.2e8;
        form->YBody[0] = 0.8e8;
        form->XBody[1] = 0.5e8;
        form->YBody[1] = 2.0e8;
        observe(c.index);
        form->DrawSystem();

        const double x = (form->XBody[c.other] - form->XBody[c.observer]) * form->Scale2;
        const double y = (form->YBody[c.other] - form->YBody[c.observer]) * form->Scale2;
        const auto at = [&](double ux, double uy) { return colourAt(inset(), ux, uy); };
        EXPECT_EQ(at(x, y), kLightBlue);
        EXPECT_EQ(at(-x, -y), kBlack);
        EXPECT_EQ(at(0, 0), kBlack); // never the observer itself
    }
}

} // namespace
