/*
 * Keeps widget geometry in twips. The setters store each value as a dynamic property on the
 * widget, then convert it to pixels through the screen's logical DPI and move or resize the
 * widget. The getters return the stored property, so a value reads back exactly as set, whatever
 * pixel rounding happened. A widget never placed this way has its twips derived from its current
 * pixel geometry.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr const char* kLeft = "twipsLeft";
constexpr const char* kTop = "twipsTop";
constexpr const char* kWidth = "twipsWidth";
constexpr const char* kHeight = "twipsHeight";

// Without the property, the pixel value is converted instead: at 96 dpi, 15 twips per pixel, an x
// of 10 reads as 150.
double stored(const QWidget* widget, const char* name, int pixels)
{
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toDouble() : pixels * twips::perPixel(widget);
}

void resize(QWidget* widget, int width, int height)
{
    // A control's size is fixed, so that a new caption never asks its container for a new layout.
    if (widget->isWindow())
        widget->resize(width, height);
    else
        widget->setFixedSize(width, height);
}

// Reads all four values back, so a side that was never set keeps the twips derived from its
// pixels.
void apply(QWidget* widget)
{
    widget->move(twips::toPixels(widget, twips::left(widget)), twips::toPixels(widget, twips::top(widget)));
    resize(widget, twips::toPixels(widget, twips::width(widget)), twips::toPixels(widget, twips::height(widget)));
}
} // namespace

namespace twips {

double perPixel(const QScreen* screen)
{
    // A missing screen or a non-positive DPI falls back to 96, giving 1440 / 96 = 15 twips per
    // pixel.
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return kTwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

double perPixel(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    return perPixel(screen ? screen : QGuiApplication::primaryScreen());
}

int toPixels(const QWidget* widget, double twips)
{
    // Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67, which gives 7.
    return int(std::lround(twips / perPixel(widget)));
}

void setRect(QWidget* widget, double left, double top, double width, double height)
{
    widget->setProperty(kLeft, left);
    widget->setProperty(kTop, top);
    widget->setProperty(kWidth, width);
    widget->setProperty(kHeight, height);
    apply(widget);
}

void setLeft(QWidget* widget, double value)
{
    widget->setProperty(kLeft, value);
    apply(widget);
}

void setTop(QWidget* widget, double value)
{
    widget->setProperty(kTop, value);
    apply(widget);
}

void setSize(QWidget* widget, double width, double height)
{
    widget->setProperty(kWidth, width);
    widget->setProperty(kHeight, height);
    // Unlike setLeft and setTop, the position is left as it is.
    resize(widget, toPixels(widget, width), toPixels(widget, height));
}

double left(const QWidget* widget) { return stored(widget, kLeft, widget->x()); }
double top(const QWidget* widget) { return stored(widget, kTop, widget->y()); }
double width(const QWidget* widget) { return stored(widget, kWidth, widget->width()); }
double height(const QWidget* widget) { return stored(widget, kHeight, widget->height()); }

} // namespace twips
