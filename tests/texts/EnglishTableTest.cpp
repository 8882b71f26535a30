// The English table against its rows as written out for it: a sample of rows by
// hand, the paragraphs by length, and the rules every English text keeps.
#include <gtest/gtest.h>

#include <QString>
#include <map>

#include "texts/TextTable.h"

namespace {

// Gathers the table by row number, decoding its UTF-8 texts. Were a number to stand twice in the
// table, the later text would replace the earlier one in the map.
std::map<int, QString> English() {
  std::map<int, QString> rows;
  for (const TextRow& row : TextTables::English) rows[row.Number] = QString::fromUtf8(row.Text);
  return rows;
}

struct Row {
  int number;
  const char* text;
};

// The comparison is exact, so the single ampersand of row 93 and the final blank of row 320 count
// as much as the letters do.
TEST(EnglishTable, SampleRowsReadAsWritten) {
  const std::map<int, QString> rows = English();
  const Row sample[] = {
      {1, "English"},
      {2, "File"},
      {6, "Reset Settings"},
      {13, "'Always On Top'"},
      {15, "Exit"},
      {18, "1 In by 0.618 (Default)"},
      {38, "Triangles-Inside"},
      {55, "Teeth / Lip / Nose - Left"},
      {74, "Show the grid"},
      {75, "Hide the Grid"},
      {76, "Unlock and Activate Grid"},
      {77, "Lock and Deactivate Grid"},
      {79, "Act"},
      {86, "Help"},
      {93, "Top&Bottom"},
      {115, "User"},
      {128, "Levin Dental"},
      {142, "Out"},
      {143, "Controls"},
      {145, "Keys"},
      {149, "Lines Hor"},
      {163, "Grid Line Ratios"},
      {165, "Shape"},
      {225,
       "Orientation of the grid as landscape or portrait when any aspect ratio other than 'variable' is chosen"},
      {229,
       "Type of progression for horizontal grid lines: In: 1 to 0 by 0,618 or the chosen line ratio. Out: 1 to "
       "\u221E by 1.618 or the chose line ratio."},
      {241, "Orientation of the grid as landscape or portrait when any aspect ratio other than Variable is chosen"},
      {247, "Grid Title"},
      {258, "Open the program with settings from the last time the program was used."},
      {264, "XY Coordinates"},
      {268, "Y-Height"},
      {272, "Copy data values to clipboard"},
      {290, "Inverse complimentary Colors"},
      {299, "Lunavarex Color Palette Creator Instructions"},
      {313, "Instructions for using the Lunavarex Color Palette Creator."},
      {320, "Enter the Zoom Factor % "},
      {325, "Close"},
      {331, "Always On Top' Activated"},
      {332, "Always On Top' Deactivated"},
      {342, "Grid color set to RGB"},
      {345, "In"},
      {348, "Left/Right"},
      {366, "Percent"},
      {369, "Lunavarex Golden Ratio Color Palette"},
      {375, "Pixels"},
      {385, "Square Root Phi"},
      {387, "Top/Bottom"},
      {389, "Triangle-Inside"},
      {398, "Help"},
  };
  for (const Row& r : sample) {
    // Stops the test with the number of the absent row; without it, at() below would throw and the
    // message would not say which row was asked for.
    ASSERT_TRUE(rows.count(r.number)) << r.number;
    EXPECT_EQ(rows.at(r.number), QString::fromUtf8(r.text)) << r.number;
  }
}

// The rows that share one text share it exactly.
TEST(EnglishTable, TwinRowsShareTheirText) {
  const std::map<int, QString> rows = English();
  // Groups larger than two are written as pairs that share their first number: 314 stands with
  // 315, 316 and 317, so all four must read alike. A change to one row of a pair must be made in
  // the other too. Rows that the sample above holds pass their text on: 2 is "File", so 395 must
  // be "File" as well.
  const std::pair<int, int> twins[] = {{21, 24},   {22, 25},   {65, 73},   {176, 182}, {212, 231},
                                       {229, 245}, {230, 246}, {260, 261}, {274, 291}, {274, 293},
                                       {314, 315}, {314, 316}, {314, 317}, {2, 395},   {16, 396},
                                       {79, 397},  {86, 398},  {77, 354},  {76, 355}};
  for (const auto& [a, b] : twins) EXPECT_EQ(rows.at(a), rows.at(b)) << a << " and " << b;
  // The two orientation tags differ in one word.
  EXPECT_NE(rows.at(225), rows.at(241));
}

// The instruction paragraphs run to their lengths and begin as their headings.
TEST(EnglishTable, InstructionParagraphsHaveTheirLengths) {
  const std::map<int, QString> rows = English();
  // Row number and expected length. The length guards a long paragraph without repeating it here,
  // so any edit that makes a paragraph longer or shorter needs its number changed as well.
  const std::pair<int, int> lengths[] = {{301, 209}, {303, 414}, {304, 651}, {305, 283}, {306, 249}, {307, 178}};
  // QString::size() counts UTF-16 code units, not bytes of the UTF-8 source, so a letter such as
  // "é" would count once, not twice.
  for (const auto& [number, length] : lengths) EXPECT_EQ(rows.at(number).size(), length) << number;
  EXPECT_TRUE(rows.at(303).startsWith(QStringLiteral("1) MOVE THE SLIDERS")));
  EXPECT_TRUE(rows.at(305).startsWith(
      QStringLiteral("CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its "
                     "RGB color values")));
}

// One line each; no blank at either end but the zoom label's final one; the infinity
// sign in the four progression tags; hosts only under example.com.
TEST(EnglishTable, TextsAreOneLineAndBlanksStandOnlyWhereGiven) {
  // The map is a temporary, but the loop binds it to a reference of its own, so the numbers and
  // texts stay valid until the last round.
  for (const auto& [number, text] : English()) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
                 text.contains(QLatin1Char('\t')));
    EXPECT_FALSE(text.front().isSpace());
    // Comparing the two truth values checks both directions: row 320 must end in a blank, and
    // every other row must not.
    EXPECT_EQ(text.back().isSpace(), number == 320);
    // These are two twin pairs from the test above, 229 with 245 and 230 with 246, so a new
    // progression text has to be added in both places.
    const bool infinity = number == 229 || number == 230 || number == 245 || number == 246;
    // Also checked both ways: the sign must stand in these four rows and may not turn up in
    // another.
    EXPECT_EQ(text.contains(QChar(0x221E)), infinity);
    if (text.contains(QStringLiteral(".com"))) { EXPECT_TRUE(text.contains(QStringLiteral("example.com"))); }
  }
}

}  // namespace
