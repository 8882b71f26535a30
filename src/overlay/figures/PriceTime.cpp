#include <vector>

#include "overlay/figures/Figures.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// Retracement levels across the grid: the quarters and the golden sections.
constexpr double kLevels[] = {0.25, 0.75, 0.381966011, 0.618033989};

struct Label {
  const char* Text;
  double Size;
  int X;
  int Y;
  int Wrap;
};

// Where the chart's labels stand: price ends down the left edge, past and future
// either side of the middle, retracement percentages down the right edge and the
// time divisions along the bottom. Placed by the overlay's size, border included.
std::vector<Label> ChartLabels() {
  const double ow = CM::Grid.OverlayWidth;
  const double oh = CM::Grid.OverlayHeight;
  const int hd = CM::Grid.Handle;
  const int right = CM::Grid.OverlayWidth - 35;
  const int rightWide = CM::Grid.OverlayWidth - 40;
  const int bottom = CM::Grid.OverlayHeight - 3;
  const auto level = [&](double f) { return Int(oh / 2 * f - 2); };
  return {
      {"High", 12, 3, hd, hd},
      {"Low", 12, 3, Int(oh / 2 - 6), hd},
      {"High", 12, 3, Int(oh / 2 + 15), hd},
      {"Low", 12, 3, bottom, hd},
      {"< History-", 12, Int(ow / 2 - 56), Int(oh / 2 + 15), 200},
      {"-Projection >", 12, Int(ow / 2 + 1), Int(oh / 2 + 15), 200},
      {" 100.0%", 10, rightWide, 10, 200},
      {"76.4%", 10, right, level(0.236067977), 200},
      {"61.8%", 10, right, level(0.381966011), 200},
      {"50.0%", 10, right, level(0.5), 200},
      {"38.2%", 10, right, level(0.618033989), 200},
      {"23.6%", 10, right, level(0.763932023), 200},
      {" 0.0%", 10, right, level(1), 200},
      {"23.6%", 10, right, level(1.236067977), 200},
      {"38.2%", 10, right, level(1.381966011), 200},
      {"50.0%", 10, right, level(1.5), 200},
      {"61.8%", 10, right, level(1.618033989), 200},
      {"76.4%", 10, right, level(1.763932023), 200},
      {" 100.0%", 10, rightWide, level(2), 200},
      {"38.2%", 10, Int(ow / 2 * 0.382 + 2), bottom, hd},
      {"61.8%", 10, Int(ow / 2 * 0.618 + 2), bottom, hd},
      {"38.2%", 10, Int(ow / 2 * 1.382 - 28), bottom, hd},
      {"61.8%", 10, Int(ow / 2 * 1.618 - 28), bottom, hd},
  };
}

}  // namespace

// The inward rows, then the level lines and the chart's labels, which depend on
// neither the edge nor the ratio.
void xDrawPriceTimeH(FigurePass& pass) {
  xDrawInwardH(pass);
  const int g = pass.Origin;
  for (double f : kLevels) {
    const int y = Int(g + pass.Height * f - 1);
    DrawFigureLine(pass, g, y, g + pass.Width - 1, y);
  }
  pass.Pict.ForeColor = CM::Figure.GridColor;
  pass.Mask.ForeColor = Color::FromHex(0x000000);
  for (const Label& label : ChartLabels()) {
    const QString text = QString::fromLatin1(label.Text);
    for (Surface* surface : {&pass.Pict, &pass.Mask}) {
      surface->TextSize = label.Size;
      surface->DrawString(text, label.X, label.Y, label.Wrap);
    }
  }
}

// The price/time figure's columns are the inward ones.
void xDrawPriceTimeV(FigurePass& pass) { xDrawInwardV(pass); }
