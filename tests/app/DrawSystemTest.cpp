/*
 * Tests DrawSystem from a state set up by hand, with no run. SetUp fixes the scale and the body
 * radius, and addBody writes a body's place at index NBodies before counting it. Each test then
 * calls DrawSystem and reads either the colours on Picture1 and Picture2 or the trail store
 * (TrailCount, TrailX, TrailY) together with RedrawCount, which decides whether this redraw takes
 * a sample.
 */
#include "FormFixture.h"

#include "toolkit/DrawingSurface.h"

namespace {

using namespace scenecolour;

// Redraws from a state set up by hand: the sampling rule and the colours, without a run.
class DrawSystem : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        picture1 = control<DrawingSurface>(QStringLiteral("Picture1"));
        picture2 = control<DrawingSurface>(QStringLiteral("Picture2"));
        // The expected positions below come from Scale1 and Scale2 as DrawSystem leaves them, not
        // from this number directly.
        form->SetScale(4e8);
        form->BodyRadius = 100;
    }
    // Bodies are numbered in the order they are added; the first one is body 0.
    void addBody(double x, double y)
    {
        form->XBody[form->NBodies] = x;
        form->YBody[form->NBodies] = y;
        ++form->NBodies;
    }
    QRgb at(DrawingSurface* surface, double x, double y) const { return colourAt(surface, x, y); }
    // A one-pixel point lands on one of the pixels around its exact place.
    bool pointNear(DrawingSurface* surface, double x, double y, QRgb colour) const
    {
        // int() truncates, and the exact place may round either way, so the 3x3 search covers
        // both.
        const QPointF p = surface->toPixels(x, y);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (surface->image().pixel(int(p.x()) + dx, int(p.y()) + dy) == colour)
                    return true;
        return false;
    }

    DrawingSurface* picture1 = nullptr;
    DrawingSurface* picture2 = nullptr;
};

TEST_F(DrawSystem, DrawsAxesSunBodiesAndTrailInTheirColours)
{
    addBody(2e8, 0);
    form->RedrawCount = 0; // a sample redraw
    form->DrawSystem();
    // The body's drawing coordinate; the trail stores it in single precision.
    const double xDraw = 2e8 * form->Scale1;
    EXPECT_EQ(at(picture1, 3000, 0), kGrey);
    EXPECT_EQ(at(picture1, 0, -3000), kGrey);
    EXPECT_EQ(at(picture1, 60, 60), kRed);           // the Sun's disc, radius 100
    EXPECT_EQ(at(picture1, xDraw + 30, 30), kLightBlue); // the body's disc, radius 50
    EXPECT_TRUE(pointNear(picture1, xDraw, 0, kYellow)); // sample 1, drawn over the disc
    EXPECT_EQ(at(picture1, -3000, 3000), kBlack);
    EXPECT_EQ(form->TrailCount, 1);
    // The first sample goes to index 1, not 0.
    EXPECT_EQ(form->TrailX[0][1], float(xDraw));
}

TEST_F(DrawSystem, SamplesOnlyWhenTheRedrawCountIsAMultipleOfForty)
{
    struct Case {
        int redrawCount;
        int trailCountBefore;
        int redrawCountAfter;
        int trailCountAfter;
    };
    // Only at a multiple of 40 is RedrawCount reset to 0 and TrailCount raised by one. A full
    // store of 500 takes no new sample.
    const Case cases[] = {
        {0, 0, 0, 1}, {39, 0, 39, 0}, {40, 3, 0, 4}, {41, 3, 41, 3}, {80, 7, 0, 8}, {0, 500, 0, 500},
    };
    addBody(1e8, 0);
    addBody(-1e8, 5e7);
    for (const Case& c : cases) {
        form->RedrawCount = c.redrawCount;
        form->TrailCount = c.trailCountBefore;
        // The slot is cleared first, so a match afterwards shows that this DrawSystem wrote it.
        form->TrailX[1][c.trailCountAfter] = 0;
        form->DrawSystem();
        EXPECT_EQ(form->RedrawCount, c.redrawCountAfter) << c.redrawCount;
        EXPECT_EQ(form->TrailCount, c.trailCountAfter) << c.redrawCount;
        if (c.trailCountAfter > c.trailCountBefore) { // both bodies stored at the one new index
            EXPECT_EQ(form->TrailX[1][c.trailCountAfter], float(-1e8 * double(form->Scale1)));
        }
    }
}

TEST_F(DrawSystem, NoBodiesTakeNoSampleEvenOnAMultipleOfForty)
{
    form->RedrawCount = 40;
    form->DrawSystem();
    // With no bodies, RedrawCount is not reset to 0 even though it is a multiple of 40.
    EXPECT_EQ(form->RedrawCount, 40);
    EXPECT_EQ(form->TrailCount, 0);
    EXPECT_EQ(at(picture1, 60, 60), kRed);

    form->EarthMoonMode = kTrue;
    form->DrawSystem();
    EXPECT_EQ(at(picture1, 60, 60), kBlack); // no Sun in the Earth-Moon mode
}

TEST_F(DrawSystem, AllFiveHundredSamplesAreDrawnOnceTheStoreIsFull)
{
    addBody(1e8, 0);
    form->TrailCount = 500;
    // Samples at index 500 and at index 1 are both expected on screen, so the drawn store runs
    // from 1 to 500.
    form->TrailX[0][500] = -2000;
    form->TrailY[0][500] = 2000;
    form->TrailX[0][1] = 2000;
    form->TrailY[0][1] = -2000;
    form->RedrawCount = 0;
    form->DrawSystem();
    EXPECT_EQ(form->TrailCount, 500);
    EXPECT_TRUE(pointNear(picture1, -2000, 2000, kYellow));
    EXPECT_TRUE(pointNear(picture1, 2000, -2000, kYellow));
}

TEST_F(DrawSystem, OnlyTheExactNameSunHidesTheInset)
{
    addBody(1e8, 0);
    const struct {
        const char* name;
        bool hides;
    } cases[] = {{"Sun", true}, {"SUN", false}, {"", false}, {"Earth", false}};
    for (const auto& c : cases) {
        // Both are shown again before each case, so a hide left by the case before cannot pass the
        // next one.
        picture2->show();
        label(QStringLiteral("Label2(9)"))->show();
        form->ObserverName = QString::fromLatin1(c.name);
        form->DrawSystem();
        EXPECT_EQ(picture2->isHidden(), c.hides) << c.name;
        EXPECT_EQ(label(QStringLiteral("Label2(9)"))->isHidden(), c.hides) << c.name;
    }
}

TEST_F(DrawSystem, InsetShowsTheOtherBodyRelativeToTheObserver)
{
    addBody(1e8, 0);
    addBody(1e8 + 1e8, 1e8);
    for (int observer : {0, 1}) {
        form->Observer = std::int16_t(observer);
        form->DrawSystem();
        const int other = 1 - observer;
        // The observer sits at the inset's origin; the other body is drawn at the difference of
        // the places times Scale2.
        const double x = (form->XBody[other] - form->XBody[observer]) * form->Scale2;
        const double y = (form->YBody[other] - form->YBody[observer]) * form->Scale2;
        EXPECT_EQ(at(picture2, x, y), kLightBlue) << "observer " << observer;
        EXPECT_EQ(at(picture2, 0, 0), kBlack) << "observer " << observer; // the observer itself is not drawn
    }
}

TEST_F(DrawSystem, InsetWithTheObserverAloneShowsItAtTheCentre)
{
    addBody(1e8, 0);
    form->DrawSystem();
    // A lone observer is drawn at the centre, whereas with two bodies the centre stays black.
    EXPECT_EQ(at(picture2, 0, 0), kLightBlue);
}

} // namespace
