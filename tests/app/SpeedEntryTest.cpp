/*
 * Tests the speed box (text1) and ENTER (Command5). A key press in the box enables ENTER and
 * disables RUN (Command1). ENTER reads a number from the start of the text, stores it as the
 * vertical speed VYBody of the last body, and names that body in Label6. Helpers type through
 * QTest so the form's key handling runs, or set the text directly after one key, which skips the
 * comma-to-point conversion done while typing.
 */
#include "FormFixture.h"

#include <QKeyEvent>
#include <QTest>

namespace {

class SpeedEntry : public FormFixture {
protected:
    void choose(int k) { item(QStringLiteral("MyPlanet(%1)").arg(k))->trigger(); }
    void type(const QString& keys) { QTest::keyClicks(text1(), keys); }
    void enter() { button(QStringLiteral("Command5"))->click(); }
    // A text that reached the box without key presses for it, after one key press has
    // enabled "ENTER".
    void setTextAfterAKey(const QString& text)
    {
        // One key press is enough to enable ENTER; its character is replaced on the next line.
        type(QStringLiteral("0"));
        // setText sends no key events, so a comma in the text stays a comma.
        text1()->setText(text);
    }
};

TEST_F(SpeedEntry, EveryKeyEnablesEnterAndBlocksRunUntilEnter)
{
    choose(2);
    ASSERT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    // Backspace in an empty box types nothing, yet it still counts as a key.
    QTest::keyClick(text1(), Qt::Key_Backspace);
    EXPECT_TRUE(button(QStringLiteral("Command5"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
    type(QStringLiteral("x"));
    EXPECT_FALSE(button(QStringLiteral("Command1"))->isEnabled());
    enter();
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(button(QStringLiteral("Command5"))->isEnabled()); // nothing disables it again
}

TEST_F(SpeedEntry, KeysThatTypeNoCharacterLeaveTheButtons)
{
    choose(2);
    // Tab, Delete, the arrows and Shift type no character: RUN stays enabled and ENTER disabled.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Shift}) {
        // Tab moves the focus away, so the focus is put back before each key so that every case
        // starts alike.
        text1()->setFocus();
        QTest::keyClick(text1(), key);
        EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled()) << key;
        EXPECT_FALSE(button(QStringLiteral("Command5"))->isEnabled()) << key;
    }
}

TEST_F(SpeedEntry, TypedCommaBecomesAPoint)
{
    choose(2);
    type(QStringLiteral("2,5"));
    EXPECT_EQ(text1()->text(), QStringLiteral("2.5"));
    enter();
    EXPECT_EQ(form->VYBody[0], 2.5);
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Earth"));
}

TEST_F(SpeedEntry, EnterStoresTheNumberAtTheStartOfTheText)
{
    struct Case {
        const char* text;
        double stored;
    };
    // The cases run in order on the same body, so a text that gives no value leaves the speed from
    // the case before it: 1e3 stored 1000, which 1e999 and -1e400 keep.
    const Case cases[] = {
        {"2,5", 2.0},     // a comma set without a key press ends the number
        {"abc", 0.0},
        {"-12.5", -12.5},
        {"1e3", 1000.0},
        // Beyond double's range no value can be formed: the speed stored before stays.
        {"1e999", 1000.0},
        {"-1e400", 1000.0},
        {"1e-400", 0.0}, // an underflow is still a number: 0
        {"  7km/s", 7.0},
    };
    choose(2);
    for (const Case& c : cases) {
        setTextAfterAKey(QString::fromLatin1(c.text));
        enter();
        EXPECT_EQ(form->VYBody[0], c.stored) << c.text;
    }
}

TEST_F(SpeedEntry, ANumberBeyondRangeKeepsTheSpeedAndStillNamesTheBody)
{
    // Each text exceeds the largest double (about 1.797e308), four hundred nines included.
    const QString hugeTexts[] = {QStringLiteral("1e400"), QStringLiteral("-1.8e308"),
                                 QStringLiteral("9").repeated(400)};
    for (const QString& text : hugeTexts) {
        start();
        // Earth is body 0 and Mercury body 1, so a kept speed means VYBody[1] stays at Mercury's
        // 59.104.
        choose(2);
        choose(0);
        setTextAfterAKey(text);
        enter();
        EXPECT_EQ(form->VYBody[1], 59.104) << text.left(20).toStdString();
        EXPECT_EQ(form->VYBody[0], 30.297);
        EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Mercury"));
        EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    }
}

TEST_F(SpeedEntry, OnlyTheLastBodyTakesTheSpeed)
{
    choose(2);
    choose(3);
    choose(0);
    type(QStringLiteral("10"));
    enter();
    // Earth and Mars keep the speeds they were given when chosen; only Mercury, the last body,
    // takes 10.
    EXPECT_EQ(form->VYBody[0], 30.297);
    EXPECT_EQ(form->VYBody[1], 26.502);
    EXPECT_EQ(form->VYBody[2], 10.0);
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QStringLiteral("Mercury"));
}

TEST_F(SpeedEntry, EmptyTextOrNoBodyStoresNothing)
{
    type(QStringLiteral("5"));
    // With no body, ENTER stores nothing but still enables RUN.
    enter(); // no body at all
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(form->VYBody[0], 0.0);
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QString()); // the empty PlanetName

    choose(2);
    ASSERT_TRUE(text1()->text().isEmpty()); // the choice emptied the box
    // An empty text stores nothing and leaves Label6 empty.
    enter();
    EXPECT_EQ(form->VYBody[0], 30.297);
    EXPECT_EQ(label(QStringLiteral("Label6"))->text(), QString());
}

} // namespace
