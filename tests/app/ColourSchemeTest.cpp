#include "FormFixture.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <map>

namespace {

// A dark desktop scheme as Qt hands it to the program, with the near-white text that belongs
// with its dark back colours.
QPalette darkScheme()
{
    QPalette dark(QColor(49, 54, 59), QColor(49, 54, 59));
    const QColor text(239, 240, 241);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Base, QColor(35, 38, 41));
    return dark;
}

// Desktop themes may also give a scheme per kind of control.
const char* const kControlKinds[] = {"QMenuBar", "QGroupBox", "QLabel", "QPushButton", "QLineEdit"};

// The desktop's scheme while it lives; the scheme before comes back after it.
class DesktopScheme {
public:
    explicit DesktopScheme(const QPalette& scheme, bool perKind = false) : perKind_(perKind)
    {
        QApplication::setPalette(scheme);
        if (perKind_)
            for (const char* kind : kControlKinds)
                QApplication::setPalette(scheme, kind);
    }
    ~DesktopScheme()
    {
        QApplication::setPalette(before_);
        if (perKind_)
            for (const char* kind : kControlKinds)
                QApplication::setPalette(before_, kind);
    }

private:
    const QPalette before_ = QApplication::palette();
    const bool perKind_;
};

class ColourScheme : public FormFixture {
protected:
    // A planet chosen and a speed typed: names, readouts, the span label, a focused box and
    // both an enabled and a disabled button are on show.
    void prepare()
    {
        item(QStringLiteral("MyPlanet(2)"))->trigger();
        QTest::keyClicks(text1(), QStringLiteral("25"));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QImage look() const { return form->grab().toImage(); }
};

TEST_F(ColourScheme, MainWindowLooksAsUnderTheLightSchemeWhateverTheDesktopHas)
{
    prepare();
    const QImage light = look();

    struct Case {
        const char* what;
        bool perKind;
        bool switchedAfterStart;
    };
    const Case cases[] = {
        {"dark scheme at start", false, false},
        {"dark scheme per kind of control at start", true, false},
        {"desktop turns dark while the program runs", false, true},
        {"desktop turns dark per kind of control while the program runs", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<DesktopScheme> dark;
        if (!c.switchedAfterStart)
            dark = std::make_unique<DesktopScheme>(darkScheme(), c.perKind);
        start();
        if (c.switchedAfterStart)
            dark = std::make_unique<DesktopScheme>(darkScheme(), c.perKind);
        prepare();
        EXPECT_TRUE(look() == light);
    }
}

TEST_F(ColourScheme, ASwitchDuringARunChangesNoColourOfTheMainWindow)
{
    const char* const runs[] = {"MyPlanet(2)", "EarthMoon"};
    for (const char* run : runs) {
        SCOPED_TRACE(run);
        start();
        item(QString::fromLatin1(run))->trigger();
        // The drop-down menus are windows of their own and follow the desktop, as the other
        // windows do.
        std::map<const QWidget*, QPalette> before{{form.get(), form->palette()}};
        for (const QWidget* w : form->findChildren<QWidget*>())
            if (!w->isWindow())
                before.emplace(w, w->palette());

        std::unique_ptr<DesktopScheme> dark;
        int pumps = 0;
        kit.onPump = [&] {
            if (++pumps == 50)
                dark = std::make_unique<DesktopScheme>(darkScheme(), true);
            if (pumps == 100) {
                for (const auto& [w, palette] : before)
                    EXPECT_TRUE(w->palette() == palette) << w->objectName().toStdString();
                button(QStringLiteral("Command2"))->click();
            }
        };
        button(QStringLiteral("Command1"))->click();
        kit.onPump = nullptr;
        EXPECT_EQ(pumps, 100);
    }
}

} // namespace
