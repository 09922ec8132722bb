#pragma once

#include <QWidget>

#include <array>

class QLabel;

// The planet card: the chosen planet's picture and data. It has no handlers of its own; the
// planet choice of the main window fills it.
class Form2 : public QWidget {
public:
    Form2();

    // Shows the card in front, where it stands: centred on the screen when loaded (closing the
    // card unloads it), wherever the user moved it after that.
    void showOnTop();

    QLabel* Label1 = nullptr;                // the planet's name
    std::array<QLabel*, 4> Label2{};         // captions and values of distance and speed
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;                // the mass
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;                // the diameter
    std::array<QLabel*, 9> Image1{};         // one picture per catalogue row
};
