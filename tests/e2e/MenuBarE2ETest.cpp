// The menu bar on a real display: its menus open with their entries and pictures
// (captured into $LX_ARTIFACTS for a person to look at), a shortcut locks the grid,
// a pick through the Border Size submenu rings the grid with a border, and each
// language re-texts the menus and the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/ModuleState.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2ESupport.h"
#include "menus/CWMenu.h"
#include "texts/LanguageModule.h"
#include "texts/TextTable.h"

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;

void Settle(int ms = 200) {
  e2e::WaitUntil([] { return false; }, ms);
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
  e2e::WaitUntil([menu] { return menu->isVisible(); }, 3000);
  return menu;
}

// Points at a submenu's title, which opens it.
QMenu* OpenSubmenu(QMenu* parent, QMenu* sub) {
  parent->setActiveAction(sub->menuAction());
  QTest::keyClick(parent, Qt::Key_Right);
  e2e::WaitUntil([sub] { return sub->isVisible(); }, 3000);
  return sub;
}

class MenuBarE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    ControlWindow& w = ControlWindow::Instance();
    w.move(40, 40);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    e2e::MakeOverlay(400, 200);
    CM::Border = 0;
    CM::Aspect = 0;
    CM::GridWidth = 348;
    CM::GridHeight = 224;
    CM::o->RecreateGrid();
    CM::o->UpdateShow();
    ASSERT_TRUE(e2e::WaitUntil([] { return CM::o->isVisible(); }, 3000));
  }
  // The tests after these meet the program as it starts: no border, no lock, the
  // menus closed.
  void TearDown() override {
    if (!qApp) return;
    for (QMenu* menu : CWMenu::Instance().MenuBar()->findChildren<QMenu*>()) menu->hide();
    ResetModuleState();
  }
};

TEST_F(MenuBarE2E, MenusOpenWithTheirEntriesAndPictures) {
  CWMenu& menus = CWMenu::Instance();
  QMenuBar* bar = menus.MenuBar();
  ASSERT_TRUE(bar->isVisible());

  QMenu* file = OpenFromBar(bar, menus.FileMenu());
  ASSERT_TRUE(file->isVisible());
  EXPECT_FALSE(menus.Item(QStringLiteral("ImageSave"))->icon().isNull());
  Settle();
  e2e::SaveArtifact(CaptureMenus({file}, bar), QStringLiteral("Menu-File.png"));
  file->hide();

  QMenu* view = OpenFromBar(bar, menus.ViewMenu());
  ASSERT_TRUE(view->isVisible());
  QMenu* diagonals = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewDiagonals")));
  ASSERT_TRUE(diagonals->isVisible());
  EXPECT_FALSE(menus.Item(QStringLiteral("AlwaysOnTop"))->isEnabled());
  Settle();
  e2e::SaveArtifact(CaptureMenus({view, diagonals}, bar), QStringLiteral("Menu-View-Diagonals.png"));
  QMenu* spirals = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewSpirals")));
  Settle();
  e2e::SaveArtifact(CaptureMenus({view, spirals}, bar), QStringLiteral("Menu-View-Spirals.png"));
  view->hide();

  for (QMenu* menu : {menus.ActMenu(), menus.HelpMenu()}) {
    OpenFromBar(bar, menu);
    ASSERT_TRUE(menu->isVisible());
    Settle();
    e2e::SaveArtifact(CaptureMenus({menu}, bar), QStringLiteral("Menu-%1.png").arg(menu->objectName()));
    menu->hide();
  }
}

// Ctrl+L, the grid lock's shortcut, pressed on the main window: clicks now pass
// through the overlay, and the item reads its other text.
TEST_F(MenuBarE2E, TheLockShortcutLocksTheGrid) {
  ControlWindow& w = ControlWindow::Instance();
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(e2e::WaitUntil([] { return CM::GridLockStatus; }, 3000));
  EXPECT_TRUE(CM::o->IgnoreMouseClicks());
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_TRUE(e2e::WaitUntil([] { return !CM::GridLockStatus; }, 3000));
  EXPECT_FALSE(CM::o->IgnoreMouseClicks());
}

// View > Border Size > 50 Pixels, clicked: the overlay grows 50 pixels on every side
// around the unchanged grid.
TEST_F(MenuBarE2E, ABorderPickedFromTheMenuRingsTheGrid) {
  CWMenu& menus = CWMenu::Instance();
  const QRect before(CM::o->Left(), CM::o->Top(), CM::o->Width(), CM::o->Height());
  QMenu* view = OpenFromBar(menus.MenuBar(), menus.ViewMenu());
  QMenu* border = OpenSubmenu(view, menus.Menu(QStringLiteral("ViewBorder")));
  ASSERT_TRUE(border->isVisible());
  QAction* fifty = menus.Item(QStringLiteral("BorderPixels50"));
  QTest::mouseClick(border, Qt::LeftButton, Qt::NoModifier, border->actionGeometry(fifty).center());
  ASSERT_TRUE(e2e::WaitUntil([] { return CM::Border == 50; }, 3000));
  EXPECT_EQ(CM::o->Width(), before.width() + 100);
  EXPECT_EQ(CM::o->Height(), before.height() + 100);
  EXPECT_EQ(CM::o->Left(), before.left() - 50);
  EXPECT_EQ(CM::o->Top(), before.top() - 50);
  EXPECT_EQ(CM::GridWidth, 348);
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
  CM::o->hide();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAction* item = menus.Item(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(LM::LanguageSetting, QLatin1String(c.name));
    // The refill titles the menus from the vocabulary (texts 395 to 398).
    EXPECT_EQ(menus.FileMenu()->title(), TextOf(c.table, 395));
    EXPECT_EQ(menus.Item(QStringLiteral("ImageSave"))->text(), TextOf(c.table, 3));
    Settle();
    e2e::SaveArtifact(e2e::Capture(w.x(), w.y(), w.frameGeometry().width(), w.frameGeometry().height()), QStringLiteral("Language-%1-Main.png").arg(QLatin1String(c.name)));

    for (QMenu* menu : {menus.FileMenu(), menus.ViewMenu()}) {
      OpenFromBar(bar, menu);
      ASSERT_TRUE(menu->isVisible());
      Settle();
      e2e::SaveArtifact(CaptureMenus({menu}, bar),
                        QStringLiteral("Language-%1-%2.png").arg(QLatin1String(c.name), menu->objectName()));
      menu->hide();
    }
  }
}

}  // namespace
