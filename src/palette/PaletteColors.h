#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "platform/base/Color.h"
#include "platform/drawing/Picture.h"

class Surface;

// The colour arithmetic of the palette generator, free of any window: the palette
// window, its exported picture and the tests all go through these functions, so the
// canvas and the picture cannot drift apart.
namespace PaletteColors {

// Hue, saturation and value of a colour, each 0..1.
struct Hsv {
  double H = 0;
  double S = 0;
  double V = 0;
};

// The standard hexcone model. Components are rounded to the nearest whole number,
// halves away from zero; hue 1 is hue 0. Inputs outside 0..1 are held to it.
Color FromHsv(double h, double s, double v);
inline Color FromHsv(const Hsv& hsv) { return FromHsv(hsv.H, hsv.S, hsv.V); }
// Read back from an 8-bit colour. A grey (black and white included) has hue 0.
Hsv ToHsv(Color c);

// Slider ranges: hues over 255, saturation and value over 511.
inline constexpr int kHueSteps = 255;
inline constexpr int kLevelSteps = 511;

// The four hues at golden proportions of two hues: 0.382 and 0.618 of the way from
// the smaller to the larger (no wrap), 1.618 and 2.618 from h1 through h2 and on,
// wrapped back into 0..1 by strict tests (a hue of exactly 0 or 1 stays).
struct GoldenHues {
  double H382 = 0;
  double H618 = 0;
  double H1618 = 0;
  double H2618 = 0;
};
GoldenHues GoldenHuesOf(double h1, double h2);
// The wrap of a hue that lies within -2..3: twice down by 1 while above 1, then
// twice up by 1 while below 0.
double WrapHue(double h);

// The six row colours of the palette, top to bottom, and what they came from.
struct Rows {
  Color Color1;
  Color Color2;
  Color C382;
  Color C618;
  Color C1618;
  Color C2618;
  GoldenHues Hues;
  double S = 0;  // saturation and value shared by every row
  double V = 0;
  std::array<Color, 6> InOrder() const { return {Color1, Color2, C382, C618, C1618, C2618}; }
};
// From the four input sliders' values.
Rows RowsOf(int hue1Slider, int hue2Slider, int saturationSlider, int valueSlider);

// Palette geometry.
inline constexpr int kSwatchWidth = 25;
inline constexpr int kRowHeight = 50;
inline constexpr int kGap = 4;
inline constexpr int kColumnPitch = kSwatchWidth + kGap;   // 29
inline constexpr int kRowPitch = kRowHeight + kGap;        // 54
inline constexpr int kHalfHeight = kRowHeight / 2 - 2;     // 23: a tint or a shade
inline constexpr int kShadeOffset = kRowHeight / 2 + 2;    // 27
inline constexpr int kColumns = 11;
inline constexpr int kInverseColumn = 6;
// The tint factor 1 / phi.
inline constexpr double kTintFactor = 1.0 / 1.618033988749895;

// Tint k (1..4) of a colour: its saturation times f^k. The shade also takes the value down by f^k.
Color Tint(const Hsv& hsv, int k);
Color Shade(const Hsv& hsv, int k);
// The inverse of a row colour: the hue of its component-wise complement at the
// saturation and value of Color 1.
Color Inverse(Color row, Color color1);

// Draws the palette (direct part, then inverse part) with its top at y0. Gaps are not
// drawn: whatever the surface holds shows through.
void DrawPalette(Surface& g, const Rows& rows, int y0);

// The gradients at hue h1: saturation 0..1 across at value v, and value 0..1 across
// at saturation s; column x has x / 511. Drawn over the whole image.
void DrawSaturationGradient(QImage& image, double h1, double v);
void DrawValueGradient(QImage& image, double h1, double s);
// The fixed hue spectrum: hue x / 511 across; the top half rises in saturation, the
// bottom half falls in value.
void DrawHueSpectrum(QImage& image);

// Texts
// "RRR GGG BBB", each component three digits.
QString ReadOut(Color c);
// The picked colour's text: the read-out, " / ", hue, saturation and value times 255
// as hexadecimal without leading zeros run together, and a trailing blank.
QString PickText(Color c);
// A slider's value as the fraction its label shows, "0.000".
QString SliderText(int value, int steps);
// A derived hue as a slider position.
int HueSliderValue(double hue);
// The exported picture's parameter line from the words and the four label texts.
QString ParameterLine(const QString& hue1Word, const QString& hue1, const QString& hue2Word, const QString& hue2,
                      const QString& saturationWord, const QString& saturation, const QString& valueWord,
                      const QString& value);

// The exported picture: the palette under a 35-pixel band with the heading and the
// parameter line in gold, on black; canvasWidth by canvasHeight + 35. Null when the
// picture cannot be made.
inline constexpr int kBandHeight = 35;
inline constexpr Color kGold = Color::FromHex(0xFFC800);
PicturePtr RenderPicture(const Rows& rows, int canvasWidth, int canvasHeight, const QString& heading,
                         const QString& parameterLine);

}  // namespace PaletteColors
