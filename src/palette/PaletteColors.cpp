/*
 * Turns slider positions and 8-bit colours into the palette's rows, gradients, texts and exported
 * picture. RowsOf leads: it builds the two chosen colours with FromHsv, reads their hues back with
 * ToHsv and derives the other four rows from them. DrawPalette then adds pure hues, tints, shades
 * and inverses on the Surface it is given, while the gradients write straight into a QImage. No
 * state is kept between calls.
 */
#include "palette/PaletteColors.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/drawing/Surface.h"

namespace PaletteColors {

namespace {

double Unit(double x) {
  if (!(x >= 0)) return 0;  // NaN too
  return x > 1 ? 1 : x;
}

int Component(double unit) { return static_cast<int>(Round(unit * 255.0)); }

// f^k for k = 0..4, worked once.
constexpr std::array<double, 5> kPowers = {1.0, kTintFactor, kTintFactor * kTintFactor,
                                           kTintFactor * kTintFactor * kTintFactor,
                                           kTintFactor * kTintFactor * kTintFactor * kTintFactor};

void FillCell(Surface& g, Color c, int x, int y, int height) {
  g.ForeColor = c;
  g.FillRect(x, y, kSwatchWidth, height);
}

// The full cell of column c, then its tints and shades in columns c + 1 .. c + 4.
void DrawRowFrom(Surface& g, const Hsv& hsv, int firstTintColumn, int y) {
  // With firstTintColumn 2, k = 1..4 lands at x 58, 87, 116 and 145. The tint fills the upper 23
  // pixels and the shade starts at 27, which leaves a 4-pixel gap between them.
  for (int k = 1; k <= 4; ++k) {
    const int x = kColumnPitch * (firstTintColumn + k - 1);
    FillCell(g, Tint(hsv, k), x, y, kHalfHeight);
    FillCell(g, Shade(hsv, k), x, y + kShadeOffset, kHalfHeight);
  }
}

QString Hex(double unit) { return QString::number(Int(unit * 255.0), 16).toUpper(); }

}  // namespace

Color FromHsv(double h, double s, double v) {
  h = Unit(h);
  s = Unit(s);
  v = Unit(v);
  double h6 = h * 6.0;
  // Hue 1 gives h6 = 6, past the last sector, so it goes round to sector 0. For h = 0.5 and s = v
  // = 1: h6 = 3, sector 3, f = 0, p = 0, q = 1, giving (0, 255, 255).
  if (h6 >= 6.0) h6 = 0;
  const int sector = static_cast<int>(std::floor(h6));
  const double f = h6 - sector;
  const double p = v * (1 - s);
  const double q = v * (1 - s * f);
  const double t = v * (1 - s * (1 - f));
  double r = v, gr = t, b = p;
  switch (sector) {
    case 0: r = v; gr = t; b = p; break;
    case 1: r = q; gr = v; b = p; break;
    case 2: r = p; gr = v; b = t; break;
    case 3: r = p; gr = q; b = v; break;
    case 4: r = t; gr = p; b = v; break;
    default: r = v; gr = p; b = q; break;
  }
  return Color::FromRgb(Component(r), Component(gr), Component(b));
}

Hsv ToHsv(Color c) {
  const int r = c.Red, g = c.Green, b = c.Blue;
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  Hsv out;
  out.V = high / 255.0;
  // Black has no saturation or hue, and leaving here avoids dividing by a high of zero; the delta
  // test below does the same for greys.
  if (high == 0) return out;
  const int delta = high - low;
  out.S = static_cast<double>(delta) / high;
  if (delta == 0) return out;
  double h;
  if (high == r) {
    h = static_cast<double>(g - b) / delta;
  } else if (high == g) {
    h = 2.0 + static_cast<double>(b - r) / delta;
  } else {
    h = 4.0 + static_cast<double>(r - g) / delta;
  }
  h /= 6.0;
  // Red with more blue than green comes out negative: (255, 0, 51) gives -0.2 / 6 = -0.033, moved
  // up to 0.967.
  if (h < 0) h += 1.0;
  out.H = h;
  return out;
}

double WrapHue(double h) {
  if (h > 1) h -= 1;
  if (h > 1) h -= 1;
  if (h < 0) h += 1;
  if (h < 0) h += 1;
  return h;
}

// The inner two start from the smaller hue, so swapping h1 and h2 leaves them alone; the outer two
// run from h1 towards h2, so there the order counts. For h1 = 0.8 and h2 = 0.4 the results are
// 0.553, 0.647, 0.153, and -0.247 wrapped to 0.753.
GoldenHues GoldenHuesOf(double h1, double h2) {
  const double d = std::fabs(h1 - h2);
  const double m = std::min(h1, h2);
  GoldenHues out;
  out.H382 = m + 0.382 * d;
  out.H618 = m + 0.618 * d;
  out.H1618 = WrapHue(h1 + 1.618 * (h2 - h1));
  out.H2618 = WrapHue(h1 + 2.618 * (h2 - h1));
  return out;
}

Rows RowsOf(int hue1Slider, int hue2Slider, int saturationSlider, int valueSlider) {
  Rows rows;
  rows.S = static_cast<double>(saturationSlider) / kLevelSteps;
  rows.V = static_cast<double>(valueSlider) / kLevelSteps;
  rows.Color1 = FromHsv(static_cast<double>(hue1Slider) / kHueSteps, rows.S, rows.V);
  rows.Color2 = FromHsv(static_cast<double>(hue2Slider) / kHueSteps, rows.S, rows.V);
  // The hues are read back from the rounded 8-bit colours, not taken from the sliders, so they can
  // differ slightly from the slider fractions. With saturation or value at 0 both colours are grey
  // or black, and all four derived hues become 0.
  rows.Hues = GoldenHuesOf(ToHsv(rows.Color1).H, ToHsv(rows.Color2).H);
  rows.C382 = FromHsv(rows.Hues.H382, rows.S, rows.V);
  rows.C618 = FromHsv(rows.Hues.H618, rows.S, rows.V);
  rows.C1618 = FromHsv(rows.Hues.H1618, rows.S, rows.V);
  rows.C2618 = FromHsv(rows.Hues.H2618, rows.S, rows.V);
  return rows;
}

Color Tint(const Hsv& hsv, int k) { return FromHsv(hsv.H, hsv.S * kPowers[std::clamp(k, 0, 4)], hsv.V); }

Color Shade(const Hsv& hsv, int k) {
  const double f = kPowers[std::clamp(k, 0, 4)];
  return FromHsv(hsv.H, hsv.S * f, hsv.V * f);
}

Color Inverse(Color row, Color color1) {
  // Complementing keeps the spread between the components and turns the hue by half: red (255, 0,
  // 0) becomes (0, 255, 255), hue 0.5. A grey row's complement is grey as well, so its inverse
  // takes hue 0.
  const Color complement = Color::FromRgb(255 - row.Red, 255 - row.Green, 255 - row.Blue);
  const Hsv base = ToHsv(color1);
  return FromHsv(ToHsv(complement).H, base.S, base.V);
}

void DrawPalette(Surface& g, const Rows& rows, int y0) {
  const std::array<Color, 6> order = rows.InOrder();
  for (int r = 0; r < 6; ++r) {
    const int y = y0 + kRowPitch * r;
    const Hsv hsv = ToHsv(order[r]);
    FillCell(g, FromHsv(hsv.H, 1, 1), 0, y, kRowHeight);
    FillCell(g, FromHsv(hsv), kColumnPitch, y, kRowHeight);
    DrawRowFrom(g, hsv, 2, y);
  }
  for (int r = 0; r < 6; ++r) {
    const int y = y0 + kRowPitch * r;
    const Color inverse = Inverse(order[r], rows.Color1);
    FillCell(g, inverse, kColumnPitch * kInverseColumn, y, kRowHeight);
    DrawRowFrom(g, ToHsv(inverse), kInverseColumn + 1, y);
  }
}

namespace {

// Every pixel of column x takes colourOf(x); the gradients change along x only.
template <typename ColourOf>
void FillColumns(QImage& image, ColourOf colourOf) {
  if (image.isNull()) return;
  // The scan lines are written as 32-bit QRgb below, so other formats are converted first; image
  // is a reference, so the caller's image changes format too.
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  const int w = image.width();
  std::vector<QRgb> line(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x) line[static_cast<std::size_t>(x)] = colourOf(x).Argb();
  for (int y = 0; y < image.height(); ++y)
    std::copy(line.begin(), line.end(), reinterpret_cast<QRgb*>(image.scanLine(y)));
}

}  // namespace

void DrawSaturationGradient(QImage& image, double h1, double v) {
  FillColumns(image, [&](int x) { return FromHsv(h1, static_cast<double>(x) / kLevelSteps, v); });
}

void DrawValueGradient(QImage& image, double h1, double s) {
  FillColumns(image, [&](int x) { return FromHsv(h1, s, static_cast<double>(x) / kLevelSteps); });
}

void DrawHueSpectrum(QImage& image) {
  if (image.isNull()) return;
  if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double h = static_cast<double>(x) / kLevelSteps;
      // Row 0 is white, row 30 is the pure hue, and row 59 has value 1 - 29/60 = 0.52. From row 90
      // on the value is 0 or less, which FromHsv holds at black.
      const Color c = y < 30 ? FromHsv(h, y / 30.0, 1) : FromHsv(h, 1, 1 - (y - 30) / 60.0);
      line[x] = c.Argb();
    }
  }
}

QString ReadOut(Color c) {
  const QString pattern = QStringLiteral("000");
  return Format(c.Red, pattern) + QLatin1Char(' ') + Format(c.Green, pattern) + QLatin1Char(' ') +
         Format(c.Blue, pattern);
}

QString PickText(Color c) {
  const Hsv hsv = ToHsv(c);
  return ReadOut(c) + QStringLiteral(" / ") + Hex(hsv.H) + Hex(hsv.S) + Hex(hsv.V) + QLatin1Char(' ');
}

QString SliderText(int value, int steps) {
  return Format(static_cast<double>(value) / steps, QStringLiteral("0.000"));
}

int HueSliderValue(double hue) { return Int(hue * kHueSteps); }

QString ParameterLine(const QString& hue1Word, const QString& hue1, const QString& hue2Word, const QString& hue2,
                      const QString& saturationWord, const QString& saturation, const QString& valueWord,
                      const QString& value) {
  const QString gap = QStringLiteral("   ");
  const QString equals = QStringLiteral(" = ");
  return hue1Word + QLatin1Char('=') + hue1 + gap + hue2Word + QLatin1Char('=') + hue2 + gap + saturationWord +
         equals + saturation + gap + valueWord + equals + value;
}

PicturePtr RenderPicture(const Rows& rows, int canvasWidth, int canvasHeight, const QString& heading,
                         const QString& parameterLine) {
  PicturePtr picture = Picture::Create(canvasWidth, canvasHeight + kBandHeight);
  if (!picture) return nullptr;
  Surface g(picture);
  g.ForeColor = Color::FromHex(0x000000);
  g.FillRect(0, 0, canvasWidth, canvasHeight + kBandHeight);
  g.ForeColor = kGold;
  const double textWidth = canvasWidth - 5;
  g.TextSize = 16;
  g.DrawStringShortened(heading, 3, 17, textWidth);
  g.TextSize = 10;
  g.DrawStringShortened(parameterLine, 3, 29, textWidth);
  // The sixth row ends at 35 + 5 * 54 + 50 = 355, exactly the picture's height for a canvas 320
  // high.
  DrawPalette(g, rows, kBandHeight);
  return picture;
}

}  // namespace PaletteColors
