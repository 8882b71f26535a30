#pragma once

#include <QString>
#include <QStringList>

// The View menu's presets, one row each, run by one procedure.
namespace ViewPresets {
// Names of the menu entries that run a preset, in table order.
QStringList EntryNames();
// Runs the preset of that menu entry; false when the entry runs no preset.
bool Run(const QString& entryName);
}  // namespace ViewPresets
