#include "menus/CWMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <span>

#include "menus/MenuBarKeys.h"
#include "menus/MenuTable.h"
#include "platform/drawing/IconStore.h"
#include "platform/widgets/KitFont.h"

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
  // The titles in the main window's face: the platform's general face is wider, and
  // pushed the fourth title of the longer languages into the bar's overflow button.
  Bar->setFont(KitFont(QStringLiteral("Tahoma"), 0));
  const std::span<const MenuEntry> entries = MenuTable::Entries();
  rows_.resize(entries.size());
  rowOf_.reserve(static_cast<qsizetype>(entries.size()));
  // A menu stands in the table before its entries.
  for (std::size_t row = 0; row < entries.size(); ++row) {
    rowOf_.insert(QLatin1String(entries[row].Name), row);
    if (!entries[row].Parent) continue;
    rows_[row].parent = rowOf_.value(QLatin1String(entries[row].Parent));
    rows_[rows_[row].parent].own.push_back(row);
  }
  enabled_ = [](const MenuEntry& entry) { return entry.Enabling != MenuEnabling::Never; };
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

QAction* CWMenu::Item(const QString& name) {
  if (!Bar || name.isEmpty()) return nullptr;
  const auto found = rowOf_.constFind(name);
  if (found == rowOf_.constEnd()) return Bar->findChild<QAction*>(name, Qt::FindChildrenRecursively);
  const Row& row = rows_[*found];
  if (!row.action) Fill(row.parent);
  return row.action;
}

QMenu* CWMenu::Menu(const QString& name) const {
  if (!Bar || name.isEmpty()) return nullptr;
  const auto found = rowOf_.constFind(name);
  if (found != rowOf_.constEnd()) return rows_[*found].menu;
  return Bar->findChild<QMenu*>(name, Qt::FindChildrenRecursively);
}

QString CWMenu::IconName(const QAction* entry) {
  return entry ? entry->property(kIconProperty).toString() : QString();
}

void CWMenu::SetText(const QString& name, const QString& text) {
  const auto found = rowOf_.constFind(name);
  if (found == rowOf_.constEnd()) {
    if (QAction* entry = Item(name)) entry->setText(text);
    return;
  }
  Row& row = rows_[*found];
  if (row.action) {
    row.action->setText(text);
  } else {
    row.text = text;
  }
}

void CWMenu::SetEnabling(Enabling enabled) {
  if (!enabled) return;
  enabled_ = std::move(enabled);
  const std::span<const MenuEntry> entries = MenuTable::Entries();
  for (std::size_t row = 0; row < rows_.size(); ++row)
    if (rows_[row].action) rows_[row].action->setEnabled(enabled_(entries[row]));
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

// Makes the entry of that row, not yet in its menu, with the text last set for it. A
// menu's or submenu's entry is its own action, made with the menu.
QAction* CWMenu::Make(std::size_t row) {
  Row& r = rows_[row];
  if (r.action || r.parent >= rows_.size()) return r.action;
  QMenu* parent = rows_[r.parent].menu;
  if (!parent) return nullptr;
  const MenuEntry& entry = MenuTable::Entries()[row];
  const QString name = QLatin1String(entry.Name);
  auto* action = new QAction(parent);
  action->setObjectName(name);
  if (entry.Kind == MenuKind::Separator) {
    // A line alone: a text would be drawn beside it.
    action->setSeparator(true);
  } else {
    // "&File" and "&Quit" keep their access-key marks.
    action->setText(r.text.isNull() ? QString::fromUtf8(entry.Text) : r.text);
    QObject::connect(action, &QAction::triggered, this, [this, name] { emit Chosen(name); });
  }
  r.text = QString();
  Dress(action, entry);
  r.action = action;
  return action;
}

// What an entry carries besides its text.
void CWMenu::Dress(QAction* action, const MenuEntry& entry) const {
  // Only the About and Quit items move to the application menu where there is one;
  // no other entry may be moved there for its text.
  action->setMenuRole(entry.Kind == MenuKind::About  ? QAction::AboutRole
                      : entry.Kind == MenuKind::Quit ? QAction::QuitRole
                                                     : QAction::NoRole);
  if (entry.Key != 0) {
    action->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(QLatin1Char(entry.Key))));
    // The shortcuts work from the overlay and the other windows too, as from the main
    // window; a focused text field still claims its editing keys first (MenuBarKeys).
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  const QString icon = MenuTable::IconName(entry);
  if (!icon.isEmpty()) action->setProperty(kIconProperty, icon);
  action->setEnabled(enabled_(entry));
}

// Makes the menu's entries not made yet and stands each in its place, in the table's
// order around those already there.
void CWMenu::Fill(std::size_t menuRow) {
  if (menuRow >= rows_.size() || rows_[menuRow].filled) return;
  Row& m = rows_[menuRow];
  m.filled = true;
  if (!m.menu) return;
  QAction* before = nullptr;
  for (auto own = m.own.rbegin(); own != m.own.rend(); ++own) {
    QAction* action = Make(*own);
    if (!action) continue;
    if (!rows_[*own].placed) {
      m.menu->insertAction(before, action);
      rows_[*own].placed = true;
    }
    before = action;
  }
}

// Makes a menu with its submenus, each empty but for its entries that carry a
// shortcut: a shortcut works only for an entry in a menu of the window. A menu is
// filled when it first opens, before its pictures are given and the enabling pass
// runs.
QMenu* CWMenu::BuildMenu(const char* menuName) {
  const std::span<const MenuEntry> entries = MenuTable::Entries();
  const auto found = rowOf_.constFind(QLatin1String(menuName));
  if (found == rowOf_.constEnd()) return nullptr;
  const std::size_t top = *found;
  std::size_t end = top + 1;
  while (end < entries.size() && entries[end].Kind != MenuKind::Menu) ++end;

  for (std::size_t row = top; row < end; ++row) {
    const MenuEntry& entry = entries[row];
    if (entry.Kind != MenuKind::Menu && entry.Kind != MenuKind::Submenu) continue;
    Row& r = rows_[row];
    QWidget* parent = entry.Kind == MenuKind::Menu ? static_cast<QWidget*>(Bar) : rows_[r.parent].menu;
    auto* menu = new QMenu(QString::fromUtf8(entry.Text), parent);
    menu->setObjectName(QLatin1String(entry.Name));
    menu->menuAction()->setObjectName(QLatin1String(entry.Name));
    KeepSeparators(menu);
    if (!r.own.empty() && entries[r.own.front()].Kind == MenuKind::Separator)
      menu->setContentsMargins(0, kLeadingSeparatorRoom, 0, 0);
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, row] {
      Fill(row);
      if (QMenu* opening = rows_[row].menu) GiveIcons(opening);
    });
    r.menu = menu;
    r.action = menu->menuAction();
    if (entry.Kind == MenuKind::Menu) {
      Bar->addMenu(menu);
      r.placed = true;
    } else {
      Dress(r.action, entry);
    }
  }
  for (std::size_t row = top; row < end; ++row) {
    if (entries[row].Key == 0) continue;
    QAction* action = Make(row);
    if (!action) continue;
    rows_[rows_[row].parent].menu->addAction(action);
    rows_[row].placed = true;
  }
  return rows_[top].menu;
}

void CWMenu::Untitled0() { File = BuildMenu(MenuTable::kFileMenu); }

void CWMenu::Untitled1() { View = BuildMenu(MenuTable::kViewMenu); }

void CWMenu::Untitled2() { Act = BuildMenu(MenuTable::kActMenu); }

void CWMenu::Untitled3() { Help = BuildMenu(MenuTable::kHelpMenu); }
