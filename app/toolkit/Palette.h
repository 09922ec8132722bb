#pragma once

#include <QPalette>

// The toolkit's standard light colours, the same whatever colour scheme the desktop has. A
// window with a fixed back colour of its own takes them with it: the desktop's colours for
// text, buttons and boxes belong with the desktop's back colour and may be unreadable on this
// one. Every colour of every group is set, so a later change of the desktop's scheme does not
// reach the window or its controls.
QPalette standardLightPalette();
