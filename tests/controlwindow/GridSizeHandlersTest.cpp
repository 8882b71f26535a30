#include <QLineEdit>
#include <QResizeEvent>
#include <QTest>

#include "controlwindow/RowHandlerFixture.h"

namespace {

// A 324 x 200 grid at (500, 300), no border, free aspect; the centre recorded there.
class GridSizeTest : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    O().Move(500, 300);
    O().GridCenter();
    Redraws();
  }

  // A fixed aspect: a word other than the free one in the box and the factor in force.
  static void FixAspect(double factor, int orientation) {
    WriteKit::SetQuietly(Cw().CWAspect(), LM::Text(LM::WordDigital4x3));
    CM::Grid.Aspect = factor;
    CM::Grid.Orientation = orientation;
  }

  static QString WidthText() { return Cw().CWGridWidth()->text(); }
  static QString HeightText() { return Cw().CWGridHeight()->text(); }
};

using Handler = void (ControlWindow::*)();

// Each arrow writes its field (the field's handler re-creates the grid); the down
// arrows and the buttons stop at 0, the up arrows never stop.
TEST_F(GridSizeTest, ArrowsAndButtonsStepTheirFieldWithinTheirLimit) {
  struct Case {
    const char* name;
    Handler handler;
    bool widthRow;
    const char* text;
    const char* shown;
    int overlaySide;
  };
  const Case cases[] = {
      {"width up", &ControlWindow::CWGridWidthArrow_Up, true, "324", "325", 325},
      {"width down", &ControlWindow::CWGridWidthArrow_Down, true, "324", "323", 323},
      {"width down at 1", &ControlWindow::CWGridWidthArrow_Down, true, "1", "1", 1},  // 0 makes a 1-pixel overlay
      {"width down at 0", &ControlWindow::CWGridWidthArrow_Down, true, "0", "0", 324},
      {"width down, empty", &ControlWindow::CWGridWidthArrow_Down, true, "", "", 324},
      {"width down, negative", &ControlWindow::CWGridWidthArrow_Down, true, "-5", "-5", 324},
      {"width up, past the largest picture", &ControlWindow::CWGridWidthArrow_Up, true, "16384", "16384", 16384},
      {"width up, absurd", &ControlWindow::CWGridWidthArrow_Up, true, "99999", "16384", 16384},
      {"width button", &ControlWindow::CWGridWidthBttn_Action, true, "324", "323", 323},
      {"width button at 0", &ControlWindow::CWGridWidthBttn_Action, true, "0", "0", 324},
      {"height up", &ControlWindow::CWGridHeightArrow_Up, false, "200", "201", 201},
      {"height down", &ControlWindow::CWGridHeightArrow_Down, false, "200", "199", 199},
      {"height down at 0", &ControlWindow::CWGridHeightArrow_Down, false, "0", "0", 200},
      {"height button", &ControlWindow::CWGridHeightBttn_Action, false, "200", "199", 199},
      {"height button at 0", &ControlWindow::CWGridHeightBttn_Action, false, "0", "0", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGrid(324, 200, 0, 1);
    DigitField* field = c.widthRow ? Cw().CWGridWidth() : Cw().CWGridHeight();
    WriteKit::SetQuietly(field, QString::fromLatin1(c.text));
    (Cw().*c.handler)();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(c.widthRow ? O().Width() : O().Height(), c.overlaySide);
    // The other side stays.
    EXPECT_EQ(c.widthRow ? O().Height() : O().Width(), c.widthRow ? 200 : 324);
  }
}

// With a fixed aspect the height row steps the width, and the re-creation of the grid
// gives the height from it: 323 x 0.75 = 242.25 in landscape, 324 / 0.75 in portrait.
TEST_F(GridSizeTest, HeightRowStepsTheWidthUnderAFixedAspect) {
  struct Case {
    const char* name;
    Handler handler;
    double factor;
    int orientation;
    int width, height;
  };
  const Case cases[] = {
      {"down, landscape", &ControlWindow::CWGridHeightArrow_Down, 0.75, 0, 323, 242},
      {"up, landscape", &ControlWindow::CWGridHeightArrow_Up, 0.75, 0, 325, 244},
      {"button, landscape", &ControlWindow::CWGridHeightBttn_Action, 0.75, 0, 323, 242},
      {"down, portrait", &ControlWindow::CWGridHeightArrow_Down, 0.75, 1, 323, 431},
      {"up, portrait", &ControlWindow::CWGridHeightArrow_Up, 0.75, 1, 325, 433},
      // A fixed word without a factor (a typed 0): the width steps, the height stays.
      {"down, no factor", &ControlWindow::CWGridHeightArrow_Down, 0, 0, 323, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGrid(324, 200, 0, 1);
    FixAspect(c.factor, c.orientation);
    (Cw().*c.handler)();
    EXPECT_EQ(WidthText(), QString::number(c.width));
    EXPECT_EQ(HeightText(), QString::number(c.height));
    EXPECT_EQ(O().Width(), c.width);
    EXPECT_EQ(O().Height(), c.height);
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
  }
}

TEST_F(GridSizeTest, FreeAspectHeightRowLeavesTheWidth) {
  Cw().CWGridHeightArrow_Up();
  Cw().CWGridHeightBttn_Action();
  Cw().CWGridHeightArrow_Down();
  EXPECT_EQ(HeightText(), QStringLiteral("199"));
  EXPECT_EQ(WidthText(), QStringLiteral("324"));
  EXPECT_EQ(O().Width(), 324);
}

// Without Control an arrow records the centre at the new size; with Option the
// overlay shifts a pixel against the step, so its right (bottom) edge stays.
TEST_F(GridSizeTest, ArrowsRecordTheCentreAndOptionKeepsTheFarEdge) {
  struct Case {
    const char* name;
    Handler handler;
    bool widthRow;
    bool option;
    int shift;  // of the overlay's left (width row) or top (height row)
  };
  const Case cases[] = {
      {"width up", &ControlWindow::CWGridWidthArrow_Up, true, false, 0},
      {"width down", &ControlWindow::CWGridWidthArrow_Down, true, false, 0},
      {"width up, Option", &ControlWindow::CWGridWidthArrow_Up, true, true, -1},
      {"width down, Option", &ControlWindow::CWGridWidthArrow_Down, true, true, 1},
      {"height up, Option", &ControlWindow::CWGridHeightArrow_Up, false, true, -1},
      {"height down, Option", &ControlWindow::CWGridHeightArrow_Down, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGrid(324, 200, 0, 1);
    O().Move(500, 300);
    HoldKeys(false, c.option, false);
    (Cw().*c.handler)();
    EXPECT_EQ(O().Left(), 500 + (c.widthRow ? c.shift : 0));
    EXPECT_EQ(O().Top(), 300 + (c.widthRow ? 0 : c.shift));
    if (c.option) {
      EXPECT_EQ(c.widthRow ? O().Left() + O().Width() : O().Top() + O().Height(), c.widthRow ? 500 + 324 : 300 + 200);
    }
    // Recorded before the shift: it stays a pixel behind an Option shift.
    EXPECT_EQ(CM::Grid.GridCenterX, static_cast<int>(500 + O().Width() / 2.0));
    EXPECT_EQ(CM::Grid.GridCenterY, static_cast<int>(300 + O().Height() / 2.0));
  }
}

// The arrows record the centre and move the overlay even when the field stays at 0.
TEST_F(GridSizeTest, DownArrowAtZeroStillRecordsAndShifts) {
  WriteKit::SetQuietly(Cw().CWGridWidth(), QStringLiteral("0"));
  CM::Grid.GridCenterX = -1;
  HoldKeys(false, true, false);
  Cw().CWGridWidthArrow_Down();
  EXPECT_EQ(WidthText(), QStringLiteral("0"));
  EXPECT_EQ(O().Left(), 501);
  EXPECT_EQ(CM::Grid.GridCenterX, 500 + 324 / 2);
}

// With Control held the arrows record nothing and every redraw puts the overlay's
// centre back on the centre recorded before: the grid grows and shrinks about it,
// and an Option shift does not remain.
TEST_F(GridSizeTest, ControlKeepsTheGridCentred) {
  const int cx = CM::Grid.GridCenterX;  // 662, 400
  const int cy = CM::Grid.GridCenterY;
  for (bool option : {false, true}) {
    SCOPED_TRACE(option ? "Control and Option" : "Control");
    HoldKeys(true, option, false);
    for (int i = 0; i < 7; ++i) Cw().CWGridWidthArrow_Up();
    for (int i = 0; i < 5; ++i) Cw().CWGridHeightArrow_Down();
    Cw().CWGridWidthArrow_Down();
    EXPECT_EQ(CM::Grid.GridCenterX, cx);
    EXPECT_EQ(CM::Grid.GridCenterY, cy);
    EXPECT_EQ(O().Left(), static_cast<int>(cx - O().Width() / 2.0));
    EXPECT_EQ(O().Top(), static_cast<int>(cy - O().Height() / 2.0));
  }
  EXPECT_EQ(O().Width(), 324 + 12);
  EXPECT_EQ(O().Height(), 200 - 10);
}

// The buttons read no modifier key, record no centre and move nothing.
TEST_F(GridSizeTest, ButtonsIgnoreTheModifierKeys) {
  HoldKeys(false, true, true);
  CM::Grid.GridCenterX = -1;
  Cw().CWGridWidthBttn_Action();
  Cw().CWGridHeightBttn_Action();
  EXPECT_EQ(O().Left(), 500);
  EXPECT_EQ(O().Top(), 300);
  EXPECT_EQ(CM::Grid.GridCenterX, -1);
  EXPECT_EQ(O().Width(), 323);
  EXPECT_EQ(O().Height(), 199);
}

using Wheel = bool (ControlWindow::*)(int, int, int, int);

struct WheelControl {
  const char* name;
  Wheel wheel;
  bool widthRow;
  bool claims;  // the fields consume the event, the buttons pass it on
};

const WheelControl kWheels[] = {
    {"width field", &ControlWindow::CWGridWidth_MouseWheel, true, true},
    {"width button", &ControlWindow::CWGridWidthBttn_MouseWheel, true, false},
    {"height field", &ControlWindow::CWGridHeight_MouseWheel, false, true},
    {"height button", &ControlWindow::CWGridHeightBttn_MouseWheel, false, false},
};

TEST_F(GridSizeTest, WheelsStepTheirRowsFieldOncePerEvent) {
  for (const WheelControl& w : kWheels) {
    for (int dy : {1, -1, 3, -120, 0}) {
      SCOPED_TRACE(testing::Message() << w.name << " dy " << dy);
      MakeGrid(324, 200, 0, 1);
      const int before = w.widthRow ? 324 : 200;
      const int after = dy > 0 ? before - 1 : dy < 0 ? before + 1 : before;
      Redraws();
      EXPECT_EQ((Cw().*w.wheel)(5, 5, 7, dy), w.claims);
      EXPECT_EQ((w.widthRow ? Cw().CWGridWidth() : Cw().CWGridHeight())->text(), QString::number(after));
      EXPECT_EQ(w.widthRow ? O().Width() : O().Height(), after);
      if (dy == 0) {
        EXPECT_EQ(Redraws(), 0);
      }
    }
  }
}

// With Shift the wheel moves the overlay a pixel (the width row sideways, the height
// row up and down) and writes no field; Control's re-centring undoes the move.
TEST_F(GridSizeTest, ShiftWheelMovesTheOverlayOnePixel) {
  for (const WheelControl& w : kWheels) {
    for (int dy : {1, -1, 0}) {
      SCOPED_TRACE(testing::Message() << w.name << " dy " << dy);
      MakeGrid(324, 200, 0, 1);
      O().Move(500, 300);
      HoldKeys(false, false, true);
      Redraws();
      EXPECT_EQ((Cw().*w.wheel)(5, 5, 0, dy), w.claims);
      const int move = dy == 0 ? 0 : (w.widthRow ? -dy : dy);
      EXPECT_EQ(O().Left(), 500 + (w.widthRow ? move : 0));
      EXPECT_EQ(O().Top(), 300 + (w.widthRow ? 0 : move));
      EXPECT_EQ(WidthText(), QStringLiteral("324"));
      EXPECT_EQ(HeightText(), QStringLiteral("200"));
      EXPECT_EQ(Redraws(), dy == 0 ? 0 : 1);
    }
  }
  MakeGrid(324, 200, 0, 1);
  O().Move(500, 300);
  O().GridCenter();
  HoldKeys(true, false, true);
  Cw().CWGridWidth_MouseWheel(0, 0, 0, 1);
  Cw().CWGridHeightBttn_MouseWheel(0, 0, 0, 1);
  EXPECT_EQ(O().Left(), 500);
  EXPECT_EQ(O().Top(), 300);
}

// The wheels pass 0: the grid stays at least a pixel and the fields show what it got.
// With a border of 5 the overlay goes down to 1 + 2 x 5.
TEST_F(GridSizeTest, WheelsBelowZeroLeaveAOnePixelGrid) {
  WriteKit::SetQuietly(Cw().CWGridWidth(), QStringLiteral("1"));
  Cw().CWGridWidth_MouseWheel(0, 0, 0, 1);
  EXPECT_EQ(O().Width(), 1);
  EXPECT_EQ(WidthText(), QStringLiteral("1"));

  struct Case {
    const char* start;
    int overlay, grid;
  };
  const Case cases[] = {{"0", 11, 1}, {"-8", 11, 1}, {"-9", 11, 1}, {"-99999", 11, 1}};
  for (const Case& c : cases) {
    MakeGrid(324, 200, 5, 1);
    WriteKit::SetQuietly(Cw().CWBorder(), QStringLiteral("5"));
    WriteKit::SetQuietly(Cw().CWGridWidth(), QString::fromLatin1(c.start));
    Cw().CWGridWidthBttn_MouseWheel(0, 0, 0, 1);
    EXPECT_EQ(O().Width(), c.overlay) << c.start;
    EXPECT_EQ(CM::Grid.GridWidth, c.grid) << c.start;
    EXPECT_EQ(WidthText(), QString::number(c.grid)) << c.start;
  }
}

TEST_F(GridSizeTest, AbsurdWheeledSizesStayWithinTheLargestPicture) {
  for (const char* start : {"99999", "99999999999", "1e300"}) {
    MakeGrid(324, 200, 0, 1);
    WriteKit::SetQuietly(Cw().CWGridHeight(), QString::fromLatin1(start));
    Cw().CWGridHeight_MouseWheel(0, 0, 0, -1);
    EXPECT_EQ(O().Height(), kMaxPictureSide) << start;
    EXPECT_EQ(HeightText(), QString::number(kMaxPictureSide)) << start;
    EXPECT_EQ(O().Width(), 324);
  }
}

// Records every size the overlay window takes.
class SizesTaken : public QObject {
 public:
  std::vector<QSize> sizes;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) sizes.push_back(static_cast<QResizeEvent*>(event)->size());
    return false;
  }
};

// Under the aspect lock a typed height holds only for a moment: the re-creation of the
// grid sets it back to what the width gives, and the handlers pass through other sizes,
// up to the area limit, on the way. The window takes only the size each key ends at,
// here the size it had: 3000 wide and 3000 x 0.75 = 2250 high.
TEST_F(GridSizeTest, ATypedHeightUnderTheAspectLockChangesTheWindowOncePerKey) {
  Desk().OnMainScreenSize = [] { return QSize(3840, 2160); };
  MakeGrid(3000, 2000, 0, 1);
  FixAspect(0.75, 0);
  O().Show(0);
  O().FlushRender();
  QLineEdit* field = Cw().CWGridHeight();
  field->setFocus();
  field->selectAll();
  for (Qt::Key key : {Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_0}) {
    SCOPED_TRACE(field->text().toStdString());
    SizesTaken taken;
    O().installEventFilter(&taken);
    QTest::keyClick(field, key);
    O().FlushRender();
    O().removeEventFilter(&taken);
    const QSize now(O().Width(), O().Height());
    EXPECT_EQ(O().size(), now);
    EXPECT_LE(taken.sizes.size(), 1u);
    for (const QSize& size : taken.sizes) EXPECT_EQ(size, now);
  }
  EXPECT_EQ(WidthText(), QStringLiteral("3000"));
  EXPECT_EQ(HeightText(), QStringLiteral("2250"));
  EXPECT_EQ(O().size(), QSize(3000, 2250));
}

TEST_F(GridSizeTest, KeysAlwaysReachTheFields) {
  for (const char* key : {"1", "a", "\t", "\r", ""}) {
    EXPECT_FALSE(Cw().CWGridWidth_KeyDown(QString::fromLatin1(key)));
    EXPECT_FALSE(Cw().CWGridHeight_KeyDown(QString::fromLatin1(key)));
  }
  EXPECT_FALSE(Cw().CWBorder_KeyDown(QStringLiteral("9")));
}

}  // namespace
