#pragma once

#include <QWidget>

class QLabel;

// The information window: one label that holds the help text. Closing it unloads it.
class Form3 : public QWidget {
public:
    Form3();

    QLabel* Label1 = nullptr;
};
