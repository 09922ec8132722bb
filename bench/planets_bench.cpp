// A whole planets run as the user sees it: the Earth chosen, "RUN", one revolution until the
// period readout appears, then "STOP". The event pump is Qt's own, on the offscreen platform.
#include "Form1.h"
#include "toolkit/Toolkit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The real desktop, with "STOP" pressed once the period is shown. The splash wait runs on a
// clock that moves by itself, and message boxes are counted instead of waiting for a click.
class StoppingToolkit : public QtToolkit {
public:
    QLabel* period = nullptr;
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
        if (period && !period->text().isEmpty())
            stop->click();
    }
    double clockSeconds() override { return now_ += 0.25; }
    void messageBox(const QString&, const QString&, MessageIcon) override { ++boxes; }

private:
    double now_ = 0;
};

void BM_EarthRevolution(benchmark::State& state)
{
    long long passes = 0;
    Clock::duration inRun{}, inPump{};
    for (auto _ : state) {
        state.PauseTiming();
        StoppingToolkit kit;
        auto form = std::make_unique<Form1>(kit);
        form->Form_Load();
        form->findChild<QAction*>(QStringLiteral("MyPlanet(2)"))->trigger();
        auto* run = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        kit.period = form->findChild<QLabel*>(QStringLiteral("Label4"));
        kit.stop = form->findChild<QPushButton*>(QStringLiteral("Command2"));
        kit.pumps = 0;
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        run->click();
        inRun += Clock::now() - start;

        state.PauseTiming();
        if (kit.period->text() != QStringLiteral("365.3") || kit.boxes != 0)
            state.SkipWithError("the run did not show the Earth's period");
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
    state.counters["pump_share"] =
        benchmark::Counter(std::chrono::duration<double>(inPump).count() / runSeconds);
}
BENCHMARK(BM_EarthRevolution)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
