#include <algorithm>
#include <cmath>

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// Sizes are worked in 64 bits and brought back into the Integer range, so that no
// border or size that reaches here can overflow.
int Saturate(long long v) {
  return static_cast<int>(std::clamp<long long>(v, -kIntLimit, kIntLimit));
}

// The grid height the aspect lock gives a grid width: width x Aspect in landscape,
// width / Aspect in portrait.
int LockedHeight(int gridWidth) {
  const double k = std::pow(CM::Aspect, static_cast<double>(1 - 2 * CM::Orientation));
  return Int(Round(gridWidth * k));
}

// Both size fields show the grid's size; each write runs that field's handler.
void WriteSizeFields() {
  ControlWindow& cw = ControlWindow::Instance();
  WriteKit::SetText(cw.CWGridWidth(), Format(CM::GridWidth, QStringLiteral("####")));
  WriteKit::SetText(cw.CWGridHeight(), Format(CM::GridHeight, QStringLiteral("####")));
}

}  // namespace

// An aspect that is not finite counts as free, like 0.
bool MyOverlay::AspectLocked() { return CM::Aspect != 0 && std::isfinite(CM::Aspect); }

int MyOverlay::ClampSide(long long side) {
  return static_cast<int>(std::clamp<long long>(side, 1, kMaxPictureSide));
}

void MyOverlay::ApplySize(long long width, long long height) {
  const int w = ClampSide(width);
  const int h = ClampSide(height);
  if (w != Width()) SetWidth(w);
  if (h != Height()) SetHeight(h);
}

void MyOverlay::ResizeGrid(int dw, int dh) {
  const long long newW = static_cast<long long>(Width()) + dw;
  long long newH;
  if (AspectLocked()) {
    CM::GridHeight = LockedHeight(CM::GridWidth);
    newH = static_cast<long long>(CM::GridHeight) + 2LL * CM::Border;
  } else {
    newH = static_cast<long long>(Height()) + dh;
  }
  const int w = ClampSide(newW);
  const int h = ClampSide(newH);

  CM::p = Picture::Create(w, h);
  CM::m = Picture::Create(w, h);
  SetPict(CM::p);
  SetMask(CM::m);

  ApplySize(w, h);
  CM::OverlayWidth = w;
  CM::OverlayHeight = h;
  CM::GridWidth = Saturate(w - 2LL * CM::Border);
  CM::GridHeight = Saturate(h - 2LL * CM::Border);

  // Under the aspect lock the width field's handler re-creates the grid, which
  // takes the height from the new width.
  WriteSizeFields();

  RedrawGrid();
  Update();
}

void MyOverlay::RecreateGrid() {
  if (AspectLocked()) {
    CM::GridHeight = LockedHeight(CM::GridWidth);
    ApplyHeight(2LL * CM::Border + CM::GridHeight);
  }
  ApplySize(Width(), Height());

  CM::p = Picture::Create(Width(), Height());
  CM::m = Picture::Create(Width(), Height());
  SetPict(CM::p);
  SetMask(CM::m);

  CM::OverlayWidth = Width();
  CM::OverlayHeight = Height();
  CM::GridWidth = Saturate(Width() - 2LL * CM::Border);
  CM::GridHeight = Saturate(Height() - 2LL * CM::Border);

  WriteSizeFields();

  RedrawGrid();
}

void MyOverlay::BorderSize(int b) {
  SetVisible(false);
  ControlWindow& cw = ControlWindow::Instance();
  WriteKit::SetText(cw.CWGridWidth(), Format(CM::GridWidth, QStringLiteral("####")));
  WriteKit::SetText(cw.CWGridHeight(), Format(CM::GridHeight, QStringLiteral("####")));
  // The border field's handler grows the overlay around the unchanged grid.
  WriteKit::SetText(cw.CWBorder(), Format(b, QStringLiteral("####")));
  ResizeGrid(0, 0);
  RedrawGrid();
  Show(0);
  SetVisible(true);
}

void MyOverlay::GridCenter() {
  CM::GridCenterX = Int(Left() + Width() / 2.0);
  CM::GridCenterY = Int(Top() + Height() / 2.0);
}
