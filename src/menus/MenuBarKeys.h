#pragma once

class QMenuBar;

// The keyboard's way into the menu bar.
//
// Only the start-up title "&File" marks an access key, and every language retitles it
// without one, so F10, the key Linux desktops give the menu bar, opens the bar's first
// menu while the window that holds the bar is the active window; the arrow keys then
// move through the menus by the bar's own navigation. F10 goes through the shortcut
// map like the menus' own shortcuts: a dialog or any other active window, and a
// focused control that claims the key, keep it.

namespace MenuBarKeys {

// Gives the bar its F10 key; once per bar.
void Install(QMenuBar* bar);

// Opens the bar's first menu as F10 does; false when there is none to open (no bar,
// no menu, or a bar that the platform draws itself, which has keys of its own).
bool OpenFirstMenu(QMenuBar* bar);

}  // namespace MenuBarKeys
