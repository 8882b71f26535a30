#pragma once

#include "texts/LanguageFunctions.h"

namespace testing_languages {

// The eight interface languages, each with the command that puts it in force.
struct Language {
  const char* Name;
  void (*Choose)();
};

inline constexpr Language kLanguages[] = {
    {"English", LanguageModule::LanguageEnglish},     {"German", LanguageModule::LanguageGerman},
    {"Spanish", LanguageModule::LanguageSpanish},     {"Italian", LanguageModule::LanguageItalian},
    {"Portuguese", LanguageModule::LanguagePortuguese}, {"French", LanguageModule::LanguageFrench},
    {"Hungarian", LanguageModule::LanguageHungarian}, {"Polish", LanguageModule::LanguagePolish},
};

}  // namespace testing_languages
