/*
 * Checks the help text's layout and the Info window that shows it. The help text is split on two
 * carriage returns and checked paragraph by paragraph. The Info menu item must open one top-level
 * window named Form3 whose Label1 holds that text, even when chosen twice. Closing the window
 * destroys it, and choosing Info again builds a new one with the same text.
 */
#include "FormFixture.h"

#include "Texts.h"
#include "toolkit/Captions.h"

namespace {

using InfoWindow = FormFixture;

TEST(HelpText, FiveParagraphsSeparatedByTwoCarriageReturns)
{
    // The split only works if the paragraphs are separated by carriage returns; with new lines the
    // whole text would be one piece and the size check would fail.
    const QStringList paragraphs = texts::helpText().split(QStringLiteral("\r\r"));
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_EQ(paragraphs[0], QStringLiteral("You have to select at least one planet or the Earth-Moon system"));
    EXPECT_TRUE(paragraphs[1].endsWith(QStringLiteral("the precision of the Earth orbit will become very poor.")));
    EXPECT_TRUE(paragraphs[2].contains(QStringLiteral("If the planet comes too close to the Sun, the acceleration")));
    // The opening clause runs on, after one blank, into the observer sentence.
    const int joint = paragraphs[3].indexOf(QStringLiteral(" but you can also put the observer"));
    ASSERT_GT(joint, 0);
    EXPECT_TRUE(paragraphs[3].at(0).isUpper());
    // If the character before " but" is not punctuation, the first clause has no full stop of its
    // own and runs straight on.
    EXPECT_FALSE(paragraphs[3].at(joint - 1).isPunct());
    EXPECT_TRUE(paragraphs[3].endsWith(QStringLiteral("see the image in the lower left corner.")));
    EXPECT_EQ(paragraphs[4], QStringLiteral("Finally, the Moon-Earth system shows that the Earth as well as the Moon "
                                            "move around a common center, their center of mass."));
    EXPECT_FALSE(texts::helpText().contains(QLatin1Char('\n')));
}

TEST_F(InfoWindow, OneWindowWithTheHelpTextAlsoWhenChosenTwice)
{
    item(QStringLiteral("Info"))->trigger();
    QWidget* first = window(QStringLiteral("Form3"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("INFO"));
    auto* text = first->findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(captions::of(text), texts::helpText());
    // The stored caption keeps the carriage returns, while the label's text has new lines in the
    // same place.
    EXPECT_TRUE(text->text().contains(QStringLiteral("system\n\nIt is possible"))); // on screen: new lines

    item(QStringLiteral("Info"))->trigger();
    // Counts every top-level widget named Form3, so a second copy would be caught even if window()
    // returned only the first.
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->objectName() == QStringLiteral("Form3");
    EXPECT_EQ(windows, 1);
}

TEST_F(InfoWindow, ClosedWindowOpensAnewWithTheSameText)
{
    item(QStringLiteral("Info"))->trigger();
    QPointer<QWidget> first = window(QStringLiteral("Form3"));
    ASSERT_TRUE(first);
    first->close();
    // A deletion posted by the close runs only when deferred-delete events are delivered; sending
    // them here lets the QPointer show whether the window was destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first); // closing unloads it
    item(QStringLiteral("Info"))->trigger();
    QWidget* second = window(QStringLiteral("Form3"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(captions::of(second->findChild<QLabel*>(QStringLiteral("Label1"))), texts::helpText());
}

} // namespace
