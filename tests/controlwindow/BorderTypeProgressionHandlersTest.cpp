// Border type, progressions and orientation: the buttons step the words, the boxes'
// handlers turn any text into the setting, and the orientation turns the grid.
#include "controlwindow/OptionRowFixture.h"
#include "texts/ReplacedWords.h"

namespace {

using BorderTypeProgressionTest = OptionRowTest;

// The text a box shows before a press of its button and the text expected after it. The border
// type test and the progression test share it.
struct StepCase {
  QString from;
  QString to;
};

// The ring closes from the sixth word to the first. A text that is no word also goes to the first,
// so a press always leaves a valid word in the box, whatever was typed before.
TEST_F(BorderTypeProgressionTest, BorderTypeButtonRunsThroughTheSixTypes) {
  const StepCase cases[] = {
      {LM::Text(LM::WordLineLight), LM::Text(LM::WordLightOnly)},
      {LM::Text(LM::WordLightOnly), LM::Text(LM::WordLineDark)},
      {LM::Text(LM::WordLineDark), LM::Text(LM::WordDarkOnly)},
      {LM::Text(LM::WordDarkOnly), LM::Text(LM::WordLineOnly)},
      {LM::Text(LM::WordLineOnly), LM::Text(LM::WordNoBorder)},
      {LM::Text(LM::WordNoBorder), LM::Text(LM::WordLineLight)},
      {"Wavy", LM::Text(LM::WordLineLight)},
      {"", LM::Text(LM::WordLineLight)},
      {"line/light", LM::Text(LM::WordLineLight)},  // words compare case and all
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.from.toStdString());
    WriteKit::SetQuietly(Cw().CWBorderType(), c.from);
    // Written after the box's text, so the value found below can only come from the click.
    CM::Figure.BorderType = QStringLiteral("stale");
    // Reading the count also clears it, so the single redraw expected below belongs to the click
    // alone.
    Redraws();
    Cw().CWBorderTypeBttn()->click();
    EXPECT_EQ(Cw().CWBorderType()->currentText(), c.to);
    // The box's handler stored it and redrew.
    EXPECT_EQ(CM::Figure.BorderType, c.to);
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(BorderTypeProgressionTest, BorderTypeIsStoredAsTyped) {
  for (const QString& text :
       {QStringLiteral("Wavy"), QString(), LM::Text(LM::WordDarkOnly), QStringLiteral("Line/Li")}) {
    // The handler does not check the text against the words: a half-typed or empty text reaches
    // the setting unchanged.
    WriteKit::SetText(Cw().CWBorderType(), text);
    EXPECT_EQ(CM::Figure.BorderType, text);
  }
  // The words of the language in force, not the start-up ones.
  const ReplacedWords words{{LM::WordDarkOnly, QStringLiteral("Solo scuro")}};
  // The replaced word is the target of this step, not its start. The click must therefore look the
  // word up when it runs, and the handler must store the replaced text.
  WriteKit::SetQuietly(Cw().CWBorderType(), LM::Text(LM::WordLineDark));
  Cw().CWBorderTypeBttn()->click();
  EXPECT_EQ(CM::Figure.BorderType, QStringLiteral("Solo scuro"));
}

// The table is built at program start, so it holds getters, which each test calls on the window in
// use, and not the widgets themselves.
struct ProgressionRow {
  const char* name;
  OptionBox* (ControlWindow::*box)() const;
  IconButton* (ControlWindow::*button)() const;
  int* setting;
};

const ProgressionRow kProgressionRows[] = {
    {"horizontal", &ControlWindow::CWProgressionH, &ControlWindow::CWProgressionHBttn, &CM::Figure.ProgressionH},
    {"vertical", &ControlWindow::CWProgressionV, &ControlWindow::CWProgressionVBttn, &CM::Figure.ProgressionV},
};

TEST_F(BorderTypeProgressionTest, ProgressionTextsGiveInwardOutwardOrNeither) {
  struct Case {
    QString text;
    int value;
  };
  // Only an exact match counts: a lower-case first letter or a trailing blank already gives 0, the
  // value for neither direction.
  const Case cases[] = {
      {LM::Text(LM::WordInward), 1}, {LM::Text(LM::WordOutward), 2}, {"In", 0}, {"inward", 0}, {"", 0}, {"Outward ", 0},
  };
  for (const ProgressionRow& row : kProgressionRows) {
    OptionBox* box = (Cw().*row.box)();
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << row.name << " '" << c.text.toStdString() << "'");
      *row.setting = 7;
      Redraws();
      WriteKit::SetText(box, c.text);
      EXPECT_EQ(*row.setting, c.value);
      EXPECT_EQ(Redraws(), 1);
    }
  }
  // Each box drives its own setting only.
  CM::Figure.ProgressionV = 7;
  // The 7 in the vertical setting is a value no text gives, so any write to it by the horizontal
  // box would show.
  WriteKit::SetText(Cw().CWProgressionH(), LM::Text(LM::WordOutward));
  EXPECT_EQ(CM::Figure.ProgressionV, 7);
}

TEST_F(BorderTypeProgressionTest, ProgressionButtonsToggleAndFallBackToInward) {
  const StepCase cases[] = {
      {LM::Text(LM::WordInward), LM::Text(LM::WordOutward)},
      {LM::Text(LM::WordOutward), LM::Text(LM::WordInward)},
      {"In", LM::Text(LM::WordInward)},  // a word of another vocabulary
      {"", LM::Text(LM::WordInward)},
  };
  for (const ProgressionRow& row : kProgressionRows) {
    for (const StepCase& c : cases) {
      SCOPED_TRACE(testing::Message() << row.name << " '" << c.from.toStdString() << "'");
      WriteKit::SetQuietly((Cw().*row.box)(), c.from);
      (Cw().*row.button)()->click();
      EXPECT_EQ((Cw().*row.box)()->currentText(), c.to);
      // The button only changes the text; the number comes from the box's handler. Inward gives 1
      // and Outward gives 2, so no press here ends at 0.
      EXPECT_EQ(*row.setting, c.to == LM::Text(LM::WordInward) ? 1 : 2);
    }
  }
}

TEST_F(BorderTypeProgressionTest, OrientationButtonTogglesTheTwoWordsOnly) {
  WriteKit::SetQuietly(Cw().CWOrientation(), LM::Text(LM::WordLandscape));
  Cw().CWOrientationBttn()->click();
  EXPECT_EQ(Cw().CWOrientation()->currentText(), LM::Text(LM::WordPortrait));
  EXPECT_EQ(CM::Grid.Orientation, 1);
  EXPECT_EQ(CM::Grid.GridWidth, 200);
  EXPECT_EQ(CM::Grid.GridHeight, 324);
  Cw().CWOrientationBttn()->click();
  EXPECT_EQ(Cw().CWOrientation()->currentText(), LM::Text(LM::WordLandscape));
  EXPECT_EQ(CM::Grid.Orientation, 0);
  EXPECT_EQ(CM::Grid.GridWidth, 324);

  // Any other text: nothing at all happens.
  WriteKit::SetQuietly(Cw().CWOrientation(), QStringLiteral("Sideways"));
  // The box's handler would take "Sideways" for landscape and store 0. Starting from 1 shows that
  // the button did not even set it off.
  CM::Grid.Orientation = 1;
  Redraws();
  Cw().CWOrientationBttn()->click();
  EXPECT_EQ(Cw().CWOrientation()->currentText(), QStringLiteral("Sideways"));
  EXPECT_EQ(CM::Grid.Orientation, 1);
  EXPECT_EQ(Redraws(), 0);
}

// One turn of the grid: the state before it, the word written into the box, and the state expected
// after it. An aspect of 0 leaves the sides free; otherwise it is the short side over the long
// one.
struct TurnCase {
  const char* what;
  double aspect;  // set as the aspect box's handler would have
  int border;
  int width, height;
  QString word;
  int orientation;
  int widthAfter, heightAfter;
};

TEST_F(BorderTypeProgressionTest, OrientationTurnsTheGridWithFreeAndFixedAspects) {
  // Widened from a float, so it carries the float's rounding. Both directions give whole sides
  // after rounding: 324 * 0.618034 = 200.2 gives 200, and 200 / 0.618034 = 323.6 gives 324.
  const double phiAspect = static_cast<double>(0.618034f);
  // With a fixed aspect the width is kept and the height worked out from it. At 0.75, landscape
  // gives 324 * 0.75 = 243 and portrait gives 240 / 0.75 = 320.
  const TurnCase cases[] = {
      {"free, to portrait", 0, 0, 324, 200, LM::Text(LM::WordPortrait), 1, 200, 324},
      {"free, back to landscape", 0, 0, 200, 324, LM::Text(LM::WordLandscape), 0, 324, 200},
      {"free, the border keeps its width", 0, 12, 324, 200, LM::Text(LM::WordPortrait), 1, 200, 324},
      {"free, already landscape", 0, 0, 324, 200, LM::Text(LM::WordLandscape), 0, 324, 200},
      {"free, square", 0, 0, 250, 250, LM::Text(LM::WordPortrait), 1, 250, 250},
      {"1:Phi, to portrait", phiAspect, 0, 324, 200, LM::Text(LM::WordPortrait), 1, 200, 324},
      {"1:Phi, back to landscape", phiAspect, 0, 200, 324, LM::Text(LM::WordLandscape), 0, 324, 200},
      // Nothing to exchange: the height still follows the width.
      {"4:3, already landscape", 0.75, 0, 324, 200, LM::Text(LM::WordLandscape), 0, 324, 243},
      {"4:3, square to portrait", 0.75, 0, 240, 240, LM::Text(LM::WordPortrait), 1, 240, 320},
      {"a text that is no word counts as landscape", 0, 0, 200, 324, "Sideways", 0, 324, 200},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.what);
    MakeGrid(c.width, c.height, c.border, 1);
    CM::Grid.Aspect = c.aspect;
    // Starts from the opposite value, so the expected one must have been stored by the handler. It
    // also shows that the sides themselves decide the exchange: a 324 by 200 grid marked 1 stays
    // as it is when landscape is chosen.
    CM::Grid.Orientation = 1 - c.orientation;
    Redraws();
    WriteKit::SetText(Cw().CWOrientation(), c.word);
    EXPECT_EQ(CM::Grid.Orientation, c.orientation);
    EXPECT_EQ(CM::Grid.GridWidth, c.widthAfter);
    EXPECT_EQ(CM::Grid.GridHeight, c.heightAfter);
    EXPECT_EQ(CM::Grid.Border, c.border);
    ExpectOverlayFitsGrid();
    // The turn must also write the new sides back into the size boxes, or they would go on showing
    // the old ones.
    EXPECT_EQ(Cw().CWGridWidth()->text(), QString::number(c.widthAfter));
    EXPECT_EQ(Cw().CWGridHeight()->text(), QString::number(c.heightAfter));
    // The closing resize redraws in every case, a square included.
    EXPECT_GE(Redraws(), 1);
  }
}

// The top left corner stays fixed, not the centre. A turn about the centre would move the corner
// from 500, 300 to 562, 238.
TEST_F(BorderTypeProgressionTest, OrientationKeepsTheOverlaysPlace) {
  MakeGrid(324, 200, 0, 1);
  O().Move(500, 300);
  WriteKit::SetText(Cw().CWOrientation(), LM::Text(LM::WordPortrait));
  EXPECT_EQ(O().Left(), 500);
  EXPECT_EQ(O().Top(), 300);
}

}  // namespace
