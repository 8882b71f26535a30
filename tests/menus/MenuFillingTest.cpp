// The menus are filled when they first open: until then a menu holds only its entries
// that carry a shortcut, and every shortcut works; a text set for an entry not made
// yet, and the state of the last enabling pass, are the ones it is made with.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "menus/CWMenu.h"
#include "menus/MenuCommands.h"
#include "menus/MenuTable.h"
#include "menus/ShortcutFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/SingleWindow.h"
#include "windows/ZoomWindow.h"

namespace {

// The entries a menu holds before it first opens: those of its own entries that
// carry a shortcut, in the table's order.
std::string ShortcutEntriesOf(const char* menuName) {
  QStringList names;
  for (const MenuEntry& entry : MenuTable::Entries())
    if (entry.Parent && qstrcmp(entry.Parent, menuName) == 0 && entry.Key != 0) names << QLatin1String(entry.Name);
  return names.join(QLatin1Char(' ')).toStdString();
}

std::string NamesIn(const QMenu* menu) {
  QStringList names;
  for (const QAction* action : menu->actions()) names << action->objectName();
  return names.join(QLatin1Char(' ')).toStdString();
}

// Every menu and submenu of the bar still holds only its shortcut entries.
void ExpectNoMenuFilled() {
  CWMenu& bar = CWMenu::Instance();
  int menus = 0;
  for (const MenuEntry& entry : MenuTable::Entries()) {
    if (entry.Kind != MenuKind::Menu && entry.Kind != MenuKind::Submenu) continue;
    SCOPED_TRACE(entry.Name);
    ++menus;
    const QMenu* menu = bar.Menu(QLatin1String(entry.Name));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(NamesIn(menu), ShortcutEntriesOf(entry.Name));
  }
  EXPECT_EQ(menus, 4 + 12);
}

using MenuFilling = ShortcutTest;

// Each shortcut of the table runs its entry's command while no menu has ever opened,
// with the keyboard focus on a button of the main window; the one entry never
// enabled runs nothing. No menu is filled for it.
TEST_F(MenuFilling, EveryShortcutRunsItsCommandBeforeAnyMenuOpens) {
  ExpectNoMenuFilled();
  CWMenu& bar = CWMenu::Instance();
  int shortcuts = 0;
  for (const MenuEntry& entry : MenuTable::Entries()) {
    if (entry.Key == 0) continue;
    SCOPED_TRACE(entry.Name);
    ++shortcuts;
    // Some commands minimise the window or bring another one forward.
    MainWindowToTheFront();
    Cw().TabPanel()->SetValue(0);
    Cw().CWAppWidthBttn()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Cw().CWAppWidthBttn());

    QAction* action = bar.Item(QLatin1String(entry.Name));
    ASSERT_NE(action, nullptr);
    QSignalSpy chosen(action, &QAction::triggered);
    const int closesBefore = closes_.requests;
    const bool zoomBefore = SingleWindow<ZoomWindow>::Exists();
    const bool gridShownBefore = CM::Pictures.o->Visible();
    const bool lockedBefore = CM::Mouse.GridLockStatus;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(entry.Key), Qt::ControlModifier);

    const bool neverEnabled = entry.Enabling == MenuEnabling::Never;
    EXPECT_EQ(chosen.count(), neverEnabled ? 0 : 1);
    // What some commands leave behind at once.
    switch (entry.Key) {
      case 'A':
        EXPECT_TRUE(QFile::exists(SettingsPath(QStringLiteral("default.lvx"))));
        break;
      case 'Q':
        EXPECT_EQ(closes_.requests - closesBefore, 1);
        break;
      case 'H':
        EXPECT_NE(CM::Pictures.o->Visible(), gridShownBefore);
        break;
      case 'L':
        EXPECT_NE(CM::Mouse.GridLockStatus, lockedBefore);
        break;
      case 'Z':
        EXPECT_TRUE(!zoomBefore && SingleWindow<ZoomWindow>::Exists());
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(shortcuts, 16);
  ExpectNoMenuFilled();
}

// Texts written before a menu first opens (as a language does at start-up when a
// settings file names one) are the texts its entries show when it opens, the entries
// made with the bar among them.
TEST_F(MenuFilling, TextsSetBeforeAMenuOpensShowWhenItOpens) {
  CWMenu& bar = CWMenu::Instance();
  auto probe = [](const MenuEntry& entry) { return QStringLiteral("Probe ") + QLatin1String(entry.Name); };
  for (const MenuEntry& entry : MenuTable::Entries())
    if (entry.Kind != MenuKind::Separator) bar.SetText(QLatin1String(entry.Name), probe(entry));
  ExpectNoMenuFilled();

  for (const MenuEntry& entry : MenuTable::Entries())
    if (entry.Kind == MenuKind::Menu || entry.Kind == MenuKind::Submenu)
      emit bar.Menu(QLatin1String(entry.Name))->aboutToShow();
  int entries = 0;
  for (const MenuEntry& entry : MenuTable::Entries()) {
    SCOPED_TRACE(entry.Name);
    QAction* action = bar.Item(QLatin1String(entry.Name));
    ASSERT_NE(action, nullptr);
    if (entry.Parent) {
      EXPECT_TRUE(bar.Menu(QLatin1String(entry.Parent))->actions().contains(action));
      ++entries;
    }
    if (entry.Kind != MenuKind::Separator) {
      EXPECT_EQ(action->text(), probe(entry));
    }
  }
  EXPECT_EQ(entries, 121);
}

// An entry made after an enabling pass has the state that pass gave the others.
TEST_F(MenuFilling, EntriesMadeAfterAnEnablingPassTakeItsState) {
  CWMenu& bar = CWMenu::Instance();
  MenuCommands::EnableMenuItems(false);
  ASSERT_TRUE(bar.ActMenu()->actions().isEmpty());
  EXPECT_FALSE(bar.Item(QStringLiteral("ActLanguage"))->isEnabled());
  EXPECT_TRUE(bar.Item(QStringLiteral("LanguageEnglish"))->isEnabled());
  EXPECT_FALSE(bar.Item(QStringLiteral("AspectRatioAdvanced"))->isEnabled());
  MenuCommands::EnableMenuItems(true);
  EXPECT_TRUE(bar.Item(QStringLiteral("ActLanguage"))->isEnabled());
  EXPECT_FALSE(bar.Item(QStringLiteral("AlwaysOnTop"))->isEnabled());
}

}  // namespace
