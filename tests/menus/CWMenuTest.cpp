/*
 * Checks the shared menu object: its four top menus, the lookup of entries by object name, the
 * adding of entries at several depths, and the lending of its bar to a main window. Each test
 * reaches the same menus through CWMenu::Instance(), so a change can outlive the test that makes
 * it. For that reason a changed title is put back, and the bar is taken from its window before the
 * window is destroyed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "FreshStateFixture.h"
#include "menus/CWMenu.h"

// Every test meets the menus as they are made, before any window takes the bar.
using CWMenuTest = FreshStateTest;

TEST_F(CWMenuTest, BarHoldsTheFourMenusWithTheirStartUpTitles) {
  CWMenu& menu = CWMenu::Instance();
  EXPECT_EQ(&menu, &CWMenu::Instance());
  QMenuBar* bar = menu.MenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parent(), nullptr);  // no window has taken it yet

  struct Expected {
    QMenu* Menu;
    const char* Name;
    const char* Title;
  };
  const Expected expected[] = {
      {menu.FileMenu(), "FileMenu", "&File"},
      {menu.ViewMenu(), "ViewMenu", "View"},
      {menu.ActMenu(), "ActMenu", "Act"},
      {menu.HelpMenu(), "HelpMenu", "Help"},
  };
  const QList<QAction*> top = bar->actions();
  // The loop below indexes top up to 3, so a shorter list has to end the test here.
  ASSERT_EQ(top.size(), 4);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(expected[k].Name);
    ASSERT_NE(expected[k].Menu, nullptr);
    EXPECT_EQ(top[k], expected[k].Menu->menuAction());
    EXPECT_EQ(expected[k].Menu->title(), QString::fromLatin1(expected[k].Title));
    EXPECT_EQ(expected[k].Menu->objectName(), QString::fromLatin1(expected[k].Name));
    EXPECT_EQ(menu.Menu(QString::fromLatin1(expected[k].Name)), expected[k].Menu);
    // One name serves both lookups: Menu gives the QMenu, Item the action that stands for it in
    // the bar.
    EXPECT_EQ(menu.Item(QString::fromLatin1(expected[k].Name)), expected[k].Menu->menuAction());
  }
}

TEST_F(CWMenuTest, RetitlingAMenuByNameChangesItsTitle) {
  CWMenu& menu = CWMenu::Instance();
  QAction* file = menu.Item(QStringLiteral("FileMenu"));
  ASSERT_NE(file, nullptr);
  // A QMenu takes its title from its menuAction, so new text on the action shows up in title().
  file->setText(QStringLiteral("Datei"));
  EXPECT_EQ(menu.FileMenu()->title(), QStringLiteral("Datei"));
  // Other tests compare this title with "&File".
  file->setText(QStringLiteral("&File"));
}

TEST_F(CWMenuTest, EntriesAreFoundByNameAtAnyDepth) {
  CWMenu& menu = CWMenu::Instance();
  // The chain is ViewMenu, ProbeSubmenu, ProbeThird, ProbeDeepItem, so the last is found only if
  // the search goes below the first submenu.
  QMenu* sub = menu.AppendMenu(menu.ViewMenu(), QStringLiteral("ProbeSubmenu"), QStringLiteral("Probe"));
  QMenu* third = menu.AppendMenu(sub, QStringLiteral("ProbeThird"), QStringLiteral("Third"));
  QAction* deep = menu.AppendItem(third, QStringLiteral("ProbeDeepItem"), QStringLiteral("Deep"));
  QAction* sep = menu.AppendSeparator(menu.FileMenu(), QStringLiteral("ProbeSeparator"));

  EXPECT_EQ(menu.Item(QStringLiteral("ProbeDeepItem")), deep);
  EXPECT_EQ(menu.Item(QStringLiteral("ProbeThird")), third->menuAction());
  EXPECT_EQ(menu.Menu(QStringLiteral("ProbeThird")), third);
  EXPECT_EQ(menu.Item(QStringLiteral("ProbeSeparator")), sep);
  EXPECT_TRUE(sep->isSeparator());
  EXPECT_EQ(third->actions().last(), deep);
  EXPECT_EQ(menu.Item(QStringLiteral("NoSuchEntry")), nullptr);
  // Unnamed Qt objects have an empty objectName, yet an empty name must match none of them.
  EXPECT_EQ(menu.Item(QString()), nullptr);
  EXPECT_EQ(menu.AppendItem(nullptr, QStringLiteral("Orphan"), QStringLiteral("Orphan")), nullptr);
}

TEST_F(CWMenuTest, TheMainWindowTakesTheSameBar) {
  CWMenu& menu = CWMenu::Instance();
  QMenuBar* bar = menu.MenuBar();
  {
    QMainWindow window;
    // setMenuBar makes the window the bar's parent, and a parent deletes its children.
    window.setMenuBar(bar);
    EXPECT_EQ(window.menuBar(), bar);
    EXPECT_EQ(menu.MenuBar(), bar);
    EXPECT_EQ(menu.Item(QStringLiteral("HelpMenu")), menu.HelpMenu()->menuAction());
    // Hand the shared bar back before the window goes, so later tests in this
    // process still have it.
    bar->setParent(nullptr);
  }
  EXPECT_EQ(menu.MenuBar(), bar);
  EXPECT_EQ(menu.FileMenu()->title(), QStringLiteral("&File"));
}
