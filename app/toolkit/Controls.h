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
