#include "platform/drawing/DrawCalls.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

namespace {

using i64 = std::int64_t;
__extension__ typedef __int128 i128;

// A band's rows: Run paints columns left..right of row y (picture coordinates) in it.
struct Rows {
  std::uint32_t* Bits;
  qsizetype Stride;  // in pixels
  QRect Area;        // the band on the picture

  void Run(i64 y, i64 left, i64 right, std::uint32_t argb) const {
    if (y < Area.top() || y > Area.bottom()) return;
    left = std::max<i64>(left, Area.left());
    right = std::min<i64>(right, Area.right());
    if (left > right) return;
    Fill(Bits + (y - Area.top()) * Stride + (left - Area.left()), right - left + 1, argb);
  }

  // In blocks of a fixed size, which the compiler turns into vector stores; a plain
  // loop or std::fill_n of 32-bit values stays scalar at the project's level.
  static void Fill(std::uint32_t* p, i64 count, std::uint32_t argb) {
    i64 i = 0;
    for (; i + 16 <= count; i += 16)
      for (int k = 0; k < 16; ++k) p[i + k] = argb;
    for (; i < count; ++i) p[i] = argb;
  }
};

template <typename T>
T FloorDiv(T a, T b) {  // b > 0
  T q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}
template <typename T>
T CeilDiv(T a, T b) {  // b > 0
  return -FloorDiv<T>(-a, b);
}

// Bounds a real pixel coordinate to a range that converts safely to an integer.
i64 ClampToI64(double v, i64 lo, i64 hi) {
  if (std::isnan(v)) return lo;
  if (v < static_cast<double>(lo)) return lo;
  if (v > static_cast<double>(hi)) return hi;
  return static_cast<i64>(v);
}

// t steps from the first end along the major axis (extent d > 0), the minor offset is
// ceil((2*n*t - d) / (2*d)), n the minor extent: a function of the exact line, so the
// path is the same from either end. Each row gets, in closed form, the one run of columns
// its path points' pens cover: the work follows the rows painted, not the coordinates.
template <typename T>
void PaintLine(const Rows& rows, const LineCall& c, const QRect& box, std::uint32_t argb) {
  i64 x1 = c.X1, y1 = c.Y1, x2 = c.X2, y2 = c.Y2;
  const i64 penW = c.PenWidth, penH = c.PenHeight;
  const i64 yMin = std::min(y1, y2), yMax = std::max(y1, y2);
  const QRect r = box & rows.Area;
  const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  if ((xMajor && x1 > x2) || (!xMajor && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  for (i64 row = r.top(); row <= r.bottom(); ++row) {
    if (xMajor) {
      const T d = x2 - x1, n = y2 - y1;
      // Path points whose row lies in ka..kb (from y1) have their pen over this row.
      const T ka = std::max<i64>(row - penH + 1, yMin) - y1;
      const T kb = std::min<i64>(row, yMax) - y1;
      T tLo, tHi;
      if (n > 0) {
        tLo = ka <= 0 ? T(0) : FloorDiv<T>((2 * ka - 1) * d, 2 * n) + 1;
        tHi = kb >= n ? d : FloorDiv<T>((2 * kb + 1) * d, 2 * n);
      } else {
        const T m = -n;
        tLo = kb >= 0 ? T(0) : CeilDiv<T>((-2 * kb - 1) * d, 2 * m);
        tHi = ka <= n ? d : CeilDiv<T>((1 - 2 * ka) * d, 2 * m) - 1;
      }
      tLo = std::max<T>(tLo, 0);
      tHi = std::min<T>(tHi, d);
      if (tLo <= tHi) rows.Run(row, x1 + static_cast<i64>(tLo), x1 + static_cast<i64>(tHi) + penW - 1, argb);
    } else {
      const T d = y2 - y1, n = x2 - x1;
      const auto columnAt = [&](T s) -> i64 { return x1 + static_cast<i64>(CeilDiv<T>(2 * n * s - d, 2 * d)); };
      const T sa = std::max<i64>(row - penH + 1, yMin) - y1;
      const T sb = std::min<i64>(row, yMax) - y1;
      if (sa > sb) continue;
      const i64 ca = columnAt(sa), cb = columnAt(sb);
      rows.Run(row, std::min(ca, cb), std::max(ca, cb) + penW - 1, argb);
    }
  }
}

// Largest m >= 0 with m*m*den <= num (num >= 0, den > 0); T must hold (m + 1)^2 * den.
template <typename T>
i64 FloorSqrtRatio(T num, T den) {
  T m = static_cast<T>(std::floor(std::sqrt(static_cast<double>(num) / static_cast<double>(den))));
  if (m < 0) m = 0;
  while (m > 0 && m * m * den > num) --m;
  while ((m + 1) * (m + 1) * den <= num) ++m;
  return static_cast<i64>(m);
}

// A rectangle with rounded corners, in doubled coordinates about its centre so that
// every pixel-centre test is exact in integers: it reaches |u| <= w, |v| <= h, its
// corners are quarter ellipses of doubled radii cw <= w, ch <= h, its boundary inside.
struct RoundShape {
  i64 w = 0, h = 0, cw = 0, ch = 0;

  bool Empty() const { return w <= 0 || h <= 0; }

  // The largest |u| inside the shape on the row at v, or -1 when the row misses it.
  i64 HalfSpan(i64 v) const {
    if (Empty()) return -1;
    const i64 av = v < 0 ? -v : v;
    if (av > h) return -1;
    const i64 straight = h - ch;
    if (av <= straight) return w;
    const i128 dv = av - straight;
    // Corners of up to twice the largest picture keep every product within 64 bits.
    constexpr i64 kSmall = i64(1) << 15;
    if (cw <= kSmall && ch <= kSmall) {
      const i64 dv64 = static_cast<i64>(dv);
      return (w - cw) + FloorSqrtRatio<i64>(cw * cw * (ch * ch - dv64 * dv64), ch * ch);
    }
    const i128 cw2 = i128(cw) * cw, ch2 = i128(ch) * ch;
    return (w - cw) + FloorSqrtRatio<i128>(cw2 * (ch2 - dv * dv), ch2);
  }

  RoundShape Inset(i64 penW, i64 penH) const {
    RoundShape s{w - 2 * penW, h - 2 * penH, 0, 0};
    s.cw = std::clamp<i64>(cw - 2 * penW, 0, std::max<i64>(s.w, 0));
    s.ch = std::clamp<i64>(ch - 2 * penH, 0, std::max<i64>(s.h, 0));
    return s;
  }
};

void PaintRound(const Rows& rows, const RoundCall& c, const QRect& box, std::uint32_t argb) {
  const i64 left = c.Left, width = c.Width, height = c.Height;
  const RoundShape outer{width, height, std::clamp(c.CornerWidth, 0, c.Width), std::clamp(c.CornerHeight, 0, c.Height)};
  const RoundShape inner = c.PenWidth > 0 ? outer.Inset(c.PenWidth, c.PenHeight) : RoundShape{};
  // Column offset k = x - left has u = 2k + 1 - width; |u| <= m  <=>  k in [lo(m), hi(m)].
  const auto lo = [&](i64 m) { return left + CeilDiv<i64>(width - 1 - m, 2); };
  const auto hi = [&](i64 m) { return left + FloorDiv<i64>(width - 1 + m, 2); };
  const QRect r = box & rows.Area;
  for (i64 y = r.top(); y <= r.bottom(); ++y) {
    const i64 v = 2 * (y - c.Top) + 1 - height;
    const i64 mo = outer.HalfSpan(v);
    if (mo < 0) continue;
    const i64 mi = inner.HalfSpan(v);
    if (mi < 0) {
      rows.Run(y, lo(mo), hi(mo), argb);
    } else {
      rows.Run(y, lo(mo), lo(mi) - 1, argb);
      rows.Run(y, hi(mi) + 1, hi(mo), argb);
    }
  }
}

constexpr double kTwoPi = 2 * std::numbers::pi;
// Slack for the angle test: far below a pixel on any picture, above the rounding of
// angles built from decimal constants (3.14159265358979 times a step count).
constexpr double kAngleSlack = 1e-9;

// Fill, then outline, row by row in their colours; angles tested unless the arc is whole.
void PaintArc(const Rows& rows, const ArcCall& c, const QRect& box, const std::uint32_t (&argbs)[2]) {
  const ArcShape& shape = c.Shape;
  const double a = shape.Width / 2, b = shape.Height / 2;
  const double cx = c.X + 0.5, cy = c.Y + 0.5;
  const double bw = std::isfinite(shape.BorderWidth) ? shape.BorderWidth : a + b;
  const double ai = a - bw, bi = b - bw;
  const double span = std::fabs(shape.ArcAngle);
  const double from = shape.ArcAngle >= 0 ? shape.StartAngle : shape.StartAngle + shape.ArcAngle;
  const auto inSweep = [&](double px, double py) {
    if (span >= kTwoPi) return true;
    double rel = std::fmod(std::atan2((py - cy) / b, (px - cx) / a) - from, kTwoPi);
    if (rel < 0) rel += kTwoPi;
    return rel <= span + kAngleSlack || rel >= kTwoPi - kAngleSlack;
  };
  const QRect r = box & rows.Area;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0 ? !(shape.Fill > 0) : !(shape.Border > 0 && shape.BorderWidth > 0)) continue;
    const std::uint32_t argb = argbs[pass];
    for (i64 y = r.top(); y <= r.bottom(); ++y) {
      const double py = y + 0.5, dy = py - cy, t = dy / b;
      if (t < -1 || t > 1) continue;
      const double hw = a * std::sqrt(std::max(0.0, 1 - t * t));
      const i64 first = std::max<i64>(ClampToI64(std::ceil(cx - hw - 0.5), -1, r.right() + 1), r.left());
      const i64 last = std::min<i64>(ClampToI64(std::floor(cx + hw - 0.5), -1, r.right() + 1), r.right());
      // Columns inside the inset ellipse on this row are not part of the outline.
      i64 holeFirst = last + 1, holeLast = last;
      if (pass == 1 && ai > 0 && bi > 0 && std::fabs(dy) <= bi) {
        const double hwi = ai * std::sqrt(std::max(0.0, 1 - (dy / bi) * (dy / bi)));
        holeFirst = ClampToI64(std::ceil(cx - hwi - 0.5), first - 1, last + 1);
        holeLast = ClampToI64(std::floor(cx + hwi - 0.5), first - 1, last + 1);
      }
      for (i64 x = first; x <= last; ++x) {
        if (x >= holeFirst && x <= holeLast) x = holeLast + 1;
        if (x <= last && inSweep(x + 0.5, py)) rows.Run(y, x, x, argb);
      }
    }
  }
}

void PaintImage(const Rows& rows, const ImageCall& c, const QRect& box) {
  const QRect r = box & rows.Area;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(c.Image.constScanLine(y - c.At.y())) + (r.left() - c.At.x());
    std::memcpy(rows.Bits + (y - rows.Area.top()) * rows.Stride + (r.left() - rows.Area.left()), from,
                static_cast<std::size_t>(r.width()) * sizeof(std::uint32_t));
  }
}

}  // namespace

bool DrawCall::PaintsOnlyIn(std::uint32_t argb) const {
  if (const auto* c = std::get_if<FillCall>(&What)) return c->Argb == argb;
  if (const auto* c = std::get_if<LineCall>(&What)) return c->Argb == argb;
  if (const auto* c = std::get_if<RoundCall>(&What)) return c->Argb == argb;
  // A glyph's soft edge mixes the text's colour with what lies beneath; over that same
  // colour the painter's rounding keeps a channel of 0 or 255, one between may come out
  // a step lower. A colour glyph ignores the pen; drawText's text may hold any glyph.
  if (const auto* c = std::get_if<TextCall>(&What)) {
    const auto atAnEnd = [](std::uint32_t channel) { return channel == 0 || channel == 0xFF; };
    // Drawn as shapes, every glyph is in the pen.
    const auto inPen = [](const TextLine& line) { return line.Shaped && !line.Shaped->OwnColours; };
    return c->Argb == argb && atAnEnd(argb >> 16 & 0xFF) && atAnEnd(argb >> 8 & 0xFF) && atAnEnd(argb & 0xFF) &&
           (c->AsShapes || std::all_of(c->Lines.begin(), c->Lines.end(), inPen));
  }
  if (const auto* c = std::get_if<ArcCall>(&What)) {
    const ArcShape& s = c->Shape;
    return (s.Fill <= 0 || s.FillColor.Argb() == argb) &&
           ((s.Border <= 0 || s.BorderWidth <= 0) || s.BorderColor.Argb() == argb);
  }
  return false;
}

bool DrawCall::SetsOwnColours() const {
  return std::holds_alternative<FillCall>(What) || std::holds_alternative<LineCall>(What) ||
         std::holds_alternative<RoundCall>(What) || std::holds_alternative<ArcCall>(What);
}

CallPainter::CallPainter(QImage& band, const QRect& area, Recolour recolour)
    : band_(band), area_(area), recolour_(std::move(recolour)), bits_(reinterpret_cast<std::uint32_t*>(band.bits())), stride_(band.bytesPerLine() / 4) {}

CallPainter::~CallPainter() = default;

void CallPainter::Paint(const DrawCall& call) {
  if (!call.Box.intersects(area_) || (recolour_ && !call.SetsOwnColours())) return;
  const Rows rows{bits_, stride_, area_};
  const auto colour = [this](std::uint32_t argb) { return recolour_ ? recolour_(argb) : argb; };
  if (const auto* c = std::get_if<FillCall>(&call.What)) {
    const std::uint32_t argb = colour(c->Argb);
    // Down the band: a grid's one-pixel lines cost a store a row, not a run's bounds.
    const QRect r = call.Box & area_;
    std::uint32_t* p = bits_ + (r.top() - area_.top()) * stride_ + (r.left() - area_.left());
    const int width = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y, p += stride_) {
      if (width == 1)
        *p = argb;
      else
        Rows::Fill(p, width, argb);
    }
  } else if (const auto* c = std::get_if<LineCall>(&call.What)) {
    // 64-bit products suffice within 2^28; beyond (absurd values), the same in 128 bits.
    constexpr int kSmall = 1 << 28;
    const auto small = [](int v) { return v > -kSmall && v < kSmall; };
    if (small(c->X1) && small(c->Y1) && small(c->X2) && small(c->Y2))
      PaintLine<i64>(rows, *c, call.Box, colour(c->Argb));
    else
      PaintLine<i128>(rows, *c, call.Box, colour(c->Argb));
  } else if (const auto* c = std::get_if<RoundCall>(&call.What)) {
    PaintRound(rows, *c, call.Box, colour(c->Argb));
  } else if (const auto* c = std::get_if<ArcCall>(&call.What)) {
    PaintArc(rows, *c, call.Box, {colour(c->Shape.FillColor.Argb()), colour(c->Shape.BorderColor.Argb())});
  } else if (const auto* c = std::get_if<TextCall>(&call.What)) {
    PaintText(*c, call.Box);
  } else if (const auto* c = std::get_if<ImageCall>(&call.What)) {
    PaintImage(rows, *c, call.Box);
  } else if (const auto* c = std::get_if<RepeatCall>(&call.What)) {
    PaintAgain(&call - c->Calls, c->Calls, c->Times);
  }
}

// Only a text mixes with what lies beneath: outside the texts' boxes every drawing sets
// what the one before did, and once one leaves the boxes as it found them, so will all.
void CallPainter::PaintAgain(const DrawCall* round, int calls, int times) {
  texts_.clear();
  for (int k = 0; k < calls; ++k)
    if (std::holds_alternative<TextCall>(round[k].What) && round[k].Box.intersects(area_))
      texts_.push_back(round[k].Box & area_);
  const auto row = [this](const QRect& r, int y) { return bits_ + (y - area_.top()) * stride_ + (r.left() - area_.left()); };
  for (int time = 0; time < times && !texts_.empty(); ++time) {
    kept_.clear();
    for (const QRect& r : texts_)
      for (int y = r.top(); y <= r.bottom(); ++y) kept_.insert(kept_.end(), row(r, y), row(r, y) + r.width());
    for (int k = 0; k < calls; ++k) Paint(round[k]);
    bool changed = false;
    auto at = kept_.cbegin();
    for (const QRect& r : texts_)
      for (int y = r.top(); y <= r.bottom() && !changed; ++y, at += r.width())
        changed = !std::equal(row(r, y), row(r, y) + r.width(), at);
    if (!changed) return;
  }
}

// The painter is set for each call as its own would be: its box as clip, font, colour.
void CallPainter::PaintText(const TextCall& c, const QRect& box) {
  const QRect within = box & area_;
  if (!text_) {
    text_ = std::make_unique<QPainter>(&band_);
    text_->translate(-area_.left(), -area_.top());
  }
  QPainter& painter = *text_;
  painter.setClipRect(within);
  if (!textSet_ || font_ != c.Font) {
    painter.setFont(c.Font);
    font_ = c.Font;
  }
  if (!textSet_ || argb_ != c.Argb) {
    painter.setPen(QColor::fromRgb(c.Argb));
    argb_ = c.Argb;
  }
  textSet_ = true;
  // A painter's direction is the application's, which is Auto unless set: for text
  // with nothing written right to left, drawText then lays it out left to right too.
  const bool shapedFits = painter.layoutDirection() != Qt::RightToLeft;
  for (const TextLine& line : c.Lines) {
    if (!line.Ink.intersects(within)) continue;
    if (line.Shaped && shapedFits)
      PaintShaped(line, line.Ink & within, c.AsShapes);
    else if (c.AsShapes)
      // Only drawText knows if it takes a colour font here: the whole line goes as shape.
      PaintAsShape(line.Ink & within, [&](QPainter& p) { p.drawText(QPointF(line.X, line.Y), line.Text); });
    else
      painter.drawText(QPointF(line.X, line.Y), line.Text);
  }
}

// Drawn on a transparent scratch a whole number of pixels off the text painter, each
// glyph falls on the same 64th of a pixel and covers what it would in the band.
void CallPainter::PaintAsShape(const QRect& rect, const std::function<void(QPainter&)>& draw) {
  if (rect.isEmpty()) return;
  if (shape_.width() < rect.width() || shape_.height() < rect.height())
    shape_ = QImage(rect.size().expandedTo(shape_.size()), QImage::Format_ARGB32_Premultiplied);
  if (shape_.isNull()) return;
  QImage scratch(shape_.bits(), rect.width(), rect.height(), shape_.bytesPerLine(), shape_.format());
  scratch.fill(Qt::transparent);
  QPainter onScratch(&scratch);
  onScratch.translate(-rect.left(), -rect.top());
  onScratch.setFont(text_->font());
  onScratch.setPen(text_->pen());
  draw(onScratch);
  onScratch.resetTransform();
  onScratch.setCompositionMode(QPainter::CompositionMode_SourceIn);
  onScratch.fillRect(scratch.rect(), text_->pen().color());
  onScratch.end();
  text_->drawImage(rect.topLeft(), scratch);
}

// drawText starts a line at its x, and its baseline where the band's translation puts
// it, each cut to a 64th of a pixel towards zero (as Qt's fixed point takes a real), and
// every glyph a whole number of 64ths from there: runs drawn from the same cut points
// make the same pixels. Far-off lines, where the cut would overflow, go to drawText.
void CallPainter::PaintShaped(const TextLine& line, const QRect& within, bool asShapes) {
  QPainter& painter = *text_;
  constexpr double kFar = 1 << 20;
  const double dy = -double(area_.top()) + line.Y;
  if (!(std::abs(line.X) < kFar && std::abs(dy) < kFar)) {
    if (asShapes && line.Shaped->OwnColours)
      PaintAsShape(within, [&](QPainter& p) { p.drawText(QPointF(line.X, line.Y), line.Text); });
    else
      painter.drawText(QPointF(line.X, line.Y), line.Text);
    return;
  }
  const QPointF at(static_cast<int>(line.X * 64) / 64.0, static_cast<int>(dy * 64) / 64.0 + area_.top());
  const ShapedText& shaped = *line.Shaped;
  for (qsizetype i = 0; i < shaped.Runs.size(); ++i) {
    if (asShapes && shaped.RunsInOwnColours[static_cast<std::size_t>(i)])
      PaintAsShape(within, [&](QPainter& p) { p.drawGlyphRun(at, shaped.Runs[i]); });
    else
      painter.drawGlyphRun(at, shaped.Runs[i]);
  }
}
