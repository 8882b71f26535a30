#pragma once

#include <span>

// One language's texts. Each row gives the text of one text step, by the step's
// number (1 to 398, in the numbering of the English table; 399, the option-list
// refill, carries no text). Text is UTF-8, written exactly as shown on screen.
// A number a language leaves out has no row; rows rise by number.
struct TextRow {
  int Number;
  const char* Text;
};

using TextTable = std::span<const TextRow>;

// The eight tables, one per interface language, each defined in texts/tables/.
namespace TextTables {
extern const TextTable English;
extern const TextTable German;
extern const TextTable Spanish;
extern const TextTable Italian;
extern const TextTable Portuguese;
extern const TextTable French;
extern const TextTable Hungarian;
extern const TextTable Polish;
}  // namespace TextTables
