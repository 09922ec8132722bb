// Whole runs as the user sees them, through Qt's own event pump (offscreen unless
// QT_QPA_PLATFORM names a platform, e.g. xcb on a virtual display): a planets run over one
// revolution of the Earth, and an Earth-Moon run over a lunar month.
#include "Form1.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The real desktop, with "STOP" pressed when the run's script says so. The splash wait runs on
// a clock that moves by itself, and message boxes are counted instead of waiting for a click.
class StoppingToolkit : public QtToolkit {
public:
    std::function<bool()> stopNow;
    QPushButton* stop = nullptr;
    long long pumps = 0;
    Clock::duration inPump{};
    int boxes = 0;

    void processEvents() override
    {
        ++pumps;
        const Clock::time_point start = Clock::now();
        QtToolkit::processEvents();
        inPump += Clock::now() - start;
        if (stop && stopNow && stopNow())
            stop->click();
    }
    double clockSeconds() override { return now_ += 0.25; }
    void messageBox(const QString&, const QString&, MessageIcon) override { ++boxes; }

private:
    double now_ = 0;
};

// Counts the paint events of every widget while it lives, and apart those of the main window
// and its frames: a readout that changes should repaint itself, not what lies behind it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    long long all = 0;
    long long behind = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++all;
            if (watched == &window_ || qobject_cast<QGroupBox*>(watched))
                ++behind;
        }
        return false;
    }

private:
    const QWidget& window_;
};

// What one benchmark does: choose (a planet or the mode), when to stop, and how to tell that
// the run did what it should.
struct RunScript {
    const char* menuItem;
    std::function<std::function<bool()>(Form1&, StoppingToolkit&)> stopWhen;
    std::function<bool(Form1&, const StoppingToolkit&)> succeeded;
};

void measureRuns(benchmark::State& state, const RunScript& script)
{
    long long passes = 0, paints = 0, paintsBehind = 0;
    Clock::duration inRun{}, inPump{};
    for (auto _ : state) {
        state.PauseTiming();
        StoppingToolkit kit;
        auto form = std::make_unique<Form1>(kit);
        form->Form_Load();
        form->findChild<QAction*>(QString::fromLatin1(script.menuItem))->trigger();
        auto* run = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        kit.stop = form->findChild<QPushButton*>(QStringLiteral("Command2"));
        kit.stopNow = script.stopWhen(*form, kit);
        kit.pumps = 0;
        PaintCounter painted(*form);
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        run->click();
        inRun += Clock::now() - start;

        state.PauseTiming();
        paints += painted.all;
        paintsBehind += painted.behind;
        if (!script.succeeded(*form, kit))
            state.SkipWithError("the run did not do what it should");
        passes += kit.pumps;
        inPump += kit.inPump;
        form.reset();
        QCoreApplication::processEvents(); // let the deferred deletions of the windows happen
        state.ResumeTiming();
    }
    const double runSeconds = std::chrono::duration<double>(inRun).count();
    state.counters["passes"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
    state.counters["passes_per_s"] = benchmark::Counter(double(passes) / runSeconds);
    state.counters["ns_per_pass"] = benchmark::Counter(runSeconds * 1e9 / double(passes));
    state.counters["paints_per_s"] = benchmark::Counter(double(paints) / runSeconds);
    state.counters["window_and_frame_paints_per_s"] = benchmark::Counter(double(paintsBehind) / runSeconds);
    state.counters["pump_share"] = benchmark::Counter(std::chrono::duration<double>(inPump).count() / runSeconds);
}

// The Earth alone, until its period is shown (one revolution, some 36000 passes).
void BM_EarthRevolution(benchmark::State& state)
{
    measureRuns(state, {"MyPlanet(2)",
                        [](Form1& form, StoppingToolkit&) {
                            QLabel* period = form.findChild<QLabel*>(QStringLiteral("Label4"));
                            return [period] { return !period->text().isEmpty(); };
                        },
                        [](Form1& form, const StoppingToolkit& kit) {
                            return form.findChild<QLabel*>(QStringLiteral("Label4"))->text() ==
                                       QStringLiteral("365.3") &&
                                   kit.boxes == 0;
                        }});
}
BENCHMARK(BM_EarthRevolution)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// 118000 passes of 20 s, about one lunar month; every 750th pass also draws.
void BM_EarthMoonMonth(benchmark::State& state)
{
    constexpr long long kPasses = 118000;
    measureRuns(state, {"EarthMoon",
                        [](Form1&, StoppingToolkit& kit) {
                            // One more pump than passes: the run ends at the stop test of the next one.
                            return [&kit] { return kit.pumps >= kPasses + 1; };
                        },
                        [](Form1& form, const StoppingToolkit& kit) {
                            // The last drawing comes at the top of pass 750 k + 1 and shows 15000 k s.
                            const QString readout =
                                numtext::format(double((kPasses - 1) / 750) * 15000 / 86400, u"0.00");
                            return kit.pumps == kPasses + 1 && kit.boxes == 0 &&
                                   form.findChild<QLabel*>(QStringLiteral("Label3"))->text() == readout &&
                                   std::isfinite(form.XBody[0]);
                        }});
}
BENCHMARK(BM_EarthMoonMonth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The floor under a pass: one pump of the same window, the Earth chosen, with nothing to do.
void BM_IdleEventPump(benchmark::State& state)
{
    StoppingToolkit kit;
    Form1 form(kit);
    form.Form_Load();
    form.findChild<QAction*>(QStringLiteral("MyPlanet(2)"))->trigger();
    for (auto _ : state)
        kit.QtToolkit::processEvents();
}
BENCHMARK(BM_IdleEventPump);

} // namespace

int main(int argc, char** argv)
{
    // Runs headless unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
