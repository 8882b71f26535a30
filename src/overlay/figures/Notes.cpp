#include <cmath>

#include "overlay/OptionsView.h"
#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Draws a note on the picture in the grid colour and on the mask in black.
void DrawNote(FigurePass& pass, const QString& text, double size, double x, double y, double wrap) {
  pass.Pict.TextSize = size;
  pass.Mask.TextSize = size;
  DrawOnBoth(pass, [&](Surface& s) { s.DrawString(text, x, y, wrap); });
}

// A right-aligned note ends 10 pixels short of the overlay's right edge, measured on
// the picture at its size; the mask takes the same place.
void DrawRightAlignedNote(FigurePass& pass, const QString& text, double size, double y, double wrap) {
  pass.Pict.TextSize = size;
  DrawNote(pass, text, size, Int(CM::Grid.OverlayWidth - pass.Pict.StringWidth(text) - 10), y, wrap);
}

QString Degrees(double angle) { return Format(angle, QStringLiteral("###.0")) + QStringLiteral("°"); }
QString Ratio3(double ratio) { return Format(ratio, QStringLiteral("##0.000")); }

bool TriangleShape() {
  const QString shape = OptionsView::Text(OptionsView::Option::CWShape);
  return shape == LM::Text(LM::WordTriangle) || shape == LM::Text(LM::WordTriangleInside) ||
         shape == LM::Text(LM::WordTriangleOutside);
}

}  // namespace

// The title and footer, and while the indicator box is checked the notes that report
// the grid's settings and measures. A note whose measure would divide by nothing is
// left out.
void DrawNotes(FigurePass& pass) {
  const int t = CM::Grid.Handle;
  const int ow = CM::Grid.OverlayWidth;
  const int oh = CM::Grid.OverlayHeight;
  const double wrap = ow - 10 - t;

  DrawNote(pass, OptionsView::Title(), 12, t + 3, t + 13, ow - 12 - t);
  DrawNote(pass, OptionsView::Footer(), 12, t + 3, oh - 5 - t, wrap);

  if (!OptionsView::Indicator()) return;
  const bool framed = CM::Figure.BorderType != LM::Text(LM::WordNoBorder);

  // Only the icon column of the main window shows, so the settings are written here.
  if (OptionsView::MainWindowWidth() == 28 && framed) {
    const QString line = OptionsView::Text(OptionsView::Option::CWGridWidth) + QStringLiteral("x") + OptionsView::Text(OptionsView::Option::CWGridHeight) +
                         QStringLiteral("  ") + QStringLiteral("Aspect-") + OptionsView::Text(OptionsView::Option::CWAspect) +
                         QStringLiteral("  Ratio-") + OptionsView::Text(OptionsView::Option::CWRatio) + QStringLiteral("  H-") +
                         OptionsView::Text(OptionsView::Option::CWProgressionH) + QStringLiteral("  V-") + OptionsView::Text(OptionsView::Option::CWProgressionV);
    DrawRightAlignedNote(pass, line, 10, t - 2, wrap);
  }

  if (OptionsView::Text(OptionsView::Option::CWRatio) == LM::Text(LM::Word1)) {
    const double columns = Val(OptionsView::Text(OptionsView::Option::CWLineCountV));
    const double rows = Val(OptionsView::Text(OptionsView::Option::CWLineCountH));
    if (columns != 0 && rows != 0) {
      const int boxWidth = Int(Val(OptionsView::Text(OptionsView::Option::CWGridWidth)) / columns);
      const int boxHeight = Int(Val(OptionsView::Text(OptionsView::Option::CWGridHeight)) / rows);
      const QString note = QStringLiteral("Grid box: ") + Format(boxWidth, QStringLiteral("####")) +
                           QStringLiteral("x") + Format(boxHeight, QStringLiteral("####"));
      DrawNote(pass, note, 10, 6, t - 2, wrap);
    }
  }

  const double gw = CM::Grid.GridWidth;
  const double gh = CM::Grid.GridHeight;
  const double b = CM::Grid.Border;
  if (b < 1 || !framed || gw == 0 || gh == 0) return;
  const double area = ((gw + 2 * b) * (gh + 2 * b)) / (gw * gh);
  DrawRightAlignedNote(pass, QStringLiteral("Border/Image Area = ") + Ratio3(area), 10, oh - 4, wrap);

  if (!TriangleShape()) return;
  // The isosceles triangle on the grid width with its apex on the far edge, and the
  // same turned onto the grid height; pi as the note has always taken it.
  constexpr double kPi = 3.14159265;
  const double h = std::pow(std::pow(gw / 2, 2) + std::pow(gh, 2), 0.5);
  const double v = std::pow(std::pow(gh / 2, 2) + std::pow(gw, 2), 0.5);
  const double a1 = std::asin(gh / h) * 180 / kPi;
  const double a2 = (90 - a1) * 2;
  const double b1 = std::asin(gw / v) * 180 / kPi;
  const double b2 = (90 - b1) * 2;
  const QString ratios = QStringLiteral("Hypotenuse / Leg Ratios: H Axis = ") + Ratio3(h / gw) + QStringLiteral(" / ") +
                         Ratio3(gh / gw) + QStringLiteral(" V Axis = ") + Ratio3(v / gh) + QStringLiteral(" / ") +
                         Ratio3(gw / gh);
  const QString angles = QStringLiteral("H Axis Angles = ") + Degrees(a1) + QStringLiteral(", Angle 2 = ") +
                         Degrees(a2) + QStringLiteral(" / V Axis Angles = ") + Degrees(b1) +
                         QStringLiteral(", Angle 2 = ") + Degrees(b2);
  DrawRightAlignedNote(pass, ratios, 10, oh - 16, wrap);
  DrawRightAlignedNote(pass, angles, 10, oh - 28, wrap);
}
