/*
 * Drives the horizontal and vertical line-count rows of the control window by typed text, arrows,
 * wheels and buttons, then checks the text shown, the count stored in CM::Figure and the number of
 * redraws. A table of member pointers lets one loop run the same cases on both rows. Steps usually
 * start from a text set quietly, without running the field's handler, so the control under test
 * has to work from that text and not from the stored count. Redraws() gives the redraws since its
 * last call, so a bare call clears the tally before a measured step.
 */
#include "controlwindow/RowHandlerFixture.h"
#include "platform/base/Numbers.h"

namespace {

// The two line-count rows are twins; every case runs on both.
struct CountRow {
  const char* name;
  DigitField* (ControlWindow::*field)() const;
  IconButton* (ControlWindow::*button)() const;
  void (ControlWindow::*up)();
  void (ControlWindow::*down)();
  bool (ControlWindow::*fieldWheel)(int, int, int, int);
  bool (ControlWindow::*buttonWheel)(int, int, int, int);
  void (ControlWindow::*click)();
  // Points straight at the stored setting, so a test can compare it with the field's text or plant
  // a different value there.
  int* count;
};

// The entries are positional and must follow the member order of CountRow. Up, down and click
// share one type, as do the two wheels, so a swapped pair would still compile.
const CountRow kRows[] = {
    {"horizontal", &ControlWindow::CWLineCountH, &ControlWindow::CWLineCountHBttn, &ControlWindow::CWLineArrowH_Up,
     &ControlWindow::CWLineArrowH_Down, &ControlWindow::CWLineCountH_MouseWheel,
     &ControlWindow::CWLineCountHBttn_MouseWheel, &ControlWindow::CWLineCountHBttn_Action, &CM::Figure.LineCountH},
    {"vertical", &ControlWindow::CWLineCountV, &ControlWindow::CWLineCountVBttn, &ControlWindow::CWLineArrowV_Up,
     &ControlWindow::CWLineArrowV_Down, &ControlWindow::CWLineCountV_MouseWheel,
     &ControlWindow::CWLineCountVBttn_MouseWheel, &ControlWindow::CWLineCountVBttn_Action, &CM::Figure.LineCountV},
};

class LineCountTest : public RowHandlerTest {
 protected:
  // The table holds no objects, so the window is asked for its field at the time of the call.
  static DigitField* Field(const CountRow& row) { return (Cw().*row.field)(); }
};

TEST_F(LineCountTest, TypedCountsAreStoredUnboundedAndRedrawn) {
  struct Case {
    const char* typed;
    int count;
  };
  // Text without a number counts as 0, a fraction is cut off (7.9 gives 7), and values beyond the
  // int range stop at kIntLimit or its negative.
  const Case cases[] = {{"250", 250},
                        {"0", 0},
                        {"", 0},
                        {"abc", 0},
                        {"-5", -5},
                        {"7.9", 7},
                        {"99999", 99999},
                        {"99999999999", kIntLimit},
                        {"-1e300", -kIntLimit}};
  for (const CountRow& row : kRows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << row.name << " '" << c.typed << "'");
      WriteKit::SetText(Field(row), QString::fromLatin1(c.typed));
      EXPECT_EQ(*row.count, c.count);
      EXPECT_EQ(Redraws(), 1);
    }
  }
}

// Inside 0..100 an arrow rewrites the field, which stores and redraws; at a limit it
// only stores the limit, leaving the text and the picture alone.
TEST_F(LineCountTest, ArrowsStepInsideTheirLimitsAndStoreTheLimitAtThem) {
  struct Case {
    const char* text;
    bool up;
    const char* shown;
    int count;
    int redraws;
  };
  // Only the limit in the arrow's direction matters: 250 steps down to 249 and -5 up to -4, both
  // still outside 0..100. 250 going up stores 100 while the field goes on showing 250.
  const Case cases[] = {
      {"0", true, "1", 1, 1},       {"99", true, "100", 100, 1}, {"", true, "1", 1, 1},
      {"50", false, "49", 49, 1},   {"1", false, "0", 0, 1},     {"100", true, "100", 100, 0},
      {"250", true, "250", 100, 0}, {"0", false, "0", 0, 0},     {"", false, "", 0, 0},
      {"-5", false, "-5", 0, 0},    {"abc", false, "abc", 0, 0}, {"250", false, "249", 249, 1},
      {"-5", true, "-4", -4, 1},
  };
  for (const CountRow& row : kRows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << row.name << " '" << c.text << "' " << (c.up ? "up" : "down"));
      WriteKit::SetQuietly(Field(row), QString::fromLatin1(c.text));
      *row.count = 7;  // whatever the setting held before
      // Clears the tally, so that the count checked below belongs to the arrow alone.
      Redraws();
      (Cw().*(c.up ? row.up : row.down))();
      EXPECT_EQ(Field(row)->text(), QString::fromLatin1(c.shown));
      EXPECT_EQ(*row.count, c.count);
      EXPECT_EQ(Redraws(), c.redraws);
    }
  }
}

TEST_F(LineCountTest, WheelStepsOncePerEventWithoutBounds) {
  struct Case {
    const char* text;
    int dy;
    const char* shown;
    int count;
  };
  // Only the sign of dy counts: 3 lowers 5 to 4 and -120 raises it to 6, one step each. The
  // results -1 and 101 lie outside the range the arrows keep to.
  const Case cases[] = {{"0", 1, "-1", -1},  {"100", -1, "101", 101}, {"5", 3, "4", 4},
                        {"5", -120, "6", 6}, {"", 1, "-1", -1},       {"99999", -1, "100000", 100000}};
  for (const CountRow& row : kRows) {
    for (bool overButton : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << row.name << (overButton ? " button" : " field") << " '" << c.text << "' dy "
                                        << c.dy);
        WriteKit::SetQuietly(Field(row), QString::fromLatin1(c.text));
        Redraws();
        const auto wheel = overButton ? row.buttonWheel : row.fieldWheel;
        EXPECT_FALSE((Cw().*wheel)(4, 4, 0, c.dy));
        EXPECT_EQ(Field(row)->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(*row.count, c.count);
        EXPECT_EQ(Redraws(), 1);
      }
      // Sideways scrolling changes nothing.
      WriteKit::SetQuietly(Field(row), QStringLiteral("5"));
      *row.count = 5;
      const auto wheel = overButton ? row.buttonWheel : row.fieldWheel;
      EXPECT_FALSE((Cw().*wheel)(4, 4, 3, 0));
      EXPECT_EQ(Field(row)->text(), QStringLiteral("5"));
      EXPECT_EQ(*row.count, 5);
      // No clearing call is needed first, as the last wheel case has just read the tally; the zero
      // therefore covers the quiet write too.
      EXPECT_EQ(Redraws(), 0);
    }
  }
}

TEST_F(LineCountTest, ButtonRunsItsCycleAndBringsOtherTextsBackToOne) {
  // The first entry is the starting text and the last closes the cycle, so the loop begins at
  // index 1 and each click continues from the previous result.
  const char* const ring[] = {"1", "2", "3", "4", "5", "6", "30", "0", "1"};
  for (const CountRow& row : kRows) {
    WriteKit::SetQuietly(Field(row), QStringLiteral("1"));
    for (std::size_t i = 1; i < std::size(ring); ++i) {
      (Cw().*row.click)();
      EXPECT_EQ(Field(row)->text(), QString::fromLatin1(ring[i])) << row.name << " click " << i;
      EXPECT_EQ(*row.count, QString::fromLatin1(ring[i]).toInt());
    }
    // The cycle matches the text, not its value: "01" goes to 1, where a numeric match would have
    // moved on to 2.
    for (const char* other : {"7", "12", "01", "100", "", "-1", "abc"}) {
      WriteKit::SetQuietly(Field(row), QString::fromLatin1(other));
      (Cw().*row.click)();
      EXPECT_EQ(Field(row)->text(), QStringLiteral("1")) << row.name << " '" << other << "'";
      EXPECT_EQ(*row.count, 1);
    }
  }
}

// However many lines a count asks for, a redraw draws no more than the grid can show
// and a count below 1 draws none.
TEST_F(LineCountTest, AbsurdCountsDrawSafely) {
  MakeGrid(60, 40, 0, 1);
  WriteKit::SetText(Cw().CWLineCountH(), QStringLiteral("-5"));
  WriteKit::SetText(Cw().CWLineCountV(), QStringLiteral("-5"));
  // The grid's inside shows no line: only the picture's own fill.
  int blackInside = 0;
  // Two pixels are left out along every side (2..57 of 0..59 across, 2..37 of 0..39 down), so that
  // lines at the grid's edge are not counted.
  for (int y = 2; y < 38; ++y)
    for (int x = 2; x < 58; ++x) blackInside += MaskBlack(x, y) ? 1 : 0;
  EXPECT_EQ(blackInside, 0);
  // Drops the redraws caused by the setup and the two -5 entries; otherwise the first pass below
  // would find more than its two, one per field.
  Redraws();
  for (const char* huge : {"99999", "99999999999", "1e300"}) {
    WriteKit::SetText(Cw().CWLineCountH(), QString::fromLatin1(huge));
    WriteKit::SetText(Cw().CWLineCountV(), QString::fromLatin1(huge));
    EXPECT_EQ(Redraws(), 2) << huge;
  }
}

}  // namespace
