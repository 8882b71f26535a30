#include <cmath>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "overlay/MyOverlay.h"
#include "overlay/SizeLimits.h"
#include "platform/Numbers.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The largest whole number not above half the line width.
int HalfWidth(int brush) { return static_cast<int>(std::floor(brush / 2.0)); }

}  // namespace

void ControlWindow::CWGridWidth_TextChange() {
  CM::GridWidth = FieldValue::Size(CWGridWidth());
  if (!CM::o) return;
  CM::o->ApplyWidth(2LL * CM::Border + CM::GridWidth);
  CM::o->RecreateGrid();
}

void ControlWindow::CWGridHeight_TextChange() {
  CM::GridHeight = FieldValue::Size(CWGridHeight());
  if (!CM::o) return;
  CM::o->ApplyHeight(2LL * CM::Border + CM::GridHeight);
  CM::o->RecreateGrid();
}

void ControlWindow::CWBrush_TextChange() {
  CM::Brush = FieldValue::Size(CWBrush());
  const int half = HalfWidth(CM::Brush);
  CM::GridXYOrigin = CM::Border - half;
  // A line wider than twice the border would stick out of the overlay: the border
  // grows to half the line width, the grid keeping its size and its place in the picture.
  if (CM::Border < half) {
    const int oldBorder = CM::Border;
    CM::Border = half;
    // Border is stored first, so the border field's handler finds no change to apply.
    WriteKit::SetText(CWBorder(), Format(CM::Border, QStringLiteral("####")));
    CM::GridXYOrigin = CM::Border - half;
    if (CM::o) CM::o->ResizeGrid(2 * (CM::Border - oldBorder), 2 * (CM::Border - oldBorder));
  }
  if (CM::o) CM::o->RedrawGrid();
}

void ControlWindow::CWBorder_TextChange() {
  const int oldBorder = CM::Border;
  CM::Border = FieldValue::Size(CWBorder());
  // A ring wider than the largest overlay holds around one grid pixel is no ring any
  // overlay can have, and a settings file storing it would read back as another
  // overlay: the field shows the widest that fits, and that is the border.
  if (CM::Border > WidestBorder()) {
    CM::Border = WidestBorder();
    WriteKit::SetText(CWBorder(), Format(CM::Border, QStringLiteral("####")));
  }
  CM::GridXYOrigin = CM::Border - HalfWidth(CM::Brush);
  if (!CM::o) return;
  // The ring changes by the same amount on every side; the grid stays where it is.
  CM::o->SetTop(CM::o->Top() + oldBorder - CM::Border);
  CM::o->SetLeft(CM::o->Left() + oldBorder - CM::Border);
  CM::o->ResizeGrid(2 * (CM::Border - oldBorder), 2 * (CM::Border - oldBorder));
  CM::o->RedrawGrid();
}
