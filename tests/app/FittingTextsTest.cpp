// The texts of the windows that the languages re-text, in each of the eight
// languages, set in the faces the program asks for: the ones that do not show whole
// are exactly those the layout leaves no room for, whatever face with the asked
// family's widths sets them, and each of them is elided without losing a digit,
// reading like its neighbour or being cut at both ends.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "CutTexts.h"
#include "RemainingCutTexts.h"
#include "menus/CWMenu.h"
#include "palette/PaletteWindow.h"
#include "platform/base/SingleWindow.h"
#include "platform/widgets/KitFont.h"
#include "settings/SettingsFixture.h"
#include "texts/EveryLanguage.h"
#include "texts/LanguageFunctions.h"
#include "windows/AboutBox.h"
#include "windows/ZoomWindow.h"

namespace {

using testing_languages::Language;
using testing_languages::kLanguages;

using remaining_cut_texts::Expected;

class FittingTextsTest : public SettingsTest {
 protected:
  // The texts of the windows that do not show whole, by window; the main window 190
  // wide and tall enough for every row, each of its pages in turn.
  static std::vector<std::pair<std::string, CutText>> CutNow() {
    ControlWindow& main = Cw();
    main.SetSize(190, 702);
    main.show();
    std::vector<std::pair<std::string, CutText>> cut;
    for (int page = 0; page < main.TabPanel()->PageCount(); ++page) {
      main.TabPanel()->SetValue(page);
      for (const CutText& text : CutTexts(&main)) {
        const bool again = std::any_of(cut.begin(), cut.end(), [&](const auto& c) {
          return c.first == "Main" && c.second.Control == text.Control;
        });
        if (!again) cut.emplace_back("Main", text);
      }
    }
    main.TabPanel()->SetValue(0);
    const std::pair<const char*, QWidget*> windows[] = {
        {"Palette", SingleWindow<PaletteWindow>::Instance()},
        {"Data", DataWindow::Instance()},
        {"Zoom", SingleWindow<ZoomWindow>::Instance()},
        {"About", SingleWindow<AboutBox>::Instance()},
    };
    for (const auto& [name, window] : windows)
      for (const CutText& text : CutTexts(window)) cut.emplace_back(name, text);
    return cut;
  }

  static std::string Told(const std::pair<std::string, CutText>& c) {
    const CutText& t = c.second;
    return "\n  " + c.first + ' ' + t.Control.toStdString() + " \"" + t.Text.toStdString() + "\" shows \"" +
           t.Shown.toStdString() + "\", " + std::to_string(t.Needs) + " in " + std::to_string(t.Room) +
           (t.Faults.isEmpty() ? std::string() : ": " + t.Faults.join(QStringLiteral(", ")).toStdString());
  }
};

// The counts hold for the faces scripts/setup installs: a machine without them sets
// the texts in faces of its own, and more are cut.
TEST_F(FittingTextsTest, OnlyTheTextsTheLayoutHasNoRoomForDoNotShowWhole) {
  for (const char* family : {"Tahoma", "Arial"})
    ASSERT_EQ(QFontInfo(KitFont(QString::fromLatin1(family), 11)).family(), QStringLiteral("Liberation Sans"))
        << family << " is not set in Liberation Sans: install fonts-liberation2 (scripts/setup does)";

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    language.Choose();
    std::vector<std::string> cut;
    std::string told;
    for (const auto& c : CutNow()) {
      cut.push_back(c.first + ' ' + c.second.Control.toStdString());
      told += Told(c);
    }
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(cut, Expected(QString::fromLatin1(language.Name))) << "cut now:" << told;
  }
}

// What does not fit shows elided, the whole text in its tooltip: every digit stays,
// no text reads like another, and none is cut at both ends. A text of one letter,
// which an ellipsis would only replace, shows whole. So with the start-up texts too,
// which a first launch shows until a language is chosen.
TEST_F(FittingTextsTest, EveryTextThatDoesNotFitIsElidedKeepingItsDigitsAndItsDifference) {
  const auto check = [] {
    for (const auto& c : CutNow()) {
      const CutText& t = c.second;
      if (t.Text.size() == 1) {
        EXPECT_EQ(t.Shown, t.Text) << Told(c);
        continue;
      }
      EXPECT_TRUE(t.Elided() && t.Faults.isEmpty()) << Told(c);
    }
  };
  {
    SCOPED_TRACE("start-up texts");
    check();
  }
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    language.Choose();
    check();
  }
}

// The File, View, Act and Help titles all stand in the bar of the 190-wide window,
// with no overflow button holding one of them.
TEST_F(FittingTextsTest, TheMenuBarShowsItsFourTitlesAt190) {
  ControlWindow& main = Cw();
  main.SetSize(190, 277);
  main.show();
  QMenuBar* bar = main.menuBar();
  ASSERT_EQ(bar, CWMenu::Instance().MenuBar());
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    language.Choose();
    bar->adjustSize();
    bar->resize(main.width(), bar->heightForWidth(main.width()));
    QCoreApplication::sendPostedEvents();
    for (const QMenu* menu : {CWMenu::Instance().FileMenu(), CWMenu::Instance().ViewMenu(),
                              CWMenu::Instance().ActMenu(), CWMenu::Instance().HelpMenu()}) {
      const QRect title = bar->actionGeometry(menu->menuAction());
      EXPECT_FALSE(title.isEmpty()) << menu->title().toStdString();
      EXPECT_LE(title.right(), bar->width() - 1) << menu->title().toStdString();
    }
    const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!overflow || overflow->isHidden());
  }
}

}  // namespace
