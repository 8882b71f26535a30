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
class QPaintDevice;

// The drawing calls a picture keeps (see Picture), and their rasterisers.
//
// A call holds every value its pixels depend on, worked out when it was drawn, so that
// two equal calls paint the same pixels and painting one is a pure function of the call
// and the rows asked for. Pixels are unit squares; the pen is a rectangle PenWidth wide
// and PenHeight high that hangs right of and below every point it paints. Geometry is
// never antialiased.

// An arc of an ellipse, drawn centred on a point. Angles are in radians, measured from
// the positive x axis and growing clockwise on the screen; the arc runs from StartAngle
// over ArcAngle (which may be negative). An angle t names the ellipse point
// (cx + Width/2 cos t, cy + Height/2 sin t).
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
// lies in the shape, but not in the shape inset by the pen. A pen of 0 fills it.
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

// A line of text shaped once: the glyph runs QPainter::drawText draws for it on a
// painter that does not lay text out right to left, in the order it draws them, with
// the baseline's left end at (0, 0). Shaping is most of what drawText costs, so a label
// is shaped once for each picture it is measured on (the picture and its mask each keep
// their own TextMeasures) and painted from that in every band and every redraw, until a
// new size makes new pictures or the measures start afresh.
struct ShapedText {
  QList<QGlyphRun> Runs;
  // A run comes from a colour font (emoji, most often): its glyphs are pictures in
  // colours of their own, which the pen does not set. Whether any run does, and which.
  bool OwnColours = false;
  std::vector<bool> RunsInOwnColours;
};

// Lines of antialiased text, each with its baseline's left end and the pixels it may
// paint, and its text shaped where that can be (TextMeasures shapes it). The shaping
// follows from the text and the call's font, so lines compare without it.
struct TextLine {
  QString Text;
  double X = 0, Y = 0;
  QRect Ink;
  std::shared_ptr<const ShapedText> Shaped;
  friend bool operator==(const TextLine& a, const TextLine& b) {
    return a.Text == b.Text && a.X == b.X && a.Y == b.Y && a.Ink == b.Ink;
  }
};
// A font that a call can move without the chance of failing, so that the calls of a
// record move, not copy, when their vector grows: QFont has no move constructor, and its
// copy only shares its data.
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
  ~CallFont() = default;
};
struct TextCall {
  CallFont Font;
  std::uint32_t Argb = 0;
  std::vector<TextLine> Lines;
  // Each glyph paints its shape in Argb, a colour glyph too, in place of its own
  // colours: text on a mask, whose darkness is what shows of a picture.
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
  // Whether every pixel the call paints ends in argb where argb lies beneath: it paints
  // in that one colour, opaquely or mixed with what lies beneath.
  bool PaintsOnlyIn(std::uint32_t argb) const;
  // Whether the call sets each pixel it paints to a colour of its own, whatever lies
  // beneath: fills, lines, rounds and arcs do; texts, images and repeats do not.
  bool SetsOwnColours() const;
};
static_assert(std::is_nothrow_move_constructible_v<DrawCall> && std::is_nothrow_move_assignable_v<DrawCall>);

// Paints calls into band, a 32-bit image of area's size whose top left pixel stands for
// area's top left on the picture: of each call, the pixels that lie in area, in the
// order they come. Texts are drawn through one painter, made when the first comes.
// A RepeatCall is painted from the record it stands in: the calls before it there are
// its round. With a recolour, only the calls that set colours of their own are painted,
// each colour c of theirs as recolour(c).
class CallPainter {
 public:
  using Recolour = std::function<std::uint32_t(std::uint32_t)>;
  CallPainter(QImage& band, const QRect& area, Recolour recolour = {});
  ~CallPainter();
  CallPainter(const CallPainter&) = delete;
  CallPainter& operator=(const CallPainter&) = delete;

  void Paint(const DrawCall& call);

 private:
  void PaintText(const TextCall& text, const QRect& box);
  // A shaped line, where drawText would draw it, within the pixels it may paint in the
  // band; asShapes: its colour glyphs as their shapes (see TextCall::AsShapes).
  void PaintShaped(const TextLine& line, const QRect& within, bool asShapes);
  // What draw paints with a painter like the text painter, within rect, as its shape:
  // its coverage in the text's colour over what lies beneath, whatever colours it drew.
  void PaintAsShape(const QRect& rect, const std::function<void(QPainter&)>& draw);
  // The round of calls painted again, up to times times, until a drawing of it changes
  // no pixel of its texts' boxes in the band.
  void PaintAgain(const DrawCall* round, int calls, int times);

  QImage& band_;
  QRect area_;
  Recolour recolour_;
  std::uint32_t* bits_;
  qsizetype stride_;  // in pixels
  std::unique_ptr<QPainter> text_;
  // The font and colour the painter has, once a text has set them.
  bool textSet_ = false;
  QFont font_;
  std::uint32_t argb_ = 0;
  // Where a text is drawn as its shape, before it is.
  QImage shape_;
  // The parts of a repeated round's texts' boxes in the band, and their pixels as the
  // drawing before left them.
  std::vector<QRect> texts_;
  std::vector<std::uint32_t> kept_;
};
