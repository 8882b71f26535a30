#include <utility>

#include "overlay/CoordinateLists.h"
#include "overlay/CoordinatesView.h"
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/figures/FigureTable.h"
#include "overlay/figures/Figures.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The coordinate lists, the coordinates window made first when there is none: the
// drawers fill the lists of the window that is to show them.
CoordinateLists& Lists() {
  CoordinatesView::Make();
  return CoordinateLists::Instance();
}

// A pass over the grid in force, on the module's picture and mask.
FigurePass PassOf(int pass, RedrawMemory& memory) {
  return FigurePass{CM::Pictures.pg, CM::Pictures.mg, pass, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight, Lists(), memory};
}

}  // namespace

void MyOverlay::RedrawClear() {
  Trace(QStringLiteral("RedrawClear"));
  CM::Pictures.mg.ForeColor = Color::FromHex(0xFFFFFF);
  CM::Pictures.pg.ForeColor = CM::Figure.GridColor;
  if (!CM::Pictures.pg.IsNull()) CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
  if (!CM::Pictures.mg.IsNull()) CM::Pictures.mg.FillRect(0, 0, CM::Pictures.mg.Width(), CM::Pictures.mg.Height());
  // Reaching the coordinates window makes it on the first redraw; its open event
  // redraws inside this one, on the same picture and mask.
  CoordinateLists& lists = Lists();
  lists.ListX.clear();
  lists.ListY.clear();
}

void MyOverlay::DrawAxisPassesV() {
  switch (CM::Figure.AxisV) {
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
  switch (CM::Figure.AxisH) {
    case 0: RedrawGridLinesH(0); break;
    case 1: RedrawGridLinesH(1); break;
    case 2:
      RedrawGridLinesH(0);
      RedrawGridLinesH(1);
      break;
    default: break;
  }
}

// A redraw asks for a render and does at once what must not wait for it: the first
// redraw makes the coordinates window (whose opening asks again). The render draws
// everything else, once, when control returns to the event loop or something reads
// what it makes.
void MyOverlay::RedrawGrid() {
  Trace(QStringLiteral("RedrawGrid"));
  const bool pictures = Pict() && Mask();
  if (pictures) CoordinatesView::Make();
  leftovers_.Keep();
  if (pictures) FollowRedraw();
  RequestRender();
}

// Each redraw starts from what the one before left (see RedrawLeftovers): every
// redraw asked for moves those values on as drawing would, and the render, standing
// in for the last of them, starts where that one started. The steps run on surfaces
// of no picture, which paint nothing, and list in no unit: the render makes the lists.
void MyOverlay::FollowRedraw() {
  CoordinateLists& lists = Lists();
  Surface pict = std::exchange(CM::Pictures.pg, Surface());
  Surface mask = std::exchange(CM::Pictures.mg, Surface());
  std::vector<QString>* trace = std::exchange(RedrawTrace, nullptr);
  const QString choice = std::exchange(lists.DisplayChoice, QString());
  const QString listX = lists.ListX;
  const QString listY = lists.ListY;
  DrawGrid();
  lists.ListX = listX;
  lists.ListY = listY;
  lists.DisplayChoice = choice;
  RedrawTrace = trace;
  CM::Pictures.pg = std::move(pict);
  CM::Pictures.mg = std::move(mask);
}

void MyOverlay::Render() {
  leftovers_.PutBack();
  CM::Pictures.mg = Surface(Mask());
  CM::Pictures.pg = Surface(Pict());
  // A picture that could not be made is not drawn on; the window shows nothing new.
  if (!CM::Pictures.pg.IsNull() && !CM::Pictures.mg.IsNull()) DrawGrid();
  // The lists were built in memory; their fields take them once, here.
  CoordinateLists::Instance().ShowLists();
  Trace(QStringLiteral("Update"));
  Update();
}

void MyOverlay::DrawGrid() {
  RedrawClear();
  RedrawAppBorder();
  Trace(QStringLiteral("DrawNotes"));
  // The notes only paint: they leave nothing in the redraw's memory. A redraw that is
  // only followed (no picture, see FollowRedraw) skips their texts and measures, which
  // were a quarter of each drag step's handlers.
  if (!CM::Pictures.pg.IsNull()) {
    FigurePass notes = PassOf(0, Memory());
    DrawNotes(notes);
  }
  RedrawGridBorder();

  // Vertical lines first. With no vertical axis the notes go and the horizontal
  // lines are drawn here, with the vertical count held at 0.
  if (CM::Figure.AxisV == 3) {
    CM::Figure.LineCountVHold = CM::Figure.LineCountV;
    CM::Figure.LineCountV = 0;
    RedrawClear();
    RedrawAppBorder();
    RedrawGridBorder();
    DrawAxisPassesH();
    CM::Figure.LineCountV = CM::Figure.LineCountVHold;
    Trace(QStringLiteral("ClearListY"));
    Lists().ListY.clear();
  } else {
    DrawAxisPassesV();
  }

  // Horizontal lines. With no horizontal axis everything so far is wiped and the
  // vertical lines are drawn again, with the horizontal count held at 0.
  if (CM::Figure.AxisH == 3) {
    CM::Figure.LineCountHHold = CM::Figure.LineCountH;
    CM::Figure.LineCountH = 0;
    RedrawClear();
    RedrawAppBorder();
    RedrawGridBorder();
    Trace(QStringLiteral("ClearListX"));
    Lists().ListX.clear();
    CM::Figure.LineCountH = CM::Figure.LineCountHHold;
    if (CM::Figure.AxisV == 3) {
      CM::Figure.LineCountVHold = CM::Figure.LineCountV;
      CM::Figure.LineCountV = 0;
      RedrawGridLinesH(3);
      Trace(QStringLiteral("ClearListY"));
      Lists().ListY.clear();
      CM::Figure.LineCountV = CM::Figure.LineCountVHold;
    } else {
      DrawAxisPassesV();
    }
  } else {
    DrawAxisPassesH();
  }

  if ((CM::Figure.AxisH == 3 && CM::Figure.AxisV == 3) || CM::Grid.Brush == 0) {
    RedrawClear();
    RedrawAppBorder();
  }

  Trace(QStringLiteral("DrawCrossHair"));
  FigurePass crossHair = PassOf(0, Memory());
  DrawCrossHair(crossHair);
}

void MyOverlay::RedrawGridLinesH(int axis) {
  Trace(QStringLiteral("RedrawGridLinesH(%1)").arg(axis));
  AxsH = axis;
  DrawFigure(true, axis);
}

void MyOverlay::RedrawGridLinesV(int axis) {
  Trace(QStringLiteral("RedrawGridLinesV(%1)").arg(axis));
  AxsV = axis;
  DrawFigure(false, axis);
}

void MyOverlay::DrawFigure(bool horizontal, int axis) {
  const auto key =
      FigureKey(OptionsView::Text(OptionsView::Option::CWShape), OptionsView::Text(OptionsView::Option::CWRatio), horizontal ? CM::Figure.ProgressionH : CM::Figure.ProgressionV);
  const Figure* figure = FigureOf(key);
  if (!figure) return;
  const FigureDrawer drawer = horizontal ? figure->H : figure->V;
  if (!drawer) return;
  Trace(QString::fromLatin1(horizontal ? figure->NameH : figure->NameV));
  FigurePass pass = PassOf(axis, Memory());
  drawer(pass);
}

void MyOverlay::SetGridColor(Color c) {
  CM::Figure.GridColor = c;
  RedrawGrid();
}
