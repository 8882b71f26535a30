#include <functional>

#include "overlay/CoordinateLists.h"
#include "overlay/CoordinatesView.h"
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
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

// Both passes of an axis. Where the second draws on the picture, or on the mask, just
// what the first drew (an axis cut into equal bands), the picture keeps it once: drawn
// again right after itself, without text, it changes no pixel, and a grid of a thousand
// lines each way would be compared, indexed and composed twice over at every change.
void BothPasses(const std::function<void(int)>& pass) {
  pass(0);
  const auto calls = [](const Surface& s) { return s.IsNull() ? std::size_t{0} : s.Target()->CallCount(); };
  const std::size_t pict = calls(CM::Pictures.pg), mask = calls(CM::Pictures.mg);
  pass(1);
  if (calls(CM::Pictures.pg) > pict) CM::Pictures.pg.Target()->DropRepeat(calls(CM::Pictures.pg) - pict);
  if (calls(CM::Pictures.mg) > mask) CM::Pictures.mg.Target()->DropRepeat(calls(CM::Pictures.mg) - mask);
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
    case 2: BothPasses([this](int axis) { RedrawGridLinesV(axis); }); break;
    default: break;
  }
}

void MyOverlay::DrawAxisPassesH() {
  switch (CM::Figure.AxisH) {
    case 0: RedrawGridLinesH(0); break;
    case 1: RedrawGridLinesH(1); break;
    case 2: BothPasses([this](int axis) { RedrawGridLinesH(axis); }); break;
    default: break;
  }
}

// Each redraw draws the whole grid anew into what the picture and the mask keep of
// their drawing (which makes no pixels), and asks the window to show it: the window
// shows what the last redraw of a turn drew, once, when the turn ends.
void MyOverlay::RedrawGrid() {
  Trace(QStringLiteral("RedrawGrid"));
  const RedrawHolds::Redraw redraw = holds_.Ask();
  if (redraw == RedrawHolds::Redraw::Held) {
    Trace(QStringLiteral("Held"));
    return;
  }
  // A sketched redraw places, lists and remembers as a drawn one; it leaves out only
  // what leaves the next redraw nothing: the recording, the notes (DrawGrid), and the
  // other windows' paint below, as it shows nothing.
  const bool records = redraw == RedrawHolds::Redraw::Drawn;
  // What the user changed shows first: a large grid takes a while to draw, compare and
  // show, and the control's new value is all the picture some changes make.
  if (records) LetOtherWindowsPaint();
  CM::Pictures.mg = records ? Surface(Mask()) : Surface::Measuring(Mask());
  CM::Pictures.pg = records ? Surface(Pict()) : Surface::Measuring(Pict());
  // A picture that could not be made is not drawn on; the window shows nothing new.
  if (!CM::Pictures.pg.IsNull() && !CM::Pictures.mg.IsNull()) DrawGrid(records);
  Trace(QStringLiteral("Update"));
  Update();
}

// The coordinate lists were built in memory by the redraws; their fields take them
// once, when the turn ends.
void MyOverlay::Render() { CoordinateLists::Instance().ShowLists(); }

void MyOverlay::DrawGrid(bool records) {
  RedrawClear();
  RedrawAppBorder();
  // The notes leave the next redraw nothing: a pass that records nothing has no use
  // for them.
  if (records) {
    Trace(QStringLiteral("DrawNotes"));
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
  if (RedrawTrace) Trace(QStringLiteral("RedrawGridLinesH(%1)").arg(axis));
  AxsH = axis;
  DrawFigure(true, axis);
}

void MyOverlay::RedrawGridLinesV(int axis) {
  if (RedrawTrace) Trace(QStringLiteral("RedrawGridLinesV(%1)").arg(axis));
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
  if (RedrawTrace) Trace(QString::fromLatin1(horizontal ? figure->NameH : figure->NameV));
  FigurePass pass = PassOf(axis, Memory());
  drawer(pass);
}

void MyOverlay::SetGridColor(Color c) {
  CM::Figure.GridColor = c;
  RedrawGrid();
}
