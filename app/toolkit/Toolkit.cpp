#include "Toolkit.h"

#include "AppInfo.h"
#include "Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {
qint64 monotonicNanoseconds()
{
    // QElapsedTimer's reference is the monotonic clock where the system has one.
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference() * 1000000;
}
} // namespace

QtToolkit::QtToolkit() : startNanoseconds_(monotonicNanoseconds()) {}

void QtToolkit::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double QtToolkit::clockSeconds()
{
    return double(monotonicNanoseconds() - startNanoseconds_) / 1e9;
}

void QtToolkit::messageBox(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    title.isEmpty() ? appinfo::title() : title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QSizeF QtToolkit::screenSizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {12000.0, 9000.0};
    const QSize pixels = screen->size();
    const double perPixel = twips::perPixel(screen);
    return {pixels.width() * perPixel, pixels.height() * perPixel};
}

void QtToolkit::endProgram()
{
    // Ends at once, even deep inside a run loop's event processing: nothing is saved or asked.
    std::fflush(nullptr);
    std::_Exit(0);
}
