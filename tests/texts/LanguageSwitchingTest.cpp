// Choosing a language and re-applying the stored one, on a launched program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <map>
#include <string>
#include <vector>

#include "TestDesktop.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/base/SingleWindow.h"
#include "settings/SettingsFixture.h"
#include "texts/EveryLanguage.h"
#include "texts/LanguageFunctions.h"
#include "texts/ReplacedWords.h"
#include "texts/TextSteps.h"
#include "texts/TextTable.h"
#include "texts/TextTargets.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

namespace {

using TextSteps::Holder;
using TextSteps::Property;
using TextSteps::Step;

class LanguageSwitchingTest : public SettingsTest {
 protected:
  // The nine option boxes in the order the refill takes them.
  static std::vector<OptionBox*> RefillBoxes() {
    ControlWindow& cw = Cw();
    return {cw.CWAxisH(),      cw.CWAxisV(), cw.CWOrientation(), cw.CWAspect(),        cw.CWBorderType(),
            cw.CWRatio(),      cw.CWShape(), cw.CWProgressionH(), cw.CWProgressionV()};
  }

  static QStringList Texts(const std::vector<OptionBox*>& boxes) {
    QStringList texts;
    for (OptionBox* box : boxes) texts << box->currentText();
    return texts;
  }

  // Options away from every list's first word, set as a user sets them.
  static void ChooseLaterWords() {
    ControlWindow& cw = Cw();
    WriteKit::SetText(cw.CWShape(), LM::Text(LM::WordOval));
    WriteKit::SetText(cw.CWAxisH(), LM::Text(LM::WordBottom));
    WriteKit::SetText(cw.CWAxisV(), LM::Text(LM::WordNone));
    WriteKit::SetText(cw.CWOrientation(), LM::Text(LM::WordPortrait));
    WriteKit::SetText(cw.CWAspect(), LM::Text(LM::WordPaperA4));
    WriteKit::SetText(cw.CWBorderType(), LM::Text(LM::WordDarkOnly));
    WriteKit::SetText(cw.CWRatio(), LM::Text(LM::WordMarquardtRatio));
    WriteKit::SetText(cw.CWProgressionH(), LM::Text(LM::WordOutward));
    WriteKit::SetText(cw.CWProgressionV(), LM::Text(LM::WordOutward));
  }

  // Which single windows exist and which are shown.
  static std::map<std::string, int> WindowStates() {
    auto state = [](QWidget* w) { return w ? (w->isVisible() ? 2 : 1) : 0; };
    return {{"Control", state(&Cw())},
            {"Palette", state(SingleWindow<PaletteWindow>::Existing())},
            {"PaletteHelp", state(SingleWindow<PaletteHelpWindow>::Existing())},
            {"Zoom", state(SingleWindow<ZoomWindow>::Existing())},
            {"About", state(SingleWindow<AboutBox>::Existing())},
            {"Support", state(SingleWindow<SupportWindow>::Existing())},
            {"Data", DataWindow::Exists() ? 1 : 0}};
  }

  // What a step's target shows now, where the step's kind can be read back; the
  // initial values are the platform's own business and not read.
  static std::optional<QString> Shown(const Step& step) {
    if (step.What == Property::WordText) return LM::Text(*step.Word);
    if (step.What == Property::LanguageName) return LM::Choice.LanguageSetting;
    QObject* target = TextSteps::ExistingTarget(step);
    if (!target) return std::nullopt;
    switch (step.What) {
      case Property::MenuText: return qobject_cast<QAction*>(target)->text().replace(QStringLiteral("&&"), "&");
      case Property::WindowTitle: return qobject_cast<QWidget*>(target)->windowTitle();
      case Property::LabelText: return qobject_cast<QLabel*>(target)->text();
      case Property::BoxText: return qobject_cast<QComboBox*>(target)->currentText();
      case Property::TabCaption: return qobject_cast<TabPanelWidget*>(target)->Caption(step.Index);
      case Property::HelpTag: return ControlWindow::HelpTag(qobject_cast<QWidget*>(target));
      case Property::Caption: return qobject_cast<QAbstractButton*>(target)->text();
      case Property::AreaText: return qobject_cast<QPlainTextEdit*>(target)->toPlainText();
      default: return std::nullopt;
    }
  }

  // Everything the steps reach, with the option boxes' rows and texts.
  static std::vector<std::string> Everything() {
    std::vector<std::string> all;
    for (const Step& step : TextSteps::All())
      if (std::optional<QString> shown = Shown(step))
        all.push_back(std::to_string(step.Number) + "=" + shown->toStdString());
    for (OptionBox* box : RefillBoxes())
      all.push_back(box->objectName().toStdString() + "=" + box->Rows().join('|').toStdString() + "/" +
                    box->currentText().toStdString());
    for (QMenu* menu : {CWMenu::Instance().FileMenu(), CWMenu::Instance().ViewMenu(),
                        CWMenu::Instance().ActMenu(), CWMenu::Instance().HelpMenu()})
      all.push_back(menu->objectName().toStdString() + "=" + menu->title().toStdString());
    return all;
  }
};

const QStringList kEnglishAxisH = {"Top", "Bottom", "Top/Bottom", "Center", "None"};
const QStringList kEnglishAxisV = {"Left", "Right", "Left/Right", "Center", "None"};
const QStringList kEnglishOrientation = {"Landscape", "Portrait"};
const QStringList kEnglishAspect = {"Variable",   "1:Phi",       "1:1",        "Digital 4:3",  "Digital 16:9",
                                    "Digital 16:10", "Photo 4x6", "Photo 5x7",  "Photo 8x10",   "Photo 11x14",
                                    "Paper 3x5",  "Paper 8.5x11", "Paper 8.5x14", "Paper 11x17", "Paper A4",
                                    "User"};
const QStringList kEnglishBorderType = {"Line/Light", "Light Only", "Line/Dark", "Dark Only", "Line Only",
                                        "No Border"};
const QStringList kEnglishRatio = {"Phi", "Square Root Phi", "Marquardt Ratio", "Fibonacci Series",
                                   "Phi Squared", "1", "2", "3", "Square Root 2", "Square Root 3",
                                   "Square Root 5", "User"};
const QStringList kEnglishShape = {"Rectangle", "Triangle-Inside", "Triangle-Outside", "Oval",
                                   "Spiral",    "Levin Dental",    "Price-Time"};
const QStringList kEnglishProgression = {"In", "Out"};

// Choosing English lists the English words in every box, in order, and resets the
// nine options to their first words; each box's handler runs once, after its own
// list is refilled and showing its first row.
TEST_F(LanguageSwitchingTest, EnglishRefillsTheNineListsAndRunsEachHandlerOnce) {
  ChooseLaterWords();
  const std::vector<OptionBox*> boxes = RefillBoxes();
  std::vector<int> runs(boxes.size(), 0);
  std::vector<QStringList> rowsSeen(boxes.size());
  std::vector<QString> textSeen(boxes.size());
  std::vector<int> order;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    WriteKit::Bind(boxes[i], [&, i] {
      ++runs[i];
      order.push_back(static_cast<int>(i));
      rowsSeen[i] = boxes[i]->Rows();
      textSeen[i] = boxes[i]->currentText();
    });
  }

  LM::LanguageEnglish();

  const std::vector<QStringList> lists = {kEnglishAxisH,      kEnglishAxisV,      kEnglishOrientation,
                                          kEnglishAspect,     kEnglishBorderType, kEnglishRatio,
                                          kEnglishShape,      kEnglishProgression, kEnglishProgression};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(boxes[i]->objectName().toStdString());
    EXPECT_EQ(boxes[i]->Rows(), lists[i]);
    EXPECT_EQ(boxes[i]->currentIndex(), 0);
    EXPECT_EQ(runs[i], 1);
    EXPECT_EQ(rowsSeen[i], lists[i]);
    EXPECT_EQ(textSeen[i], lists[i].first());
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(LM::Choice.LanguageSetting, QStringLiteral("English"));
}

// With the real handlers the options take the first words' values.
TEST_F(LanguageSwitchingTest, ChoosingEnglishResetsTheOptionsThemselves) {
  ChooseLaterWords();
  LM::LanguageEnglish();
  EXPECT_EQ(Texts(RefillBoxes()), QStringList({"Top", "Left", "Landscape", "Variable", "Line/Light", "Phi",
                                               "Rectangle", "In", "In"}));
  EXPECT_EQ(CM::Figure.BorderType, QStringLiteral("Line/Light"));
  EXPECT_GE(CM::Grid.GridWidth, CM::Grid.GridHeight);  // landscape again
}

// The refill builds the lists from the words as they stand at the call, and titles
// the four menus from theirs.
TEST_F(LanguageSwitchingTest, TheRefillReadsTheWordsInForceAndRetitlesTheMenus) {
  const ReplacedWords words{{LM::WordTop, QStringLiteral("Oben")},   {LM::WordInward, QStringLiteral("Innen")},
                            {LM::WordFile, QStringLiteral("Datei")}, {LM::WordViewLX, QStringLiteral("Ansicht")},
                            {LM::WordHelp, QStringLiteral("Hilfe")}, {LM::WordAct, QStringLiteral("Tun")}};
  LM::Language1ResetOptions();
  EXPECT_EQ(Cw().CWAxisH()->Rows(), QStringList({"Oben", "Bottom", "Top&Bottom", "Center", "None"}));
  EXPECT_EQ(Cw().CWAxisH()->currentText(), QStringLiteral("Oben"));
  EXPECT_EQ(Cw().CWProgressionV()->currentText(), QStringLiteral("Innen"));
  // Seven shape rows: the face row is the start-up list's only.
  EXPECT_EQ(Cw().CWShape()->count(), 7);
  EXPECT_EQ(CWMenu::Instance().FileMenu()->title(), QStringLiteral("Datei"));
  EXPECT_EQ(CWMenu::Instance().ViewMenu()->title(), QStringLiteral("Ansicht"));
  EXPECT_EQ(CWMenu::Instance().HelpMenu()->title(), QStringLiteral("Hilfe"));
  EXPECT_EQ(CWMenu::Instance().ActMenu()->title(), QStringLiteral("Tun"));
}

// After English every target that exists carries the English text of the last step
// that writes it: the grid items their second texts, the menu titles their words.
TEST_F(LanguageSwitchingTest, EnglishLeavesEveryTargetWithItsLastEnglishText) {
  SingleWindow<AboutBox>::Instance();
  SingleWindow<ZoomWindow>::Instance();
  LM::LanguageEnglish();

  std::map<std::string, std::pair<int, QString>> lastWrite;
  std::map<int, QString> english;
  for (const TextRow& row : TextTables::English) english[row.Number] = QString::fromUtf8(row.Text);
  for (const Step& step : TextSteps::All()) {
    if (step.What == Property::Refill || step.What == Property::InitialValue) continue;
    const std::string key = std::to_string(int(step.Where)) + (step.Name ? step.Name : "") + "/" +
                            std::to_string(int(step.What)) + "/" + std::to_string(step.Index);
    lastWrite[key] = {step.Number, english[step.Number]};
  }
  int checked = 0;
  for (const Step& step : TextSteps::All()) {
    const std::optional<QString> shown = Shown(step);
    if (!shown || step.What == Property::InitialValue) continue;
    const std::string key = std::to_string(int(step.Where)) + (step.Name ? step.Name : "") + "/" +
                            std::to_string(int(step.What)) + "/" + std::to_string(step.Index);
    EXPECT_EQ(*shown, lastWrite[key].second) << step.Number;
    ++checked;
  }
  // The main window's 117 targets, the four menu titles, the name and the 77 Words,
  // and the about and zoom titles, at least.
  EXPECT_GE(checked, 201);
  EXPECT_EQ(Cw().CWLineCountHText()->text(), QStringLiteral("Lines Hor"));
  EXPECT_EQ(SingleWindow<AboutBox>::Existing()->windowTitle(), QStringLiteral("About Lunavarex"));
  EXPECT_EQ(SingleWindow<ZoomWindow>::Existing()->windowTitle(), QStringLiteral("Zoom Factor"));
  EXPECT_EQ(CWMenu::Instance().FileMenu()->title(), QStringLiteral("File"));
}

TEST_F(LanguageSwitchingTest, ChoosingEnglishTwiceGivesTheSameTexts) {
  SingleWindow<AboutBox>::Instance();
  LM::LanguageEnglish();
  const std::vector<std::string> once = Everything();
  ChooseLaterWords();
  LM::LanguageEnglish();
  EXPECT_EQ(Everything(), once);
}

// A language is chosen while some windows are closed: none is made, hidden or
// shown; a window made later takes the language's texts when it is made.
TEST_F(LanguageSwitchingTest, ALanguageMakesNoWindowAndALaterWindowTakesItsTexts) {
  const std::map<std::string, int> before = WindowStates();
  LM::LanguageGerman();
  EXPECT_EQ(WindowStates(), before);
  EXPECT_FALSE(SingleWindow<AboutBox>::Exists());
  EXPECT_FALSE(SingleWindow<ZoomWindow>::Exists());

  // The about box re-applies the language as it opens; the zoom dialog takes it.
  EXPECT_EQ(SingleWindow<AboutBox>::Instance()->windowTitle(), QStringLiteral("Über Lunavarex"));
  EXPECT_EQ(SingleWindow<ZoomWindow>::Instance()->windowTitle(), QStringLiteral("Passen Sie Größe Fenster"));
}

TEST_F(LanguageSwitchingTest, AWindowMadeBeforeAnyLanguageKeepsItsOwnTexts) {
  ZoomWindow* zoom = SingleWindow<ZoomWindow>::Instance();
  const QString own = zoom->windowTitle();
  LM::TextNewWindow(zoom);
  EXPECT_EQ(zoom->windowTitle(), own);
  // Nor after the module reset forgets a language that was in force.
  LM::LanguageGerman();
  ResetModuleState();
  UseQuietDesktop();
  EXPECT_EQ(SingleWindow<ZoomWindow>::Instance()->windowTitle(), own);
}

// Re-applying keeps the nine options' words, makes, hides and shows no window,
// re-texts the windows that exist and lists the language's words in the boxes; the
// coordinates window's mode follows its button into the new words.
TEST_F(LanguageSwitchingTest, ReapplyingKeepsTheWordsAndTheWindows) {
  SingleWindow<AboutBox>::Instance()->show();
  SingleWindow<ZoomWindow>::Instance()->hide();
  ChooseLaterWords();
  DataWindow::Instance()->Lists().DisplayChoice = LM::Text(LM::WordPercent);  // the start-up "Prozent"
  const QStringList words = Texts(RefillBoxes());
  const std::map<std::string, int> before = WindowStates();
  const double ratio = CM::Figure.Ratio;

  LM::Choice.LanguageSetting = QStringLiteral("English");
  LM::Language1SetWindow();

  EXPECT_EQ(Texts(RefillBoxes()), words);
  EXPECT_EQ(CM::Figure.Ratio, ratio);
  EXPECT_EQ(WindowStates(), before);
  EXPECT_EQ(Cw().CWLineCountHText()->text(), QStringLiteral("Lines Hor"));
  EXPECT_EQ(SingleWindow<AboutBox>::Existing()->windowTitle(), QStringLiteral("About Lunavarex"));
  EXPECT_EQ(SingleWindow<ZoomWindow>::Existing()->windowTitle(), QStringLiteral("Zoom Factor"));
  EXPECT_EQ(Cw().CWAxisH()->Rows(), kEnglishAxisH);
  EXPECT_EQ(Cw().CWShape()->Rows(), kEnglishShape);
  EXPECT_EQ(CWMenu::Instance().FileMenu()->title(), QStringLiteral("File"));
  EXPECT_EQ(DataWindow::Instance()->Lists().DisplayChoice, QStringLiteral("Percent"));
}

// Every one of the eight names re-applies its language (the refill's shape list has
// no face row); any other name, or none, runs nothing at all.
struct NameCase {
  const char* label;
  const char* name;
  bool applied;
};

class ReapplyName : public LanguageSwitchingTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ReapplyName, OnlyTheEightNamesExactlyRunTheirLanguage) {
  const NameCase& c = GetParam();
  ChooseLaterWords();
  const QStringList words = Texts(RefillBoxes());
  const std::map<std::string, int> windows = WindowStates();
  ASSERT_EQ(Cw().CWShape()->count(), 8);  // the start-up list

  LM::Choice.LanguageSetting = QString::fromUtf8(c.name);
  LM::Language1SetWindow();

  EXPECT_EQ(LM::Choice.LanguageSetting, QString::fromUtf8(c.name));
  EXPECT_EQ(Texts(RefillBoxes()), words);
  EXPECT_EQ(WindowStates(), windows);
  EXPECT_EQ(Cw().CWShape()->count(), c.applied ? 7 : 8);
  if (!c.applied) {
    EXPECT_EQ(Cw().CWLineCountHText()->text(), QStringLiteral("H Lines"));
    EXPECT_EQ(Cw().CWAxisH()->itemText(2), QStringLiteral("Top&Bottom"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReapplyName,
    ::testing::Values(NameCase{"English", "English", true}, NameCase{"German", "German", true},
                      NameCase{"Spanish", "Spanish", true}, NameCase{"Italian", "Italian", true},
                      NameCase{"Portuguese", "Portuguese", true}, NameCase{"French", "French", true},
                      NameCase{"Hungarian", "Hungarian", true}, NameCase{"Polish", "Polish", true},
                      NameCase{"Empty", "", false}, NameCase{"SmallLetters", "english", false},
                      NameCase{"Capitals", "ENGLISH", false}, NameCase{"LeadingBlank", " English", false},
                      NameCase{"TrailingBlank", "English ", false}, NameCase{"OwnName", "Deutsch", false},
                      NameCase{"PathLike", "../English", false}, NameCase{"Unknown", "Klingon", false}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

TEST_F(LanguageSwitchingTest, ReapplyingTwiceGivesTheSameTexts) {
  SingleWindow<AboutBox>::Instance();
  ChooseLaterWords();
  LM::Choice.LanguageSetting = QStringLiteral("English");
  LM::Language1SetWindow();
  const std::vector<std::string> once = Everything();
  LM::Language1SetWindow();
  EXPECT_EQ(Everything(), once);
}

// A settings file saved in English, read while the start-up texts are in force:
// the reader re-applies English, and the options end as the file's words leave
// them when nothing is re-applied (the shape's own presets still touch the border
// type); no window is made, hidden or shown.
TEST_F(LanguageSwitchingTest, ASettingsFileReadUnderAnotherLanguageKeepsItsWords) {
  ChooseLaterWords();
  CM::SettingsRecord stored = CM::CaptureSettings();
  CM::ResetAllSub();
  // The same file without a language: the reader re-applies nothing.
  stored.LanguageSetting.clear();
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(stored)));
  const QStringList words = Texts(RefillBoxes());
  ASSERT_EQ(Cw().CWLineCountHText()->text(), QStringLiteral("H Lines"));
  ASSERT_NE(words.join('|'), QStringLiteral("Top|Left|Landscape|Variable|Line/Light|Phi|Rectangle|In|In"));

  CM::ResetAllSub();
  const std::map<std::string, int> windows = WindowStates();
  stored.LanguageSetting = QStringLiteral("English");
  ASSERT_TRUE(CM::ReadSettingsBytes(CM::EncodeSettings(stored)));

  EXPECT_EQ(LM::Choice.LanguageSetting, QStringLiteral("English"));
  EXPECT_EQ(Texts(RefillBoxes()), words);
  EXPECT_EQ(WindowStates(), windows);
  EXPECT_EQ(Cw().CWLineCountHText()->text(), QStringLiteral("Lines Hor"));
  EXPECT_EQ(Cw().CWAxisH()->Rows(), kEnglishAxisH);
}

}  // namespace

namespace {

// A settings file written in each language, read by a program that has just started:
// the language comes into force with every text, and the options keep the words the
// file stored, not the first word of each list.
TEST_F(LanguageSwitchingTest, ASettingsFileWrittenInEachLanguageReadsBackWholeInAFreshProgram) {
  // A program that has just started: nothing of the last one is left.
  const auto freshProgram = [] {
    ResetModuleState();
    UseQuietDesktop();
    Cw().show();
    CM::LaunchOverlay();
  };
  for (const auto& [name, choose] : testing_languages::kLanguages) {
    SCOPED_TRACE(name);
    freshProgram();
    choose();
    ChooseLaterWords();
    // The oval brings its own border type when the file is read (the shape comes
    // after the border type in the file); a triangle brings nothing.
    WriteKit::SetText(Cw().CWShape(), LM::Text(LM::WordTriangleInside));
    const QStringList words = Texts(RefillBoxes());
    const std::vector<std::string> texts = Everything();
    const QByteArray file = CM::EncodeSettings(CM::CaptureSettings());

    freshProgram();
    ASSERT_TRUE(CM::ReadSettingsBytes(file));

    EXPECT_EQ(LM::Choice.LanguageSetting, QLatin1String(name));
    EXPECT_EQ(Texts(RefillBoxes()), words);
    const std::vector<std::string> read = Everything();
    ASSERT_EQ(read.size(), texts.size());
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], texts[i]);
  }
}

}  // namespace
