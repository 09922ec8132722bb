#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Standard controls named and placed in twips within their container.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                  double width, double height);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                        double width, double height);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, double left, double top,
                     double width, double height);

// Makes a control opaque, filled with the colour its parent paints behind it. A change then
// repaints the control alone, not its parent and the window beneath as well. The parent must
// paint one even colour where the control lies, over the window's own colour.
void fillWithBackdrop(QWidget* control);
