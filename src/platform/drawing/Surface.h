#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/drawing/Picture.h"

// The drawing surface of one picture. It keeps the picture alive (shared ownership)
// and adds each drawing call to what the picture keeps (see Picture): with the pen,
// colour and font in force, and only what falls on the picture. Drawing makes no
// pixels; reading one (Pixel) makes that one.
//
// Pen rule: the pen is a rectangle PenWidth wide and PenHeight high that hangs right
// of and below every point it paints; a pen side of 0 or less paints nothing. Pixels
// are unit squares, the origin is the picture's top-left pixel, negative coordinates
// are legal and whatever falls outside is clipped. Geometry is never antialiased.
class Surface {
 public:
  Surface() = default;
  explicit Surface(PicturePtr picture);
  // A surface of the picture that records no drawing (the picture keeps what it had)
  // and measures and answers its size as the picture's own: for a redraw whose
  // drawing another replaces unseen, which still places every line and label.
  static Surface Measuring(PicturePtr picture);

  bool IsNull() const { return !picture_; }
  const PicturePtr& Target() const { return picture_; }
  int Width() const;
  int Height() const;

  Color ForeColor{};
  int PenWidth = 1;
  int PenHeight = 1;
  double TextSize = 12;       // pixels
  QString TextFont;           // empty: the surface's default font

  // Paints the pen at every pixel of the path from (x1, y1) to (x2, y2), both ends
  // included (see LineCall).
  void DrawLine(int x1, int y1, int x2, int y2);
  // Fills columns left..left+width-1, rows top..top+height-1.
  void FillRect(int left, int top, int width, int height);
  // The outline of that rectangle, drawn with the pen inside it: side bars PenWidth
  // wide, top and bottom bars PenHeight high.
  void DrawRect(int left, int top, int width, int height);
  // Ellipse inscribed in the rectangle: painted pixels are those whose centre lies in
  // the ellipse but not in the ellipse inset by the pen (PenWidth sideways,
  // PenHeight up and down). width or height of 0 or less paints nothing. Both
  // ellipses count their boundary as inside. The test is exact integer arithmetic,
  // so the figure is mirror-symmetric in its box; an outline of a very flat oval
  // may leave end columns whose centres the ellipse does not reach unpainted.
  void DrawOval(int left, int top, int width, int height);
  // The pixels whose centre lies in the inscribed ellipse.
  void FillOval(int left, int top, int width, int height);
  // Rectangle with corners rounded by an ellipse cornerWidth by cornerHeight (full
  // size, each held to 0..width, 0..height); painted like DrawOval: inside the shape,
  // not inside the shape inset by the pen, whose corner ellipse shrinks by the pen.
  void DrawRoundRect(int left, int top, int width, int height, int cornerWidth, int cornerHeight);
  // Draws the arc shape centred on the middle of pixel (x, y), so that an odd Width
  // spans exactly Width columns. A pixel of the outline is one whose centre lies in
  // the ellipse but not in the ellipse inset by BorderWidth (the stroke lies inside,
  // as DrawOval's pen does), and whose angle lies in the swept range, both ends
  // included. Edges that fall exactly on pixel centres are painted, so the end points
  // of a quarter arc of an even-sized ellipse are painted too. Fill > 0 first fills
  // the pie (centre in the ellipse, angle in the range) in FillColor; Border > 0 and
  // BorderWidth > 0 then draw the outline in BorderColor. Both are painted opaque.
  void DrawObject(const ArcShape& shape, double x, double y);

  // Draws text with its first line's baseline at y, starting at x. A carriage return
  // (or line feed) breaks the line; with wrapWidth > 0 words that pass the width
  // move to the next line. Lines are TextHeight() apart.
  // The font is the application's default family (TextFont when set) at TextSize
  // pixels, rounded to whole pixels. The baseline is the top edge of row y: glyphs
  // standing on it end in row y - 1. Text is antialiased.
  void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
  // Draws text on one line only, shortened with an ellipsis when it is wider than
  // width (width <= 0: not shortened); line breaks in the text count as blanks.
  void DrawStringShortened(const QString& text, double x, double y, double width);
  double StringWidth(const QString& text) const;  // advance of one line
  double TextHeight() const;                       // ascent + descent
  double TextAscent() const;

  // Draws what draw draws times times over, as calling it that many times would, at the
  // cost of one: draw runs once, its calls are kept as a round, and the picture adds the
  // round times times (Picture::Add). For a drawing that is the same each time; it must
  // not read the picture meanwhile, whose calls it does not yet hold.
  void Repeat(int times, const std::function<void()>& draw);

  Color Pixel(int x, int y) const;                 // black outside the picture
  void SetPixel(int x, int y, Color c);
  // Copies the whole of source with its top left at (x, y); clipped.
  void DrawPicture(const Picture& source, int x, int y);

 private:
  QFont Font() const;
  // The font with its measures, kept by the picture (see TextMeasures).
  const TextMeasures::Font& MeasuredFont() const;
  // Adds a call whose box is columns left..right, rows top..bottom (all inclusive), where
  // they meet the picture: to the round a Repeat draws, else to the picture.
  void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
           decltype(DrawCall::What) call);
  PicturePtr picture_;
  bool measuring_ = false;  // see Measuring
  std::vector<DrawCall>* round_ = nullptr;  // while a Repeat draws
  // The font last given by the picture, while the family and size asked for stay and
  // the picture keeps it: a redraw's thousand labels ask the application's font (a
  // lock and a copy) once, not a thousand times. So a surface does not see the
  // application's font change while it lives, and need not: the font changes only as
  // the event loop hands on an event (the desktop's font settings changed; the program
  // never sets it), and a surface is made for one redraw or paint, which runs to its
  // end without returning to the loop (the overlay's two are made anew as each redraw
  // starts). The next surface asks the picture, whose measures then start afresh.
  // Draw on none across a return to the event loop.
  struct KnownFont {
    const TextMeasures::Font* Font = nullptr;
    QString Family;
    int PixelSize = 0;
    int Generation = 0;
  };
  mutable KnownFont known_;
};
