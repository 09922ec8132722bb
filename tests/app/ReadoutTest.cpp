#include "FormFixture.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>

#include <map>
#include <memory>
#include <vector>

namespace {

// Counts the paint events every widget receives while the log lives.
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    int of(const QObject* widget) const
    {
        const auto found = counts_.find(widget);
        return found == counts_.end() ? 0 : found->second;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[watched];
        return false;
    }

private:
    std::map<const QObject*, int> counts_;
};

// The readouts that runs change: the time, the period and the highest and lowest temperature.
const char* const kRunReadouts[] = {"Label3", "Label4", "Label12", "Label13"};

// A run, from the menu item that prepares it, and the pump at which enough has been painted.
struct RunCase {
    const char* menuItem;
    bool (*enough)(const QLabel* period, int pump);
};
const RunCase kRuns[] = {
    // The Earth, until its period is shown: every readout has changed by then.
    {"MyPlanet(2)", [](const QLabel* period, int) { return !period->text().isEmpty(); }},
    // The Earth and the Moon, over some redraws (one every 750 passes).
    {"EarthMoon", [](const QLabel*, int pump) { return pump > 4000; }},
};

class Readouts : public FormFixture {
protected:
    // Delivers what is pending, the repaints included: the offscreen platform paints at once.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // What lies behind the readouts and is repainted with them if they are transparent.
    std::vector<const QWidget*> behindReadouts() const
    {
        std::vector<const QWidget*> behind{form.get(), form->centralWidget()};
        for (const QGroupBox* frame : form->findChildren<QGroupBox*>())
            behind.push_back(frame);
        return behind;
    }

    void expectNotPainted(const PaintLog& painted, const std::vector<const QWidget*>& widgets) const
    {
        for (const QWidget* w : widgets)
            EXPECT_EQ(painted.of(w), 0) << w->objectName().toStdString() << " was repainted";
    }
};

TEST_F(Readouts, ANewValueRepaintsTheReadoutAloneNotItsFrameOrTheWindow)
{
    settle();
    for (const char* name : kRunReadouts) {
        SCOPED_TRACE(name);
        QLabel* readout = label(QString::fromLatin1(name));
        PaintLog painted;
        readout->setText(QStringLiteral("365.3"));
        settle();
        EXPECT_GT(painted.of(readout), 0);
        expectNotPainted(painted, behindReadouts());
    }
}

TEST_F(Readouts, RunsRepaintNeitherTheFramesNorTheWindowOnceGoing)
{
    for (const RunCase& run : kRuns) {
        SCOPED_TRACE(run.menuItem);
        start();
        item(QString::fromLatin1(run.menuItem))->trigger();
        settle();
        QLabel* time = label(QStringLiteral("Label3"));
        const QLabel* period = label(QStringLiteral("Label4"));
        // Counted from the first value shown, after the pumps that paint the pressed button, to
        // the check; the focus that "STOP" moves among the buttons is painted after it.
        std::unique_ptr<PaintLog> painted;
        bool checked = false;
        int pump = 0;
        kit.onPump = [&] {
            if (form->runDepth() != 1 || checked)
                return;
            ++pump;
            if (!painted && !time->text().isEmpty())
                painted = std::make_unique<PaintLog>();
            if ((painted && run.enough(period, pump)) || pump > 200000) {
                checked = true;
                button(QStringLiteral("Command2"))->click();
                ASSERT_NE(painted, nullptr) << "no value was shown";
                EXPECT_GT(painted->of(time), 0);
                expectNotPainted(*painted, behindReadouts());
                painted.reset();
            }
        };
        button(QStringLiteral("Command1"))->click();
        kit.onPump = nullptr;
        EXPECT_TRUE(checked) << "the run ended before enough was painted";
    }
}

TEST_F(Readouts, AnEmptyReadoutLooksLikeTheFrameBehindIt)
{
    settle();
    for (const char* name : kRunReadouts) {
        SCOPED_TRACE(name);
        QLabel* readout = label(QString::fromLatin1(name));
        ASSERT_TRUE(readout->text().isEmpty());
        const QImage shown = form->grab().toImage();
        readout->hide();
        const QImage without = form->grab().toImage();
        readout->show();
        EXPECT_TRUE(shown == without) << "the readout's place differs from its frame";
    }
}

} // namespace
