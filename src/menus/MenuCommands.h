#pragma once

#include <QString>

#include "menus/MenuTable.h"

class QWidget;

// Choosing the menu entries: each entry carries its command in the menu table.
namespace MenuCommands {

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
