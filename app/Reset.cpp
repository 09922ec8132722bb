// "RESET": an empty scene, ready for new choices.
#include "Form1.h"

void Form1::Command4_Click() {}
