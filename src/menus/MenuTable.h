#pragma once

#include <cstdint>
#include <span>

#include <QString>

// Every entry of the menu bar, in the order the bar is built: each menu, then its
// entries, a submenu's entries right after the submenu's title. Each entry carries
// what choosing it does; the bar, the commands, the enabling pass and the presets all
// read this one table.

struct MenuEntry;
struct ViewPreset;

// What choosing an entry does. It is handed its own entry, so that a command that
// several entries share (the presets, the cross-hair modes) acts on the row chosen.
using MenuCommand = void (*)(const MenuEntry& entry);

enum class MenuKind : std::uint8_t {
  Menu,       // one of the four menus of the bar
  Submenu,    // opens its entries; no command
  Item,       // carries a command, unless it is never enabled
  Separator,  // a dividing line
  Note,       // a text without a command
  About,      // the About item: stands in the application menu where there is one
  Quit,       // the Quit item: likewise; it closes the main window
};

enum class MenuEnabling : std::uint8_t {
  Always,   // enabled by itself (menus, submenus, entries with a command)
  ByEvent,  // enabled by the main window's enabling pass
  Never,    // always shown disabled
};

struct MenuEntry {
  const char* Name = nullptr;    // unique within the bar
  const char* Parent = nullptr;  // the menu or submenu it belongs to; nullptr for a menu
  MenuKind Kind = MenuKind::Item;
  const char* Text = nullptr;  // UTF-8, as shown until a language is applied
  char Key = 0;                // the shortcut's letter, pressed with Ctrl; 0 for none
  const char* Icon = nullptr;  // picture name; nullptr for none (see MenuTable::IconName)
  MenuEnabling Enabling = MenuEnabling::Always;
  const char* CrossHair = nullptr;  // the cross-hair mode an entry of the Diagonals submenus chooses
  MenuCommand Run = nullptr;        // what choosing it does; nullptr for an entry that carries none
  const ViewPreset* Preset = nullptr;  // the values of the View preset its command runs; nullptr for none
};

namespace MenuTable {

// All entries in build order.
std::span<const MenuEntry> Entries();

// The entry of exactly that name, or nullptr.
const MenuEntry* Find(const QString& name);

// The picture an entry shows: its own, or for an entry of the Diagonals submenu the
// picture of its cross-hair mode; empty for none.
QString IconName(const MenuEntry& entry);

// The four menus of the bar, in its order.
inline constexpr char kFileMenu[] = "FileMenu";
inline constexpr char kViewMenu[] = "ViewMenu";
inline constexpr char kActMenu[] = "ActMenu";
inline constexpr char kHelpMenu[] = "HelpMenu";

// The submenu whose entries show the cross-hair modes' pictures.
inline constexpr char kDiagonalsMenu[] = "ViewDiagonals";

// The grid-visibility item's two texts, the same in every language.
inline constexpr char kHideGridText[] = "Hide the Grid";
inline constexpr char kShowGridText[] = "Show the Grid";

}  // namespace MenuTable
