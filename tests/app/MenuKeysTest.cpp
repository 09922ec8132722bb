/*
 * Drives the main window's menu bar with simulated key clicks, the way a keyboard user would. Each
 * key goes to the open popup menu if there is one, and to the focus widget if not. That is why
 * SetUp waits for the window to become active. marked() grabs the menu bar's pixels over one
 * menu's item to see whether it is drawn highlighted. The tests cover F10 opening the first menu,
 * arrows moving, Return and Enter choosing, Escape stepping back, and captions without '&'.
 */
#include "FormFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>
#include <initializer_list>

namespace {

class MenuKeys : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        form->activateWindow();
        // Without an active window there is no focus widget, and press() would find no target for
        // its keys.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Keys as a keyboard sends them: to an open menu first, else to the widget with the focus.
    static void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys) {
            // Checked again for each key, since the previous key may have opened or closed a
            // popup.
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget();
            // A failed ASSERT here ends only press(); the calling test goes on, and its later
            // checks report what followed.
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, key);
        }
    }

    // Returns null when no popup is open, and also when the popup is not a QMenu.
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // Whether the menu bar shows its item as the one the keyboard is on.
    bool marked(const QMenu* menu) const
    {
        QMenuBar* bar = form->menuBar();
        // Only this menu's item rectangle is grabbed, so a highlight on another item does not
        // count.
        const QImage look = bar->grab(bar->actionGeometry(menu->menuAction())).toImage();
        // One pixel exactly equal to the palette's highlight colour is enough; there is no colour
        // tolerance.
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        for (int y = 0; y < look.height(); ++y)
            for (int x = 0; x < look.width(); ++x)
                if (look.pixel(x, y) == highlight)
                    return true;
        return false;
    }
};

TEST_F(MenuKeys, F10OpensTheFirstMenuWithItsFirstItemHighlighted)
{
    press({Qt::Key_F10});
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("ThePlanets"));
    EXPECT_EQ(menu->activeAction(), item(QStringLiteral("MyPlanet(0)")));

    // Two Downs from item 0 land on item 2. Moving the highlight does not choose it, as the
    // NBodies check below confirms.
    press({Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(menu->activeAction(), item(QStringLiteral("MyPlanet(2)")));
    press({Qt::Key_Right});
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), QStringLiteral("RefSyst"));
    EXPECT_EQ(form->NBodies, 0); // moving chooses nothing

    // From the speed box as well, which takes F10 for no character.
    press({Qt::Key_Left, Qt::Key_Return});
    // This is an assert because the F10 below must land in the speed box for the checks after it
    // to mean anything.
    ASSERT_EQ(QApplication::focusWidget(), text1());
    press({Qt::Key_F10});
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), QStringLiteral("ThePlanets"));
    // F10 in the line edit must open the menu without typing a character or changing the button.
    EXPECT_TRUE(button(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(text1()->text().isEmpty());
}

TEST_F(MenuKeys, ArrowsAndReturnChooseEveryKindOfItem)
{
    // Each case is a key sequence, pressed on a freshly started form, plus a predicate on the form
    // that shows the choice took effect.
    struct Case {
        const char* what;
        std::initializer_list<Qt::Key> keys;
        std::function<bool(const Form1&)> chosen;
    };
    const Case cases[] = {
        {"Earth from the planets' menu",
         {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         [](const Form1& f) { return f.NBodies == 1 && f.PlanetName == QStringLiteral("Earth"); }},
        {"Earth-Moon on the menu bar itself",
         {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         [](const Form1& f) {
             // Choosing Earth-Moon on the bar both sets the mode and enables Command1.
             return f.EarthMoonMode == kTrue && f.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled();
         }},
        {"Info, the last item of the menu bar",
         {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter},
         [](const Form1&) {
             const QWidget* info = window(QStringLiteral("Form3"));
             return info && info->isVisible();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // start() assigns a new Form1 to the unique_ptr, which destroys the previous one. Each
        // case therefore begins from the state right after Form_Load.
        start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        press(c.keys);
        EXPECT_TRUE(c.chosen(*form));
        // After a choice, no popup may remain and the menu bar must not keep the keyboard.
        EXPECT_EQ(openMenu(), nullptr);
        EXPECT_EQ(form->menuBar()->activeAction(), nullptr);
        // The Info window is top-level rather than a child of the form, so replacing the form
        // leaves it in place; it is closed here instead.
        if (QWidget* info = window(QStringLiteral("Form3")))
            info->close();
    }
}

TEST_F(MenuKeys, EscapeClosesTheMenusAndGivesTheFocusBack)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    const QMenu* planets = control<QMenu>(QStringLiteral("ThePlanets"));
    // This baseline shows that a later highlight comes from the keys and not from how the bar is
    // drawn at rest.
    ASSERT_FALSE(marked(planets));

    // The first Escape closes the menu and leaves the keyboard on its item, which shows it.
    press({Qt::Key_F10, Qt::Key_Escape});
    EXPECT_EQ(openMenu(), nullptr);
    // After the first Escape, the planets item stays active on the bar.
    EXPECT_EQ(form->menuBar()->activeAction(), planets->menuAction());
    EXPECT_TRUE(marked(planets));
    press({Qt::Key_Escape});
    // The second Escape releases the bar and returns the focus to where it was before F10.
    EXPECT_EQ(form->menuBar()->activeAction(), nullptr);
    EXPECT_FALSE(marked(planets));
    EXPECT_EQ(QApplication::focusWidget(), focused);

    // F10 again while the menu bar has the keyboard lets it go as well.
    press({Qt::Key_F10, Qt::Key_Escape, Qt::Key_F10});
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(form->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(form->NBodies, 0);
    EXPECT_EQ(form->EarthMoonMode, kFalse);
}

TEST_F(MenuKeys, CaptionsKeepTheirTextWithNoLetterUnderlined)
{
    const char* const names[] = {"ThePlanets", "RefSyst"};
    for (const char* name : names)
        EXPECT_FALSE(control<QMenu>(QString::fromLatin1(name))->title().contains(QLatin1Char('&')));
    // The bar's actions include the menu titles' actions and the items that sit directly on the
    // bar.
    for (const QAction* action : form->menuBar()->actions())
        EXPECT_FALSE(action->text().contains(QLatin1Char('&'))) << action->text().toStdString();
}

} // namespace
