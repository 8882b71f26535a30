#pragma once

class QMenuBar;

// The keyboard's way into the menu bar, and the menus' shortcuts standing back for a
// text area's own keys.
//
// Only the start-up title "&File" marks an access key, and every language retitles it
// without one, so F10, the key Linux desktops give the menu bar, opens the bar's first
// menu while the window that holds the bar is the active window; the arrow keys then
// move through the menus by the bar's own navigation. F10 goes through the shortcut
// map and belongs to the bar's window: a dialog or any other active window, and a
// focused control that claims the key, keep it. The menus' own shortcuts work from
// every window of the program, the overlay and the secondary windows included, but
// not past a modal dialog.
//
// Editable text fields, in any window, keep their editing keys (Ctrl+Z, Ctrl+C,
// Ctrl+X, Ctrl+A) by themselves. A text area that only shows its text keeps copy and
// select all as well: there the menus' Ctrl+C and Ctrl+A would copy the screen image
// and overwrite the default settings file while the user means the text.
namespace MenuBarKeys {

// Gives the bar its F10 key and sets up the text areas' keys; once per bar.
void Install(QMenuBar* bar);

// Opens the bar's first menu as F10 does; false when there is none to open (no bar,
// no menu, or a bar that the platform draws itself, which has keys of its own).
bool OpenFirstMenu(QMenuBar* bar);

}  // namespace MenuBarKeys
