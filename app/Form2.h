#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The planet card: the chosen planet's picture and data. It has no handlers of its own; the
// planet choice of the main window fills it.
class Form2 : public QWidget {
public:
    Form2();

    // Shows the card in front, centred on the screen at its first show after loading (closing
    // the card unloads it); later shows keep its place.
    void showOnTop();

    QLabel* Label1 = nullptr;                // the planet's name
    std::array<QLabel*, 4> Label2{};         // captions and values of distance and speed
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;                // the mass
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;                // the diameter
    std::array<QLabel*, 9> Image1{};         // one picture per catalogue row

private:
    bool placed_ = false;
};
