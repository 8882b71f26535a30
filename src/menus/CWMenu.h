#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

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
  // included), or nullptr.
  QAction* Item(const QString& name) const;
  // The menu or submenu of that name anywhere in the bar, or nullptr.
  QMenu* Menu(const QString& name) const;
  // The name of the picture an entry shows once its menu has opened; empty for none.
  static QString IconName(const QAction* entry);

  // Building blocks for the menus' entries: each names its entry and appends it
  // at the end of the parent.
  QMenu* AppendMenu(QMenu* parent, const QString& name, const QString& text);
  QAction* AppendItem(QMenu* parent, const QString& name, const QString& text);
  QAction* AppendSeparator(QMenu* parent, const QString& name);

  // Drops the menus (and the bar, unless a window has taken it); the next Instance()
  // makes them anew with their start-up titles. Also runs when the application
  // object goes away.
  static void Release();

 private:
  CWMenu();
  ~CWMenu() override;

  QMenu* AppendTopMenu(const QString& name, const QString& title);
  QMenu* BuildMenu(const char* menuName);
  void Untitled0();  // File menu
  void Untitled1();  // View menu
  void Untitled2();  // Act menu
  void Untitled3();  // Help menu

  QPointer<QMenuBar> Bar;
  QPointer<QMenu> File;
  QPointer<QMenu> View;
  QPointer<QMenu> Act;
  QPointer<QMenu> Help;
};
