#include "menus/CWMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "menus/MenuBarKeys.h"
#include "menus/MenuTable.h"
#include "platform/IconStore.h"

namespace {
CWMenu* TheInstance = nullptr;

// The picture an entry shows is read when its menu first opens, not at start-up.
constexpr char kIconProperty[] = "lxIconName";

void GiveIcons(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    const QString name = action->property(kIconProperty).toString();
    if (!name.isEmpty() && action->icon().isNull()) action->setIcon(QIcon(IconStore::Icon(name)));
  }
}

// The table places each separator where it is drawn, the Act menu's first entry
// among them; a menu would drop one that stands at its edge.
void KeepSeparators(QMenu* menu) { menu->setSeparatorsCollapsible(false); }

// A separator that opens a menu would lie on the menu's frame, where its line does
// not show; the menu gives it this much room above.
constexpr int kLeadingSeparatorRoom = 3;

}  // namespace

// Runs at the start of the application object's destruction, while widgets can
// still be deleted safely.
void CWMenu::Release() {
  qRemovePostRoutine(&CWMenu::Release);
  delete TheInstance;
  TheInstance = nullptr;
}

CWMenu& CWMenu::Instance() {
  if (!TheInstance) {
    TheInstance = new CWMenu();
    qAddPostRoutine(&CWMenu::Release);
  }
  return *TheInstance;
}

CWMenu::CWMenu() : Bar(new QMenuBar(nullptr)) {
  Bar->setObjectName(QStringLiteral("CWMenu"));
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  MenuBarKeys::Install(Bar);
}

CWMenu::~CWMenu() {
  // Once a window has taken the bar, the window owns it.
  if (Bar && !Bar->parent()) delete Bar.data();
}

QMenuBar* CWMenu::MenuBar() const { return Bar; }
QMenu* CWMenu::FileMenu() const { return File; }
QMenu* CWMenu::ViewMenu() const { return View; }
QMenu* CWMenu::ActMenu() const { return Act; }
QMenu* CWMenu::HelpMenu() const { return Help; }

QAction* CWMenu::Item(const QString& name) const {
  if (!Bar || name.isEmpty()) return nullptr;
  return Bar->findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

QMenu* CWMenu::Menu(const QString& name) const {
  if (!Bar || name.isEmpty()) return nullptr;
  return Bar->findChild<QMenu*>(name, Qt::FindChildrenRecursively);
}

QString CWMenu::IconName(const QAction* entry) {
  return entry ? entry->property(kIconProperty).toString() : QString();
}

QMenu* CWMenu::AppendTopMenu(const QString& name, const QString& title) {
  auto* menu = new QMenu(title, Bar);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  KeepSeparators(menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { GiveIcons(menu); });
  Bar->addMenu(menu);
  return menu;
}

QMenu* CWMenu::AppendMenu(QMenu* parent, const QString& name, const QString& text) {
  if (!parent) return nullptr;
  auto* menu = new QMenu(text, parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  KeepSeparators(menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { GiveIcons(menu); });
  parent->addMenu(menu);
  return menu;
}

QAction* CWMenu::AppendItem(QMenu* parent, const QString& name, const QString& text) {
  if (!parent) return nullptr;
  auto* action = new QAction(text, parent);
  action->setObjectName(name);
  parent->addAction(action);
  return action;
}

QAction* CWMenu::AppendSeparator(QMenu* parent, const QString& name) {
  if (!parent) return nullptr;
  auto* action = new QAction(parent);
  action->setObjectName(name);
  action->setSeparator(true);
  if (parent->actions().isEmpty()) parent->setContentsMargins(0, kLeadingSeparatorRoom, 0, 0);
  parent->addAction(action);
  return action;
}

// Builds one menu from the table: the menu itself, then its entries in table order,
// each appended to its parent, which the table lists before it.
QMenu* CWMenu::BuildMenu(const char* menuName) {
  const std::span<const MenuEntry> entries = MenuTable::Entries();
  auto row = std::find_if(entries.begin(), entries.end(),
                          [menuName](const MenuEntry& e) { return qstrcmp(e.Name, menuName) == 0; });
  if (row == entries.end()) return nullptr;
  // "&File" and "&Quit" keep their access-key marks.
  QMenu* menu = AppendTopMenu(QLatin1String(row->Name), QString::fromUtf8(row->Text));
  for (++row; row != entries.end() && row->Kind != MenuKind::Menu; ++row) {
    const MenuEntry& entry = *row;
    QMenu* parent = Menu(QLatin1String(entry.Parent));
    const QString name = QLatin1String(entry.Name);
    const QString text = QString::fromUtf8(entry.Text);
    QAction* action = nullptr;
    switch (entry.Kind) {
      case MenuKind::Separator:
        // A line alone: a text would be drawn beside it.
        action = AppendSeparator(parent, name);
        break;
      case MenuKind::Submenu:
        if (QMenu* sub = AppendMenu(parent, name, text)) action = sub->menuAction();
        break;
      default:
        action = AppendItem(parent, name, text);
        break;
    }
    if (!action) continue;
    // Only the About and Quit items move to the application menu where there is one;
    // no other entry may be moved there for its text.
    action->setMenuRole(entry.Kind == MenuKind::About  ? QAction::AboutRole
                        : entry.Kind == MenuKind::Quit ? QAction::QuitRole
                                                       : QAction::NoRole);
    if (entry.Key != 0) action->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(QLatin1Char(entry.Key))));
    const QString icon = MenuTable::IconName(entry);
    if (!icon.isEmpty()) action->setProperty(kIconProperty, icon);
    action->setEnabled(entry.Enabling != MenuEnabling::Never);
  }
  return menu;
}

void CWMenu::Untitled0() { File = BuildMenu("FileMenu"); }

void CWMenu::Untitled1() { View = BuildMenu("ViewMenu"); }

void CWMenu::Untitled2() { Act = BuildMenu("ActMenu"); }

void CWMenu::Untitled3() { Help = BuildMenu("HelpMenu"); }
