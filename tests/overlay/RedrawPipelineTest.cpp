#include <QStringList>
#include <functional>

#include "TestDesktop.h"
#include "overlay/CoordinateLists.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "overlay/RedrawHold.h"

namespace {

QStringList Traced(const std::vector<QString>& trace) {
  QStringList out;
  for (const QString& s : trace) out << s;
  return out;
}

QStringList Split(const char* steps) { return QString::fromLatin1(steps).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

class RedrawPipelineTest : public OverlayTest {
 protected:
  // A redraw, and the render it asks for run at once.
  static void Redraw() {
    O().RedrawGrid();
    O().FlushRender();
  }
  QStringList Run() {
    std::vector<QString> trace;
    O().RedrawTrace = &trace;
    Redraw();
    O().RedrawTrace = nullptr;
    return Traced(trace);
  }
};

struct OrderCase {
  int axisH;
  int axisV;
  int brush;
  const char* steps;  // after the common start: RedrawGrid RedrawClear RedrawAppBorder DrawNotes RedrawGridBorder
};

const OrderCase kOrderCases[] = {
    {0, 0, 1, "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesH(0) xDrawInwardH DrawCrossHair Update"},
    {1, 1, 1, "RedrawGridLinesV(1) xDrawInwardV RedrawGridLinesH(1) xDrawInwardH DrawCrossHair Update"},
    {2, 2, 1,
     "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesV(1) xDrawInwardV "
     "RedrawGridLinesH(0) xDrawInwardH RedrawGridLinesH(1) xDrawInwardH DrawCrossHair Update"},
    {0, 1, 1, "RedrawGridLinesV(1) xDrawInwardV RedrawGridLinesH(0) xDrawInwardH DrawCrossHair Update"},
    // No horizontal axis: the vertical lines are drawn, wiped with the notes, drawn again.
    {3, 2, 1,
     "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesV(1) xDrawInwardV "
     "RedrawClear RedrawAppBorder RedrawGridBorder ClearListX "
     "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesV(1) xDrawInwardV DrawCrossHair Update"},
    // No vertical axis: the horizontal lines are drawn after a clear, then once more.
    {0, 3, 1,
     "RedrawClear RedrawAppBorder RedrawGridBorder RedrawGridLinesH(0) xDrawInwardH ClearListY "
     "RedrawGridLinesH(0) xDrawInwardH DrawCrossHair Update"},
    {2, 3, 1,
     "RedrawClear RedrawAppBorder RedrawGridBorder RedrawGridLinesH(0) xDrawInwardH "
     "RedrawGridLinesH(1) xDrawInwardH ClearListY "
     "RedrawGridLinesH(0) xDrawInwardH RedrawGridLinesH(1) xDrawInwardH DrawCrossHair Update"},
    // Neither axis: frame and cross-hair only.
    {3, 3, 1,
     "RedrawClear RedrawAppBorder RedrawGridBorder ClearListY "
     "RedrawClear RedrawAppBorder RedrawGridBorder ClearListX RedrawGridLinesH(3) xDrawInwardH ClearListY "
     "RedrawClear RedrawAppBorder DrawCrossHair Update"},
    // Pen 0: everything is drawn, then wiped back to the frame.
    {0, 0, 0,
     "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesH(0) xDrawInwardH "
     "RedrawClear RedrawAppBorder DrawCrossHair Update"},
    {2, 2, 0,
     "RedrawGridLinesV(0) xDrawInwardV RedrawGridLinesV(1) xDrawInwardV "
     "RedrawGridLinesH(0) xDrawInwardH RedrawGridLinesH(1) xDrawInwardH "
     "RedrawClear RedrawAppBorder DrawCrossHair Update"},
    // An axis value outside the list draws nothing for that axis.
    {7, 0, 1, "RedrawGridLinesV(0) xDrawInwardV DrawCrossHair Update"},
};

TEST_F(RedrawPipelineTest, StepsRunInOrderForEveryAxisCombination) {
  for (const OrderCase& c : kOrderCases) {
    CM::Figure.AxisH = c.axisH;
    CM::Figure.AxisV = c.axisV;
    CM::Grid.Brush = c.brush;
    const QStringList expected =
        Split("RedrawGrid RedrawClear RedrawAppBorder DrawNotes RedrawGridBorder") + Split(c.steps);
    EXPECT_EQ(Run(), expected) << "axes H " << c.axisH << " V " << c.axisV << " pen " << c.brush;
  }
}

TEST_F(RedrawPipelineTest, HeldLineCountsComeBackAndTheNoneAxisDrawsWithZero) {
  CM::Figure.LineCountH = 4;
  CM::Figure.LineCountV = 3;
  for (int axisH : {0, 3}) {
    for (int axisV : {0, 3}) {
      CM::Figure.AxisH = axisH;
      CM::Figure.AxisV = axisV;
      Redraw();
      EXPECT_EQ(CM::Figure.LineCountH, 4);
      EXPECT_EQ(CM::Figure.LineCountV, 3);
    }
  }
}

struct DispatchCase {
  QString shape;
  QString ratio;
  int progressionH;
  int progressionV;
  const char* drawerH;
  const char* drawerV;  // "" when the vertical pass draws nothing
};

TEST_F(RedrawPipelineTest, FigureKeyChoosesTheDrawer) {
  const DispatchCase cases[] = {
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordPhi), 1, 1, "xDrawInwardH", "xDrawInwardV"},
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordPhi), 0, 0, "xDrawInwardH", "xDrawInwardV"},
      {LM::Text(LM::WordRectangle), LM::Text(LM::Word1), 2, 1, "xDrawOutwardH", "xDrawRectanglesV"},
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordPhi), 2, 0, "xDrawOutwardH", "xDrawInwardV"},
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordFibonacciSeries), 2, 2, "xDrawFibonacciSeriesH",
       "xDrawFibonacciSeriesV"},
      {LM::Text(LM::WordTriangleInside), LM::Text(LM::Word1), 2, 2, "xDrawTriangleInsideH", "xDrawTriangleInsideV"},
      {LM::Text(LM::WordTriangleOutside), LM::Text(LM::WordPhi), 1, 1, "xDrawTriangleOutsideH",
       "xDrawTriangleOutsideV"},
      {LM::Text(LM::WordOval), LM::Text(LM::WordPhi), 1, 1, "xDrawOvalH", "xDrawOvalV"},
      {LM::Text(LM::WordSpiral), LM::Text(LM::WordPhi), 1, 1, "xDrawSpiralH", "xDrawSpiralV"},
      {LM::Text(LM::WordFace), LM::Text(LM::WordPhi), 1, 1, "xDrawFace", ""},
      {LM::Text(LM::WordLevinDental), LM::Text(LM::Word1), 2, 2, "xDrawLevinDentalH", "xDrawLevinDentalV"},
      {LM::Text(LM::WordPriceTime), LM::Text(LM::WordPhi), 1, 1, "xDrawPriceTimeH", "xDrawPriceTimeV"},
      // A word of another language, or an empty box, is no shape: the inward lines.
      {QStringLiteral("Rechteck"), LM::Text(LM::Word1), 2, 2, "xDrawInwardH", "xDrawInwardV"},
      {QString(), LM::Text(LM::WordFibonacciSeries), 2, 2, "xDrawInwardH", "xDrawInwardV"},
      // Letter case counts.
      {QStringLiteral("oval"), LM::Text(LM::WordPhi), 1, 1, "xDrawInwardH", "xDrawInwardV"},
  };
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 0;
  for (const DispatchCase& c : cases) {
    WriteKit::SetQuietly(Cw().CWShape(), c.shape);
    WriteKit::SetQuietly(Cw().CWRatio(), c.ratio);
    CM::Figure.ProgressionH = c.progressionH;
    CM::Figure.ProgressionV = c.progressionV;
    const QStringList trace = Run();
    const int v = trace.indexOf(QStringLiteral("RedrawGridLinesV(0)"));
    const int h = trace.indexOf(QStringLiteral("RedrawGridLinesH(0)"));
    ASSERT_GE(v, 0);
    // A drawer may redraw the grid border between (the spiral does at every step).
    ASSERT_GE(h, v + (*c.drawerV ? 2 : 1)) << c.shape.toStdString();
    if (!*c.drawerV) {
      EXPECT_EQ(h, v + 1) << c.shape.toStdString();
    }
    if (*c.drawerV) {
      EXPECT_EQ(trace[v + 1], QString::fromLatin1(c.drawerV)) << c.shape.toStdString();
    }
    EXPECT_EQ(trace[h + 1], QString::fromLatin1(c.drawerH)) << c.shape.toStdString();
  }
}

TEST_F(RedrawPipelineTest, PassValueIsStoredBeforeEachDrawerCall) {
  CM::Figure.AxisH = 2;
  CM::Figure.AxisV = 1;
  Redraw();
  EXPECT_EQ(O().AxsH, 1);
  EXPECT_EQ(O().AxsV, 1);
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 2;
  Redraw();
  EXPECT_EQ(O().AxsH, 0);
  EXPECT_EQ(O().AxsV, 1);
}

// The lists hold what the last drawing of each axis entered; a pass drawn twice
// (the none axis) lists its lines once.
TEST_F(RedrawPipelineTest, ListsAfterTheNoneAxisHoldEachLineOnce) {
  DataWindow::Instance()->SetVisible(true);
  CM::Figure.LineCountH = 2;
  CM::Figure.LineCountV = 2;

  CM::Figure.AxisH = 3;
  CM::Figure.AxisV = 2;
  Redraw();
  EXPECT_EQ(DataWindow::Instance()->Lists().ListX, QStringLiteral("200  124  324  124  200  324  "));
  EXPECT_EQ(DataWindow::Instance()->Lists().ListY, QString());

  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 3;
  Redraw();
  EXPECT_EQ(DataWindow::Instance()->Lists().ListY, QStringLiteral("76  124  200  "));
  EXPECT_EQ(DataWindow::Instance()->Lists().ListX, QString());

  CM::Figure.AxisH = 3;
  CM::Figure.AxisV = 3;
  Redraw();
  EXPECT_EQ(DataWindow::Instance()->Lists().ListX, QString());
  EXPECT_EQ(DataWindow::Instance()->Lists().ListY, QString());
}

// With both axes none, or pen 0, only the frame is left on the mask.
TEST_F(RedrawPipelineTest, NoAxesOrPenZeroLeaveOnlyTheFrame) {
  struct Case {
    int axisH, axisV, brush;
  } cases[] = {{3, 3, 1}, {0, 0, 0}, {2, 2, 0}};
  CM::Figure.BorderType = LM::Text(LM::WordLineOnly);
  CM::Figure.LineCountH = 2;
  CM::Figure.LineCountV = 2;
  for (const Case& c : cases) {
    MakeGrid(324, 200, 10, c.brush);
    CM::Figure.AxisH = c.axisH;
    CM::Figure.AxisV = c.axisV;
    O().RedrawGrid();
    int black = 0;
    for (int y = 0; y < O().Height(); ++y)
      for (int x = 0; x < O().Width(); ++x)
        if (MaskBlack(x, y)) ++black;
    // The outline alone: the overlay's perimeter.
    EXPECT_EQ(black, 2 * O().Width() + 2 * O().Height() - 4) << c.axisH << c.axisV << c.brush;
  }
}

// Both passes of an axis cut into equal bands draw the same lines: the picture and the
// mask keep what one pass each way keeps, and show what it shows. The inward figure's
// passes measure from either edge and draw other lines: the mask keeps the second.
TEST_F(RedrawPipelineTest, BothPassesOfEqualBandsKeepEachLineOnce) {
  struct Case {
    const char* name;
    LM::Word ratio;
    bool once;  // whether both passes keep what one pass keeps
  };
  const Case cases[] = {{"equal bands", LM::Word1, true}, {"inward", LM::WordPhi, false}};
  CM::Figure.LineCountH = 40;
  CM::Figure.LineCountV = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteKit::SetQuietly(Cw().CWShape(), LM::Text(LM::WordRectangle));
    WriteKit::SetQuietly(Cw().CWRatio(), LM::Text(c.ratio));
    CM::Figure.ProgressionH = 1;
    CM::Figure.ProgressionV = 1;
    CM::Figure.AxisH = 0;
    CM::Figure.AxisV = 0;
    Redraw();
    const std::size_t onePass[2] = {O().Pict()->CallCount(), O().Mask()->CallCount()};
    const QImage onePassPixels[2] = {std::as_const(*O().Pict()).Image(), std::as_const(*O().Mask()).Image()};
    CM::Figure.AxisH = 2;
    CM::Figure.AxisV = 2;
    Redraw();
    const PicturePtr pictures[2] = {O().Pict(), O().Mask()};
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k == 0 ? "the picture" : "the mask");
      if (c.once) {
        EXPECT_EQ(pictures[k]->CallCount(), onePass[k]);
        EXPECT_TRUE(std::as_const(*pictures[k]).Image() == onePassPixels[k]);
      }
    }
    // The lines in the grid's colour on the picture of that colour are not kept at all.
    if (!c.once) {
      EXPECT_GT(O().Mask()->CallCount(), onePass[1]);
    }
  }
}

TEST_F(RedrawPipelineTest, ControlHeldKeepsTheRecordedCentre) {
  O().Move(400, 250);
  O().GridCenter();  // centre (562, 350) of a 324 x 200 overlay
  Desk().OnControlKey = [] { return true; };
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("400"));
  EXPECT_EQ(O().Width(), 400);
  EXPECT_EQ(O().Left(), 562 - 200);
  EXPECT_EQ(O().Top(), 350 - 100);

  Desk().OnControlKey = [] { return false; };
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("300"));
  EXPECT_EQ(O().Left(), 362);
  EXPECT_EQ(O().Top(), 250);
}

TEST_F(RedrawPipelineTest, SetGridColorRedrawsEvenWithTheSameColour) {
  std::vector<QString> trace;
  O().RedrawTrace = &trace;
  O().SetGridColor(CM::Figure.GridColor);
  O().RedrawTrace = nullptr;
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), QStringLiteral("RedrawGrid"));
  O().SetGridColor(Color::FromHex(0x123456));
  EXPECT_EQ(CM::Figure.GridColor, Color::FromHex(0x123456));
  EXPECT_EQ(PictAt(150, 150), Color::FromHex(0x123456));
}

TEST_F(RedrawPipelineTest, PictureThatCannotBeMadeIsNotDrawnOn) {
  O().SetPict(nullptr);
  O().SetMask(nullptr);
  EXPECT_EQ(Run(), Split("RedrawGrid Update"));
}

// The first redraw of a run makes the coordinates window when its clear reaches the
// window's lists; the window's open event redraws inside it, on the same pictures, and
// the first redraw goes on from there. The turn's end shows what they drew, once, with
// the window's display mode. A window discarded after a redraw is made again by the
// next.
using RedrawPipelineFirstRun = FreshStateTest;

TEST_F(RedrawPipelineFirstRun, FirstRedrawMakesTheCoordinatesWindowWhoseRedrawJoinsTheRender) {
  // The fresh start has discarded the coordinates window an earlier redraw made.
  ASSERT_FALSE(DataWindow::Exists());
  ControlWindow::Instance();
  CM::Pictures.o = std::make_shared<MyOverlay>(500, 300, 324, 200, false, true);
  CM::Pictures.p = Picture::Create(324, 200);
  CM::Pictures.m = Picture::Create(324, 200, PictureUse::Mask);
  CM::Pictures.o->SetPict(CM::Pictures.p);
  CM::Pictures.o->SetMask(CM::Pictures.m);
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 0;
  std::vector<QString> trace;
  CM::Pictures.o->RedrawTrace = &trace;
  CM::Pictures.o->RedrawGrid();
  EXPECT_TRUE(DataWindow::Exists());
  EXPECT_EQ(CM::Pictures.o->RenderCount(), 0);
  const QStringList redraw = Split(
      "RedrawGrid RedrawClear RedrawAppBorder DrawNotes RedrawGridBorder RedrawGridLinesV(0) xDrawInwardV "
      "RedrawGridLinesH(0) xDrawInwardH DrawCrossHair Update");
  EXPECT_EQ(Traced(trace), redraw.mid(0, 2) + redraw + redraw.mid(2));
  CM::Pictures.o->FlushRender();
  EXPECT_EQ(CM::Pictures.o->RenderCount(), 1);
  EXPECT_EQ(DataWindow::Instance()->Lists().DisplayChoice, LM::Text(LM::WordPixels));
  EXPECT_TRUE(CM::Pictures.mg.Target() == CM::Pictures.m);

  trace.clear();
  CM::Pictures.o->RedrawGrid();
  DataWindow::Discard();
  CM::Pictures.o->FlushRender();
  EXPECT_FALSE(DataWindow::Exists());
  EXPECT_EQ(Traced(trace), redraw);
  CM::Pictures.o->RedrawGrid();
  CM::Pictures.o->FlushRender();
  CM::Pictures.o->RedrawTrace = nullptr;
  EXPECT_TRUE(DataWindow::Exists());
  EXPECT_EQ(CM::Pictures.o->RenderCount(), 3);
  EXPECT_FALSE(CM::Pictures.o->RenderPending());
  CM::Pictures.o->close();
  CM::Pictures.o.reset();
}

}  // namespace

namespace {

// A line's label is spaced against the label drawn before it, also in the redraw
// before. A change whose handlers redraw twice with its settings ends with a redraw
// that spaces against the first: one more redraw then changes nothing. (After a
// single redraw it would: the label of a line that moved shows only at the first.)
TEST_F(RedrawPipelineTest, AChangeRedrawnTwiceLeavesWhatOneMoreRedrawWouldLeave) {
  DataWindow::Instance()->SetVisible(true);
  CM::Places.VisibleStatusDW = true;
  CM::Figure.AxisH = 0;
  CM::Figure.AxisV = 3;
  CM::Figure.LineCountH = 1;
  Redraw();
  struct Change {
    const char* what;
    std::function<void()> change;
  };
  const Change changes[] = {
      {"a typed height", [] { WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("230")); }},
      {"a typed width", [] { WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("300")); }},
      {"a typed height again", [] { WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("180")); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    std::vector<QString> trace;
    O().RedrawTrace = &trace;
    c.change();
    O().FlushRender();
    O().RedrawTrace = nullptr;
    ASSERT_GE(std::count(trace.begin(), trace.end(), QStringLiteral("RedrawGrid")), 2);
    const QImage mask = std::as_const(*CM::Pictures.m).Image().copy();
    const QString listY = DataWindow::Instance()->Lists().ListY;
    Redraw();
    EXPECT_TRUE(std::as_const(*CM::Pictures.m).Image() == mask) << "one more redraw changed the mask";
    EXPECT_EQ(DataWindow::Instance()->Lists().ListY, listY);
  }
}

}  // namespace

namespace {

// What one redraw hands the next: its drawers' end points and last labels, the
// coordinate lists, the passes it ran last.
struct HandedOn {
  RedrawMemory Memory;
  QString ListX, ListY;
  int AxsH = 0, AxsV = 0;

  static HandedOn Now() {
    const CoordinateLists& lists = CoordinateLists::Instance();
    return {CM::Pictures.o->Memory(), lists.ListX, lists.ListY, CM::Pictures.o->AxsH, CM::Pictures.o->AxsV};
  }
  void Restore() const {
    CM::Pictures.o->Memory() = Memory;
    CoordinateLists::Instance().ListX = ListX;
    CoordinateLists::Instance().ListY = ListY;
    CM::Pictures.o->AxsH = AxsH;
    CM::Pictures.o->AxsV = AxsV;
  }
  // The items that differ from `other`, one a line; empty when none.
  std::string Difference(const HandedOn& other) const {
    std::string text;
    const auto item = [&text](const char* name, const auto& a, const auto& b) {
      if (a != b) text += std::string("\n  ") + name + " differs";
    };
    const RedrawMemory& m = Memory;
    const RedrawMemory& o = other.Memory;
    item("x1", m.x1, o.x1);
    item("y1", m.y1, o.y1);
    item("x2", m.x2, o.x2);
    item("y2", m.y2, o.y2);
    item("GridPointX", m.GridPointX, o.GridPointX);
    item("GridPointY", m.GridPointY, o.GridPointY);
    item("GridPointWidth", m.GridPointWidth, o.GridPointWidth);
    item("LastGridPointX", m.LastGridPointX, o.LastGridPointX);
    item("LastGridPointY", m.LastGridPointY, o.LastGridPointY);
    item("ListX", ListX, other.ListX);
    item("ListY", ListY, other.ListY);
    item("AxsH", AxsH, other.AxsH);
    item("AxsV", AxsV, other.AxsV);
    return text;
  }
};

QImage Pixels(const PicturePtr& picture) { return std::as_const(*picture).Image().copy(); }

// A redraw made under a sketch runs the steps a drawn one runs but the notes, which
// leave nothing for the next redraw, and hands the next redraw exactly what a drawn one
// hands it (labels are spaced by measured text, lines placed by the picture's size),
// while the picture and the mask keep what they showed, and the overlay says so. Once
// the sketch ends, redraws record again. Each figure leaves other memory; the
// coordinates window shows, so lines are listed and labelled.
TEST_F(RedrawPipelineTest, ASketchedRedrawHandsOnWhatADrawnOneDoesAndDrawsNothing) {
  DataWindow::Instance()->SetVisible(true);
  CM::Places.VisibleStatusDW = true;
  struct Case {
    QString shape, ratio;
    int axisH, axisV, countH, countV, progression;
  };
  const Case cases[] = {
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordPhi), 0, 0, 4, 5, 1},
      {LM::Text(LM::WordRectangle), LM::Text(LM::Word1), 2, 1, 7, 3, 2},
      {LM::Text(LM::WordRectangle), LM::Text(LM::WordFibonacciSeries), 3, 2, 3, 6, 2},
      {LM::Text(LM::WordTriangleInside), LM::Text(LM::Word1), 1, 3, 2, 2, 2},
      {LM::Text(LM::WordOval), LM::Text(LM::WordPhi), 1, 0, 2, 2, 1},
      {LM::Text(LM::WordSpiral), LM::Text(LM::WordPhi), 0, 1, 3, 3, 1},
      {LM::Text(LM::WordFace), LM::Text(LM::WordPhi), 0, 0, 1, 1, 1},
      {LM::Text(LM::WordLevinDental), LM::Text(LM::Word1), 2, 2, 2, 3, 2},
      {LM::Text(LM::WordPriceTime), LM::Text(LM::WordPhi), 0, 0, 3, 3, 1},
  };
  int listed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape.toStdString() + " " + c.ratio.toStdString() + ", axes " + std::to_string(c.axisH) + "/" +
                 std::to_string(c.axisV));
    WriteKit::SetQuietly(Cw().CWShape(), c.shape);
    WriteKit::SetQuietly(Cw().CWRatio(), c.ratio);
    CM::Figure.AxisH = c.axisH;
    CM::Figure.AxisV = c.axisV;
    CM::Figure.LineCountH = c.countH;
    CM::Figure.LineCountV = c.countV;
    CM::Figure.ProgressionH = CM::Figure.ProgressionV = c.progression;
    // The redraw before leaves other memory than the one after: the grid changes between.
    MakeGrid(300 + 7 * c.countH, 190 + 5 * c.countV, 24, 1);
    const HandedOn start = HandedOn::Now();

    const QStringList drawnSteps = Run();
    const HandedOn drawn = HandedOn::Now();
    const QImage drawnPict = Pixels(CM::Pictures.p), drawnMask = Pixels(CM::Pictures.m);
    if (!drawn.ListX.isEmpty() || !drawn.ListY.isEmpty()) ++listed;

    // The pictures show something else than that redraw drew: a sketch must keep it.
    CM::Pictures.pg.ForeColor = Color::FromHex(0x445566);
    CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
    CM::Pictures.mg.ForeColor = Color::FromHex(0x000000);
    CM::Pictures.mg.FillRect(0, 0, CM::Pictures.mg.Width(), CM::Pictures.mg.Height());
    const QImage shownPict = Pixels(CM::Pictures.p), shownMask = Pixels(CM::Pictures.m);
    start.Restore();
    QStringList sketchedSteps;
    {
      const RedrawSketch sketch(CM::Pictures.o);
      sketchedSteps = Run();
    }
    QStringList stepsButNotes = drawnSteps;
    ASSERT_EQ(stepsButNotes.removeAll(QStringLiteral("DrawNotes")), 1);
    EXPECT_EQ(sketchedSteps, stepsButNotes);
    EXPECT_EQ(HandedOn::Now().Difference(drawn), "");
    EXPECT_TRUE(Pixels(CM::Pictures.p) == shownPict) << "the sketch drew on the picture";
    EXPECT_TRUE(Pixels(CM::Pictures.m) == shownMask) << "the sketch drew on the mask";
    EXPECT_TRUE(O().Holds().PicturesBehind());

    // Ended, the sketch leaves redraws that draw, and a redraw draws what it drew.
    start.Restore();
    Redraw();
    EXPECT_TRUE(Pixels(CM::Pictures.p) == drawnPict);
    EXPECT_TRUE(Pixels(CM::Pictures.m) == drawnMask);
    EXPECT_FALSE(O().Holds().PicturesBehind());
  }
  // The spiral and the face list nothing; the line figures list their lines.
  EXPECT_GE(listed, 6);
}

// The first redraw that finds the coordinates window to be shown makes it, and its
// opening redraws inside that redraw: under a sketch both record nothing.
TEST_F(RedrawPipelineTest, ASketchedRedrawThatOpensTheCoordinatesWindowRecordsNothing) {
  DataWindow::Discard();
  CM::Places.VisibleStatusDW = true;
  CM::Pictures.pg.ForeColor = Color::FromHex(0x445566);
  CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
  const QImage shownPict = Pixels(CM::Pictures.p), shownMask = Pixels(CM::Pictures.m);
  QStringList steps;
  {
    const RedrawSketch sketch(CM::Pictures.o);
    steps = Run();
  }
  EXPECT_TRUE(DataWindow::Exists());
  EXPECT_EQ(steps.count(QStringLiteral("RedrawGrid")), 2) << "the window's opening did not redraw";
  EXPECT_TRUE(Pixels(CM::Pictures.p) == shownPict) << "the sketch drew on the picture";
  EXPECT_TRUE(Pixels(CM::Pictures.m) == shownMask) << "the sketch drew on the mask";
}

// Redraws asked for while holds stand are made once, when the last hold ends, from the
// state the askers left; holds that saw none asked for make none.
TEST_F(RedrawPipelineTest, HeldRedrawsAreMadeOnceWhenTheLastHoldEnds) {
  CM::Figure.LineCountH = 2;
  Redraw();
  std::vector<QString> trace;
  O().RedrawTrace = &trace;
  {
    const RedrawHold outer(CM::Pictures.o);
    {
      const RedrawHold inner(CM::Pictures.o);
      O().RedrawGrid();
      CM::Figure.LineCountH = 6;
      O().RedrawGrid();
    }
    O().RedrawGrid();
    EXPECT_EQ(Traced(trace), Split("RedrawGrid Held RedrawGrid Held RedrawGrid Held"));
    trace.clear();
  }
  const QStringList made = Traced(trace);
  EXPECT_EQ(made.count(QStringLiteral("RedrawGrid")), 1);
  EXPECT_EQ(made.count(QStringLiteral("Update")), 1);
  trace.clear();
  O().FlushRender();
  const QImage heldMask = Pixels(CM::Pictures.m);
  {
    const RedrawHold none(CM::Pictures.o);
  }
  EXPECT_TRUE(trace.empty());
  O().RedrawTrace = nullptr;
  Redraw();
  EXPECT_TRUE(Pixels(CM::Pictures.m) == heldMask) << "the held redraw did not draw the six lines";
}

}  // namespace
