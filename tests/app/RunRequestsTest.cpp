#include "FormFixture.h"
#include "WindowRequestLog.h"

#include <memory>
#include <vector>

namespace {

class RunRequests : public FormFixture {};

// The loops pump the events at every pass; whatever windows are open, they ask nothing of any
// window while they go, however many passes, redraws and new readouts there are.
TEST_F(RunRequests, RunsAskNothingOfTheWindowsOnceGoing)
{
    // The planets run, and the Earth-Moon run chosen after it, with the card and the
    // information window open.
    for (const bool earthMoon : {false, true}) {
        SCOPED_TRACE(earthMoon ? "Earth-Moon" : "planets");
        start();
        item(QStringLiteral("MyPlanet(2)"))->trigger();
        item(QStringLiteral("Info"))->trigger();
        if (earthMoon)
            item(QStringLiteral("EarthMoon"))->trigger();
        ASSERT_NE(window(QStringLiteral("Form2")), nullptr);
        ASSERT_NE(window(QStringLiteral("Form3")), nullptr);

        std::unique_ptr<WindowRequestLog> log;
        int pass = 0;
        bool checked = false;
        kit.onPump = [&] {
            if (form->runDepth() != 1 || checked)
                return;
            ++pass;
            if (pass == 2) {
                log = std::make_unique<WindowRequestLog>();
            } else if (pass == 5000) { // several redraws of either run
                checked = true;
                EXPECT_FALSE(label(QStringLiteral("Label3"))->text().isEmpty());
                const std::vector<WindowRequestLog::Request>& asked = log->requests;
                EXPECT_TRUE(asked.empty()) << asked.size() << " requests, the first event type "
                                           << int(asked.front().type) << " for "
                                           << asked.front().window.toStdString();
                log.reset();
                button(QStringLiteral("Command2"))->click();
            }
        };
        button(QStringLiteral("Command1"))->click();
        kit.onPump = nullptr;
        EXPECT_TRUE(checked) << "the run ended early";
    }
}

} // namespace
