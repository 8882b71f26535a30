#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>

#include "TestDesktop.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayFixture.h"
#include "platform/base/Numbers.h"

namespace {

QPoint gPointer;

class MouseHandlingTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    gPointer = QPoint(800, 500);
    Desk().OnPointer = [] { return gPointer; };
    O().Move(500, 300);
    CM::Mouse.GridLockStatus = false;
  }
  static Qt::CursorShape Cursor() { return O().cursor().shape(); }
};

struct ZoneCase {
  int border;
  int x, y;
  const char* zone;  // nullptr: no zone, the previous one stays
  Qt::CursorShape pressCursor;
  Qt::CursorShape moveCursor;
};

const ZoneCase kZones[] = {
    {0, 3, 100, "Left", Qt::SizeHorCursor, Qt::SizeHorCursor},
    {0, 3, 10, "TopLeft", Qt::SizeFDiagCursor, Qt::SizeFDiagCursor},  // corner after edge
    {0, 100, 3, "Top", Qt::SizeVerCursor, Qt::SizeVerCursor},
    {0, 10, 3, "TopLeft", Qt::SizeFDiagCursor, Qt::SizeFDiagCursor},
    {0, 10, 10, "AppTop", Qt::ClosedHandCursor, Qt::OpenHandCursor},  // the move area comes last
    {0, 100, 100, "AppTop", Qt::ClosedHandCursor, Qt::OpenHandCursor},
    {0, 322, 197, "BottomRight", Qt::SizeFDiagCursor, Qt::SizeFDiagCursor},
    {0, 321, 100, "Right", Qt::SizeHorCursor, Qt::SizeHorCursor},
    {0, 100, 197, "Bottom", Qt::SizeVerCursor, Qt::SizeVerCursor},
    {0, 3, 190, "BottomLeft", Qt::SizeBDiagCursor, Qt::SizeBDiagCursor},
    {0, 320, 3, "TopRight", Qt::SizeBDiagCursor, Qt::SizeBDiagCursor},
    // Border 50, overlay 424 x 300: the grid's own edges and corners also count.
    {50, 50, 100, "Left", Qt::SizeHorCursor, Qt::SizeHorCursor},
    {50, 51, 100, nullptr, Qt::ArrowCursor, Qt::ArrowCursor},
    {50, 30, 100, nullptr, Qt::ArrowCursor, Qt::ArrowCursor},
    {50, 374, 150, "Right", Qt::SizeHorCursor, Qt::SizeHorCursor},
    {50, 200, 250, "Bottom", Qt::SizeVerCursor, Qt::SizeVerCursor},
    {50, 53, 52, "TopLeft", Qt::SizeFDiagCursor, Qt::SizeFDiagCursor},
    {50, 43, 256, "BottomLeft", Qt::SizeBDiagCursor, Qt::SizeBDiagCursor},
    {50, 380, 44, "TopRight", Qt::SizeBDiagCursor, Qt::SizeBDiagCursor},
    {50, 56, 100, "AppTop", Qt::ClosedHandCursor, Qt::OpenHandCursor},
    {50, 200, 12, "AppTop", Qt::ClosedHandCursor, Qt::OpenHandCursor},  // the strip below the top edge
};

TEST_F(MouseHandlingTest, PressAndMoveChooseTheZoneAndCursor) {
  for (const ZoneCase& c : kZones) {
    MakeGrid(324, 200, c.border, 1);
    for (bool press : {true, false}) {
      CM::Mouse.BorderSelect = QStringLiteral("Earlier");
      gPointer = QPoint(1000 + c.x, 700 + c.y);
      const bool result = press ? O().Event_MouseDown(c.x, c.y) : O().Event_MouseMoved(c.x, c.y);
      SCOPED_TRACE(testing::Message() << "border " << c.border << " at " << c.x << "," << c.y
                                      << (press ? " press" : " move"));
      EXPECT_TRUE(result);
      EXPECT_EQ(CM::Mouse.BorderSelect, c.zone ? QString::fromLatin1(c.zone) : QStringLiteral("Earlier"));
      EXPECT_EQ(Cursor(), press ? c.pressCursor : c.moveCursor);
      EXPECT_EQ(CM::Mouse.LastX, 1000 + c.x);
      EXPECT_EQ(CM::Mouse.LastY, 700 + c.y);
      EXPECT_FALSE(O().IgnoreMouseClicks());
    }
  }
}

struct DragCase {
  int x, y;  // where the press lands (border 0, overlay 324 x 200 at 500, 300)
  int dx, dy;
  int left, top, width, height;  // overlay after one drag step
};

const DragCase kDrags[] = {
    {3, 10, -10, -6, 490, 294, 334, 206},     // TopLeft
    {3, 190, -10, 6, 490, 300, 334, 206},     // BottomLeft
    {320, 3, 10, -6, 500, 294, 334, 206},     // TopRight
    {322, 197, 10, 6, 500, 300, 334, 206},    // BottomRight
    {3, 100, -10, 4, 490, 300, 334, 200},     // Left: the right edge stays
    {321, 100, 10, 4, 500, 300, 334, 200},    // Right
    {100, 3, 7, -10, 500, 290, 324, 210},     // Top: the bottom edge stays
    {100, 197, 7, 6, 500, 300, 324, 206},     // Bottom
    {100, 100, 15, -7, 515, 293, 324, 200},   // AppTop: moves only
};

TEST_F(MouseHandlingTest, DragInEachZoneMovesOrResizesByThePointersTravel) {
  for (const DragCase& c : kDrags) {
    MakeGrid(324, 200, 0, 1);
    O().Move(500, 300);
    gPointer = QPoint(800, 500);
    ASSERT_TRUE(O().Event_MouseDown(c.x, c.y));
    const QString zone = CM::Mouse.BorderSelect;
    gPointer = QPoint(800 + c.dx, 500 + c.dy);
    EXPECT_TRUE(O().Event_MouseDragged(0, 0));
    SCOPED_TRACE(zone.toStdString());
    EXPECT_EQ(O().Left(), c.left);
    EXPECT_EQ(O().Top(), c.top);
    EXPECT_EQ(O().Width(), c.width);
    EXPECT_EQ(O().Height(), c.height);
    EXPECT_EQ(CM::Grid.GridWidth, c.width);
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
    EXPECT_EQ(CM::Mouse.LastX, 800 + c.dx);
    EXPECT_EQ(CM::Mouse.LastY, 500 + c.dy);

    // A second step measures from the first; a release records the centre.
    gPointer += QPoint(c.dx, c.dy);
    O().Event_MouseDragged(0, 0);
    EXPECT_FALSE(O().Event_MouseUp(0, 0));
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(CM::Grid.GridCenterX, Int(O().Left() + O().Width() / 2.0));
    EXPECT_EQ(CM::Grid.GridCenterY, Int(O().Top() + O().Height() / 2.0));
  }
}

// While Control is held a dragged edge or corner resizes the overlay about the centre
// it has when the drag starts, (662, 400), two steps long: the moves that keep the
// opposite edges are left out. A move drag still moves.
TEST_F(MouseHandlingTest, ControlHeldDragsResizeAboutTheCentre) {
  struct Case {
    const char* zone;
    int x, y, dx, dy;
    QRect after;
  };
  const Case cases[] = {
      {"TopLeft", 3, 10, -10, -6, QRect(490, 294, 344, 212)},      // 344 x 212 about (662, 400)
      {"BottomRight", 322, 197, 5, 3, QRect(495, 297, 334, 206)},
      {"Left", 3, 100, -10, 4, QRect(490, 300, 344, 200)},
      {"Top", 100, 3, 7, -10, QRect(500, 290, 324, 220)},
      {"Bottom", 100, 197, 7, -3, QRect(500, 303, 324, 194)},
      {"AppTop", 100, 100, 15, -7, QRect(530, 286, 324, 200)},
  };
  Desk().OnControlKey = [] { return true; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    MakeGrid(324, 200, 0, 1);
    O().Move(500, 300);
    O().GridCenter();
    gPointer = QPoint(800, 500);
    ASSERT_TRUE(O().Event_MouseDown(c.x, c.y));
    ASSERT_EQ(CM::Mouse.BorderSelect, QLatin1String(c.zone));
    for (int step = 0; step < 2; ++step) {
      gPointer += QPoint(c.dx, c.dy);
      O().Event_MouseDragged(0, 0);
    }
    O().Event_MouseUp(0, 0);
    O().FlushRender();  // the window takes its place when the turn ends
    EXPECT_EQ(O().geometry(), c.after);
  }
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
}

TEST_F(MouseHandlingTest, MoveDragRecordsTheCentreAtEachStep) {
  gPointer = QPoint(800, 500);
  O().Event_MouseDown(100, 100);
  gPointer = QPoint(815, 493);
  O().Event_MouseDragged(0, 0);
  EXPECT_EQ(CM::Grid.GridCenterX, 515 + 162);
  EXPECT_EQ(CM::Grid.GridCenterY, 293 + 100);
}

// Under the aspect lock the top and bottom edges drive the width; the height follows.
TEST_F(MouseHandlingTest, AspectLockedEdgesDriveTheWidth) {
  struct Case {
    double aspect;
    int orientation;
    int border;
    int x, y, dy;
    int left, top, width, height, gridHeight;
  };
  const Case cases[] = {
      {0.5, 0, 0, 100, 197, 6, 500, 300, 330, 165, 165},   // Bottom, k = 0.5
      {2, 1, 0, 100, 3, -8, 500, 296, 332, 166, 166},      // Top, portrait, k = 0.5: top moves by dy x k
      {0.5, 0, 10, 100, 3, -10, 500, 295, 354, 187, 167},  // Top with a border
  };
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, 1);
    CM::Grid.Aspect = c.aspect;
    CM::Grid.Orientation = c.orientation;
    O().ResizeGrid(0, 0);  // the height the lock gives
    O().Move(500, 300);
    gPointer = QPoint(800, 500);
    O().Event_MouseDown(c.x, c.y);
    gPointer = QPoint(800, 500 + c.dy);
    O().Event_MouseDragged(0, 0);
    SCOPED_TRACE(testing::Message() << "aspect " << c.aspect << " dy " << c.dy);
    EXPECT_EQ(O().Left(), c.left);
    EXPECT_EQ(O().Top(), c.top);
    EXPECT_EQ(O().Width(), c.width);
    EXPECT_EQ(O().Height(), c.height);
    EXPECT_EQ(CM::Grid.GridHeight, c.gridHeight);
    CM::Grid.Orientation = 0;
  }
}

// The height fix of a locked edge asks for no redraw: the grid shows as the resize
// left it. Where the size limit stops the overlay short of the height the lock asks
// for, the grid's height is the limit's, as the window has it and the grid was drawn.
TEST_F(MouseHandlingTest, AspectLockedEdgeDrawsTheGridAsTheResizeLeftIt) {
  LoweredSizeLimits limits(400, 400 * 400);
  MakeGrid(324, 200, 0, 1);
  CM::Grid.Aspect = 0.5;
  CM::Grid.Orientation = 1;  // k = 2: the lock asks for 648 rows, the limit gives 400
  O().ResizeGrid(0, 0);
  ASSERT_EQ(O().Height(), 400);
  gPointer = QPoint(800, 500);
  O().Event_MouseDown(100, 397);
  ASSERT_EQ(CM::Mouse.BorderSelect, QStringLiteral("Bottom"));
  gPointer = QPoint(800, 506);
  O().Event_MouseDragged(0, 0);
  EXPECT_EQ(O().Width(), 330);
  EXPECT_EQ(O().Height(), 400);
  EXPECT_EQ(CM::Grid.GridHeight, 400);  // not Round(330 x 2) = 660, past the limit
  // The grid rectangle's bottom edge on the last row the pictures have.
  for (int x : {1, 100, 328}) EXPECT_TRUE(MaskBlack(x, 399)) << x;
  CM::Grid.Orientation = 0;
}

// Counts the changes of place and size the window goes through.
class PlaceChanges : public QObject {
 public:
  int moves = 0, resizes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move) ++moves;
    if (event->type() == QEvent::Resize) ++resizes;
    return false;
  }
};

void SendMouse(QWidget& w, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(local), QPointF(w.mapToGlobal(local)), Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

// A drag step that moves the window and resizes it reaches the window system as one
// change, at the place and size the step ends at: the screen never shows the window
// moved but not yet resized.
TEST_F(MouseHandlingTest, EachDragStepChangesTheShownWindowOnce) {
  struct Case {
    const char* zone;
    int x, y, dx, dy;
    QRect after;
  };
  // Overlay 324 x 200 at (500, 300), border 0.
  const Case cases[] = {
      {"TopLeft", 3, 3, -4, -6, QRect(496, 294, 328, 206)},
      {"TopRight", 320, 3, 4, -6, QRect(500, 294, 328, 206)},
      {"BottomLeft", 3, 197, -4, 6, QRect(496, 300, 328, 206)},
      {"BottomRight", 321, 197, 4, 6, QRect(500, 300, 328, 206)},
      {"Left", 3, 100, -5, 0, QRect(495, 300, 329, 200)},
      {"Top", 100, 3, 0, -5, QRect(500, 295, 324, 205)},
      {"AppTop", 100, 100, 7, 3, QRect(507, 303, 324, 200)},
  };
  O().Show(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    MakeGrid(324, 200, 0, 1);
    O().Move(500, 300);
    O().FlushRender();
    gPointer = QPoint(500 + c.x, 300 + c.y);
    SendMouse(O(), QEvent::MouseButtonPress, {c.x, c.y}, Qt::LeftButton);
    ASSERT_EQ(CM::Mouse.BorderSelect, QLatin1String(c.zone));
    PlaceChanges changes;
    O().installEventFilter(&changes);
    gPointer += QPoint(c.dx, c.dy);
    SendMouse(O(), QEvent::MouseMove, {c.x, c.y}, Qt::LeftButton);
    EXPECT_EQ(changes.moves + changes.resizes, 0) << "the window changed before the step was over";
    O().FlushRender();  // the step's end
    O().removeEventFilter(&changes);
    EXPECT_EQ(O().geometry(), c.after);
    EXPECT_LE(changes.moves, 1);
    EXPECT_LE(changes.resizes, 1);
    SendMouse(O(), QEvent::MouseButtonRelease, {c.x, c.y}, Qt::NoButton);
  }
}

TEST_F(MouseHandlingTest, LockedGridLetsClicksPassAndChangesNothing) {
  gPointer = QPoint(800, 500);
  O().Event_MouseMoved(100, 100);
  ASSERT_EQ(CM::Mouse.BorderSelect, QStringLiteral("AppTop"));
  CM::Mouse.GridLockStatus = true;
  gPointer = QPoint(900, 600);
  EXPECT_TRUE(O().Event_MouseDown(3, 100));
  EXPECT_TRUE(O().IgnoreMouseClicks());
  EXPECT_EQ(CM::Mouse.BorderSelect, QStringLiteral("AppTop"));
  EXPECT_EQ(CM::Mouse.LastX, 800);
  EXPECT_EQ(CM::Mouse.LastY, 500);
  EXPECT_TRUE(O().Event_MouseMoved(3, 100));
  EXPECT_TRUE(O().Event_MouseDragged(0, 0));
  EXPECT_EQ(O().Left(), 500);
  EXPECT_EQ(O().Top(), 300);
  EXPECT_EQ(O().Width(), 324);
  EXPECT_EQ(CM::Mouse.LastX, 800);
  EXPECT_TRUE(O().Event_MouseUp(0, 0));

  CM::Mouse.GridLockStatus = false;
  EXPECT_TRUE(O().Event_MouseMoved(100, 100));
  EXPECT_FALSE(O().IgnoreMouseClicks());
}

// A press that hits no zone leaves the zone of the last move in force.
TEST_F(MouseHandlingTest, PressOutsideEveryZoneDragsTheLastZoneHit) {
  MakeGrid(324, 200, 50, 1);
  O().Move(500, 300);
  gPointer = QPoint(874, 450);
  O().Event_MouseMoved(374, 150);
  gPointer = QPoint(880, 450);
  O().Event_MouseDown(380, 150);
  EXPECT_EQ(CM::Mouse.BorderSelect, QStringLiteral("Right"));
  EXPECT_EQ(Cursor(), Qt::ArrowCursor);
  gPointer = QPoint(890, 450);
  O().Event_MouseDragged(0, 0);
  EXPECT_EQ(O().Width(), 434);
  EXPECT_EQ(CM::Grid.GridWidth, 334);
}

TEST_F(MouseHandlingTest, EmptyZoneDragOnlyFollowsThePointer) {
  CM::Mouse.BorderSelect.clear();
  gPointer = QPoint(10, 10);
  O().Event_MouseDragged(0, 0);
  EXPECT_EQ(O().Left(), 500);
  EXPECT_EQ(O().Width(), 324);
  EXPECT_EQ(CM::Mouse.LastX, 10);
}

}  // namespace
