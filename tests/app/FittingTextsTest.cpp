// The texts of the windows that the languages re-text, in each of the eight
// languages, set in the faces the program asks for: the ones that still lose their
// ends are exactly those the layout leaves no room for, whatever face with the asked
// family's widths sets them.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <string>
#include <vector>

#include "CutTexts.h"
#include "RemainingCutTexts.h"
#include "palette/PaletteWindow.h"
#include "platform/widgets/KitFont.h"
#include "settings/SettingsFixture.h"
#include "texts/EveryLanguage.h"
#include "texts/LanguageFunctions.h"
#include "windows/AboutBox.h"
#include "platform/SingleWindow.h"
#include "windows/ZoomWindow.h"

namespace {

using testing_languages::Language;
using testing_languages::kLanguages;

using remaining_cut_texts::Expected;

class FittingTextsTest : public SettingsTest {};

// The counts hold for the faces scripts/setup installs: a machine without them sets
// the texts in faces of its own, and more are cut.
TEST_F(FittingTextsTest, OnlyTheTextsTheLayoutHasNoRoomForAreCut) {
  for (const char* family : {"Tahoma", "Arial"})
    ASSERT_EQ(QFontInfo(KitFont(QString::fromLatin1(family), 11)).family(), QStringLiteral("Liberation Sans"))
        << family << " is not set in Liberation Sans: install fonts-liberation2 (scripts/setup does)";

  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.Name);
    language.Choose();
    const std::pair<const char*, QWidget*> windows[] = {
        {"Main", &Cw()},
        {"Palette", SingleWindow<PaletteWindow>::Instance()},
        {"Data", DataWindow::Instance()},
        {"Zoom", SingleWindow<ZoomWindow>::Instance()},
        {"About", SingleWindow<AboutBox>::Instance()},
    };
    std::vector<std::string> cut;
    std::string told;
    for (const auto& [name, window] : windows) {
      for (const CutText& text : CutTexts(window)) {
        cut.push_back(std::string(name) + ' ' + text.Control.toStdString());
        told += "\n  " + cut.back() + " \"" + text.Text.toStdString() + "\" needs " + std::to_string(text.Needs) +
                ", room " + std::to_string(text.Room);
      }
    }
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(cut, Expected(QString::fromLatin1(language.Name))) << "cut now:" << told;
  }
}

}  // namespace
