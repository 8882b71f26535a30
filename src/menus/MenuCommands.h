#pragma once

#include <QString>
#include <span>

#include "menus/MenuTable.h"

class QWidget;

// The commands of the menu entries, bound by entry name. A command gets its own
// table entry, so that entries that share one (the cross-hair modes, the presets)
// know which of them was chosen.
namespace MenuCommands {

using Command = void (*)(const MenuEntry& entry);

struct Binding {
  const char* Name;  // the entry's name
  Command Run;
};

// One row for each entry that carries a command.
std::span<const Binding> Table();

// The command of the entry of that name, or nullptr.
Command Find(const QString& name);

// Runs the command of the entry of that name, as choosing it does (the Quit item
// closes the main window); false when the entry carries none.
bool Run(const QString& name);

// The main window's registration: every entry with a command runs it when chosen or
// when its shortcut is pressed, the Quit item closes the window, and the enabling
// pass runs before a menu opens. Connections end with the window.
void AddMenuHandlers(QWidget* window);

// The enabling pass: menus, submenus and entries with a command enabled, the entries
// that are never enabled disabled, and, while the main window is the active window,
// the entries it names enabled.
void EnableMenuItems(bool mainWindowActive);

}  // namespace MenuCommands
