#include "TestDesktop.h"
#include "controlwindow/RowHandlerFixture.h"

namespace {

// A 324 x 200 grid with its ring and pen applied through the fields, its top-left
// corner at (500, 300) on the screen; the main screen 1080 pixels high.
class LineWidthBorderTest : public RowHandlerTest {
 protected:
  void Start(int border, int brush) {
    MakeGrid(324, 200, border, brush);
    WriteKit::SetQuietly(Cw().CWBorder(), QString::number(border));
    WriteKit::SetQuietly(Cw().CWBrush(), QString::number(brush));
    O().Move(500 - border, 300 - border);
    Redraws();
  }

  // The grid's place on the screen and its size.
  static void ExpectGridAt500x300(const char* what) {
    EXPECT_EQ(O().Left() + CM::Grid.Border, 500) << what;
    EXPECT_EQ(O().Top() + CM::Grid.Border, 300) << what;
    EXPECT_EQ(CM::Grid.GridWidth, 324) << what;
    EXPECT_EQ(CM::Grid.GridHeight, 200) << what;
    EXPECT_EQ(O().Width(), 324 + 2 * CM::Grid.Border) << what;
    EXPECT_EQ(O().Height(), 200 + 2 * CM::Grid.Border) << what;
  }
};

using Handler = void (ControlWindow::*)();

// Inside the limit the arrow writes the field, whose handler applies the value; at the
// limit nothing changes: the setting, the field, the overlay and the picture stay.
TEST_F(LineWidthBorderTest, ArrowsStepInsideTheirLimitsAndStopAtThem) {
  struct Case {
    const char* name;
    Handler arrow;
    bool brushRow;
    const char* text;  // in the field, applied or not
    bool applied;      // whether the field's value is in force
    const char* shown;
    int value;
    bool changes;  // the overlay is redrawn
  };
  const Case cases[] = {
      {"line width up", &ControlWindow::CWBrushArrow_Up, true, "1", true, "2", 2, true},
      {"line width up to 30", &ControlWindow::CWBrushArrow_Up, true, "29", true, "30", 30, true},
      {"line width up at 30", &ControlWindow::CWBrushArrow_Up, true, "30", true, "30", 30, false},
      {"line width up at a typed 45", &ControlWindow::CWBrushArrow_Up, true, "45", true, "45", 45, false},
      {"line width up at 999", &ControlWindow::CWBrushArrow_Up, true, "999", false, "999", 1, false},
      {"line width up from -5", &ControlWindow::CWBrushArrow_Up, true, "-5", true, "-4", -4, true},
      {"line width down to 0", &ControlWindow::CWBrushArrow_Down, true, "1", true, "0", 0, true},
      {"line width down at 0", &ControlWindow::CWBrushArrow_Down, true, "0", true, "0", 0, false},
      {"line width down, empty", &ControlWindow::CWBrushArrow_Down, true, "", false, "", 1, false},
      {"line width down at -5", &ControlWindow::CWBrushArrow_Down, true, "-5", false, "-5", 1, false},
      {"border up", &ControlWindow::CWBorderArrow_Up, false, "0", true, "1", 1, true},
      {"border up to the screen", &ControlWindow::CWBorderArrow_Up, false, "1079", true, "1080", 1080, true},
      {"border up at the screen", &ControlWindow::CWBorderArrow_Up, false, "1080", false, "1080", 0, false},
      {"border up at 99999", &ControlWindow::CWBorderArrow_Up, false, "99999", false, "99999", 0, false},
      {"border down", &ControlWindow::CWBorderArrow_Down, false, "10", true, "9", 9, true},
      {"border down to 0", &ControlWindow::CWBorderArrow_Down, false, "1", true, "0", 0, true},
      {"border down at 0", &ControlWindow::CWBorderArrow_Down, false, "0", true, "0", 0, false},
      {"border down at -5", &ControlWindow::CWBorderArrow_Down, false, "-5", false, "-5", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(0, 1);
    DigitField* field = c.brushRow ? Cw().CWBrush() : Cw().CWBorder();
    if (c.applied) {
      WriteKit::SetText(field, QString::fromLatin1(c.text));
    } else {
      WriteKit::SetQuietly(field, QString::fromLatin1(c.text));
    }
    Redraws();
    const int left = O().Left();
    const int width = O().Width();
    (Cw().*c.arrow)();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(c.brushRow ? CM::Grid.Brush : CM::Grid.Border, c.value);
    EXPECT_EQ(Redraws() > 0, c.changes);
    if (!c.changes) {
      EXPECT_EQ(O().Left(), left);
      EXPECT_EQ(O().Width(), width);
    }
  }
}

// The border's limit is the main screen's height, read anew at each click.
TEST_F(LineWidthBorderTest, BorderLimitFollowsTheScreen) {
  Start(0, 1);
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("600"));
  Desk().OnMainScreenSize = [] { return QSize(800, 600); };
  Cw().CWBorderArrow_Up();
  EXPECT_EQ(CM::Grid.Border, 600);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("600"));
  Desk().OnMainScreenSize = [] { return QSize(1600, 1200); };
  Cw().CWBorderArrow_Up();
  EXPECT_EQ(CM::Grid.Border, 601);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("601"));
}

// A line whose half is wider than the ring raises the border: the overlay grows on its
// right and bottom by twice the raise, so the grid keeps its size and moves right and
// down by the raise. The arrow and the button reach it through the field.
TEST_F(LineWidthBorderTest, LineWidthRaisesTheBorderAroundAGridOfTheSameSize) {
  struct Case {
    const char* name;
    Handler step;
    int borderBefore;
    const char* brushText;
    int brush, border, origin;
  };
  const Case cases[] = {
      {"arrow 9 to 10, border 0", &ControlWindow::CWBrushArrow_Up, 0, "9", 10, 5, 0},
      {"arrow 9 to 10, border 2", &ControlWindow::CWBrushArrow_Up, 2, "9", 10, 5, 0},
      {"arrow 9 to 10, border 8", &ControlWindow::CWBrushArrow_Up, 8, "9", 10, 8, 3},
      {"arrow 11 to 10, border 5", &ControlWindow::CWBrushArrow_Down, 5, "11", 10, 5, 0},
      {"button 1 to 2, border 0", &ControlWindow::CWBrushBttn_Action, 0, "1", 2, 1, 0},
      {"button 2 to 3, border 0", &ControlWindow::CWBrushBttn_Action, 0, "2", 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.borderBefore, 1);
    WriteKit::SetQuietly(Cw().CWBrush(), QString::fromLatin1(c.brushText));
    const int left = O().Left();
    const int top = O().Top();
    (Cw().*c.step)();
    EXPECT_EQ(CM::Grid.Brush, c.brush);
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.border));
    EXPECT_EQ(CM::Grid.GridXYOrigin, c.origin);
    EXPECT_EQ(O().Left(), left);
    EXPECT_EQ(O().Top(), top);
    EXPECT_EQ(O().Width(), 324 + 2 * c.border);
    EXPECT_EQ(O().Height(), 200 + 2 * c.border);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
  }
}

// The border's arrows, wheels and button change the ring on all four sides: the grid
// stays where it is on the screen, with its size.
TEST_F(LineWidthBorderTest, BorderStepsKeepTheGridInPlace) {
  Start(10, 1);
  Cw().CWBorderArrow_Down();
  ExpectGridAt500x300("arrow down");
  EXPECT_EQ(CM::Grid.Border, 9);
  Cw().CWBorderArrow_Up();
  ExpectGridAt500x300("arrow up");
  EXPECT_EQ(CM::Grid.Border, 10);
  Cw().CWBorder_MouseWheel(0, 0, 0, -1);
  ExpectGridAt500x300("wheel");
  EXPECT_EQ(CM::Grid.Border, 11);
  Cw().CWBorderBttn_MouseWheel(0, 0, 0, 1);
  ExpectGridAt500x300("button wheel");
  EXPECT_EQ(CM::Grid.Border, 10);
  Cw().CWBorderBttn_Action();
  ExpectGridAt500x300("button");
  EXPECT_EQ(CM::Grid.Border, 12);
  // The wheel stops the ring at 0: a border below it is no ring, and one that a
  // settings file would not read back. The grid still stays.
  Start(0, 1);
  Cw().CWBorder_MouseWheel(0, 0, 0, 1);
  EXPECT_EQ(CM::Grid.Border, 0);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("0"));
  ExpectGridAt500x300("below 0");
}

TEST_F(LineWidthBorderTest, ButtonsRunTheirCycles) {
  const char* const brushRing[] = {"1", "2", "3", "1"};
  Start(0, 1);
  for (std::size_t i = 1; i < std::size(brushRing); ++i) {
    Cw().CWBrushBttn_Action();
    EXPECT_EQ(Cw().CWBrush()->text(), QString::fromLatin1(brushRing[i]));
    EXPECT_EQ(CM::Grid.Brush, QString::fromLatin1(brushRing[i]).toInt());
  }
  for (const char* other : {"5", "01", "", "-3", "30"}) {
    WriteKit::SetQuietly(Cw().CWBrush(), QString::fromLatin1(other));
    Cw().CWBrushBttn_Action();
    EXPECT_EQ(Cw().CWBrush()->text(), QStringLiteral("1")) << other;
    EXPECT_EQ(CM::Grid.Brush, 1);
  }

  const char* const borderRing[] = {"0", "12", "40", "80", "120", "160", "200", "12"};
  Start(0, 1);
  for (std::size_t i = 1; i < std::size(borderRing); ++i) {
    Cw().CWBorderBttn_Action();
    const int border = QString::fromLatin1(borderRing[i]).toInt();
    EXPECT_EQ(Cw().CWBorder()->text(), QString::fromLatin1(borderRing[i]));
    EXPECT_EQ(CM::Grid.Border, border);
    EXPECT_EQ(CM::Grid.OverlayWidth, 324 + 2 * border);
    EXPECT_EQ(CM::Grid.OverlayHeight, 200 + 2 * border);
    ExpectGridAt500x300(borderRing[i]);
  }
  for (const char* other : {"100", "13", "", "-12"}) {
    WriteKit::SetText(Cw().CWBorder(), QString::fromLatin1(other));
    Cw().CWBorderBttn_Action();
    EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("12")) << other;
    EXPECT_EQ(CM::Grid.Border, 12);
  }
}

using Wheel = bool (ControlWindow::*)(int, int, int, int);

// One step per event whatever its size, toward the user lowering the value; no limits
// but that a border stops at 0; the event is never claimed.
TEST_F(LineWidthBorderTest, WheelsStepOnceWithoutLimits) {
  struct WheelControl {
    const char* name;
    Wheel wheel;
    bool brushRow;
  };
  const WheelControl wheels[] = {
      {"line width field", &ControlWindow::CWBrush_MouseWheel, true},
      {"line width button", &ControlWindow::CWBrushBttn_MouseWheel, true},
      {"border field", &ControlWindow::CWBorder_MouseWheel, false},
      {"border button", &ControlWindow::CWBorderBttn_MouseWheel, false},
  };
  struct Case {
    const char* text;
    int dy;
    const char* shown;
    const char* borderShown;  // where the border row differs
  };
  const Case cases[] = {{"5", 3, "4", "4"},      {"5", -120, "6", "6"}, {"0", 1, "-1", "0"}, {"30", -1, "31", "31"},
                        {"", -1, "1", "1"},      {"-5", 1, "-6", "0"},  {"5", 0, "5", "5"}};
  for (const WheelControl& w : wheels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << w.name << " '" << c.text << "' dy " << c.dy);
      Start(0, 1);
      DigitField* field = w.brushRow ? Cw().CWBrush() : Cw().CWBorder();
      WriteKit::SetQuietly(field, QString::fromLatin1(c.text));
      CM::Grid.Brush = w.brushRow ? 77 : 1;
      EXPECT_FALSE((Cw().*w.wheel)(1, 1, 9, c.dy));
      const QString shown = QString::fromLatin1(w.brushRow ? c.shown : c.borderShown);
      EXPECT_EQ(field->text(), shown);
      if (c.dy == 0) {
        EXPECT_EQ(Redraws(), 0);
      } else {
        EXPECT_EQ(w.brushRow ? CM::Grid.Brush : CM::Grid.Border, shown.toInt());
      }
    }
  }
}

// No line width the field can hold breaks the overlay: a width of 0 or less paints no
// grid line and keeps the ring; a wide one raises the ring within the picture limit.
TEST_F(LineWidthBorderTest, AbsurdLineWidthsAreSafe) {
  struct Case {
    const char* text;
    int border;
  };
  const Case cases[] = {{"0", 0}, {"-5", 0}, {"-99999", 0}, {"999", 499}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Start(0, 1);
    WriteKit::SetText(Cw().CWBrush(), QString::fromLatin1(c.text));
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_LE(O().Width(), kMaxPictureSide);
    if (c.border == 0) {
      // No grid line shows anywhere inside the grid.
      int black = 0;
      for (int y = 1; y < 199; ++y)
        for (int x = 1; x < 323; ++x) black += MaskBlack(x, y) ? 1 : 0;
      EXPECT_EQ(black, 0);
    }
  }
}

}  // namespace
