#pragma once

#include <QStringList>

// The language switch's work in the main window and the menu bar: the nine option
// lists refilled from the words in force, and the File, View, Help and Act menus
// retitled. Only boxes of a main window that exists are touched; none is made.
namespace OptionRefill {

// The option boxes' texts as they stand, in the refill's order; empty where there
// is no main window.
QStringList Kept();

// Each list refilled, its first row selected (which runs the box's handler once).
void Reset();

// Each list refilled, the box showing the text kept before: quietly where the box
// still shows it, through its handler where a text step wrote the box meanwhile.
void RefillKeeping(const QStringList& kept);

}  // namespace OptionRefill
