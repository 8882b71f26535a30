#pragma once

// The text functions of the eight interface languages: each records its language
// and applies that language's texts to the windows, the menus and the option words.
namespace LanguageModule {
void LanguageEnglish();
void LanguageGerman();
void LanguageSpanish();
void LanguageItalian();
void LanguageFrench();
void LanguageHungarian();
void LanguagePolish();
void LanguagePortuguese();
}  // namespace LanguageModule
