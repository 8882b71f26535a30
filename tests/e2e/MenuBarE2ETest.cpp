// The menu bar on a real display: its menus open with their entries and pictures
// (captured into $LX_ARTIFACTS for a person to look at), a shortcut locks the grid,
// a pick through the Border Size submenu rings the grid with a border, each language
// re-texts the menus and the main window, and F10 pressed on the keyboard opens the
// File menu whatever language has titled it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "overlay/OverlayPictures.h"
#include "texts/LanguageModule.h"
#include "texts/TextTable.h"

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;

// The screen shows the widget as it draws itself now: its last paint has reached the
// display.
bool ShowsAsDrawn(QWidget* widget) {
  if (!widget->isVisible()) return false;
  const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint at = widget->mapToGlobal(QPoint(0, 0));
  const QImage shown = e2e::Capture(at.x(), at.y(), drawn.width(), drawn.height());
  return !shown.isNull() && shown.convertToFormat(QImage::Format_RGB32) == drawn;
}

// Waits until the screen shows every one of the widgets as drawn; fails when it does
// not come.
::testing::AssertionResult Shown(std::initializer_list<QWidget*> widgets) {
  const std::vector<QWidget*> all(widgets);
  if (e2e::WaitUntil([&all] { return std::all_of(all.begin(), all.end(), ShowsAsDrawn); }, kPatienceMs))
    return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (QWidget* widget : all)
    if (!ShowsAsDrawn(widget)) failure << widget->objectName().toStdString() << " never showed as drawn; ";
  return failure;
}

// The open menus and the bar above them, as the screen shows them.
QImage CaptureMenus(const QList<QMenu*>& menus, const QMenuBar* bar) {
  QRect area(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  for (const QMenu* menu : menus) area = area.united(menu->geometry());
  return e2e::Capture(area.x(), area.y(), area.width(), area.height());
}

// Opens a menu of the bar by clicking its title.
QMenu* OpenFromBar(QMenuBar* bar, QMenu* menu) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
  e2e::WaitUntil([menu] { return menu->isVisible(); }, kPatienceMs);
  return menu;
}

// The screen shows a separator's line: within its rows the open menu shows something
// other than the blank menu just above them.
bool LineShows(QMenu* menu, QAction* separator) {
  const QRect line = menu->actionGeometry(separator);
  if (line.isEmpty() || line.top() < 1) return false;
  const QPoint at = menu->mapToGlobal(QPoint(menu->width() / 2, line.top() - 1));
  const QImage shown = e2e::Capture(at.x(), at.y(), 1, line.height() + 1);
  if (shown.isNull()) return false;
  for (int y = 1; y < shown.height(); ++y)
    if (shown.pixel(0, y) != shown.pixel(0, 0)) return true;
  return false;
}

// Closes an open menu and waits until its window has gone.
::testing::AssertionResult Close(QMenu* menu) {
  menu->hide();
  if (e2e::WaitUntil([menu] { return !menu->isVisible(); }, kPatienceMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << menu->objectName().toStdString() << " stayed open";
}

// Points at a submenu's title, which opens it.
QMenu* OpenSubmenu(QMenu* parent, QMenu* sub) {
  parent->setActiveAction(sub->menuAction());
  QTest::keyClick(parent, Qt::Key_Right);
  e2e::WaitUntil([sub] { return sub->isVisible(); }, kPatienceMs);
  return sub;
}

class MenuBarE2E : public e2e::E2ETest {
 protected:
  MenuBarE2E() : E2ETest(e2e::Main::Active) {}
  void Arrange() override {
    e2e::MakeOverlay(400, 200);
    CM::Grid.Border = 0;
    CM::Grid.Aspect = 0;
    CM::Grid.GridWidth = 348;
    CM::Grid.GridHeight = 224;
    CM::Pictures.o->RecreateGrid();
    CM::Pictures.o->UpdateShow();
    ASSERT_TRUE(e2e::WaitUntil([] { return CM::Pictures.o->isVisible(); }, kPatienceMs));
  }
  // The menus closed before the program is made afresh.
  void CleanUp() override {
    for (QMenu* menu : CWMenu::Instance().MenuBar()->findChildren<QMenu*>()) menu->hide();
  }
};

TEST_F(MenuBarE2E, MenusOpenWithTheirEntriesAndPictures) {
  CWMenu& menus = CWMenu::Instance();
  QMenuBar* bar = menus.MenuBar();
  ASSERT_TRUE(bar->isVisible());
  // The pictures are about the menus; the grid, on top of every window, would cross them.
  CM::Pictures.o->hide();

  QMenu* file = OpenFromBar(bar, menus.FileMenu());
  ASSERT_TRUE(file->isVisible());
  EXPECT_FALSE(menus.Item(QStringLiteral("ImageSave"))->icon().isNull());
  EXPECT_TRUE(Shown({bar, file}));
  e2e::SaveArtifact(CaptureMenus({file}, bar), QStringLiteral("Menu-File.png"));
  ASSERT_TRUE(Close(file));

  QMenu* view = OpenFromBar(bar, menus.ViewMenu());
  ASSERT_TRUE(view->isVisible());
  // A submenu covers its menu's edge: the menu is seen whole before it opens.
  EXPECT_TRUE(Shown({bar, view}));
  QMenu* diagonals = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewDiagonals")));
  ASSERT_TRUE(diagonals->isVisible());
  EXPECT_FALSE(menus.Item(QStringLiteral("AlwaysOnTop"))->isEnabled());
  EXPECT_TRUE(Shown({diagonals}));
  e2e::SaveArtifact(CaptureMenus({view, diagonals}, bar), QStringLiteral("Menu-View-Diagonals.png"));
  QMenu* spirals = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewSpirals")));
  ASSERT_TRUE(spirals->isVisible());
  EXPECT_TRUE(e2e::WaitUntil([diagonals] { return !diagonals->isVisible(); }, kPatienceMs));
  EXPECT_TRUE(Shown({spirals}));
  e2e::SaveArtifact(CaptureMenus({view, spirals}, bar), QStringLiteral("Menu-View-Spirals.png"));
  ASSERT_TRUE(Close(view));

  for (QMenu* menu : {menus.ActMenu(), menus.HelpMenu()}) {
    OpenFromBar(bar, menu);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(Shown({bar, menu}));
    if (menu == menus.ActMenu()) {
      EXPECT_TRUE(LineShows(menu, menus.Item(QStringLiteral("ActMenuSeparator2"))));
    }
    e2e::SaveArtifact(CaptureMenus({menu}, bar), QStringLiteral("Menu-%1.png").arg(menu->objectName()));
    ASSERT_TRUE(Close(menu));
  }
}

// Ctrl+L, the grid lock's shortcut, pressed on the main window: clicks now pass
// through the overlay, and the item reads its other text.
TEST_F(MenuBarE2E, TheLockShortcutLocksTheGrid) {
  ControlWindow& w = ControlWindow::Instance();
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(e2e::WaitUntil([] { return CM::Mouse.GridLockStatus; }, kPatienceMs));
  EXPECT_TRUE(CM::Pictures.o->IgnoreMouseClicks());
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(e2e::WaitUntil([] { return !CM::Mouse.GridLockStatus; }, kPatienceMs));
  EXPECT_FALSE(CM::Pictures.o->IgnoreMouseClicks());
}

// View > Border Size > 50 Pixels, clicked: the overlay grows 50 pixels on every side
// around the unchanged grid.
TEST_F(MenuBarE2E, ABorderPickedFromTheMenuRingsTheGrid) {
  CWMenu& menus = CWMenu::Instance();
  const QRect before(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height());
  QMenu* view = OpenFromBar(menus.MenuBar(), menus.ViewMenu());
  QMenu* border = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewBorder")));
  ASSERT_TRUE(border->isVisible());
  QAction* fifty = menus.Item(QStringLiteral("BorderPixels50"));
  QTest::mouseClick(border, Qt::LeftButton, Qt::NoModifier, border->actionGeometry(fifty).center());
  ASSERT_TRUE(e2e::WaitUntil([] { return CM::Grid.Border == 50; }, kPatienceMs));
  EXPECT_EQ(CM::Pictures.o->Width(), before.width() + 100);
  EXPECT_EQ(CM::Pictures.o->Height(), before.height() + 100);
  EXPECT_EQ(CM::Pictures.o->Left(), before.left() - 50);
  EXPECT_EQ(CM::Pictures.o->Top(), before.top() - 50);
  EXPECT_EQ(CM::Grid.GridWidth, 348);
  EXPECT_FALSE(view->isVisible());
}

// The text a table gives a step, by the step's number.
QString TextOf(const TextTable& table, int number) {
  for (const TextRow& row : table)
    if (row.Number == number) return QString::fromUtf8(row.Text);
  return {};
}

// Each interface language chosen from its item of the Act menu re-texts the main
// window and the menus; pictures of the main window and of the opened File and View
// menus are kept for all eight.
TEST_F(MenuBarE2E, EachLanguageRetextsTheMainWindowAndTheMenus) {
  struct Case {
    const char* item;
    const char* name;
    const TextTable& table;
  };
  const Case cases[] = {
      {"LanguageGermanDeutsch", "German", TextTables::German},
      {"LanguageSpanishEspanol", "Spanish", TextTables::Spanish},
      {"LanguageItalianItaliano", "Italian", TextTables::Italian},
      {"LanguagePortuguesePortugues", "Portuguese", TextTables::Portuguese},
      {"LanguageFrenchFrancais", "French", TextTables::French},
      {"LanguageHungarianMagyar", "Hungarian", TextTables::Hungarian},
      {"LanguagePolishPolski", "Polish", TextTables::Polish},
      {"LanguageEnglish", "English", TextTables::English},
  };
  CWMenu& menus = CWMenu::Instance();
  QMenuBar* bar = menus.MenuBar();
  ControlWindow& w = ControlWindow::Instance();
  // The grid is not what these pictures are about; a language's option reset moves it.
  CM::Pictures.o->hide();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAction* item = menus.Item(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(LM::Choice.LanguageSetting, QLatin1String(c.name));
    // The refill titles the menus from the vocabulary (texts 395 to 398).
    EXPECT_EQ(menus.FileMenu()->title(), TextOf(c.table, 395));
    EXPECT_EQ(menus.Item(QStringLiteral("ImageSave"))->text(), TextOf(c.table, 3));
    EXPECT_TRUE(Shown({&w}));
    e2e::SaveArtifact(e2e::Capture(w.x(), w.y(), w.frameGeometry().width(), w.frameGeometry().height()), QStringLiteral("Language-%1-Main.png").arg(QLatin1String(c.name)));

    for (QMenu* menu : {menus.FileMenu(), menus.ViewMenu()}) {
      OpenFromBar(bar, menu);
      ASSERT_TRUE(menu->isVisible());
      EXPECT_TRUE(Shown({bar, menu}));
      e2e::SaveArtifact(CaptureMenus({menu}, bar),
                        QStringLiteral("Language-%1-%2.png").arg(QLatin1String(c.name), menu->objectName()));
      ASSERT_TRUE(Close(menu));
    }
  }
}

// After English, German and Polish are each chosen from the Act menu, F10 typed on the
// keyboard opens the File menu, titled in that language, and Escape closes it; in the
// narrow icon column too, where the bar shows no title.
TEST_F(MenuBarE2E, F10OpensTheFileMenuAfterEachLanguageIsChosen) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  struct Case {
    const char* item;
    const char* name;
    const TextTable& table;
  };
  const Case cases[] = {
      {"LanguageEnglish", "English", TextTables::English},
      {"LanguageGermanDeutsch", "German", TextTables::German},
      {"LanguagePolishPolski", "Polish", TextTables::Polish},
  };
  CWMenu& menus = CWMenu::Instance();
  QMenuBar* bar = menus.MenuBar();
  QMenu* file = menus.FileMenu();
  ControlWindow& w = ControlWindow::Instance();
  // The pictures are about the menus; a language's option reset moves the grid.
  CM::Pictures.o->hide();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QMenu* act = OpenFromBar(bar, menus.ActMenu());
    ASSERT_TRUE(act->isVisible());
    QAction* item = menus.Item(QLatin1String(c.item));
    QTest::mouseClick(act, Qt::LeftButton, Qt::NoModifier, act->actionGeometry(item).center());
    ASSERT_TRUE(e2e::WaitUntil([&c] { return LM::Choice.LanguageSetting == QLatin1String(c.name); }, kPatienceMs));
    ASSERT_TRUE(e2e::WaitUntil([act] { return !act->isVisible(); }, kPatienceMs));
    // The title as the language gives it: no access key.
    EXPECT_EQ(file->title(), TextOf(c.table, 395));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kPatienceMs));

    ASSERT_TRUE(e2e::Keys({"F10"}));
    ASSERT_TRUE(e2e::WaitUntil([file] { return file->isVisible(); }, kPatienceMs)) << "F10 opened no menu";
    EXPECT_TRUE(Shown({bar, file}));
    e2e::SaveArtifact(CaptureMenus({file}, bar), QStringLiteral("F10-%1-FileMenu.png").arg(QLatin1String(c.name)));
    ASSERT_TRUE(e2e::Keys({"Escape"}));
    EXPECT_TRUE(e2e::WaitUntil([file] { return !file->isVisible(); }, kPatienceMs)) << "Escape left the menu open";
    // Escape leaves the bar holding the keyboard with File marked, as the bar does after
    // a click; a second Escape gives the keyboard back to the window.
    ASSERT_TRUE(e2e::Keys({"Escape"}));
    EXPECT_TRUE(e2e::WaitUntil([bar] { return bar->activeAction() == nullptr; }, kPatienceMs));
  }

  // The column of icons the "Icons" size mode restores: every title sits in the bar's
  // overflow button, and F10 opens the File menu below the bar, Right the next one.
  w.SetSize(28, 702);
  ASSERT_TRUE(e2e::Keys({"F10"}));
  ASSERT_TRUE(e2e::WaitUntil([file] { return file->isVisible(); }, kPatienceMs)) << "F10 opened no menu";
  EXPECT_TRUE(Shown({bar, file}));
  e2e::SaveArtifact(CaptureMenus({file}, bar), QStringLiteral("F10-Icons-FileMenu.png"));
  QMenu* view = menus.ViewMenu();
  ASSERT_TRUE(e2e::Keys({"Right"}));
  EXPECT_TRUE(e2e::WaitUntil([file, view] { return view->isVisible() && !file->isVisible(); }, kPatienceMs));
  ASSERT_TRUE(e2e::Keys({"Escape"}));
  EXPECT_TRUE(e2e::WaitUntil([view] { return !view->isVisible(); }, kPatienceMs));
}

}  // namespace
