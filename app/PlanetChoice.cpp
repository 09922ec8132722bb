// Choosing a planet from the menu "The Planets".
#include "Form1.h"

#include "Form2.h"

void Form1::MyPlanet_Click(std::int16_t /*Index*/) {}

Form2& Form1::planetCard()
{
    if (!form2_)
        form2_ = new Form2();
    return *form2_;
}
