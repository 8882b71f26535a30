#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "menus/MenuTable.h"

class QAction;
class QMenu;
class QMenuBar;

// The application's one menu bar: File, View, Act and Help, built from the entries of
// menus/MenuTable. Made on the first call
// of Instance() and kept for the whole run; the main window takes its QMenuBar as
// its own (QMainWindow::setMenuBar), after which the window owns the widget. F10
// opens its first menu (menus/MenuBarKeys).
//
// Every entry carries its name as objectName, unique within the bar, so any entry
// is found by name at any depth. A menu or submenu is an entry through its
// menuAction(), which carries the same name: setting that action's text retitles it.
//
// The bar is made with its menus and submenus, and with the entries that carry a
// shortcut, each already in its menu, so that every shortcut works from the start.
// A menu's other entries are made when it first opens, or when one of them is asked
// for by name; each is then made with the text last set for it (SetText), the state
// the last enabling pass gave (SetEnabling), and its place in the table's order.
class CWMenu : public QObject {
  Q_OBJECT
 public:
  static CWMenu& Instance();

  QMenuBar* MenuBar() const;
  QMenu* FileMenu() const;
  QMenu* ViewMenu() const;
  QMenu* ActMenu() const;
  QMenu* HelpMenu() const;

  // The entry of that name anywhere in the bar (a menu's or submenu's own action
  // included), or nullptr; an entry of the table not made yet is made, with the rest
  // of its menu.
  QAction* Item(const QString& name);
  // The menu or submenu of that name anywhere in the bar, or nullptr.
  QMenu* Menu(const QString& name) const;
  // The name of the picture an entry shows once its menu has opened; empty for none.
  static QString IconName(const QAction* entry);

  // Sets the text an entry shows, as QAction::setText takes it; an entry not made yet
  // is made with it. Texts are only ever kept in one place: the entry, once made.
  void SetText(const QString& name, const QString& text);

  // Which entries are enabled: applied to every entry made, and to each made later.
  // Until it is first called, every entry but those never enabled is.
  using Enabling = std::function<bool(const MenuEntry& entry)>;
  void SetEnabling(Enabling enabled);

  // Building blocks for the menus' entries: each names its entry and appends it
  // at the end of the parent.
  QMenu* AppendMenu(QMenu* parent, const QString& name, const QString& text);
  QAction* AppendItem(QMenu* parent, const QString& name, const QString& text);
  QAction* AppendSeparator(QMenu* parent, const QString& name);

  // Drops the menus (and the bar, unless a window has taken it); the next Instance()
  // makes them anew with their start-up titles. Also runs when the application
  // object goes away.
  static void Release();

 signals:
  // An entry of the table was chosen, by the mouse, the keyboard or its shortcut.
  void Chosen(const QString& name);

 private:
  CWMenu();
  ~CWMenu() override;

  QMenu* BuildMenu(const char* menuName);
  void Untitled0();  // File menu
  void Untitled1();  // View menu
  void Untitled2();  // Act menu
  void Untitled3();  // Help menu

  QAction* Make(std::size_t row);
  void Dress(QAction* action, const MenuEntry& entry) const;
  void Fill(std::size_t menuRow);

  QPointer<QMenuBar> Bar;
  QPointer<QMenu> File;
  QPointer<QMenu> View;
  QPointer<QMenu> Act;
  QPointer<QMenu> Help;

  // One for each entry of MenuTable::Entries(), in its order.
  struct Row {
    std::size_t parent = SIZE_MAX;    // the row of the menu it belongs to; none for a menu
    std::vector<std::size_t> own;     // a menu's own entries, in order
    QPointer<QMenu> menu;             // a menu's or submenu's menu
    QPointer<QAction> action;         // the entry, once made
    bool placed = false;              // the entry stands in its menu
    bool filled = false;              // a menu whose entries all stand in it
    QString text;                     // set before the entry was made; null: the table's
  };
  std::vector<Row> rows_;
  QHash<QString, std::size_t> rowOf_;
  Enabling enabled_;
};
