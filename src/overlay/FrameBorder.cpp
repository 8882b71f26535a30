/*
 * Draws the frame at the overlay's outer edges and the rectangle around the grid inside it. Both
 * methods paint picture and mask with the same coordinates, so the two stay in step. The
 * border-type word, sizes and brush are read from ControlModule on each call, so a changed setting
 * shows at the next redraw. The grid rectangle's corners go into Memory(), where they outlast the
 * call.
 */
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Grey bars along the overlay's edges, wider at the top; the same on picture and mask.
void DrawBars(Surface& s, int ow, int oh) {
  s.PenHeight = 12;
  s.PenWidth = 5;
  s.DrawLine(1, 1, ow - 6, 1);
  s.PenHeight = 5;
  s.DrawLine(1, oh - 6, ow - 6, oh - 6);
  s.DrawLine(1, 1, 1, oh - 6);
  s.DrawLine(ow - 6, 1, ow - 6, oh - 6);
}

// The lines lie on the outermost pixels: an overlay 200 wide has its right line at x = 199, while
// DrawBars puts its right bar at x = 194.
void DrawOutline(Surface& s, int ow, int oh) {
  s.PenHeight = 1;
  s.PenWidth = 1;
  s.DrawLine(0, 0, ow - 1, 0);
  s.DrawLine(0, oh - 1, ow - 1, oh - 1);
  s.DrawLine(0, 0, 0, oh - 1);
  s.DrawLine(ow - 1, 0, ow - 1, oh - 1);
}

}  // namespace

void MyOverlay::RedrawAppBorder() {
  Trace(QStringLiteral("RedrawAppBorder"));
  const QString& type = CM::Figure.BorderType;
  const int ow = CM::Grid.OverlayWidth;
  const int oh = CM::Grid.OverlayHeight;

  // Four words bring bars and three bring the outline; the two that name both line and shade bring
  // both. With any other word nothing is drawn, which is how FrameOff gets a frameless overlay.
  if (type == LM::Text(LM::WordLineLight) || type == LM::Text(LM::WordLineDark) ||
      type == LM::Text(LM::WordLightOnly) || type == LM::Text(LM::WordDarkOnly)) {
    const Color grey = (type == LM::Text(LM::WordLineLight) || type == LM::Text(LM::WordLightOnly))
                           ? Color::FromHex(0xEEEEEE)
                           : Color::FromHex(0x888888);
    CM::Pictures.pg.ForeColor = grey;
    CM::Pictures.mg.ForeColor = grey;
    DrawBars(CM::Pictures.pg, ow, oh);
    DrawBars(CM::Pictures.mg, ow, oh);
  }

  if (type == LM::Text(LM::WordLineOnly) || type == LM::Text(LM::WordLineLight) || type == LM::Text(LM::WordLineDark)) {
    CM::Pictures.pg.ForeColor = CM::Figure.GridColor;
    DrawOutline(CM::Pictures.pg, ow, oh);
    CM::Pictures.mg.ForeColor = Color::FromHex(0x000000);
    DrawOutline(CM::Pictures.mg, ow, oh);
  }
}

void MyOverlay::RedrawGridBorder() {
  Trace(QStringLiteral("RedrawGridBorder"));
  const QString shape = OptionsView::Text(OptionsView::Option::CWShape);
  // The oval and the face have no grid rectangle.
  if (shape == LM::Text(LM::WordOval) || shape == LM::Text(LM::WordFace)) return;

  const int g = CM::Grid.GridXYOrigin;
  RedrawMemory& memory = Memory();
  memory.x1 = g;
  memory.y1 = g;
  // The far corner is the grid's last pixel, hence the - 1: an origin of 19 and a grid width of
  // 300 give x2 = 318. After the early return above, the previous corners stay in memory.
  memory.x2 = g + CM::Grid.GridWidth - 1;
  memory.y2 = g + CM::Grid.GridHeight - 1;

  auto rectangle = [&memory](Surface& s, Color c) {
    s.ForeColor = c;
    s.PenHeight = CM::Grid.Brush;
    s.PenWidth = CM::Grid.Brush;
    s.DrawLine(memory.x1, memory.y1, memory.x2, memory.y1);
    s.DrawLine(memory.x1, memory.y2, memory.x2, memory.y2);
    s.DrawLine(memory.x1, memory.y1, memory.x1, memory.y2);
    s.DrawLine(memory.x2, memory.y1, memory.x2, memory.y2);
  };
  rectangle(CM::Pictures.pg, CM::Figure.GridColor);
  rectangle(CM::Pictures.mg, Color::FromHex(0x000000));
}
