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
    // With no body there is nothing to give the speed to; that is not worth a message.
    if (NBodies >= 1 && NBodies <= kMaxBodies)
        VYBody[std::size_t(NBodies - 1)] = numtext::numberAtStart(Text1->text());
    Label6->setText(PlanetName);
}
