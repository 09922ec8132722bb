#pragma once

#include "toolkit/Toolkit.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// The desktop services under a test's control: the event pump runs a script, the clock moves
// only when read, message boxes are recorded and closed at once, the screen has a given size.
class ScriptedToolkit : public Toolkit {
public:
    struct Box {
        QString text;
        QString title;
        MessageIcon icon;
    };

    // Runs at every pass of the event pump, after the real pending events.
    std::function<void()> onPump;
    // Runs while a message box is "open".
    std::function<void(const Box&)> onMessageBox;

    double now = 0;
    double tick = 0.25; // seconds that pass at each reading of the clock
    QSizeF screen{15360, 11520}; // 1024 x 768 pixels at 15 twips a pixel
    int pumps = 0;
    std::vector<Box> boxes;

    void processEvents() override
    {
        ++pumps;
        QCoreApplication::processEvents();
        if (onPump)
            onPump();
    }
    double clockSeconds() override
    {
        now += tick;
        return now;
    }
    void messageBox(const QString& text, const QString& title, MessageIcon icon) override
    {
        boxes.push_back({text, title.isEmpty() ? QStringLiteral("Kosmadel") : title, icon});
        if (onMessageBox)
            onMessageBox(boxes.back());
    }
    QSizeF screenSizeTwips() override { return screen; }
    // Ends the process at once with exit code 0, as the real program does: tests of "QUIT" run
    // it inside a death test, whose child process is the one that ends.
    void endProgram() override
    {
        std::fflush(nullptr);
        std::_Exit(0);
    }
};
