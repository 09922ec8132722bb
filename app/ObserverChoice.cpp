// The menu "The Observer".
#include "Form1.h"

void Form1::Origin_Click(std::int16_t /*Index*/) {}
