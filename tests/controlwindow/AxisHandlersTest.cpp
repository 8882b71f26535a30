#include <array>

#include "controlwindow/RowHandlerFixture.h"
#include "texts/ReplacedWords.h"

namespace {

// The two axis rows are twins: the same positions with their own words and settings.
struct AxisRow {
  const char* name;
  OptionBox* (ControlWindow::*box)() const;
  void (ControlWindow::*click)();
  bool (ControlWindow::*wheel)(int, int, int, int);
  int* axis;
  int* symmetry;
  int* now;
  std::array<QString, 5> (*words)();  // positions 1 to 5
};

std::array<QString, 5> HWords() {
  return {LM::Text(LM::WordTop), LM::Text(LM::WordBottom), LM::Text(LM::WordTopBottom), LM::Text(LM::WordCenter),
          LM::Text(LM::WordNone)};
}
std::array<QString, 5> VWords() {
  return {LM::Text(LM::WordLeft), LM::Text(LM::WordRight), LM::Text(LM::WordLeftRight), LM::Text(LM::WordCenter),
          LM::Text(LM::WordNone)};
}

const AxisRow kRows[] = {
    {"horizontal", &ControlWindow::CWAxisH, &ControlWindow::CWAxisHBttn_Action, &ControlWindow::CWAxisHBttn_MouseWheel,
     &CM::Figure.AxisH, &CM::Figure.SymmetryH, &CM::Counters.AxisHNow, HWords},
    {"vertical", &ControlWindow::CWAxisV, &ControlWindow::CWAxisVBttn_Action, &ControlWindow::CWAxisVBttn_MouseWheel,
     &CM::Figure.AxisV, &CM::Figure.SymmetryV, &CM::Counters.AxisVNow, VWords},
};

// Axis and symmetry of positions 1 to 5.
constexpr int kAxis[] = {0, 1, 2, 2, 3};
constexpr int kSymmetry[] = {1, 1, 1, 2, 1};

class AxisTest : public RowHandlerTest {
 protected:
  static OptionBox* Box(const AxisRow& row) { return (Cw().*row.box)(); }
  // Sets a value that no handler would give, so a store shows.
  static void Scramble(const AxisRow& row) {
    *row.axis = 9;
    *row.symmetry = 9;
  }
};

TEST_F(AxisTest, EachWordGivesItsAxisAndSymmetryAndOtherTextsTheFirstEdge) {
  for (const AxisRow& row : kRows) {
    const auto words = row.words();
    for (int i = 0; i < 5; ++i) {
      Scramble(row);
      WriteKit::SetText(Box(row), words[i]);
      EXPECT_EQ(*row.axis, kAxis[i]) << row.name << " " << words[i].toStdString();
      EXPECT_EQ(*row.symmetry, kSymmetry[i]) << row.name << " " << words[i].toStdString();
      EXPECT_EQ(Redraws(), 1) << row.name << " " << i;
    }
    // Typed part of a word, another language's word, no text: the first edge.
    for (const char* other : {"Bot", "Oben", "", "top"}) {
      Scramble(row);
      WriteKit::SetText(Box(row), QString::fromLatin1(other));
      EXPECT_EQ(*row.axis, 0) << row.name << " '" << other << "'";
      EXPECT_EQ(*row.symmetry, 1);
      EXPECT_EQ(Box(row)->currentText(), QString::fromLatin1(other));
      EXPECT_EQ(Redraws(), 1);
    }
  }
}

// Under English words the start-up text for both edges is no word at all.
TEST_F(AxisTest, StartUpBothEdgesWordIsNoWordUnderEnglish) {
  const ReplacedWords words{{LM::WordTopBottom, QStringLiteral("Top/Bottom")}};
  WriteKit::SetText(Cw().CWAxisH(), QStringLiteral("Top&Bottom"));
  EXPECT_EQ(CM::Figure.AxisH, 0);
  WriteKit::SetText(Cw().CWAxisH(), QStringLiteral("Top/Bottom"));
  EXPECT_EQ(CM::Figure.AxisH, 2);
}

TEST_F(AxisTest, ButtonStepsThroughTheFiveWordsAndIgnoresOtherTexts) {
  for (const AxisRow& row : kRows) {
    const auto words = row.words();
    WriteKit::SetQuietly(Box(row), words[0]);
    const int before = *row.now;
    for (int click = 1; click <= 5; ++click) {
      const int i = click % 5;
      (Cw().*row.click)();
      EXPECT_EQ(Box(row)->currentText(), words[i]) << row.name << " click " << click;
      EXPECT_EQ(*row.axis, kAxis[i]);
      EXPECT_EQ(*row.symmetry, kSymmetry[i]);
      EXPECT_EQ(Redraws(), 1);
    }
    EXPECT_EQ(*row.now, before) << "the click leaves the wheel's counter alone";
    WriteKit::SetQuietly(Box(row), QStringLiteral("Oben"));
    Scramble(row);
    (Cw().*row.click)();
    EXPECT_EQ(Box(row)->currentText(), QStringLiteral("Oben"));
    EXPECT_EQ(*row.axis, 9);
    EXPECT_EQ(Redraws(), 0);
  }
}

// The wheel walks its own counter: negative deltas down the list, positive ones up,
// wrapping at both ends; each step that writes a word redraws twice.
TEST_F(AxisTest, WheelWalksItsOwnCounterInBothDirections) {
  struct Step {
    int dy;
    int position;
  };
  const Step steps[] = {{-1, 1}, {-3, 2}, {-1, 3}, {-1, 4}, {-120, 5}, {-1, 1},
                        {1, 5},  {2, 4},  {1, 3},  {1, 2},  {1, 1},    {1, 5}};
  for (const AxisRow& row : kRows) {
    const auto words = row.words();
    ASSERT_EQ(*row.now, 0);
    for (const Step& s : steps) {
      Scramble(row);
      EXPECT_FALSE((Cw().*row.wheel)(3, 3, 0, s.dy));
      SCOPED_TRACE(testing::Message() << row.name << " dy " << s.dy << " to " << s.position);
      EXPECT_EQ(*row.now, s.position);
      EXPECT_EQ(Box(row)->currentText(), words[s.position - 1]);
      EXPECT_EQ(*row.axis, kAxis[s.position - 1]);
      EXPECT_EQ(*row.symmetry, kSymmetry[s.position - 1]);
      EXPECT_EQ(Redraws(), 2);
    }
    // Sideways scrolling changes nothing.
    Scramble(row);
    EXPECT_FALSE((Cw().*row.wheel)(3, 3, 4, 0));
    EXPECT_EQ(*row.now, 5);
    EXPECT_EQ(*row.axis, 9);
    EXPECT_EQ(Redraws(), 0);
  }
}

// Before the first step down the list, a step up takes the counter to the last word.
TEST_F(AxisTest, FirstWheelStepUpFromStartGoesToTheLastWord) {
  for (const AxisRow& row : kRows) {
    (Cw().*row.wheel)(0, 0, 0, 1);
    EXPECT_EQ(*row.now, 5) << row.name;
    EXPECT_EQ(Box(row)->currentText(), LM::Text(LM::WordNone));
    EXPECT_EQ(*row.axis, 3);
  }
}

// The counter ignores the box: the none word chosen from the list while the counter
// stands at 3 is followed, on a step up, by the word of position 2.
TEST_F(AxisTest, WheelCounterIgnoresWhatTheBoxShows) {
  for (const AxisRow& row : kRows) {
    *row.now = 3;
    WriteKit::SetText(Box(row), LM::Text(LM::WordNone));
    (Cw().*row.wheel)(0, 0, 0, 1);
    EXPECT_EQ(Box(row)->currentText(), row.words()[1]) << row.name;
    EXPECT_EQ(*row.axis, 1);
    *row.now = 1;
    WriteKit::SetText(Box(row), LM::Text(LM::WordNone));
    (Cw().*row.wheel)(0, 0, 0, -1);
    EXPECT_EQ(Box(row)->currentText(), row.words()[1]) << row.name;
  }
}

}  // namespace
