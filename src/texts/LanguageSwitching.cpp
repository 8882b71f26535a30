#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>
#include <array>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "texts/TextSteps.h"
#include "texts/TextTable.h"
#include "texts/TextTargets.h"
#include "windows/DataWindow.h"

namespace LanguageModule {
namespace {

namespace OC = OptionControls;
using OptionControls::Option;
using TextSteps::Holder;
using TextSteps::Property;
using TextSteps::Step;

struct Language {
  const char* Name;  // the English name, as LanguageSetting holds it
  const TextTable* Texts;
  bool ShapeBoxAt165;  // step 165 writes the shape box, not its label
  WordTable Words;     // the words the language's word steps give, the others at their start-up text
};

// Rows of the table in step order, each with the step it belongs to.
template <typename Visit>
void ForEachRow(const TextTable& texts, Visit visit) {
  auto row = texts.begin();
  for (const Step& step : TextSteps::All()) {
    while (row != texts.end() && row->Number < step.Number) ++row;
    if (row == texts.end()) return;
    if (row->Number == step.Number) visit(step, *row);
  }
}

Language Make(const char* name, const TextTable& texts, bool shapeBoxAt165) {
  WordTable words;
  ForEachRow(texts, [&](const Step& step, const TextRow& row) {
    if (step.What == Property::WordText && step.Word) words.Set(*step.Word, QString::fromUtf8(row.Text));
  });
  return {name, &texts, shapeBoxAt165, std::move(words)};
}

// Positions in the table below.
enum LanguageIndex : std::size_t { kEnglish, kGerman, kSpanish, kItalian, kPortuguese, kFrench, kHungarian, kPolish };

const std::array<Language, 8> kLanguages = {
    Make("English", TextTables::English, false),      Make("German", TextTables::German, false),
    Make("Spanish", TextTables::Spanish, false),      Make("Italian", TextTables::Italian, false),
    Make("Portuguese", TextTables::Portuguese, true), Make("French", TextTables::French, true),
    Make("Hungarian", TextTables::Hungarian, true),   Make("Polish", TextTables::Polish, true),
};

// The language whose texts are in force; none until a language has been applied.
const Language* InForce = nullptr;

// The option boxes in the order the refill takes them.
constexpr std::array kRefillOrder = {Option::CWAxisH,        Option::CWAxisV,        Option::CWOrientation,
                                     Option::CWAspect,       Option::CWBorderType,   Option::CWRatio,
                                     Option::CWShape,        Option::CWProgressionH, Option::CWProgressionV};

QComboBox* BoxOf(Option id) {
  return ControlWindow::Exists() ? qobject_cast<QComboBox*>(OC::Entry(id).Control()) : nullptr;
}

// Empties the box and lists the rows, running nothing.
void ListRows(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItems(rows);
}

void RetitleMenus() {
  const CWMenu& bar = CWMenu::Instance();
  const std::array<std::pair<QMenu*, Word>, 4> titles = {{
      {bar.FileMenu(), WordFile},
      {bar.ViewMenu(), WordViewLX},
      {bar.HelpMenu(), WordHelp},
      {bar.ActMenu(), WordAct},
  }};
  for (const auto& [menu, word] : titles)
    if (menu) menu->setTitle(Text(word));
}

// The coordinates window's display modes, in the order of its radio buttons.
constexpr std::array kDisplayModes = {WordPixels, WordPercent, WordUser};

// Which radio button the coordinates window's mode stands for, or -1.
int DisplayModeButton() {
  if (!DataWindow::Exists()) return -1;
  const QString& mode = DataWindow::Instance()->DisplayChoice;
  for (std::size_t i = 0; i < kDisplayModes.size(); ++i)
    if (Text(kDisplayModes[i]) == mode) return static_cast<int>(i);
  return -1;
}

// The mode follows its button in the new words, so the coordinate lists stay
// filled. Answers whether the mode's word changed.
bool FollowDisplayModeButton(int button) {
  if (button < 0 || !DataWindow::Exists()) return false;
  QString& mode = DataWindow::Instance()->DisplayChoice;
  const QString& word = Text(kDisplayModes[static_cast<std::size_t>(button)]);
  if (mode == word) return false;
  mode = word;
  return true;
}

// Writes the language's texts, steps 2 to 398, into the targets that exist; the
// language's words come into force where its word steps begin. Steps whose window
// is given take only that window's targets.
void WriteTexts(const Language& language, const QWidget* onlyWindow = nullptr) {
  ForEachRow(*language.Texts, [&](const Step& listed, const TextRow& row) {
    const Step& step = TextSteps::ForLanguage(listed, language.ShapeBoxAt165);
    if (step.What == Property::LanguageName || step.What == Property::Refill) return;
    if (onlyWindow && TextSteps::ExistingWindow(step.Where) != onlyWindow) return;
    if (step.What == Property::WordText) {
      PutWordsInForce(language.Words);
      return;
    }
    TextSteps::Write(step, QString::fromUtf8(row.Text));
  });
}

// A text function: the name first, the refill last.
void Apply(const Language& language) {
  LanguageSetting = QString::fromLatin1(language.Name);
  InForce = &language;
  const int modeButton = DisplayModeButton();
  WriteTexts(language);
  FollowDisplayModeButton(modeButton);
  Language1ResetOptions();
}

// The refill of a re-application: the lists in the words in force, each box
// showing the word it held before. A box that a text step wrote (the shape box, in
// some languages) gets its word back through its handler.
void RefillKeepingWords(const std::array<QString, kRefillOrder.size()>& kept) {
  for (std::size_t i = 0; i < kRefillOrder.size(); ++i) {
    QComboBox* box = BoxOf(kRefillOrder[i]);
    if (!box) continue;
    const bool written = box->currentText() != kept[i];
    ListRows(box, OC::Entry(kRefillOrder[i]).Rows());
    if (written) {
      OC::Write(kRefillOrder[i], kept[i]);
    } else {
      WriteKit::SetQuietly(box, kept[i]);
    }
  }
  RetitleMenus();
}

void Reapply(const Language& language) {
  std::array<QString, kRefillOrder.size()> kept;
  for (std::size_t i = 0; i < kRefillOrder.size(); ++i)
    if (QComboBox* box = BoxOf(kRefillOrder[i])) kept[i] = box->currentText();

  LanguageSetting = QString::fromLatin1(language.Name);
  InForce = &language;
  const int modeButton = DisplayModeButton();
  WriteTexts(language);
  const bool modeChanged = FollowDisplayModeButton(modeButton);
  RefillKeepingWords(kept);

  for (Holder holder : {Holder::DataWindow, Holder::PaletteWindow, Holder::AboutBox, Holder::ControlWindow,
                        Holder::ZoomWindow})
    if (QWidget* window = TextSteps::ExistingWindow(holder)) window->update();
  if (modeChanged && ControlModule::o) ControlModule::o->RedrawGrid();
}

}  // namespace

void LanguageEnglish() { Apply(kLanguages[kEnglish]); }
void LanguageGerman() { Apply(kLanguages[kGerman]); }
void LanguageSpanish() { Apply(kLanguages[kSpanish]); }
void LanguageItalian() { Apply(kLanguages[kItalian]); }
void LanguagePortuguese() { Apply(kLanguages[kPortuguese]); }
void LanguageFrench() { Apply(kLanguages[kFrench]); }
void LanguageHungarian() { Apply(kLanguages[kHungarian]); }
void LanguagePolish() { Apply(kLanguages[kPolish]); }

void Language1ResetOptions() {
  for (Option id : kRefillOrder) {
    QComboBox* box = BoxOf(id);
    if (!box) continue;
    const QStringList rows = OC::Entry(id).Rows();
    ListRows(box, rows);
    if (!rows.isEmpty()) OC::Write(id, rows.first());
  }
  RetitleMenus();
}

void Language1SetWindow() {
  // The name is compared whole and exactly; it only ever selects a table.
  for (const Language& language : kLanguages) {
    if (LanguageSetting == QLatin1String(language.Name)) {
      Reapply(language);
      return;
    }
  }
}

void TextNewWindow(QWidget* window) {
  if (!window || !InForce) return;
  WriteTexts(*InForce, window);
}

void ForgetLanguageInForce() {
  InForce = nullptr;
  PutWordsInForce(StartUpWords());
}

}  // namespace LanguageModule
