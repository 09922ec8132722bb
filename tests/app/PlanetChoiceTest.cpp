/*
 * Tests what choosing a planet from the menu does to the main form and to its "Form2" card window.
 * Each test triggers a "MyPlanet(k)" menu item through the fixture, then reads the form's state
 * fields, labels and drawing surface, and the card's labels and pictures. Choices add bodies in
 * order, so later expectations depend on what earlier choices left: the name frames, the span and
 * the place of the next tag. The card is looked up by window name on every read, because closing
 * it deletes it.
 */
#include "FormFixture.h"

#include "toolkit/DrawingSurface.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

class PlanetChoice : public FormFixture {
protected:
    void choose(int k) { item(QStringLiteral("MyPlanet(%1)").arg(k))->trigger(); }
    // Returns null when "Form2" is not loaded, for example after it was closed and deleted;
    // callers that dereference the result rely on an earlier choice having loaded the card.
    QLabel* card(const QString& name) const
    {
        QWidget* form2 = window(QStringLiteral("Form2"));
        return form2 ? form2->findChild<QLabel*>(name) : nullptr;
    }
    DrawingSurface* picture1() const { return control<DrawingSurface>(QStringLiteral("Picture1")); }
};

TEST_F(PlanetChoice, FirstChoiceStartsTheBodyOnTheXAxisAndFillsEverything)
{
    choose(2); // Earth
    ASSERT_EQ(form->NBodies, 1);
    EXPECT_EQ(form->XBody[0], 1.471e8);
    EXPECT_EQ(form->YBody[0], 0.0);
    EXPECT_EQ(form->VXBody[0], 0.0);
    EXPECT_EQ(form->VYBody[0], 30.297);
    EXPECT_EQ(form->Diameter[0], 12756.0f);
    EXPECT_EQ(form->MassSun, 1.99e30);
    EXPECT_EQ(form->EarthMoonMode, kFalse);
    EXPECT_EQ(form->PlanetName, QStringLiteral("Earth"));
    // The span is twice the farthest positive x, here 2 × 1.471e8 km. It maps onto 5260 units of
    // the main drawing and 1000 units of the inset, and "Label1" shows it as 2.94E+08.
    EXPECT_EQ(form->Scale1, float(5260.0 / (2 * 1.471e8)));
    EXPECT_EQ(form->Scale2, float(1000.0 / (2 * 1.471e8)));
    EXPECT_EQ(label(QStringLiteral("Label1"))->text(), QStringLiteral("2.94E+08  km"));
    EXPECT_EQ(form->BodyRadius, 105.2f); // 10520 twips / 100
    EXPECT_EQ(form->RedrawCount, 1);
    EXPECT_EQ(form->TrailCount, 0); // the choice's redraw takes no sample

    for (const char* name : {"Label7", "Label8", "Label2(2)"})
        EXPECT_EQ(label(QString::fromLatin1(name))->text(), QStringLiteral("Earth")) << name;
    EXPECT_TRUE(label(QStringLiteral("Label2(2)"))->isVisible());
    // The first tag sits at the left edge, -5260. LabelLeft then moves on by one tag width of
    // 2775, ready for the next tag.
    EXPECT_EQ(picture1()->childLeft(label(QStringLiteral("Label2(2)"))), -5260);
    EXPECT_EQ(form->LabelLeft, -5260 + 2775);

    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(control<QGroupBox>(QStringLiteral("Frame4"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("Origin(10)"))->isEnabled());
    EXPECT_TRUE(item(QStringLiteral("Origin(13)"))->isEnabled());
    for (int index : {11, 12, 14, 15, 16, 17, 18, 19})
        EXPECT_FALSE(item(QStringLiteral("Origin(%1)").arg(index))->isEnabled()) << index;
}

TEST_F(PlanetChoice, CardShowsTheChosenPlanet)
{
    struct Card {
        int k;
        const char *name, *distance, *speed, *mass, *diameter;
    };
    const Card cards[] = {
        {0, "Mercury", "4.59E+07", "59.104", "3.3E+23", "4878"},
        {4, "Jupiter", "7.41E+08", "13.705", "1.9E+27", "143800"},
        {8, "Pluto-Charon", "4.43E+09", "6.124", "1E+22", "3000"},
    };
    // The same fixture serves all three choices, so the card stays loaded and each choice rewrites
    // its labels in place.
    for (const Card& c : cards) {
        choose(c.k);
        QWidget* form2 = window(QStringLiteral("Form2"));
        ASSERT_NE(form2, nullptr);
        EXPECT_TRUE(form2->isVisible());
        EXPECT_EQ(form2->windowTitle(), QStringLiteral("Selected Planet"));
        EXPECT_EQ(card(QStringLiteral("Label1"))->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(card(QStringLiteral("Label2(1)"))->text(), QString::fromLatin1(c.distance)) << c.name;
        EXPECT_EQ(card(QStringLiteral("Label2(3)"))->text(), QString::fromLatin1(c.speed)) << c.name;
        EXPECT_EQ(card(QStringLiteral("Label4"))->text(), QString::fromLatin1(c.mass)) << c.name;
        EXPECT_EQ(card(QStringLiteral("Label6"))->text(), QString::fromLatin1(c.diameter)) << c.name;
        // "Image1(k)" is the picture for catalogue entry k. Each chosen picture must be shown and
        // must hold a pixmap.
        EXPECT_TRUE(card(QStringLiteral("Image1(%1)").arg(c.k))->isVisible()) << c.name;
        EXPECT_FALSE(card(QStringLiteral("Image1(%1)").arg(c.k))->pixmap().isNull()) << c.name;
    }
    // No choice hides a picture made visible before.
    EXPECT_TRUE(card(QStringLiteral("Image1(0)"))->isVisible());
    // Entry 1 was never chosen, so its picture was never shown.
    EXPECT_FALSE(card(QStringLiteral("Image1(1)"))->isVisible());
}

TEST_F(PlanetChoice, CardShowsTheChosenPlanetsPictureOnTop)
{
    choose(4); // Jupiter
    choose(2); // Earth
    QWidget* form2 = window(QStringLiteral("Form2"));
    ASSERT_NE(form2, nullptr);
    QLabel* earth = card(QStringLiteral("Image1(2)"));
    // The widget at the centre of the Earth picture is that picture itself, so the later choice
    // was raised above the Jupiter picture.
    EXPECT_EQ(form2->childAt(earth->geometry().center()), earth);
    EXPECT_TRUE(card(QStringLiteral("Image1(4)"))->isVisible()); // still there, beneath
}

TEST_F(PlanetChoice, ClosedCardIsUnloadedAndComesBackWithOnlyTheNewPicture)
{
    choose(4);
    QPointer<QWidget> first = window(QStringLiteral("Form2"));
    ASSERT_TRUE(first);
    first->close();
    // Runs the pending deferred deletion now, so the QPointer reads null before the next choice
    // loads a fresh card.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    choose(2);
    EXPECT_TRUE(card(QStringLiteral("Image1(2)"))->isVisible());
    EXPECT_FALSE(card(QStringLiteral("Image1(4)"))->isVisible());
    EXPECT_EQ(card(QStringLiteral("Label1"))->text(), QStringLiteral("Earth"));
}

TEST_F(PlanetChoice, CardIsCentredWhenLoadedAndThenKeepsItsPlace)
{
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    auto expectCentred = [&](const char* when) {
        QWidget* form2 = window(QStringLiteral("Form2"));
        ASSERT_NE(form2, nullptr) << when;
        // Within the few pixels of the window frame, which the card gets only once shown.
        EXPECT_LE((form2->frameGeometry().center() - screenCentre).manhattanLength(), 6) << when;
    };

    choose(2);
    expectCentred("first show");
    QWidget* form2 = window(QStringLiteral("Form2"));
    const QPoint moved = form2->pos() + QPoint(-150, 90); // dragged off the drawing
    form2->move(moved);
    // Further choices while the card is loaded leave it where it was moved, even when they repeat
    // the same planet.
    choose(3);
    choose(3);
    EXPECT_EQ(form2->pos(), moved);
    EXPECT_TRUE(form2->isVisible());

    QPointer<QWidget> first = form2;
    form2->close(); // the close box unloads it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(first);
    // Loading the card again after its deletion centres it once more.
    choose(4);
    expectCentred("first show after unloading");
}

TEST_F(PlanetChoice, LaterChoicesAppendAndKeepTheFirstPlanetsFrames)
{
    choose(2); // Earth
    choose(0); // Mercury
    ASSERT_EQ(form->NBodies, 2);
    EXPECT_EQ(form->XBody[1], 4.59e7);
    EXPECT_EQ(form->Scale1, float(5260.0 / (2 * 1.471e8))); // Mercury lies nearer: the span stays
    EXPECT_EQ(label(QStringLiteral("Label7"))->text(), QStringLiteral("Earth"));
    EXPECT_EQ(label(QStringLiteral("Label8"))->text(), QStringLiteral("Earth"));
    EXPECT_EQ(form->PlanetName, QStringLiteral("Mercury"));
    // The Earth tag took the first place, so Mercury's tag takes the second, at -5260 + 2775.
    EXPECT_EQ(picture1()->childLeft(label(QStringLiteral("Label2(0)"))), -5260 + 2775);

    choose(7); // Neptune widens the span
    choose(8); // Pluto-Charon starts nearer than Neptune
    // Pluto-Charon starts at 4.43e9 km, inside Neptune's 4.457e9 km, so the span stays Neptune's.
    EXPECT_EQ(form->Scale1, float(5260.0 / (2 * 4.457e9)));
}

TEST_F(PlanetChoice, SamePlanetTwiceMovesItsOneTagOn)
{
    choose(3);
    choose(3);
    EXPECT_EQ(form->NBodies, 2);
    EXPECT_EQ(form->XBody[0], form->XBody[1]);
    // Both bodies are Mars, so the single tag "Label2(3)" moves to the second place. LabelLeft
    // then points at the third place, -5260 + 2 × 2775.
    EXPECT_EQ(picture1()->childLeft(label(QStringLiteral("Label2(3)"))), -5260 + 2775);
    EXPECT_EQ(form->LabelLeft, -5260 + 2 * 2775);
}

TEST_F(PlanetChoice, SpanCountsOnlyPresentPositiveX)
{
    choose(2);
    form->XBody[0] = -3e8; // as if a run had carried it over to the far side
    choose(0);
    // The span counts only positive x, so the Earth's -3e8 is ignored and Mercury's 4.59e7 km sets
    // it.
    EXPECT_EQ(form->Scale1, float(5260.0 / (2 * 4.59e7)));
}

TEST_F(PlanetChoice, EleventhChoiceIsRefusedWithAMessage)
{
    // Cycles through entries 0 to 8 and then 0 again, which makes ten bodies.
    for (int i = 0; i < 10; ++i)
        choose(i % 9);
    ASSERT_EQ(form->NBodies, 10);
    const auto before = form->XBody;
    const QString name = form->PlanetName;
    choose(2);
    EXPECT_EQ(form->NBodies, 10);
    // The refused choice leaves every position and the planet name as they were.
    EXPECT_EQ(form->XBody, before);
    EXPECT_EQ(form->PlanetName, name);
    // The refusal shows exactly one message box, and that box has no icon.
    ASSERT_EQ(kit.boxes.size(), 1u);
    EXPECT_EQ(kit.boxes[0].icon, MessageIcon::None);
}

} // namespace
