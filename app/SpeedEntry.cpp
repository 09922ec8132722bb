// The starting speed entry: the speed box and "ENTER".
#include "Form1.h"

#include "toolkit/NumberText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void Form1::Text1_KeyPress(std::int16_t& KeyAscii)
{
    // A comma is taken as the decimal point.
    if (KeyAscii == 44)
        KeyAscii = 46;
    Command5->setEnabled(true);
    Command1->setEnabled(false);
}

void Form1::Command5_Click()
{
    Command1->setEnabled(true);
    Command1->setFocus();
    if (Text1->text().isEmpty())
        return;
    // With no body there is nothing to give the speed to, and a number beyond double's range
    // has no value to give; neither is worth a message, and the body keeps its speed.
    if (NBodies >= 1 && NBodies <= kMaxBodies) {
        if (const std::optional<double> speed = numtext::formedNumberAtStart(Text1->text()))
            VYBody[std::size_t(NBodies - 1)] = *speed;
    }
    Label6->setText(PlanetName);
}
