#include "menus/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"

namespace MenuCommands {
namespace {

// The main window whose close the Quit item asks for.
QPointer<QWidget>& BoundWindow() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

bool Run(const QString& name) {
  const MenuEntry* entry = MenuTable::Find(name);
  if (!entry) return false;
  if (entry->Kind == MenuKind::Quit) {
    // The framework's quit: through the main window's close events, which write the
    // last settings and end the program.
    if (QWidget* window = BoundWindow()) window->close();
    return true;
  }
  if (!entry->Run) return false;
  if (MyOverlay* overlay = ControlModule::Pictures.o.get()) overlay->OthersPaintAtTurnsEnd();
  entry->Run(*entry);
  return true;
}

void AddMenuHandlers(QWidget* window) {
  if (!window) return;
  BoundWindow() = window;
  CWMenu& bar = CWMenu::Instance();
  // Entries are made as their menus first open: the bar tells which one was chosen.
  QObject::connect(&bar, &CWMenu::Chosen, window, [](const QString& name) { Run(name); });
  for (const MenuEntry& entry : MenuTable::Entries()) {
    if (entry.Kind != MenuKind::Menu && entry.Kind != MenuKind::Submenu) continue;
    QObject::connect(bar.Menu(QLatin1String(entry.Name)), &QMenu::aboutToShow, window,
                     [window] { EnableMenuItems(QApplication::activeWindow() == window); });
  }
}

void EnableMenuItems(bool mainWindowActive) {
  CWMenu::Instance().SetEnabling([mainWindowActive](const MenuEntry& entry) {
    switch (entry.Enabling) {
      case MenuEnabling::Never:
        return false;
      case MenuEnabling::ByEvent:
        // What carries a command enables itself; the main window's pass adds the rest.
        return mainWindowActive || entry.Kind == MenuKind::Quit || entry.Run != nullptr;
      case MenuEnabling::Always:
        break;
    }
    return true;
  });
}

}  // namespace MenuCommands
