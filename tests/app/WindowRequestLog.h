#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

// Records, while it lives, what the program asks of the window system for its windows: to show
// or hide one, to bring it to the front, to move or resize it. A window manager handles each
// such request in turn, so a loop that repeats them piles up work that delays everything after.
class WindowRequestLog : public QObject {
public:
    struct Request {
        QString window;
        QEvent::Type type;
    };

    WindowRequestLog() { qApp->installEventFilter(this); }
    ~WindowRequestLog() override { qApp->removeEventFilter(this); }

    int count(const QString& window, QEvent::Type type) const
    {
        return int(std::count_if(requests.begin(), requests.end(),
                                 [&](const Request& r) { return r.window == window && r.type == type; }));
    }

    std::vector<Request> requests;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
                requests.push_back({watched->objectName(), event->type()});
            break;
        default:
            break;
        }
        return false;
    }
};
