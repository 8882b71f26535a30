#include <algorithm>
#include <cmath>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "overlay/SizeLimits.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The largest whole number not above half the line width.
int HalfWidth(int brush) { return static_cast<int>(std::floor(brush / 2.0)); }

}  // namespace

void ControlWindow::CWGridWidth_TextChange() {
  CM::Grid.GridWidth = FieldValue::Size(CWGridWidth());
  if (!CM::Pictures.o) return;
  CM::Pictures.o->ApplyWidth(2LL * CM::Grid.Border + CM::Grid.GridWidth);
  CM::Pictures.o->RecreateGrid();
}

void ControlWindow::CWGridHeight_TextChange() {
  CM::Grid.GridHeight = FieldValue::Size(CWGridHeight());
  if (!CM::Pictures.o) return;
  CM::Pictures.o->ApplyHeight(2LL * CM::Grid.Border + CM::Grid.GridHeight);
  CM::Pictures.o->RecreateGrid();
}

void ControlWindow::CWBrush_TextChange() {
  CM::Grid.Brush = FieldValue::Size(CWBrush());
  const int half = HalfWidth(CM::Grid.Brush);
  CM::Grid.GridXYOrigin = CM::Grid.Border - half;
  // A line wider than twice the border would stick out of the overlay: the border
  // grows to half the line width, the grid keeping its size and its place in the picture.
  // The ring grows no wider than the grid can carry within the size limits.
  const int raised = std::min(half, WidestBorder(CM::Grid.GridWidth, CM::Grid.GridHeight));
  if (CM::Grid.Border < raised) {
    const int growth = 2 * (raised - CM::Grid.Border);
    CM::Grid.Border = raised;
    CM::Grid.GridXYOrigin = CM::Grid.Border - half;
    // The overlay grows by the ring's growth before the border field shows it, so the
    // field's handler finds the border and the overlay it asks for already in force.
    if (CM::Pictures.o) CM::Pictures.o->ResizeGrid(growth, growth);
    WriteKit::SetText(CWBorder(), Format(CM::Grid.Border, QStringLiteral("####")));
  }
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWBorder_TextChange() {
  const int oldBorder = CM::Grid.Border;
  // A ring is at least nothing and at most what the grid in force can carry within the
  // size limits: a wider one would leave the grid less than the limits allow, and a
  // narrower one would be no ring. So the grid keeps its size, the field shows the
  // border in force, and a settings file stores what reads back as the overlay in
  // force.
  const int asked = FieldValue::Size(CWBorder());
  CM::Grid.Border = std::clamp(asked, 0, WidestBorder(CM::Grid.GridWidth, CM::Grid.GridHeight));
  // Like the size fields, the field then shows the number in force (a file may store
  // any text).
  const QString shown = Format(CM::Grid.Border, QStringLiteral("####"));
  if (CWBorder()->text() != shown) WriteKit::SetText(CWBorder(), shown);
  CM::Grid.GridXYOrigin = CM::Grid.Border - HalfWidth(CM::Grid.Brush);
  if (!CM::Pictures.o) return;
  // The ring changes by the same amount on every side; the grid stays where it is. The
  // overlay takes its place once it has its size: a resize while Control is held keeps
  // the centre it has before the ring changes, which is where the grid's is.
  MyOverlay& o = *CM::Pictures.o;
  const QPoint place(o.Left() + oldBorder - CM::Grid.Border, o.Top() + oldBorder - CM::Grid.Border);
  o.ResizeGrid(2 * (CM::Grid.Border - oldBorder), 2 * (CM::Grid.Border - oldBorder));
  o.Move(place.x(), place.y());
  o.RedrawGrid();
}
