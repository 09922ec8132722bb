#pragma once

class QMenuBar;

// Lets the keyboard reach a window's menu bar as desktops do: F10 opens the first menu, the
// arrow keys move between the menus and their items, Return chooses and Escape closes; Alt
// alone takes the menu bar as well. No caption changes: no letter is underlined.
void reachMenuBarFromKeyboard(QMenuBar* bar);
