#include <cmath>

#include "overlay/MyOverlay.h"
#include "platform/desktop/KeyState.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The zones of the overlay that a press selects, by the names ControlModule::Mouse.BorderSelect holds.
const QString kLeft = QStringLiteral("Left");
const QString kRight = QStringLiteral("Right");
const QString kTop = QStringLiteral("Top");
const QString kBottom = QStringLiteral("Bottom");
const QString kTopLeft = QStringLiteral("TopLeft");
const QString kBottomLeft = QStringLiteral("BottomLeft");
const QString kTopRight = QStringLiteral("TopRight");
const QString kBottomRight = QStringLiteral("BottomRight");
const QString kAppTop = QStringLiteral("AppTop");

// While the grid is locked, clicks pass through to the windows below and the
// handlers change nothing else.
bool Locked(MyOverlay& o) {
  o.SetIgnoreMouseClicks(CM::Mouse.GridLockStatus);
  return CM::Mouse.GridLockStatus;
}

bool Near(int a, int b) { return std::fabs(static_cast<double>(a - b)) < 8.0; }

// The aspect lock's factor between grid width and grid height.
double AspectFactor() { return std::pow(CM::Grid.Aspect, static_cast<double>(1 - 2 * CM::Grid.Orientation)); }

// Under the aspect lock the top and bottom edges drive the width; the height then
// follows the width that the resize has just left. The grid stays as the resize drew
// it: the fix asks for no redraw.
void AspectHeightFix(MyOverlay& o) {
  CM::Grid.GridHeight = Int(Round(static_cast<double>(CM::Grid.GridWidth) * AspectFactor()));
  o.ApplyHeight(2LL * CM::Grid.Border + CM::Grid.GridHeight);
}

}  // namespace

void MyOverlay::ZoneTest(int x, int y, bool press) {
  setCursor(Qt::ArrowCursor);
  const int w = Width();
  const int h = Height();
  const int b = CM::Grid.Border;
  const int gw = CM::Grid.GridWidth;
  const int gh = CM::Grid.GridHeight;

  // Every zone that holds overrides the ones before it.
  auto hit = [this](const QString& zone, Qt::CursorShape cursor) {
    CM::Mouse.BorderSelect = zone;
    setCursor(cursor);
  };
  if ((x <= 5 || x == b) && 5 < y && y < h - 5) hit(kLeft, Qt::SizeHorCursor);
  if ((x >= w - 5 || x == w - b) && 5 < y && y < h - 5) hit(kRight, Qt::SizeHorCursor);
  if (5 <= x && x <= w - 5 && (y <= 5 || y == b)) hit(kTop, Qt::SizeVerCursor);
  if (5 <= x && x <= w - 5 && (y >= h - 5 || y == h - b)) hit(kBottom, Qt::SizeVerCursor);
  if ((x <= 20 && y <= 20) || (Near(x, b) && Near(y, b))) hit(kTopLeft, Qt::SizeFDiagCursor);
  if ((x <= 20 && y >= h - 20) || (Near(x, b) && Near(y, b + gh))) hit(kBottomLeft, Qt::SizeBDiagCursor);
  if ((x >= w - 20 && y <= 20) || (Near(x, b + gw) && Near(y, b))) hit(kTopRight, Qt::SizeBDiagCursor);
  if ((x >= w - 20 && y >= h - 20) || (Near(x, b + gw) && Near(y, b + gh)))
    hit(kBottomRight, Qt::SizeFDiagCursor);
  if ((5 <= x && x <= w - 5 && 5 < y && y <= 15) || (b + 5 < x && x < w - b - 5 && b + 5 < y && y < h - b - 5))
    hit(kAppTop, press ? Qt::ClosedHandCursor : Qt::OpenHandCursor);

  const QPoint pointer = KeyState::PointerPosition();
  CM::Mouse.LastX = pointer.x();
  CM::Mouse.LastY = pointer.y();
}

bool MyOverlay::Event_MouseDown(int x, int y) {
  if (Locked(*this)) return true;
  ZoneTest(x, y, true);
  return true;
}

bool MyOverlay::Event_MouseMoved(int x, int y) {
  if (Locked(*this)) return true;
  ZoneTest(x, y, false);
  return true;
}

bool MyOverlay::Event_MouseDragged(int, int) {
  const QPoint pointer = KeyState::PointerPosition();
  if (Locked(*this)) return true;
  const int dx = pointer.x() - CM::Mouse.LastX;
  const int dy = pointer.y() - CM::Mouse.LastY;
  const QString& zone = CM::Mouse.BorderSelect;
  // A dragged edge moves the overlay so that the opposite edge stays, but while Control
  // is held the resize keeps the centre instead.
  const int ex = KeyState::ControlKeyDown() ? 0 : dx;
  const int ey = KeyState::ControlKeyDown() ? 0 : dy;

  if (zone == kTopLeft) {
    SetLeft(Left() + ex);
    SetTop(Top() + ey);
    ResizeGrid(-dx, -dy);
  } else if (zone == kBottomLeft) {
    SetLeft(Left() + ex);
    ResizeGrid(-dx, dy);
  } else if (zone == kTopRight) {
    SetTop(Top() + ey);
    ResizeGrid(dx, -dy);
  } else if (zone == kBottomRight) {
    ResizeGrid(dx, dy);
  } else if (zone == kLeft) {
    Move(Left() + ex, Top());
    ResizeGrid(-dx, 0);
  } else if (zone == kRight) {
    ResizeGrid(dx, 0);
  } else if (zone == kTop) {
    if (!AspectLocked()) {
      SetTop(Top() + ey);
      ResizeGrid(0, -dy);
    } else {
      ResizeGrid(-dy, 0);
      AspectHeightFix(*this);
      SetTop(Int(static_cast<double>(Top()) + static_cast<double>(ey) * AspectFactor()));
    }
  } else if (zone == kBottom) {
    if (!AspectLocked()) {
      ResizeGrid(0, dy);
    } else {
      ResizeGrid(dy, 0);
      AspectHeightFix(*this);
    }
  } else if (zone == kAppTop) {
    SetLeft(Left() + dx);
    SetTop(Top() + dy);
    GridCenter();
  }

  CM::Mouse.LastX = pointer.x();
  CM::Mouse.LastY = pointer.y();
  return true;
}

bool MyOverlay::Event_MouseUp(int, int) {
  if (Locked(*this)) return true;
  setCursor(Qt::ArrowCursor);
  GridCenter();
  return false;
}
