#pragma once

class QScreen;
class QWidget;

// Places and sizes of controls are kept in twips (1440 to the inch) and turned into pixels
// with the screen's logical resolution, so the layout keeps its proportions on any screen.
namespace twips {

double perPixel(const QScreen* screen);
double perPixel(const QWidget* widget);
int toPixels(const QWidget* widget, double twips);

// The rectangle is remembered in twips on the widget, so that later reads give back exactly
// what was set rather than a value rounded through pixels.
void setRect(QWidget* widget, double left, double top, double width, double height);
void setLeft(QWidget* widget, double left);
void setTop(QWidget* widget, double top);
void setSize(QWidget* widget, double width, double height);
double left(const QWidget* widget);
double top(const QWidget* widget);
double width(const QWidget* widget);
double height(const QWidget* widget);

} // namespace twips
