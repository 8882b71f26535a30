#include <QWidget>
#include <array>

#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"
#include "texts/TextSteps.h"
#include "texts/TextTable.h"
#include "texts/TextTargets.h"
#include "platform/base/ViewBinding.h"

namespace LanguageModule {
namespace {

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

// The language whose texts are in force, or none.
const Language* InForce() {
  const int index = Choice.TextsInForce;
  return index >= 0 && index < static_cast<int>(kLanguages.size()) ? &kLanguages[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

void PutInForce(const Language& language) { Choice.TextsInForce = static_cast<int>(&language - kLanguages.data()); }

SwitchBinding& Bound() { return BoundFunctions<SwitchBinding>(); }

// The coordinates window's display modes, in the order of its radio buttons.
constexpr std::array kDisplayModes = {WordPixels, WordPercent, WordUser};

// Which radio button the coordinates window's mode stands for, or -1.
int DisplayModeButton() {
  const QString* choice = Bound().DisplayChoice ? Bound().DisplayChoice() : nullptr;
  if (!choice) return -1;
  const QString& mode = *choice;
  for (std::size_t i = 0; i < kDisplayModes.size(); ++i)
    if (Text(kDisplayModes[i]) == mode) return static_cast<int>(i);
  return -1;
}

// The mode follows its button in the new words, so the coordinate lists stay
// filled. Answers whether the mode's word changed.
bool FollowDisplayModeButton(int button) {
  QString* choice = button >= 0 && Bound().DisplayChoice ? Bound().DisplayChoice() : nullptr;
  if (!choice) return false;
  QString& mode = *choice;
  const QString& word = Text(kDisplayModes[static_cast<std::size_t>(button)]);
  if (mode == word) return false;
  mode = word;
  return true;
}

// Writes the language's texts, steps 2 to 398, into the targets that exist; the
// language's words come into force where its word steps begin. Steps whose window
// is given take only that window's targets.
void WriteTexts(const Language& language, const QWidget* onlyWindow = nullptr) {
  TextSteps::TargetIndex targets;
  ForEachRow(*language.Texts, [&](const Step& listed, const TextRow& row) {
    const Step& step = TextSteps::ForLanguage(listed, language.ShapeBoxAt165);
    if (step.What == Property::LanguageName || step.What == Property::Refill) return;
    if (onlyWindow && TextSteps::ExistingWindow(step.Where) != onlyWindow) return;
    if (step.What == Property::WordText) {
      PutWordsInForce(language.Words);
      return;
    }
    targets.Write(step, QString::fromUtf8(row.Text));
  });
}

// A text function: the name first, the refill last.
void Apply(const Language& language) {
  Choice.LanguageSetting = QString::fromLatin1(language.Name);
  PutInForce(language);
  const int modeButton = DisplayModeButton();
  WriteTexts(language);
  FollowDisplayModeButton(modeButton);
  Language1ResetOptions();
}

void Reapply(const Language& language) {
  // The refill of a re-application keeps each option's word; a box that a text step
  // wrote (the shape box, in some languages) gets its word back through its handler.
  const QStringList kept = Bound().KeptOptions ? Bound().KeptOptions() : QStringList();

  Choice.LanguageSetting = QString::fromLatin1(language.Name);
  PutInForce(language);
  const int modeButton = DisplayModeButton();
  WriteTexts(language);
  const bool modeChanged = FollowDisplayModeButton(modeButton);
  if (Bound().RefillKeeping) Bound().RefillKeeping(kept);

  for (Holder holder : {Holder::DataWindow, Holder::PaletteWindow, Holder::AboutBox, Holder::ControlWindow,
                        Holder::ZoomWindow})
    if (QWidget* window = TextSteps::ExistingWindow(holder)) window->update();
  if (modeChanged && Bound().RedrawGrid) Bound().RedrawGrid();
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
  if (Bound().ResetOptions) Bound().ResetOptions();
}

void BindSwitch(SwitchBinding binding) { Bound() = std::move(binding); }

void Language1SetWindow() {
  // The name is compared whole and exactly; it only ever selects a table.
  for (const Language& language : kLanguages) {
    if (Choice.LanguageSetting == QLatin1String(language.Name)) {
      Reapply(language);
      return;
    }
  }
}

void TextNewWindow(QWidget* window) {
  const Language* inForce = InForce();
  if (!window || !inForce) return;
  WriteTexts(*inForce, window);
}

void ForgetLanguageInForce() {
  Choice.TextsInForce = -1;
  Choice.WordsInForce = nullptr;
}

}  // namespace LanguageModule
