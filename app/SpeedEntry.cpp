// The starting speed entry: the speed box and "ENTER".
#include "Form1.h"

void Form1::Text1_KeyPress(std::int16_t& /*KeyAscii*/) {}
void Form1::Command5_Click() {}
