// The Earth-Moon mode and its run loop.
#include "Form1.h"

void Form1::EarthMoon_Click(std::int16_t /*Index*/) {}
void Form1::EarthMoonMotion() {}
