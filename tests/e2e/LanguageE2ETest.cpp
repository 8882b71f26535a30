// Each interface language on a real display: chosen from its item of the Act menu,
// it re-texts the main window and the menus. Pictures of the main window and of the
// opened File and View menus go to $LX_ARTIFACTS for a person to look at.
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

void Settle(int ms = 150) {
  e2e::WaitUntil([] { return false; }, ms);
}

QImage CaptureWidgets(const QList<const QWidget*>& widgets) {
  QRect area;
  for (const QWidget* w : widgets) area = area.united(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  return e2e::Capture(area.x(), area.y(), area.width(), area.height());
}

QMenu* OpenFromBar(QMenuBar* bar, QMenu* menu) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
  e2e::WaitUntil([menu] { return menu->isVisible(); }, 3000);
  return menu;
}

// The text a table gives a step, by the step's number.
QString TextOf(const TextTable& table, int number) {
  for (const TextRow& row : table)
    if (row.Number == number) return QString::fromUtf8(row.Text);
  return {};
}

class LanguageE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    ControlWindow& w = ControlWindow::Instance();
    w.move(40, 40);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    e2e::MakeOverlay(500, 300);
  }
  void TearDown() override {
    if (!qApp) return;
    for (QMenu* menu : CWMenu::Instance().MenuBar()->findChildren<QMenu*>()) menu->hide();
    ResetModuleState();
  }
};

TEST_F(LanguageE2E, EachLanguageRetextsTheMainWindowAndTheMenus) {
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
    e2e::SaveArtifact(CaptureWidgets({&w}), QStringLiteral("Language-%1-Main.png").arg(QLatin1String(c.name)));

    for (QMenu* menu : {menus.FileMenu(), menus.ViewMenu()}) {
      OpenFromBar(bar, menu);
      ASSERT_TRUE(menu->isVisible());
      Settle();
      e2e::SaveArtifact(CaptureWidgets({bar, menu}),
                        QStringLiteral("Language-%1-%2.png").arg(QLatin1String(c.name), menu->objectName()));
      menu->hide();
    }
  }
}

}  // namespace
