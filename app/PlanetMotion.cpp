// "RUN", "STOP" and the planets run loop.
#include "Form1.h"

void Form1::Command1_Click() {}
void Form1::Command2_Click() {}
void Form1::PlanetMotion() {}
