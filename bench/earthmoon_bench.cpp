// The Earth-Moon run as the user sees it: "Earth-Moon", "RUN", then "STOP" after a given number
// of passes. The event pump is Qt's own, on the offscreen platform.
#include "Form1.h"
#include "toolkit/NumberText.h"
#include "toolkit/Toolkit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// The real desktop, with "STOP" pressed at the top of pass `stopAt`. The splash wait runs on a
// clock that moves by itself, and message boxes are counted instead of waiting for a click.
class StoppingToolkit : public QtToolkit {
public:
    QPushButton* stop = nullptr;
    long long stopAt = 0;
    long long pumps = 0;
    Clock::duration inPump{};
    int boxes = 0;

    void processEvents() override
    {
        ++pumps;
        const Clock::time_point start = Clock::now();
        QtToolkit::processEvents();
        inPump += Clock::now() - start;
        if (stop && pumps >= stopAt)
            stop->click();
    }
    double clockSeconds() override { return now_ += 0.25; }
    void messageBox(const QString&, const QString&, MessageIcon) override { ++boxes; }

private:
    double now_ = 0;
};

// state.range(0) passes of the loop, each a pump and two steps; every 750th also draws.
void BM_EarthMoonRun(benchmark::State& state)
{
    const long long passesPerRun = state.range(0);
    // The last drawing comes at the top of pass 750 k + 1 and shows 15000 k s.
    const QString readout = numtext::format(double((passesPerRun - 1) / 750) * 15000 / 86400, u"0.00");
    long long passes = 0;
    Clock::duration inRun{}, inPump{};
    for (auto _ : state) {
        state.PauseTiming();
        StoppingToolkit kit;
        auto form = std::make_unique<Form1>(kit);
        form->Form_Load();
        form->findChild<QAction*>(QStringLiteral("EarthMoon"))->trigger();
        auto* run = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* days = form->findChild<QLabel*>(QStringLiteral("Label3"));
        kit.stop = form->findChild<QPushButton*>(QStringLiteral("Command2"));
        // One more pump than passes: the run ends at the stop test of the next one.
        kit.stopAt = passesPerRun + 1;
        kit.pumps = 0;
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        run->click();
        inRun += Clock::now() - start;

        state.PauseTiming();
        if (kit.pumps != passesPerRun + 1 || kit.boxes != 0 || days->text() != readout ||
            !std::isfinite(form->XBody[0]))
            state.SkipWithError("the run did not take the passes it was given");
        passes += passesPerRun;
        inPump += kit.inPump;
        form.reset();
        QCoreApplication::processEvents(); // let the deferred deletions of the windows happen
        state.ResumeTiming();
    }
    const double runSeconds = std::chrono::duration<double>(inRun).count();
    state.SetItemsProcessed(passes);
    state.counters["passes_per_s"] = benchmark::Counter(double(passes) / runSeconds);
    state.counters["ns_per_pass"] = benchmark::Counter(runSeconds * 1e9 / double(passes));
    state.counters["pump_share"] = benchmark::Counter(std::chrono::duration<double>(inPump).count() / runSeconds);
}
// 118000 passes of 20 s are about one lunar month.
BENCHMARK(BM_EarthMoonRun)->Arg(118000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
