#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Switching the interface language. Each text function records its language's
// English name, writes its texts into the menus and the windows that exist, puts
// its words in force, and ends with Language1ResetOptions. A window that does not exist is
// not made: it takes the texts in force when it is made (TextNewWindow).
namespace LanguageModule {

void LanguageEnglish();
void LanguageGerman();
void LanguageSpanish();
void LanguageItalian();
void LanguagePortuguese();
void LanguageFrench();
void LanguageHungarian();
void LanguagePolish();

// Refills the main window's nine option lists from the Word texts in force and
// selects each list's first row, which runs the box's handler once; then retitles
// the File, View, Help and Act menus.
void Language1ResetOptions();

// Re-applies the language that LanguageSetting names (any of the eight): re-texts
// the windows that exist and refreshes them, refills the option lists but keeps the
// nine options' words, and makes, hides or shows no window. An empty or unknown
// name does nothing.
void Language1SetWindow();

// A window's opening calls this once it is registered: it takes the texts of the
// language in force (none before a language has been applied).
void TextNewWindow(QWidget* window);

// What a switch does beyond the texts, in the windows above the language engine: the
// main window's option lists and the menu titles, the coordinates window's display
// mode and the grid. The application binds it at start-up; until then there is no
// list to refill, no mode to follow and no grid to redraw.
struct SwitchBinding {
  // The option boxes' texts as they stand, in the refill's order (empty where none).
  std::function<QStringList()> KeptOptions;
  // Refills the option lists from the words in force and selects each list's first
  // row (running its handler), then retitles the menus.
  std::function<void()> ResetOptions;
  // Refills the option lists, each box showing the text kept before, then retitles
  // the menus.
  std::function<void(const QStringList& kept)> RefillKeeping;
  // The coordinates window's display mode, when the window exists; else nullptr.
  std::function<QString*()> DisplayChoice;
  std::function<void()> RedrawGrid;
};
void BindSwitch(SwitchBinding binding);

// Forgets which language's texts are in force and puts the start-up words back; the
// module reset calls it.
void ForgetLanguageInForce();

}  // namespace LanguageModule
