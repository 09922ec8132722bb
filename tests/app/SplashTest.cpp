/*
 * Tests the splash window FrmSplash and the timed wait that Form1::Form_Load runs before it shows
 * the main window. ScriptedToolkit paces the wait: its clock advances by `tick` at each reading,
 * and each pass of its event pump runs the onPump script. A test can therefore act on the splash
 * at a chosen pass. The parameterised suite applies four interruptions, two of which are expected
 * to hide the splash, and requires that the wait keeps its length and that the splash returns.
 */
#include "AppInfo.h"
#include "Form1.h"
#include "ScriptedToolkit.h"
#include "WindowRequestLog.h"
#include "frmSplash.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Finds the splash among the top-level widgets by object name, skipping hidden ones; it returns
// null when the splash is hidden or gone.
QWidget* splash()
{
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmSplash") && !w->isHidden())
            found = w;
    return found;
}

TEST(Splash, VersionLineJoinsThePlainNumbers)
{
    EXPECT_EQ(FrmSplash::versionLine(2, 0, 0), QStringLiteral("Version 2.0.0"));
    EXPECT_EQ(FrmSplash::versionLine(2, 10, 3), QStringLiteral("Version 2.10.3"));
}

TEST(Splash, LoadFillsTitleAndVersion)
{
    FrmSplash window;
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.0.0"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblProductName"))->text(), QStringLiteral("Kosmadel"));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().isNull());
}

TEST(Splash, QtReportsTheWholeVersionWhileTheSplashShowsThreeNumbers)
{
    // Sets the application's name and its four-part version; the splash shows only the first three
    // numbers.
    appinfo::identifyApplication();
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("2.0.0.0"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kosmadel"));
    FrmSplash window;
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 2.0.0"));
}

struct Interruption {
    const char* what;
    std::function<void(QWidget*)> act;
    // Whether the interruption is expected to hide the splash at once.
    bool closes;
};

class SplashWait : public ::testing::TestWithParam<Interruption> {};

// Whatever happens to the splash during the wait, the main window appears at the same moment.
TEST_P(SplashWait, NeitherShortenedNorLeftClosed)
{
    const Interruption& interruption = GetParam();
    ScriptedToolkit kit;
    Form1 form(kit);
    bool hiddenRightAfter = false;
    bool backOnTheNextPass = false;
    int pass = 0;
    kit.onPump = [&] {
        ++pass;
        if (pass == 2) {
            QWidget* window = splash();
            // A failed ASSERT inside the lambda only returns from the lambda; the expectations
            // after Form_Load then report the failure.
            ASSERT_NE(window, nullptr);
            interruption.act(window);
            hiddenRightAfter = window->isHidden();
        } else if (pass == 3) {
            // The pass after the interruption shows whether the splash has been brought back.
            backOnTheNextPass = splash() != nullptr;
        }
    };
    form.Form_Load();
    EXPECT_EQ(hiddenRightAfter, interruption.closes);
    EXPECT_TRUE(backOnTheNextPass);
    // Clock readings of 0.25, 0.5, 0.75, 1.0 and 1.25 s: the wait ends on the first one past a
    // second.
    EXPECT_EQ(kit.pumps, 5); // the same passes as an undisturbed wait of 0.25 s steps
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(splash(), nullptr);
}

// Asked at every pass of the wait, the window manager's backlog kept the main window off the
// screen for seconds.
TEST_P(SplashWait, BringsTheSplashForwardOnlyWhenItAppears)
{
    const Interruption& interruption = GetParam();
    ScriptedToolkit kit;
    kit.tick = 0.01; // about a hundred passes
    Form1 form(kit);
    // Built before Form_Load, so it records every Show and z-order request that the wait makes.
    const WindowRequestLog log;
    int pass = 0;
    kit.onPump = [&] {
        if (++pass == 20)
            interruption.act(splash());
    };
    form.Form_Load();
    EXPECT_GT(kit.pumps, 90);
    const QString name = QStringLiteral("frmSplash");
    // A hidden splash is shown again once, which gives a second Show.
    EXPECT_EQ(log.count(name, QEvent::Show), interruption.closes ? 2 : 1);
    // Each Show is paired with exactly one raise, so the splash is not brought forward on the
    // other passes.
    EXPECT_EQ(log.count(name, QEvent::ZOrderChange), log.count(name, QEvent::Show));
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, SplashWait,
    ::testing::Values(
        Interruption{"key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, true},
        Interruption{"click_on_frame",
                     [](QWidget* w) { QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("Frame1")), Qt::LeftButton, {}, QPoint(5, 5)); },
                     true},
        Interruption{"shift", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Shift); }, false},
        Interruption{"click_on_logo",
                     [](QWidget* w) { QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("imgLogo")), Qt::LeftButton); },
                     false}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
