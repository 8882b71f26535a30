#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/Color.h"

class QPainter;

// The drawing calls a picture keeps (see Picture), and their rasterisers. A call holds
// every value its pixels depend on, worked out when it was drawn, so that two equal
// calls over equal pixels paint the same. Pixels and the pen are as Surface has them.

// An arc of an ellipse centred on a point. Angles are in radians from the positive x
// axis, clockwise on the screen, t naming the point (cx + Width/2 cos t, cy + Height/2
// sin t); the arc runs from StartAngle over ArcAngle (which may be negative).
struct ArcShape {
  double Fill = 0;          // 0..100: strength of the fill; 0 draws the outline only
  double Border = 100;      // 0..100: strength of the outline; 0 draws no outline
  Color FillColor{};
  Color BorderColor{};
  double BorderWidth = 1;   // thickness of the outline in pixels
  double StartAngle = 0;
  double ArcAngle = 0;
  double Width = 0;         // full width of the ellipse
  double Height = 0;        // full height of the ellipse
  friend bool operator==(const ArcShape&, const ArcShape&) = default;
};

// Every pixel of the call's box in one colour: fills, and lines along an axis.
struct FillCall {
  std::uint32_t Argb = 0;
  friend bool operator==(const FillCall&, const FillCall&) = default;
};

// A line off the axes: the pen at every pixel of its path, both ends included. Along
// the major axis every step has one pixel; across it the pixel nearest the exact line,
// the smaller coordinate where the line passes exactly halfway between two.
struct LineCall {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, PenWidth = 1, PenHeight = 1;
  std::uint32_t Argb = 0;
  friend bool operator==(const LineCall&, const LineCall&) = default;
};

// A rectangle Width x Height at (Left, Top) with corners rounded by an ellipse
// CornerWidth x CornerHeight (an oval when they are its sides): the pixels whose centre
// lies in it but not in it inset by the pen, its corners too. A pen of 0 fills it.
struct RoundCall {
  int Left = 0, Top = 0, Width = 0, Height = 0, CornerWidth = 0, CornerHeight = 0;
  int PenWidth = 0, PenHeight = 0;
  std::uint32_t Argb = 0;
  friend bool operator==(const RoundCall&, const RoundCall&) = default;
};

// An arc shape centred on the middle of pixel (X, Y): a pixel of the outline has its
// centre in the ellipse but not in the ellipse inset by BorderWidth, and its angle in
// the swept range, both ends included; Fill > 0 first fills the pie.
struct ArcCall {
  ArcShape Shape;
  double X = 0, Y = 0;
  friend bool operator==(const ArcCall&, const ArcCall&) = default;
};

// A line of text as drawText shapes it on a painter that does not lay text out right to
// left: its glyph runs in drawText's order, baseline's left end at (0, 0). Shaping is
// most of drawText's cost: each picture's TextMeasures keeps it for bands and redraws.
struct ShapedText {
  QList<QGlyphRun> Runs;
  // Whether any run, and which, is from a colour font (emoji), painting its own colours.
  bool OwnColours = false;
  std::vector<bool> RunsInOwnColours;
};

// A line of antialiased text, its baseline's left end, the pixels it may paint, and its
// shaping where it has one (which follows from text and font, so lines compare without).
struct TextLine {
  QString Text;
  double X = 0, Y = 0;
  QRect Ink;
  std::shared_ptr<const ShapedText> Shaped;
  friend bool operator==(const TextLine& a, const TextLine& b) {
    return a.Text == b.Text && a.X == b.X && a.Y == b.Y && a.Ink == b.Ink;
  }
};
// A font a call can move without failing, so a record's calls move, not copy, as their
// vector grows: QFont has no move constructor, and its copy only shares its data.
struct CallFont : QFont {
  CallFont() = default;
  CallFont(const QFont& font) : QFont(font) {}  // NOLINT: stands for the QFont it holds
  CallFont(const CallFont&) = default;
  CallFont(CallFont&& other) noexcept : QFont(other) {}
  CallFont& operator=(const CallFont&) = default;
  CallFont& operator=(CallFont&& other) noexcept {
    swap(other);
    return *this;
  }
};
struct TextCall {
  CallFont Font;
  std::uint32_t Argb = 0;
  std::vector<TextLine> Lines;
  // Each glyph, a colour one too, paints its shape in Argb: text on a mask (PictureUse).
  bool AsShapes = false;
  friend bool operator==(const TextCall&, const TextCall&) = default;
};

// A copy of an image with its top left at At.
struct ImageCall {
  QImage Image;  // QImage::Format_RGB32
  QPoint At;
  friend bool operator==(const ImageCall& a, const ImageCall& b) {
    return a.At == b.At && a.Image.cacheKey() == b.Image.cacheKey();
  }
};

// The Calls calls before this one in its record, a round with text, drawn Times times
// more right after themselves (see Picture::Add). Its box is the union of the round's
// texts' boxes: drawn again, the round sets every other pixel as its first drawing did.
struct RepeatCall {
  int Calls = 0;
  int Times = 0;
  friend bool operator==(const RepeatCall&, const RepeatCall&) = default;
};

struct DrawCall {
  QRect Box;  // the pixels the call may paint: within its picture, never empty
  std::variant<FillCall, LineCall, RoundCall, ArcCall, TextCall, ImageCall, RepeatCall> What;
  friend bool operator==(const DrawCall&, const DrawCall&) = default;
  // Whether every pixel the call paints ends in argb where argb lies beneath.
  bool PaintsOnlyIn(std::uint32_t argb) const;
  // Whether each pixel the call paints is set to its Argb (an arc's: its two) whatever
  // lies beneath, as fills, lines, rounds and arcs do; texts, images and repeats do not.
  bool SetsOwnColours() const;
};
static_assert(std::is_nothrow_move_constructible_v<DrawCall> && std::is_nothrow_move_assignable_v<DrawCall>);

// Paints calls, in the order they come, into band, a 32-bit image that stands for area
// of the picture. Texts share one painter, made when the first comes. A RepeatCall must
// be the one in its record: the calls before it there are its round. With a recolour,
// only the calls that set colours of their own are painted, each colour c as recolour(c).
class CallPainter {
 public:
  using Recolour = std::function<std::uint32_t(std::uint32_t)>;
  CallPainter(QImage& band, const QRect& area, Recolour recolour = {});
  ~CallPainter();

  void Paint(const DrawCall& call);

 private:
  void PaintText(const TextCall& text, const QRect& box);
  // A shaped line where drawText would draw it, within `within` (asShapes: see TextCall).
  void PaintShaped(const TextLine& line, const QRect& within, bool asShapes);
  // What draw paints like the text painter within rect, as coverage in the text's colour.
  void PaintAsShape(const QRect& rect, const std::function<void(QPainter&)>& draw);
  // The round painted again, up to times times, until a drawing changes no text's pixel.
  void PaintAgain(const DrawCall* round, int calls, int times);

  QImage& band_;
  QRect area_;
  Recolour recolour_;
  std::uint32_t* bits_;
  qsizetype stride_;  // in pixels
  std::unique_ptr<QPainter> text_;
  bool textSet_ = false;  // whether font_ and argb_ hold the painter's
  QFont font_;
  std::uint32_t argb_ = 0;
  QImage shape_;  // a text drawn as its shape, before it goes to the band
  // A repeated round's texts' boxes in the band, and the pixels the drawing before left.
  std::vector<QRect> texts_;
  std::vector<std::uint32_t> kept_;
};
