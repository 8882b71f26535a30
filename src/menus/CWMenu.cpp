#include "menus/CWMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {
CWMenu* TheInstance = nullptr;
}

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

QMenu* CWMenu::AppendTopMenu(const QString& name, const QString& title) {
  auto* menu = new QMenu(title, Bar);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  Bar->addMenu(menu);
  return menu;
}

QMenu* CWMenu::AppendMenu(QMenu* parent, const QString& name, const QString& text) {
  if (!parent) return nullptr;
  auto* menu = new QMenu(text, parent);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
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
  parent->addAction(action);
  return action;
}

// "&File" keeps its access-key mark; the other titles have none.
void CWMenu::Untitled0() { File = AppendTopMenu(QStringLiteral("FileMenu"), QStringLiteral("&File")); }

void CWMenu::Untitled1() { View = AppendTopMenu(QStringLiteral("ViewMenu"), QStringLiteral("View")); }

void CWMenu::Untitled2() { Act = AppendTopMenu(QStringLiteral("ActMenu"), QStringLiteral("Act")); }

void CWMenu::Untitled3() { Help = AppendTopMenu(QStringLiteral("HelpMenu"), QStringLiteral("Help")); }
