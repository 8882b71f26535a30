#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "texts/LanguageModule.h"

// Every word, in the order of the enumeration.
inline std::array<LanguageModule::Word, LanguageModule::kWordCount> AllWords() {
  std::array<LanguageModule::Word, LanguageModule::kWordCount> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<LanguageModule::Word>(i);
  return words;
}

// The words of an imagined language for as long as it lives: the words in force with
// the given ones spelt anew. The words in force before come back when it ends.
class ReplacedWords {
 public:
  explicit ReplacedWords(std::initializer_list<std::pair<LanguageModule::Word, QString>> changes = {})
      : before_(&LanguageModule::Words()), words_(LanguageModule::Words()) {
    for (const auto& [word, text] : changes) words_.Set(word, text);
    LanguageModule::PutWordsInForce(words_);
  }
  ~ReplacedWords() { LanguageModule::PutWordsInForce(*before_); }
  ReplacedWords(const ReplacedWords&) = delete;
  ReplacedWords& operator=(const ReplacedWords&) = delete;

  void Set(LanguageModule::Word word, const QString& text) { words_.Set(word, text); }

 private:
  const LanguageModule::WordTable* before_;
  LanguageModule::WordTable words_;
};
