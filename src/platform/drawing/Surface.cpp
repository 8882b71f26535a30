/*
 * Turns drawing calls into DrawCall records without painting pixels. Each drawing method returns
 * early with no picture or on a measuring surface, works out an inclusive box in 64-bit integers
 * and hands it to Add, which clips it and sends it to the round being repeated or else to the
 * picture. A FillRect over the whole picture clears it instead. Text is measured through the
 * picture's TextMeasures, with the last font remembered in known_.
 */
#include "platform/drawing/Surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using i64 = std::int64_t;

// QFont takes whole pixel sizes; the bound keeps an absurd size from asking the
// rasteriser for glyphs larger than any picture.
int PixelSizeOf(double textSize) {
  // NaN and infinities become 12, and halves round away from zero: 12.5 gives 13, while 0.3 rounds
  // to 0 and is raised to 1.
  const double size = std::isfinite(textSize) ? std::round(textSize) : 12.0;
  return static_cast<int>(std::clamp(size, 1.0, 4096.0));
}

// Bounds a real coordinate to a range that converts safely to an integer.
i64 Bounded(double v) { return static_cast<i64>(std::clamp(std::floor(v), -double(i64(1) << 40), double(i64(1) << 40))); }

}  // namespace

Surface Surface::Measuring(PicturePtr picture) {
  Surface surface(std::move(picture));
  // Only drawing is switched off: size and text measures still come from the picture.
  surface.measuring_ = true;
  return surface;
}

void Surface::Add(i64 left, i64 top, i64 right, i64 bottom, decltype(DrawCall::What) call) {
  // The box is clipped but the call keeps its full geometry. In a picture 10 wide, columns -5..3
  // become 0..3, while 12..15 become 12..9 and are dropped. Callers have checked picture_.
  left = std::max<i64>(left, 0);
  top = std::max<i64>(top, 0);
  right = std::min<i64>(right, picture_->Width() - 1);
  bottom = std::min<i64>(bottom, picture_->Height() - 1);
  if (left > right || top > bottom) return;
  // After clipping, the edges lie within the picture, so narrowing them to int loses nothing.
  DrawCall kept{QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))), std::move(call)};
  if (round_)
    round_->push_back(std::move(kept));
  else
    picture_->Add(std::move(kept));
}

void Surface::Repeat(int times, const std::function<void()>& draw) {
  if (times < 1) return;
  if (times == 1 || round_ || !picture_ || measuring_) {  // once, within a round, or drawing nothing
    draw();
    // A nested Repeat writes its copies out into the outer round: 3 times inside 2 puts three
    // copies in the round, which the picture then repeats twice.
    if (round_) for (int more = 1; more < times; ++more) draw();
    return;
  }
  // Until draw returns, its calls gather in this local vector, so the picture does not hold them
  // yet. round_ must be null again before the vector goes.
  std::vector<DrawCall> round;
  round_ = &round;
  draw();
  round_ = nullptr;
  picture_->Add(round, times);
}

void Surface::FillRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || !picture_ || measuring_) return;
  // The whole picture in one colour (a redraw's clear): nothing drawn before shows.
  if (left <= 0 && top <= 0 && i64(left) + width >= picture_->Width() && i64(top) + height >= picture_->Height()) {
    picture_->Clear(ForeColor.Argb());
    return;
  }
  // Edges are inclusive: left 2 and width 3 cover columns 2..4.
  Add(left, top, i64(left) + width - 1, i64(top) + height - 1, FillCall{ForeColor.Argb()});
}

void Surface::DrawLine(int x1, int y1, int x2, int y2) {
  if (PenWidth <= 0 || PenHeight <= 0 || !picture_ || measuring_) return;
  // The pen's box swept along the path: along an axis, the line itself.
  using What = decltype(DrawCall::What);
  // With a pen 3 by 2, a line from (2, 5) to (6, 5) fills columns 2..8 and rows 5..6. A slanted
  // line keeps its ends in the order given.
  Add(std::min(x1, x2), std::min(y1, y2), i64(std::max(x1, x2)) + PenWidth - 1,
      i64(std::max(y1, y2)) + PenHeight - 1,
      y1 == y2 || x1 == x2 ? What{FillCall{ForeColor.Argb()}}
                           : What{LineCall{x1, y1, x2, y2, PenWidth, PenHeight, ForeColor.Argb()}});
}

void Surface::DrawRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || PenWidth <= 0 || PenHeight <= 0 || !picture_ || measuring_) return;
  const auto fill = [&](i64 l, i64 t, i64 r, i64 b) { Add(l, t, r, b, FillCall{ForeColor.Argb()}); };
  const i64 l = left, t = top, r = i64(left) + width - 1, b = i64(top) + height - 1;
  // Where opposite bars meet or overlap there is no inside left: a pen 3 wide fills a width of 6,
  // but leaves one column open in 7.
  if (2 * i64(PenWidth) >= width || 2 * i64(PenHeight) >= height) return fill(l, t, r, b);
  // The side bars run between the top and bottom bars, so no pixel is filled twice. For 10 by 8 at
  // (0, 0) with a pen 2 by 1: rows 0 and 7, then columns 0..1 and 8..9 in rows 1..6.
  fill(l, t, r, t + PenHeight - 1);
  fill(l, b - PenHeight + 1, r, b);
  fill(l, t + PenHeight, l + PenWidth - 1, b - PenHeight);
  fill(r - PenWidth + 1, t + PenHeight, r, b - PenHeight);
}

void Surface::DrawOval(int left, int top, int width, int height) {
  DrawRoundRect(left, top, width, height, width, height);
}

void Surface::FillOval(int left, int top, int width, int height) {
  // The pen plays no part here: the call carries a pen of 0 by 0, which DrawRoundRect never
  // records because it returns on such a pen.
  if (width <= 0 || height <= 0 || !picture_ || measuring_) return;
  Add(left, top, i64(left) + width - 1, i64(top) + height - 1,
      RoundCall{left, top, width, height, width, height, 0, 0, ForeColor.Argb()});
}

void Surface::DrawRoundRect(int left, int top, int width, int height, int cornerWidth, int cornerHeight) {
  if (width <= 0 || height <= 0 || PenWidth <= 0 || PenHeight <= 0 || !picture_ || measuring_) return;
  // The size check above also gives each clamp a valid range. With width 20, a cornerWidth of 50
  // becomes 20 and -4 becomes 0.
  Add(left, top, i64(left) + width - 1, i64(top) + height - 1,
      RoundCall{left, top, width, height, std::clamp(cornerWidth, 0, width), std::clamp(cornerHeight, 0, height),
                PenWidth, PenHeight, ForeColor.Argb()});
}

void Surface::DrawObject(const ArcShape& shape, double x, double y) {
  if (!picture_ || measuring_) return;
  // Without a pie or an outline there is nothing to record.
  if (!(shape.Fill > 0) && !(shape.Border > 0 && shape.BorderWidth > 0)) return;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(shape.StartAngle) || !std::isfinite(shape.ArcAngle))
    return;
  // The negated comparison turns away NaN along with zero and negative sizes. For x 10 and Width 5
  // the box below spans columns 6..13.
  if (!(shape.Width > 0) || !(shape.Height > 0) || !std::isfinite(shape.Width) || !std::isfinite(shape.Height))
    return;
  // The ellipse's box, a pixel wider each way.
  Add(Bounded(x - shape.Width / 2) - 1, Bounded(y - shape.Height / 2) - 1, Bounded(x + shape.Width / 2) + 1,
      Bounded(y + shape.Height / 2) + 1, ArcCall{shape, x, y});
}

QFont Surface::Font() const {
  QFont font = QGuiApplication::font();
  if (!TextFont.isEmpty()) font.setFamily(TextFont);
  font.setPixelSize(PixelSizeOf(TextSize));
  return font;
}

const TextMeasures::Font& Surface::MeasuredFont() const {
  TextMeasures& measures = picture_->Text();
  const int pixelSize = PixelSizeOf(TextSize);
  // A hit does not ask for the application's font, so a change to it is noticed only by the next
  // FontOf. The generation must match, since known_.Font points into a map that FontOf may have
  // cleared.
  if (known_.Font && known_.PixelSize == pixelSize && known_.Generation == measures.Generation() &&
      known_.Family == TextFont)
    return *known_.Font;
  const TextMeasures::Font& font = measures.FontOf(TextFont, pixelSize);
  // The generation is read after FontOf, which may raise it; an earlier value would make the next
  // lookup miss.
  known_ = {&font, TextFont, pixelSize, measures.Generation()};
  return font;
}

void Surface::DrawString(const QString& text, double x, double y, double wrapWidth) {
  if (!picture_ || measuring_ || text.isEmpty() || !qGuiApp || !std::isfinite(x) || !std::isfinite(y)) return;
  const int width = picture_->Width(), height = picture_->Height();
  TextMeasures& measures = picture_->Text();
  // This reference holds for the whole call: Measure and Wrap may drop kept lines and wraps, but
  // only FontOf drops fonts.
  const TextMeasures::Font& font = MeasuredFont();
  const double lineStep = font.Ascent + font.Descent;
  const bool wrap = std::isfinite(wrapWidth) && wrapWidth > 0;
  std::vector<TextLine> placed;
  // Lines wholly off the picture are skipped, which keeps far-off coordinates from the
  // rasteriser. A line may paint its glyphs' bounds, widened for antialiasing's spill.
  const auto place = [&](const QString& line, double baseline) {
    // With lineStep 15 and height 100, baselines strictly between -15 and 115 are kept. This test
    // comes before Measure, so skipped lines are not shaped.
    if (line.isEmpty() || !(baseline + lineStep > 0 && baseline - lineStep < height && x < width)) return;
    const TextMeasures::Line& measure = measures.Measure(font, line);
    if (x + measure.Advance <= 0) return;
    const QRectF ink = measure.Bounds.united(QRectF(0, -font.Ascent, measure.Advance, lineStep));
    const QRect pixels = ink.translated(x, baseline).adjusted(-2, -2, 2, 2).toAlignedRect();
    placed.push_back({measure.Text, x, baseline, pixels, measure.Shaped});
  };
  if (!wrap && !text.contains(u'\n') && !text.contains(u'\r')) {
    place(text, y);  // one line, as a label is: nothing to split or wrap
  } else {
    QString normal = text;
    // Pairs go first, or a carriage return with its line feed would count as two breaks.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    double baseline = y;
    for (const QString& paragraph : normal.split(u'\n')) {
      if (baseline - lineStep > height) break;  // the rest lies below the picture
      for (const QString& line : wrap ? measures.Wrap(font, paragraph, wrapWidth)
                                      : QStringList{paragraph}) {
        place(line, baseline);
        // The baseline moves on for empty and skipped lines too: "a", a blank line and "b" from y
        // 20 with step 15 put "b" at 50.
        baseline += lineStep;
      }
    }
  }
  QRect ink;
  // All lines go into one call, whose box is the union of their ink.
  for (const TextLine& line : placed) ink |= line.Ink;
  if (!ink.isEmpty())
    Add(ink.left(), ink.top(), ink.right(), ink.bottom(),
        TextCall{font.Value, ForeColor.Argb(), std::move(placed), picture_->Use() == PictureUse::Mask});
}

void Surface::DrawStringShortened(const QString& text, double x, double y, double width) {
  if (!picture_ || measuring_ || !qGuiApp) return;
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  if (std::isfinite(width) && width > 0) line = MeasuredFont().Metrics.elidedText(line, Qt::ElideRight, width);
  // No line break is left and no wrap width is given, so this takes the single-line path.
  DrawString(line, x, y);
}

double Surface::StringWidth(const QString& text) const {
  if (!qGuiApp) return 0;
  // Measured through the same kept lines as DrawString, so a label measured and then drawn is
  // usually shaped once.
  if (picture_) return picture_->Text().Measure(MeasuredFont(), text).Advance;
  return QFontMetricsF(Font()).horizontalAdvance(text);
}

double Surface::TextHeight() const {
  if (!qGuiApp) return 0;
  const QFontMetricsF metrics = picture_ ? MeasuredFont().Metrics : QFontMetricsF(Font());
  // The same sum as the line step in DrawString, since FontOf takes Ascent and Descent from these
  // metrics.
  return metrics.ascent() + metrics.descent();
}

double Surface::TextAscent() const {
  if (!qGuiApp) return 0;
  return picture_ ? MeasuredFont().Metrics.ascent() : QFontMetricsF(Font()).ascent();
}

Color Surface::Pixel(int x, int y) const {
  if (!picture_ || x < 0 || y < 0 || x >= picture_->Width() || y >= picture_->Height()) return Color{};
  QImage pixel(1, 1, QImage::Format_RGB32);
  const std::shared_ptr<const Record> drawn = picture_->Drawn();
  // Paints the record anew for this one pixel at each call, so reading many pixels this way is
  // costly.
  PaintRecord(drawn.get(), pixel, QRect(x, y, 1, 1), 0);
  return Color::FromHex(pixel.pixel(0, 0) & 0xFFFFFFu);
}

void Surface::SetPixel(int x, int y, Color c) {
  // Takes its own colour and ignores the pen; Add drops a point outside the picture.
  if (picture_ && !measuring_) Add(x, y, x, y, FillCall{c.Argb()});
}

void Surface::DrawPicture(const Picture& source, int x, int y) {
  if (!picture_ || measuring_) return;
  const QImage image = source.Image();
  if (image.isNull()) return;
  // An image 10 wide at x -4 gets columns 0..5 as its box, while the point stays at -4 to keep the
  // pixels aligned.
  Add(x, y, i64(x) + image.width() - 1, i64(y) + image.height() - 1, ImageCall{image, QPoint(x, y)});
}
