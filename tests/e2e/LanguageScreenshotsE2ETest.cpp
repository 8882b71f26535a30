// Every language as a person sees it: for each of the eight, chosen through its
// language function as the Act menu chooses it, pictures of the main window's three
// pages, of the File, View, Act and Help menus opened, of the palette window and of
// the main window in its usual size with its menu bar, whose four titles all stand in
// it, kept in $LX_ARTIFACTS as Texts-<Language>-<Part>.png, each as the screen shows
// it; and a list of the texts that do not show whole there (Texts-cut.txt): what each
// shows, and what is wrong with it, if anything, as the display's own fonts set them.
// They must be the texts the layout has no room for, each elided without a fault.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextStream>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "CutTexts.h"
#include "RemainingCutTexts.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/TabPanel.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "palette/PaletteWindow.h"
#include "texts/EveryLanguage.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "platform/base/SingleWindow.h"

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;

using testing_languages::Language;
using testing_languages::kLanguages;

// The main window's pages, each in the size that shows all of its texts: the
// Controls page wide, with the descriptions beside its rows.
struct Page {
  const char* Name;
  int Index;
  int Width;
  int Height;
};
const Page kPages[] = {{"Controls", 0, 240, 702}, {"Options", 1, 190, 418}, {"Keys", 2, 190, 277}};


QImage CaptureMenu(const QMenu* menu, const QMenuBar* bar) {
  const QRect area = QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()).united(menu->geometry());
  return e2e::Capture(area.x(), area.y(), area.width(), area.height());
}

bool OpenFromBar(QMenuBar* bar, QMenu* menu) {
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
  return e2e::WaitUntil([menu] { return menu->isVisible(); }, kPatienceMs);
}

class LanguageScreenshotsE2E : public e2e::E2ETest {
 protected:
  LanguageScreenshotsE2E() : E2ETest(e2e::Main::Active) {}
  void Arrange() override {
    // A language's option reset redraws the grid; the grid itself is not what these
    // pictures are about.
    e2e::MakeOverlay(500, 200);
    CM::Pictures.o->RecreateGrid();
  }
  void CleanUp() override {
    for (QMenu* menu : CWMenu::Instance().MenuBar()->findChildren<QMenu*>()) menu->hide();
    SingleWindow<PaletteWindow>::Discard();
    LM::LanguageEnglish();
    ControlWindow::Instance().TabPanel()->SetValue(0);
  }
};

TEST_F(LanguageScreenshotsE2E, EachLanguageShowsItsWindowsAndMenus) {
  ControlWindow& w = ControlWindow::Instance();
  CWMenu& menus = CWMenu::Instance();
  QMenuBar* bar = menus.MenuBar();
  QString cutList;
  QTextStream cutOut(&cutList);

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    const QString name = QString::fromLatin1(language.Name);
    language.Choose();
    EXPECT_EQ(LM::Choice.LanguageSetting, name);

    for (const Page& page : kPages) {
      w.TabPanel()->SetValue(page.Index);
      w.SetSize(page.Width, page.Height);
      // A language's option reset may move the window with the grid; all of it must
      // be on the screen.
      w.move(e2e::kMainWindowAt);
      QImage shot;
      EXPECT_TRUE(e2e::ScreenShows(w, &shot)) << "the screen does not show the " << page.Name << " page";
      e2e::SaveArtifact(shot, QStringLiteral("Texts-%1-%2.png").arg(name, QLatin1String(page.Name)));
    }
    w.TabPanel()->SetValue(0);
    w.SetSize(kPages[0].Width, kPages[0].Height);

    for (QMenu* menu : {menus.FileMenu(), menus.ViewMenu(), menus.ActMenu(), menus.HelpMenu()}) {
      w.activateWindow();
      ASSERT_TRUE(OpenFromBar(bar, menu)) << qPrintable(menu->title());
      EXPECT_TRUE(e2e::ScreenShows(*menu)) << "the screen does not show the menu " << qPrintable(menu->title());
      e2e::SaveArtifact(CaptureMenu(menu, bar), QStringLiteral("Texts-%1-%2.png").arg(name, menu->objectName()));
      menu->hide();
    }

    PaletteWindow* palette = SingleWindow<PaletteWindow>::Instance();
    ASSERT_TRUE(e2e::WaitUntil(
        [&] { return palette->isVisible() && palette->windowHandle() && palette->windowHandle()->isExposed(); },
        kPatienceMs));
    QImage paletteShot;
    EXPECT_TRUE(e2e::ScreenShows(*palette, &paletteShot)) << "the screen does not show the palette window";
    e2e::SaveArtifact(paletteShot, QStringLiteral("Texts-%1-Palette.png").arg(name));

    // The window in its usual width, tall enough for every row, each page in turn; and
    // its menu bar, whose four titles all stand in it.
    w.SetSize(190, 702);
    std::vector<std::pair<const char*, CutText>> cuts;
    for (int page = 0; page < w.TabPanel()->PageCount(); ++page) {
      w.TabPanel()->SetValue(page);
      for (const CutText& cut : CutTexts(&w))
        if (std::none_of(cuts.begin(), cuts.end(), [&](const auto& c) { return c.second.Control == cut.Control; }))
          cuts.emplace_back("Main", cut);
    }
    w.TabPanel()->SetValue(0);
    for (const CutText& cut : CutTexts(palette)) cuts.emplace_back("Palette", cut);
    for (const char* part : {"Main", "Palette"}) {
      std::vector<std::string> cutHere;
      for (const auto& [where, cut] : cuts) {
        if (std::string(where) != part) continue;
        const QWidget* window = std::string(part) == "Main" ? static_cast<QWidget*>(&w) : palette;
        const QWidget* control = window->findChild<QWidget*>(cut.Control.section(QLatin1Char('['), 0, 0));
        cutOut << name << ' ' << part << ' ' << cut.Control << " \"" << cut.Text << "\" shows \"" << cut.Shown
               << "\", " << cut.Needs << " in " << cut.Room << ", set in "
               << QFontInfo(control ? control->font() : window->font()).family();
        if (!cut.Faults.isEmpty()) cutOut << ": " << cut.Faults.join(QStringLiteral(", "));
        cutOut << '\n';
        cutHere.push_back(std::string(part) + ' ' + cut.Control.toStdString());
        if (cut.Text.size() > 1) {
          EXPECT_TRUE(cut.Elided() && cut.Faults.isEmpty())
              << part << ' ' << qPrintable(cut.Control) << " shows \"" << qPrintable(cut.Shown) << "\": "
              << qPrintable(cut.Faults.join(QStringLiteral(", ")));
        }
      }
      std::sort(cutHere.begin(), cutHere.end());
      EXPECT_EQ(cutHere, remaining_cut_texts::Expected(name, part)) << "texts cut in the " << part << " window";
    }
    SingleWindow<PaletteWindow>::Discard();
    w.SetSize(190, 277);
    w.move(e2e::kMainWindowAt);
    for (QMenu* menu : {menus.FileMenu(), menus.ViewMenu(), menus.ActMenu(), menus.HelpMenu()}) {
      const QRect title = bar->actionGeometry(menu->menuAction());
      EXPECT_TRUE(!title.isEmpty() && title.right() < bar->width()) << qPrintable(menu->title());
    }
    QImage menuBarShot;
    EXPECT_TRUE(e2e::ScreenShows(w, &menuBarShot)) << "the screen does not show the main window";
    e2e::SaveArtifact(menuBarShot, QStringLiteral("Texts-%1-MenuBar.png").arg(name));
  }

  e2e::SaveArtifactText(cutList, QStringLiteral("Texts-cut.txt"));
}

}  // namespace
