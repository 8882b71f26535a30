// The text steps against what they drive: the step table's shape, every language
// table against the steps, and every target in the running windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringDecoder>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"
#include "platform/widgets/TabPanel.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "texts/LanguageModule.h"
#include "texts/TextSteps.h"
#include "texts/TextTable.h"
#include "texts/TextTargets.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"
#include "platform/base/SingleWindow.h"
#include "windows/ZoomWindow.h"

namespace {

namespace LM = LanguageModule;
using TextSteps::Holder;
using TextSteps::Property;
using TextSteps::Step;

using TextStepsTest = FreshStateTest;

struct NamedTable {
  const char* Name;
  const TextTable* Texts;
  bool ShapeBoxAt165;
};

// The eight languages; the last four write the shape box's text at step 165.
const std::vector<NamedTable>& Tables() {
  static const std::vector<NamedTable> tables = {
      {"English", &TextTables::English, false},       {"German", &TextTables::German, false},
      {"Spanish", &TextTables::Spanish, false},       {"Italian", &TextTables::Italian, false},
      {"Portuguese", &TextTables::Portuguese, true},  {"French", &TextTables::French, true},
      {"Hungarian", &TextTables::Hungarian, true},    {"Polish", &TextTables::Polish, true},
  };
  return tables;
}

// Steps by what they write, counted for one language as the step groups list them:
// one name, 83 menu texts, 4 window titles, 59 labels and the shape box's text (or
// 60 labels), 52 initial values, 3 tab captions, 92 help tags, 11 captions, one
// text area, 77 Word texts and the refill: 385 in all.
TEST_F(TextStepsTest, StepsRiseFromOneTo399InTheGroupsOfEachKind) {
  int last = 0;
  std::map<Property, int> kinds;
  for (const Step& step : TextSteps::All()) {
    EXPECT_GT(step.Number, last) << step.Number;
    last = step.Number;
    ++kinds[step.What];
  }
  EXPECT_EQ(TextSteps::All().size(), 385u);
  EXPECT_EQ(TextSteps::All().front().Number, 1);
  EXPECT_EQ(TextSteps::All().back().Number, 399);
  EXPECT_EQ(kinds[Property::LanguageName], 1);
  EXPECT_EQ(kinds[Property::MenuText], 83);
  EXPECT_EQ(kinds[Property::WindowTitle], 4);
  EXPECT_EQ(kinds[Property::LabelText], 60);
  EXPECT_EQ(kinds[Property::BoxText], 0);
  EXPECT_EQ(kinds[Property::InitialValue], 52);
  EXPECT_EQ(kinds[Property::TabCaption], 3);
  EXPECT_EQ(kinds[Property::HelpTag], 92);
  EXPECT_EQ(kinds[Property::Caption], 11);
  EXPECT_EQ(kinds[Property::AreaText], 1);
  EXPECT_EQ(kinds[Property::WordText], 77);
  EXPECT_EQ(kinds[Property::Refill], 1);

  // No number between the groups' ranges is a step.
  QSet<int> numbers;
  for (const Step& step : TextSteps::All()) numbers.insert(step.Number);
  for (int gap : {80, 81, 82, 83, 84, 85, 251, 252, 253, 254, 330, 336, 337, 377}) EXPECT_FALSE(numbers.contains(gap));
}

TEST_F(TextStepsTest, Step165WritesTheShapeLabelOrTheShapeBox) {
  const Step* step165 = nullptr;
  for (const Step& step : TextSteps::All())
    if (step.Number == 165) step165 = &step;
  ASSERT_NE(step165, nullptr);

  const Step& first = TextSteps::ForLanguage(*step165, false);
  EXPECT_EQ(first.Where, Holder::ControlWindow);
  EXPECT_STREQ(first.Name, "CWShapeText");
  EXPECT_EQ(first.What, Property::LabelText);

  const Step& further = TextSteps::ForLanguage(*step165, true);
  EXPECT_EQ(further.Number, 165);
  EXPECT_EQ(further.Where, Holder::ControlWindow);
  EXPECT_STREQ(further.Name, "CWShape");
  EXPECT_EQ(further.What, Property::BoxText);

  // Every other step is the same in both kinds of language.
  for (const Step& step : TextSteps::All())
    if (step.Number != 165) {
      EXPECT_EQ(&TextSteps::ForLanguage(step, true), &step) << step.Number;
    }
}

// 77 of the 84 Word texts are assigned, each once; seven keep their start-up text in
// every language.
TEST_F(TextStepsTest, WordStepsAssignEveryWordButTheSevenFixedOnes) {
  QSet<QString> assigned;
  for (const Step& step : TextSteps::All()) {
    if (step.What != Property::WordText) continue;
    const QString name = QString::fromLatin1(step.Name);
    EXPECT_EQ(LM::WordNamed(name), step.Word) << step.Number;
    EXPECT_FALSE(assigned.contains(name)) << step.Number;
    assigned.insert(name);
  }
  const QSet<QString> fixed = {QStringLiteral("Word11"),    QStringLiteral("WordDigital16x10"),
                               QStringLiteral("WordFace"),  QStringLiteral("WordGrid"),
                               QStringLiteral("WordPriceTime"), QStringLiteral("WordAOTOn"),
                               QStringLiteral("WordAOTOff")};
  QSet<QString> all;
  for (std::size_t i = 0; i < LM::kWordCount; ++i)
    all.insert(QString::fromLatin1(LM::WordName(static_cast<LM::Word>(i))));
  EXPECT_EQ(all.size(), 84);
  EXPECT_EQ(assigned, all - fixed);
}

bool IsValidUtf8(const char* text) {
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString decoded = decode(QByteArrayView(text));
  return !decode.hasError() && !decoded.isNull();
}

// Every table that exists: rows rise, each is a step with a text (never the refill),
// the first row is the language's own name, and every text is valid UTF-8 in composed
// form. The English table has a row for every step but the refill.
TEST_F(TextStepsTest, EveryTableIsKeyedByTheSteps) {
  QSet<int> textSteps;
  for (const Step& step : TextSteps::All())
    if (step.What != Property::Refill) textSteps.insert(step.Number);

  for (const NamedTable& table : Tables()) {
    SCOPED_TRACE(table.Name);
    int last = 0;
    QSet<int> numbers;
    for (const TextRow& row : *table.Texts) {
      EXPECT_GT(row.Number, last);
      last = row.Number;
      EXPECT_TRUE(textSteps.contains(row.Number)) << row.Number;
      numbers.insert(row.Number);
      ASSERT_NE(row.Text, nullptr) << row.Number;
      EXPECT_TRUE(IsValidUtf8(row.Text)) << row.Number;
      const QString text = QString::fromUtf8(row.Text);
      EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C)) << row.Number;
      if (row.Number == 1) {
        EXPECT_EQ(text, QString::fromLatin1(table.Name));
      }
    }
    if (QLatin1String(table.Name) == QLatin1String("English")) {
      EXPECT_EQ(numbers, textSteps);
    }
  }
}

// The holder's class, as the failure messages name it.
const char* HolderName(Holder holder) {
  switch (holder) {
    case Holder::Module: return "LanguageModule";
    case Holder::MenuBar: return "CWMenu";
    case Holder::ControlWindow: return "ControlWindow";
    case Holder::DataWindow: return "DataWindow";
    case Holder::PaletteWindow: return "PaletteWindow";
    case Holder::PaletteHelpWindow: return "PaletteHelpWindow";
    case Holder::ZoomWindow: return "ZoomWindow";
    case Holder::AboutBox: return "AboutBox";
  }
  return "?";
}

// Whether the object is of the kind the step writes.
bool KindFits(const Step& step, QObject* target) {
  switch (step.What) {
    case Property::MenuText: return qobject_cast<QAction*>(target) != nullptr;
    case Property::WindowTitle: return qobject_cast<QWidget*>(target) && qobject_cast<QWidget*>(target)->isWindow();
    case Property::LabelText: return qobject_cast<QLabel*>(target) != nullptr;
    case Property::BoxText:
    case Property::InitialValue: return qobject_cast<QComboBox*>(target) != nullptr;
    case Property::TabCaption: {
      auto* panel = qobject_cast<TabPanelWidget*>(target);
      return panel && step.Index >= 0 && step.Index < panel->PageCount();
    }
    case Property::HelpTag: return qobject_cast<QWidget*>(target) != nullptr;
    case Property::Caption: return qobject_cast<QAbstractButton*>(target) != nullptr;
    case Property::AreaText: return qobject_cast<QPlainTextEdit*>(target) != nullptr;
    default: return false;
  }
}

// Every window that holds texts, made.
void MakeEveryWindow() {
  ControlWindow::Instance();
  DataWindow::Instance();
  SingleWindow<PaletteWindow>::Instance();
  SingleWindow<PaletteHelpWindow>::Instance();
  SingleWindow<ZoomWindow>::Instance();
  SingleWindow<AboutBox>::Instance();
}

TEST_F(TextStepsTest, EveryTargetIsInItsWindowAndOfItsKind) {
  MakeEveryWindow();

  auto check = [&](const Step& step) {
    SCOPED_TRACE(std::to_string(step.Number) + " " + (step.Name ? step.Name : "(title)"));
    if (step.Where == Holder::Module) {
      if (step.What == Property::WordText) {
        EXPECT_TRUE(step.Word.has_value());
      }
      return;
    }
    QObject* target = TextSteps::ExistingTarget(step);
    if (!target) {
      ADD_FAILURE() << "no target in " << HolderName(step.Where);
      return;
    }
    EXPECT_TRUE(KindFits(step, target)) << target->metaObject()->className();
    if (step.Where != Holder::MenuBar && step.What != Property::WindowTitle) {
      EXPECT_EQ(qobject_cast<QWidget*>(target)->window(), TextSteps::ExistingWindow(step.Where));
    }
  };
  for (const Step& step : TextSteps::All()) {
    check(step);
    if (step.Number == 165) check(TextSteps::ForLanguage(step, true));
  }

}

// A run of steps finds each target where a step on its own finds it: in every window,
// in a window made after the run began, and when a control has given way to another of
// its name since the run found it.
TEST_F(TextStepsTest, ATargetIndexFindsWhatEachStepFindsAlone) {
  const Step* notice = nullptr;
  for (const Step& step : TextSteps::All())
    if (step.Where == Holder::AboutBox && step.What == Property::LabelText) notice = &step;
  ASSERT_NE(notice, nullptr);

  TextSteps::TargetIndex targets;
  // Before the box is made, nothing; once made, its label.
  ASSERT_EQ(TextSteps::ExistingWindow(Holder::AboutBox), nullptr);
  EXPECT_EQ(targets.Target(*notice), nullptr);

  MakeEveryWindow();
  for (const Step& step : TextSteps::All())
    for (const Step* run : {&step, &TextSteps::ForLanguage(step, true)}) {
      SCOPED_TRACE(std::to_string(run->Number) + " " + (run->Name ? run->Name : "(title)"));
      EXPECT_EQ(targets.Target(*run), TextSteps::ExistingTarget(*run));
    }

  QObject* first = targets.Target(*notice);
  ASSERT_NE(first, nullptr);
  auto* parent = qobject_cast<QWidget*>(first->parent());
  ASSERT_NE(parent, nullptr);
  const QString name = QString::fromLatin1(notice->Name);
  // Renamed: no longer the step's target.
  first->setObjectName(QStringLiteral("Renamed"));
  EXPECT_EQ(TextSteps::ExistingTarget(*notice), nullptr);
  EXPECT_EQ(targets.Target(*notice), nullptr);
  // Another control of the name, made after the run found the first.
  auto* second = new QLabel(parent);
  second->setObjectName(name);
  EXPECT_EQ(TextSteps::ExistingTarget(*notice), second);
  EXPECT_EQ(targets.Target(*notice), second);
  targets.Write(*notice, QStringLiteral("Written anew"));
  EXPECT_EQ(second->text(), QStringLiteral("Written anew"));
  // That one gone, and the first named again: the first.
  delete second;
  first->setObjectName(name);
  EXPECT_EQ(TextSteps::ExistingTarget(*notice), first);
  EXPECT_EQ(targets.Target(*notice), first);
}

}  // namespace
