#include <algorithm>
#include <cmath>

#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
#include "overlay/SizeLimits.h"
#include "platform/desktop/KeyState.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The grid height the aspect lock gives a grid width: width x Aspect in landscape,
// width / Aspect in portrait.
int LockedHeight(int gridWidth) {
  const double k = std::pow(CM::Grid.Aspect, static_cast<double>(1 - 2 * CM::Grid.Orientation));
  return Int(Round(gridWidth * k));
}

// Both size fields show the grid's size; each write runs that field's handler.
void WriteSizeFields() {
  OptionsView::Write(OptionsView::Option::CWGridWidth, Format(CM::Grid.GridWidth, QStringLiteral("####")));
  OptionsView::Write(OptionsView::Option::CWGridHeight, Format(CM::Grid.GridHeight, QStringLiteral("####")));
}

// The picture and mask at the overlay's size: made anew only when the size changed,
// since the redraw that follows clears them whole anyway.
void PicturesAtSize(MyOverlay& o, int w, int h) {
  const auto fits = [w, h](const PicturePtr& pic) { return pic && pic->Width() == w && pic->Height() == h; };
  if (!fits(CM::Pictures.p)) CM::Pictures.p = Picture::Create(w, h);
  if (!fits(CM::Pictures.m)) CM::Pictures.m = Picture::Create(w, h, PictureUse::Mask);
  o.SetPict(CM::Pictures.p);
  o.SetMask(CM::Pictures.m);
}

// Whether the overlay stands on the centre GridCenter recorded: placed around it, or
// the centre recorded from where it stands, on both axes.
bool OnRecordedCentre(const MyOverlay& o) {
  const auto on = [](int edge, int side, int centre) {
    return edge == Int(centre - side / 2.0) || centre == Int(edge + side / 2.0);
  };
  return on(o.Left(), o.Width(), CM::Grid.GridCenterX) && on(o.Top(), o.Height(), CM::Grid.GridCenterY);
}

}  // namespace

// An aspect that is not finite counts as free, like 0.
bool MyOverlay::AspectLocked() { return CM::Grid.Aspect != 0 && std::isfinite(CM::Grid.Aspect); }

void MyOverlay::ApplySize(long long width, long long height) {
  // The grid the size asks for inside the ring in force is at least a pixel each way
  // and within the limits on its own; a ring that grid cannot carry within the limits
  // narrows to the widest it can. So the grid asked for is kept wherever the limits
  // allow it, and the overlay is always the grid plus the ring.
  const int border = CM::Grid.Border;
  const QSize grid = LimitedSize(width - 2LL * border, height - 2LL * border);
  const int ring = std::clamp(border, 0, WidestBorder(grid.width(), grid.height()));
  const QSize size = grid + QSize(2 * ring, 2 * ring);
  if (ring != border) {
    CM::Grid.Border = ring;
    CM::Grid.GridXYOrigin = ring - static_cast<int>(std::floor(CM::Grid.Brush / 2.0));
  }
  CM::Grid.OverlayWidth = size.width();
  CM::Grid.OverlayHeight = size.height();
  CM::Grid.GridWidth = grid.width();
  CM::Grid.GridHeight = grid.height();

  // One change of size, not one per side: the window system shows each.
  const QSize before(Width(), Height());
  // While Control is held a change of size keeps the overlay's centre: the one recorded
  // while the overlay stands on it, so that steps of odd sizes do not creep, else the
  // one it has as the change starts. A side that keeps its size keeps its place.
  const bool keepCentre = KeyState::ControlKeyDown();
  if (size != before) {
    if (keepCentre && !OnRecordedCentre(*this)) GridCenter();
    SetSize(size.width(), size.height());
    if (keepCentre)
      Move(size.width() == before.width() ? Left() : Int(CM::Grid.GridCenterX - size.width() / 2.0),
           size.height() == before.height() ? Top() : Int(CM::Grid.GridCenterY - size.height() / 2.0));
  }
  if (ring == border) return;
  // The grid keeps its place on the screen while the ring narrows around it (the
  // centre, held by Control, is the grid's already). The border field shows the ring
  // in force; its handler finds the border it shows already applied.
  if (!keepCentre) Move(Left() + border - ring, Top() + border - ring);
  OptionsView::Write(OptionsView::Option::CWBorder, Format(ring, QStringLiteral("####")));
}

void MyOverlay::ResizeGrid(int dw, int dh) {
  const long long newW = static_cast<long long>(Width()) + dw;
  long long newH;
  if (AspectLocked()) {
    CM::Grid.GridHeight = LockedHeight(CM::Grid.GridWidth);
    newH = static_cast<long long>(CM::Grid.GridHeight) + 2LL * CM::Grid.Border;
  } else {
    newH = static_cast<long long>(Height()) + dh;
  }
  // Sets the module's sizes with the window's.
  ApplySize(newW, newH);
  PicturesAtSize(*this, Width(), Height());

  // Under the aspect lock the width field's handler re-creates the grid, which
  // takes the height from the new width. The fields' handlers redraw on the way; the
  // redraw below draws what they leave.
  {
    const RedrawHolds::Sketch fields(holds_);
    WriteSizeFields();
  }

  RedrawGrid();
  Update();
}

void MyOverlay::RecreateGrid() {
  if (AspectLocked()) {
    CM::Grid.GridHeight = LockedHeight(CM::Grid.GridWidth);
    ApplyHeight(2LL * CM::Grid.Border + CM::Grid.GridHeight);
  }
  // At the window's size: the module's sizes follow it.
  ApplySize(Width(), Height());
  PicturesAtSize(*this, Width(), Height());

  {
    const RedrawHolds::Sketch fields(holds_);
    WriteSizeFields();
  }

  RedrawGrid();
}

void MyOverlay::BorderSize(int b) {
  SetVisible(false);
  WriteSizeFields();
  // The border field's handler grows the overlay around the unchanged grid.
  OptionsView::Write(OptionsView::Option::CWBorder, Format(b, QStringLiteral("####")));
  ResizeGrid(0, 0);
  RedrawGrid();
  Show(0);
  SetVisible(true);
}

void MyOverlay::GridCenter() {
  CM::Grid.GridCenterX = Int(Left() + Width() / 2.0);
  CM::Grid.GridCenterY = Int(Top() + Height() / 2.0);
}
