// Commands bound by entry name: every entry that carries a command has exactly one,
// no command is left without its entry, and choosing each entry once runs cleanly.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QUrl>
#include <map>
#include <set>
#include <vector>

#include "controlwindow/RowHandlerFixture.h"
#include "menus/CWMenu.h"
#include "menus/MenuCommands.h"
#include "menus/MenuTable.h"
#include "menus/ViewPresets.h"
#include "platform/Links.h"
#include "palette/PaletteWindow.h"
#include "windows/AboutBox.h"
#include "windows/SingleWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

using MenuBindingTest = FreshStateTest;

// The entries without a command of their own, by kind and by name.
bool CarriesNoCommand(const MenuEntry& entry) {
  switch (entry.Kind) {
    case MenuKind::Menu:
    case MenuKind::Submenu:
    case MenuKind::Separator:
    case MenuKind::Note:
    case MenuKind::Quit:
      return true;
    default:
      return qstrcmp(entry.Name, "AlwaysOnTop") == 0;
  }
}

TEST_F(MenuBindingTest, EveryItemHasOneCommandAndEveryCommandItsItem) {
  std::set<QString> items;
  for (const MenuEntry& entry : MenuTable::Entries()) {
    SCOPED_TRACE(entry.Name);
    const QString name = QLatin1String(entry.Name);
    EXPECT_TRUE(items.insert(name).second) << "name used twice";
    EXPECT_EQ(MenuCommands::Find(name) != nullptr, !CarriesNoCommand(entry));
  }
  std::set<QString> bound;
  for (const MenuCommands::Binding& binding : MenuCommands::Table()) {
    SCOPED_TRACE(binding.Name);
    const QString name = QLatin1String(binding.Name);
    EXPECT_TRUE(bound.insert(name).second) << "bound twice";
    const MenuEntry* entry = MenuTable::Find(name);
    ASSERT_NE(entry, nullptr) << "a command without its entry";
    EXPECT_FALSE(CarriesNoCommand(*entry));
    EXPECT_NE(binding.Run, nullptr);
  }
  // Of the 121 entries below the menus, 5 separators, 12 submenu titles, 3 notes, the
  // Quit item and AlwaysOnTop carry no command.
  EXPECT_EQ(bound.size(), 121u - 5u - 12u - 3u - 1u - 1u);
}

// The 33 entries that run a view preset share one command, which hands the entry's
// name to the presets; every preset the presets know has its entry among them.
TEST_F(MenuBindingTest, ThePresetEntriesShareThePresetCommand) {
  const char* presets[] = {
      "PhiGridPhi1Inwardby618", "PhiGridPhiGrid1Outwardby1618", "PhiCirclesCentered", "PhiCirclesSides",
      "PhiOvalsCentered", "PhiOvalsSides", "GoldenRectangleLandscape", "GoldenRectanglePortrait",
      "SpiralsUpperLeftL", "SpiralsUpperRightL", "SpiralsLowerLeftL", "SpiralsLowerRightL", "SpiralsUpperLeftP",
      "SpiralsUpperRightP", "SpiralsLowerLeftP", "SpiralsLowerRightP", "ViewTriangleInside", "ViewTriangleOutside",
      "ViewFibonacci", "ViewSquares", "ViewRectangles", "ViewRuleofThirds", "ViewFace", "ViewPriceTime",
      "Levin0LineLeft", "Levin0LineRight", "Levin0LineCenter", "Levin1LineLeft", "Levin1LineRight",
      "Levin1LineCenter", "Levin2LineLeft", "Levin2LineRight", "Levin2LineCenter"};
  ASSERT_EQ(std::size(presets), 33u);
  const MenuCommands::Command preset = MenuCommands::Find(QLatin1String(presets[0]));
  ASSERT_NE(preset, nullptr);
  for (const char* name : presets) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MenuCommands::Find(QLatin1String(name)), preset);
  }
  int sharing = 0;
  for (const MenuCommands::Binding& binding : MenuCommands::Table()) sharing += binding.Run == preset;
  EXPECT_EQ(sharing, 33);
  for (const QString& name : ViewPresets::EntryNames()) {
    SCOPED_TRACE(qPrintable(name));
    EXPECT_EQ(MenuCommands::Find(name), preset);
  }
}

// Choosing every entry through the real menu bar of a launched main window, once
// each, in menu order: nothing crashes, no dialog waits, no browser opens, and the
// entries without a command do nothing.
class MenuEveryEntryTest : public RowHandlerTest {};

TEST_F(MenuEveryEntryTest, ChoosingEachEntryOnceRunsItsCommand) {
  std::vector<QUrl> opened;
  Links::SetOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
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

// A note, the always-disabled item and a submenu title change nothing when chosen.
TEST_F(MenuEveryEntryTest, NotesAndTheDisabledItemRunNothing) {
  for (const char* name : {"BorderSizeAdvanced", "AspectRatioAdvanced", "ActLanguage", "AlwaysOnTop", "ViewPhiGrid"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(MenuCommands::Run(QLatin1String(name)));
  }
  EXPECT_EQ(O().Width(), 324);
  EXPECT_EQ(O().Height(), 200);
  EXPECT_EQ(CM::Border, 0);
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
    EXPECT_EQ(LM::LanguageSetting, QLatin1String(language));
  }
}

}  // namespace
