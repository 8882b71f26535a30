#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

// The face template: a cross at the centre, a segment with a tick each side of it at
// mid-height, three segments in the lower half, then the oval and the rounded
// rectangle that stand for the grid's outline. Fixed golden-ratio places in the grid
// box, taken by truncation with no one-pixel offset; the ratio, counts and axes play
// no part. Two constants of each pair differ in their last digits and are used
// exactly where the template takes them.
void xDrawFace(FigurePass& pass) {
  const double g = pass.Origin;
  const double gw = pass.Width;
  const double gh = pass.Height;
  const double cx = g + gw / 2.0;
  const double cy = g + gh / 2.0;
  const int xa = Int(g + gw * 0.14589803375031718);
  const int xb = Int(g + gw * 0.38196601125010743);
  const int xc = Int(g + gw * 0.8541019662496828);
  const int xd = Int(g + gw * 0.6180339887498926);
  const int xl = Int((xa + xb) / 2.0);
  const int xr = Int((xc + xd) / 2.0);
  const int yn = Int(cy + (gh / 2.0) * 0.38196601125010743);
  const int ym = Int(cy + (gh / 2.0) * 0.6180339887498967);
  const int yk = Int(g + gh * 0.7639320225002082);
  const int midRow = Int(cy);

  struct Segment {
    int x1, y1, x2, y2;
  };
  const Segment lines[] = {
      {Int(cx), Int(cy - 2.0), Int(cx), Int(cy + 2.0)},
      {Int(cx - 2.0), midRow, Int(cx + 2.0), midRow},
      {xa, midRow, xb, midRow},
      {xl, Int(cy - 5.0), xl, Int(cy + 5.0)},
      {xc, midRow, xd, midRow},
      {xr, Int(cy - 5.0), xr, Int(cy + 5.0)},
      {Int(g + gw * 0.38196601125010743), yn, Int(g + gw * 0.6180339887498926), yn},
      {Int(g + (gw / 2.0) * 0.6180339887498967), ym, Int(cx + (gw / 2.0) * 0.3819660112501033), ym},
      {xl, yk, xr, yk},
  };
  for (const Segment& s : lines) {
    pass.Memory.x1 = s.x1;
    pass.Memory.y1 = s.y1;
    pass.Memory.x2 = s.x2;
    pass.Memory.y2 = s.y2;
    DrawScratchLine(pass);
  }

  // The outline shapes hold their box in the pass's end points (Memory) while they are drawn.
  const int left = pass.Origin;
  const int width = pass.Width;
  const int height = pass.Height;
  pass.Memory.x1 = left;
  pass.Memory.y1 = left;
  pass.Memory.x2 = width;
  pass.Memory.y2 = height;
  DrawOnBoth(pass, [&](Surface& s) { s.DrawOval(left, left, width, height); });
  const int cornerWidth = Int(gw * 0.7639320225002082);
  const int cornerHeight = Int(gh * 0.7639320225002082);
  DrawOnBoth(pass, [&](Surface& s) { s.DrawRoundRect(left, left, width, height, cornerWidth, cornerHeight); });
}
