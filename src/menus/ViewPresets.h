#pragma once

#include <QString>
#include <QStringList>

// The View menu's presets, one row each, run by one procedure.
//
// A preset puts the overlay's size, the line ratio and the main window's options
// into the state one figure needs. Options are set by writing the option controls,
// so their own handlers make the settings; the words written are those of the
// language in force when the preset runs.
namespace ViewPresets {
// Names of the menu entries that run a preset, in the View menu's order.
QStringList EntryNames();
// Runs the preset of that menu entry; false when the entry runs no preset.
bool Run(const QString& entryName);
}  // namespace ViewPresets
