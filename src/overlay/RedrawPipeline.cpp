#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/KeyState.h"
#include "platform/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

void MyOverlay::RedrawClear() {
  Trace(QStringLiteral("RedrawClear"));
  CM::mg.ForeColor = Color::FromHex(0xFFFFFF);
  CM::pg.ForeColor = CM::GridColor;
  if (!CM::pg.IsNull()) CM::pg.FillRect(0, 0, CM::pg.Width(), CM::pg.Height());
  if (!CM::mg.IsNull()) CM::mg.FillRect(0, 0, CM::mg.Width(), CM::mg.Height());
  // Reaching the coordinates window makes it on the first redraw; its open event
  // redraws inside this one, on the same picture and mask.
  DataWindow::Instance()->DWCoordinatesX.clear();
  DataWindow::Instance()->DWCoordinatesY.clear();
}

void MyOverlay::DrawAxisPassesV() {
  switch (CM::AxisV) {
    case 0: RedrawGridLinesV(0); break;
    case 1: RedrawGridLinesV(1); break;
    case 2:
      RedrawGridLinesV(0);
      RedrawGridLinesV(1);
      break;
    default: break;
  }
}

void MyOverlay::DrawAxisPassesH() {
  switch (CM::AxisH) {
    case 0: RedrawGridLinesH(0); break;
    case 1: RedrawGridLinesH(1); break;
    case 2:
      RedrawGridLinesH(0);
      RedrawGridLinesH(1);
      break;
    default: break;
  }
}

void MyOverlay::RedrawGrid() {
  Trace(QStringLiteral("RedrawGrid"));
  CM::mg = Surface(Mask());
  CM::pg = Surface(Pict());

  // A picture that could not be made is not drawn on; the window shows nothing new.
  if (!CM::pg.IsNull() && !CM::mg.IsNull()) {
    RedrawClear();
    RedrawAppBorder();
    Trace(QStringLiteral("DrawNotes"));
    DrawNotes();
    RedrawGridBorder();

    // Vertical lines first. With no vertical axis the notes go and the horizontal
    // lines are drawn here, with the vertical count held at 0.
    if (CM::AxisV == 3) {
      CM::LineCountVHold = CM::LineCountV;
      CM::LineCountV = 0;
      RedrawClear();
      RedrawAppBorder();
      RedrawGridBorder();
      DrawAxisPassesH();
      CM::LineCountV = CM::LineCountVHold;
      Trace(QStringLiteral("ClearListY"));
      DataWindow::Instance()->DWCoordinatesY.clear();
    } else {
      DrawAxisPassesV();
    }

    // Horizontal lines. With no horizontal axis everything so far is wiped and the
    // vertical lines are drawn again, with the horizontal count held at 0.
    if (CM::AxisH == 3) {
      CM::LineCountHHold = CM::LineCountH;
      CM::LineCountH = 0;
      RedrawClear();
      RedrawAppBorder();
      RedrawGridBorder();
      Trace(QStringLiteral("ClearListX"));
      DataWindow::Instance()->DWCoordinatesX.clear();
      CM::LineCountH = CM::LineCountHHold;
      if (CM::AxisV == 3) {
        CM::LineCountVHold = CM::LineCountV;
        CM::LineCountV = 0;
        RedrawGridLinesH(3);
        Trace(QStringLiteral("ClearListY"));
        DataWindow::Instance()->DWCoordinatesY.clear();
        CM::LineCountV = CM::LineCountVHold;
      } else {
        DrawAxisPassesV();
      }
    } else {
      DrawAxisPassesH();
    }

    if ((CM::AxisH == 3 && CM::AxisV == 3) || CM::Brush == 0) {
      RedrawClear();
      RedrawAppBorder();
    }

    Trace(QStringLiteral("DrawCrossHair"));
    DrawCrossHair();
  }

  // While Control is held the overlay keeps the centre GridCenter last stored.
  if (KeyState::ControlKeyDown()) {
    Trace(QStringLiteral("KeepCentre"));
    Move(Int(CM::GridCenterX - Width() / 2.0), Int(CM::GridCenterY - Height() / 2.0));
  }
  Trace(QStringLiteral("Update"));
  Update();
}

namespace {

// The figure key of a pass: later tests override earlier ones.
QString FigureKey(int progression) {
  const ControlWindow& cw = ControlWindow::Instance();
  const QString shape = cw.CWShape()->currentText();
  const QString ratio = cw.CWRatio()->currentText();
  QString k = LM::WordInward;
  if (shape == LM::WordTriangleInside) k = LM::WordTriangleInside;
  if (shape == LM::WordTriangleOutside) k = LM::WordTriangleOutside;
  if (shape == LM::WordOval) k = LM::WordOval;
  if (shape == LM::WordSpiral) k = LM::WordSpiral;
  if (shape == LM::WordFace) k = LM::WordFace;
  if (shape == LM::WordRectangle && ratio == LM::Word1) k = LM::WordGrid;
  if (shape == LM::WordRectangle && progression == 2) k = LM::WordOutward;
  if (shape == LM::WordRectangle && ratio == LM::WordFibonacciSeries) k = LM::WordFibonacciSeries;
  if (shape == LM::WordLevinDental) k = LM::WordLevinDental;
  if (shape == LM::WordPriceTime) k = LM::WordPriceTime;
  return k;
}

}  // namespace

void MyOverlay::RedrawGridLinesH(int axis) {
  Trace(QStringLiteral("RedrawGridLinesH(%1)").arg(axis));
  AxsH = axis;
  DispatchH();
}

void MyOverlay::RedrawGridLinesV(int axis) {
  Trace(QStringLiteral("RedrawGridLinesV(%1)").arg(axis));
  AxsV = axis;
  DispatchV();
}

void MyOverlay::DispatchH() {
  const QString k = FigureKey(CM::ProgressionH);
  struct Entry {
    const QString& word;
    void (MyOverlay::*drawer)();
    const char* name;
  };
  const Entry table[] = {
      {LM::WordGrid, &MyOverlay::xDrawRectanglesH, "xDrawRectanglesH"},
      {LM::WordFibonacciSeries, &MyOverlay::xDrawFibonacciSeriesH, "xDrawFibonacciSeriesH"},
      {LM::WordLevinDental, &MyOverlay::xDrawLevinDentalH, "xDrawLevinDentalH"},
      {LM::WordPriceTime, &MyOverlay::xDrawPriceTimeH, "xDrawPriceTimeH"},
      {LM::WordSpiral, &MyOverlay::xDrawSpiralH, "xDrawSpiralH"},
      {LM::WordOval, &MyOverlay::xDrawOvalH, "xDrawOvalH"},
      {LM::WordTriangleInside, &MyOverlay::xDrawTriangleInsideH, "xDrawTriangleInsideH"},
      {LM::WordTriangleOutside, &MyOverlay::xDrawTriangleOutsideH, "xDrawTriangleOutsideH"},
      {LM::WordFace, &MyOverlay::xDrawFace, "xDrawFace"},
      {LM::WordInward, &MyOverlay::xDrawInwardH, "xDrawInwardH"},
      {LM::WordOutward, &MyOverlay::xDrawOutwardH, "xDrawOutwardH"},
  };
  for (const Entry& e : table) {
    if (k == e.word) {
      Trace(QString::fromLatin1(e.name));
      (this->*e.drawer)();
      return;
    }
  }
}

void MyOverlay::DispatchV() {
  const QString k = FigureKey(CM::ProgressionV);
  struct Entry {
    const QString& word;
    void (MyOverlay::*drawer)();
    const char* name;
  };
  // The face has no vertical part: its key stops the search and draws nothing.
  const Entry table[] = {
      {LM::WordGrid, &MyOverlay::xDrawRectanglesV, "xDrawRectanglesV"},
      {LM::WordFibonacciSeries, &MyOverlay::xDrawFibonacciSeriesV, "xDrawFibonacciSeriesV"},
      {LM::WordLevinDental, &MyOverlay::xDrawLevinDentalV, "xDrawLevinDentalV"},
      {LM::WordPriceTime, &MyOverlay::xDrawPriceTimeV, "xDrawPriceTimeV"},
      {LM::WordSpiral, &MyOverlay::xDrawSpiralV, "xDrawSpiralV"},
      {LM::WordOval, &MyOverlay::xDrawOvalV, "xDrawOvalV"},
      {LM::WordFace, nullptr, nullptr},
      {LM::WordTriangleInside, &MyOverlay::xDrawTriangleInsideV, "xDrawTriangleInsideV"},
      {LM::WordTriangleOutside, &MyOverlay::xDrawTriangleOutsideV, "xDrawTriangleOutsideV"},
      {LM::WordInward, &MyOverlay::xDrawInwardV, "xDrawInwardV"},
      {LM::WordOutward, &MyOverlay::xDrawOutwardV, "xDrawOutwardV"},
  };
  for (const Entry& e : table) {
    if (k == e.word) {
      if (e.drawer) {
        Trace(QString::fromLatin1(e.name));
        (this->*e.drawer)();
      }
      return;
    }
  }
}

void MyOverlay::SetGridColor(Color c) {
  CM::GridColor = c;
  RedrawGrid();
}
