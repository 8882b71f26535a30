#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/drawing/Picture.h"

// The drawing surface of one picture, which it keeps alive: each drawing call goes to
// what the picture keeps (see Picture) with the pen, colour and font in force, clipped
// to the picture. Drawing makes no pixels; Pixel makes the one it reads. Pixels are unit
// squares from the picture's top-left one, negative coordinates are legal, and geometry
// is never antialiased. The pen is a rectangle PenWidth by PenHeight that hangs right of
// and below every point it paints; a side of 0 or less paints nothing.
class Surface {
 public:
  Surface() = default;
  explicit Surface(PicturePtr picture) : picture_(std::move(picture)) {}
  // A surface that records no drawing but measures, and answers the picture's size: for
  // a redraw whose drawing another replaces unseen, which still places every label.
  static Surface Measuring(PicturePtr picture);

  bool IsNull() const { return !picture_; }
  const PicturePtr& Target() const { return picture_; }
  int Width() const { return picture_ ? picture_->Width() : 0; }
  int Height() const { return picture_ ? picture_->Height() : 0; }

  Color ForeColor{};
  int PenWidth = 1;
  int PenHeight = 1;
  double TextSize = 12;       // pixels
  QString TextFont;           // empty: the surface's default font

  // The pen at every pixel of the path, both ends included (see LineCall).
  void DrawLine(int x1, int y1, int x2, int y2);
  // Fills columns left..left+width-1, rows top..top+height-1.
  void FillRect(int left, int top, int width, int height);
  // Its outline, pen inside: side bars PenWidth wide, top and bottom bars PenHeight high.
  void DrawRect(int left, int top, int width, int height);
  // The ellipse inscribed in the rectangle (DrawRoundRect with corners its size): exact,
  // so mirror-symmetric in its box; a very flat oval's outline may miss its end columns.
  void DrawOval(int left, int top, int width, int height);
  // The pixels whose centre lies in the inscribed ellipse.
  void FillOval(int left, int top, int width, int height);
  // Rectangle with corners rounded by an ellipse cornerWidth by cornerHeight (full
  // size, each held to 0..width, 0..height), as RoundCall paints it with the pen.
  void DrawRoundRect(int left, int top, int width, int height, int cornerWidth, int cornerHeight);
  // The arc shape as ArcCall paints it, centred on the middle of pixel (x, y) so that an
  // odd Width spans exactly Width columns: the pie in FillColor if Fill > 0, then the
  // outline in BorderColor if Border > 0 and BorderWidth > 0, both opaque. Edges on pixel
  // centres are painted, so a quarter arc of an even-sized ellipse keeps its end points.
  void DrawObject(const ArcShape& shape, double x, double y);

  // Antialiased text from x, its first line's baseline at y (the top edge of row y:
  // glyphs standing on it end in row y - 1). A carriage return or line feed breaks the
  // line, and with wrapWidth > 0 so does a word past the width; lines are TextHeight()
  // apart. The font: the application's (in TextFont when set) at TextSize whole pixels.
  void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
  // Draws text on one line only, shortened with an ellipsis when it is wider than
  // width (width <= 0: not shortened); line breaks in the text count as blanks.
  void DrawStringShortened(const QString& text, double x, double y, double width);
  double StringWidth(const QString& text) const;  // advance of one line
  double TextHeight() const;                       // ascent + descent
  double TextAscent() const;

  // What draw draws, times times over, at the cost of once: the picture adds its calls as
  // a round (Picture::Add), so draw must do the same each time and not read the picture.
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
  // The font the picture last gave, while family, size and the picture's measures stay:
  // a redraw's thousand labels ask the application's font (a lock and a copy) once. That
  // font changes only in the event loop: draw on no surface across a return to it.
  struct KnownFont {
    const TextMeasures::Font* Font = nullptr;
    QString Family;
    int PixelSize = 0;
    int Generation = 0;
  };
  mutable KnownFont known_;
};
