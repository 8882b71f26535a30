#pragma once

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

// Forgets which language's texts are in force and puts the start-up words back; the
// module reset calls it.
void ForgetLanguageInForce();

}  // namespace LanguageModule
