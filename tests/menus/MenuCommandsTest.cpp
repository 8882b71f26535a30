// Choosing the menu's entries: each entry once runs cleanly, the entries without a
// command do nothing, and the enabling pass.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QUrl>
#include <vector>

#include "TestDesktop.h"
#include "controlwindow/OptionControls.h"
#include "controlwindow/RowHandlerFixture.h"
#include "menus/CWMenu.h"
#include "menus/MenuCommands.h"
#include "menus/MenuTable.h"
#include "palette/PaletteWindow.h"
#include "platform/desktop/Links.h"
#include "platform/base/SingleWindow.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

using MenuBindingTest = FreshStateTest;

// Choosing every entry through the real menu bar of a launched main window, once
// each, in menu order: nothing crashes, no dialog waits, no browser opens, and the
// entries without a command do nothing.
class MenuEveryEntryTest : public RowHandlerTest {};

TEST_F(MenuEveryEntryTest, ChoosingEachEntryOnceRunsItsCommand) {
  std::vector<QUrl> opened;
  Desk().OnOpenLink = [&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  CWMenu& bar = CWMenu::Instance();
  int triggered = 0;
  for (const MenuEntry& entry : MenuTable::Entries()) {
    if (entry.Kind == MenuKind::Quit || entry.Kind == MenuKind::Separator) continue;
    SCOPED_TRACE(entry.Name);
    QAction* action = bar.Item(QLatin1String(entry.Name));
    ASSERT_NE(action, nullptr);
    if (entry.Kind == MenuKind::Menu || entry.Kind == MenuKind::Submenu) continue;
    action->setEnabled(true);  // AlwaysOnTop too: it has nothing to run
    action->trigger();
    ++triggered;
    // The minimise item leaves the window minimised; bring it back for the rest.
    if (Cw().isMinimized()) Cw().showNormal();
  }
  EXPECT_EQ(triggered, 121 - 5 - 12 - 1);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://lunavarex.example.com/quickstart.htm")));
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://lunavarex.example.com/help.htm")));
  EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://lunavarex.example.com/")));
  EXPECT_TRUE(SingleWindow<AboutBox>::Exists());
  EXPECT_TRUE(SingleWindow<SupportWindow>::Exists());
  EXPECT_TRUE(SingleWindow<ZoomWindow>::Exists());
  EXPECT_TRUE(SingleWindow<PaletteWindow>::Exists());
}

// A preset item chosen from the bar runs its own preset: the overlay takes the
// preset's size and the shape box its shape word. Each case differs from the one
// before it, so a preset that did not run, or ran another's values, shows.
TEST_F(MenuEveryEntryTest, PresetItemsRunTheirOwnPresets) {
  struct Case {
    const char* item;
    int width, height;
    LM::Word shape;
  };
  const Case cases[] = {
      {"ViewSquares", 320, 320, LM::WordRectangle},
      {"Levin0LineCenter", 600, 100, LM::WordLevinDental},
      {"GoldenRectanglePortrait", 200, 324, LM::WordRectangle},
      {"SpiralsLowerLeftL", 324, 200, LM::WordSpiral},
      {"ViewFace", 200, 324, LM::WordFace},
      {"PhiCirclesSides", 324, 324, LM::WordOval},
  };
  CWMenu& bar = CWMenu::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* item = bar.Item(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(O().Width(), c.width);
    EXPECT_EQ(O().Height(), c.height);
    EXPECT_EQ(OptionControls::Text(OptionControls::Option::CWShape), LM::Text(c.shape));
    EXPECT_TRUE(O().Visible());
  }
}

// A note, the always-disabled item and a submenu title change nothing when chosen.
TEST_F(MenuEveryEntryTest, NotesAndTheDisabledItemRunNothing) {
  for (const char* name : {"BorderSizeAdvanced", "AspectRatioAdvanced", "ActLanguage", "AlwaysOnTop", "ViewPhiGrid"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MenuCommands::Run(QLatin1String(name)));
  }
  EXPECT_EQ(O().Width(), 324);
  EXPECT_EQ(O().Height(), 200);
  EXPECT_EQ(CM::Grid.Border, 0);
}

// The enabling pass: while the main window is active the entries it names are
// enabled; the ones nothing enables stay disabled either way.
TEST_F(MenuBindingTest, TheEnablingPassLeavesAlwaysOnTopDisabled) {
  CWMenu& bar = CWMenu::Instance();
  for (const bool active : {true, false}) {
    SCOPED_TRACE(active);
    MenuCommands::EnableMenuItems(active);
    EXPECT_FALSE(bar.Item(QStringLiteral("AlwaysOnTop"))->isEnabled());
    EXPECT_TRUE(bar.Item(QStringLiteral("LanguageSpanishEspanol"))->isEnabled());
    EXPECT_TRUE(bar.Item(QStringLiteral("DefaultDelete"))->isEnabled());
    EXPECT_TRUE(bar.Item(QStringLiteral("FileQuit"))->isEnabled());
    EXPECT_EQ(bar.Item(QStringLiteral("ActLanguage"))->isEnabled(), active);
  }
}

}  // namespace

namespace {

// Each language item runs its own language's text function, which records the
// language's English name.
TEST_F(MenuEveryEntryTest, LanguageItemsRunTheirLanguagesTextFunction) {
  const std::pair<const char*, const char*> cases[] = {
      {"LanguageGermanDeutsch", "German"},         {"LanguageSpanishEspanol", "Spanish"},
      {"LanguageFrenchFrancais", "French"},        {"LanguageItalianItaliano", "Italian"},
      {"LanguageHungarianMagyar", "Hungarian"},    {"LanguagePolishPolski", "Polish"},
      {"LanguagePortuguesePortugues", "Portuguese"}, {"LanguageEnglish", "English"},
  };
  for (const auto& [item, language] : cases) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(MenuCommands::Run(QLatin1String(item)));
    EXPECT_EQ(LM::Choice.LanguageSetting, QLatin1String(language));
  }
}

}  // namespace
