#pragma once

#include <QSizeF>
#include <QString>

// The services of the desktop that the program's logic calls directly. Everything here can be
// replaced, so that tests script the event pump, the clock, the message boxes, the screen and
// the end of the program without waiting for real time or clicking real dialogs.
enum class MessageIcon { None, Error };

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Processes the pending window events, running their handlers, then returns.
    virtual void processEvents() = 0;
    // Seconds on a monotonic clock: never jumps, never restarts at midnight.
    virtual double clockSeconds() = 0;
    // A modal box with one OK button. An empty title stands for the application's title.
    virtual void messageBox(const QString& text, const QString& title, MessageIcon icon) = 0;
    // The screen's width and height in twips.
    virtual QSizeF screenSizeTwips() = 0;
    // Ends the program at once with exit code 0, also from inside a run's event pump.
    virtual void endProgram() = 0;
};

// The services as the real Qt desktop gives them.
class QtToolkit : public Toolkit {
public:
    QtToolkit();
    void processEvents() override;
    double clockSeconds() override;
    void messageBox(const QString& text, const QString& title, MessageIcon icon) override;
    QSizeF screenSizeTwips() override;
    void endProgram() override;

private:
    qint64 startNanoseconds_;
};
