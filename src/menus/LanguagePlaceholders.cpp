// Until the languages' texts arrive, each text function only records its language.
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"

void LanguageModule::LanguageEnglish() { LanguageSetting = QStringLiteral("English"); }
void LanguageModule::LanguageGerman() { LanguageSetting = QStringLiteral("German"); }
void LanguageModule::LanguageSpanish() { LanguageSetting = QStringLiteral("Spanish"); }
void LanguageModule::LanguageItalian() { LanguageSetting = QStringLiteral("Italian"); }
void LanguageModule::LanguageFrench() { LanguageSetting = QStringLiteral("French"); }
void LanguageModule::LanguageHungarian() { LanguageSetting = QStringLiteral("Hungarian"); }
void LanguageModule::LanguagePolish() { LanguageSetting = QStringLiteral("Polish"); }
void LanguageModule::LanguagePortuguese() { LanguageSetting = QStringLiteral("Portuguese"); }
