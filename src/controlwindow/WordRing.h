#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

// The option buttons step their box through a fixed ring of words of the language in
// force: the word after the box's text, wrapping at the ring's end; nothing when the
// text is none of the ring's words (each button says what it does then).
inline std::optional<QString> WordAfter(const QString& text, std::initializer_list<QString> ring) {
  for (auto it = ring.begin(); it != ring.end(); ++it) {
    if (text == *it) return std::next(it) == ring.end() ? *ring.begin() : *std::next(it);
  }
  return std::nullopt;
}
