#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/PixelFill.h"

namespace {

using i64 = std::int64_t;
__extension__ typedef __int128 i128;

// Raw access to the scan lines of one picture for the duration of one drawing call,
// for everything but plain fills (FillBox): every area is brought up to date (Ready)
// before it is painted, and everything geometric is painted after Run(), which tells
// the picture what is about to be painted. Nothing is painted outside clip. A figure
// in the grid colour on the overlay's picture paints only beside its bars: the rest of
// the picture, filled anew, need not be painted for it.
struct Pixels {
  Picture* picture = nullptr;
  std::uint32_t* base = nullptr;
  i64 stride = 0;  // in pixels
  i64 width = 0;
  i64 height = 0;
  QRect clip;

  Pixels(Picture& target, const QRect& within) {
    QImage& image = target.Canvas(QRect());
    if (image.isNull() || image.depth() != 32) return;
    picture = &target;
    base = reinterpret_cast<std::uint32_t*>(image.bits());
    stride = image.bytesPerLine() / 4;
    width = image.width();
    height = image.height();
    clip = within.intersected(image.rect());
  }
  bool Valid() const { return base != nullptr && !clip.isEmpty(); }
  void Ready(const QRect& area) const { picture->Canvas(area); }

  // Tells the picture that columns left..right of rows top..bottom (inclusive,
  // already clipped) are about to be painted, by anything but a plain fill.
  void Run(i64 left, i64 top, i64 right, i64 bottom) const {
    picture->Painted(QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))));
  }

  // Clips a row run; false when nothing of it is left.
  bool Clip(i64 y, i64& left, i64& right) const {
    if (y < clip.top() || y > clip.bottom()) return false;
    left = std::max<i64>(left, clip.left());
    right = std::min<i64>(right, clip.right());
    return left <= right;
  }
};

// What a drawing call's pixels depend on, written out value by value: two calls of
// one kind with the same key paint the same pixels.
class CallKey {
 public:
  explicit CallKey(char kind) { key_.push_back(kind); }
  template <typename T>
  CallKey& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  CallKey& operator<<(const QString& text) {
    *this << text.size();
    key_.append(reinterpret_cast<const char*>(text.constData()), static_cast<std::size_t>(text.size()) * 2);
    return *this;
  }
  std::string Take() { return std::move(key_); }

 private:
  std::string key_;
};

// Paints a call that is no plain fill through paint(clip), which paints only within
// clip: the whole picture now, and later only where a redraw clears what came after
// it. Nothing is painted when the picture finds that the call repeats the one the
// redraw before made at this point. paint must hold copies of what it reads.
template <typename Paint>
void PaintCall(Picture& picture, CallKey key, Paint paint) {
  auto call = std::make_shared<Picture::Call>();
  call->Key = key.Take();
  call->Repaint = paint;
  if (!picture.BeginCall(std::move(call))) return;
  paint(QRect(0, 0, picture.Width(), picture.Height()));
  picture.EndCall();
}

// Columns left..right, rows top..bottom (all inclusive) of the picture; empty when
// they miss it.
QRect Box(const Picture& picture, i64 left, i64 top, i64 right, i64 bottom) {
  top = std::max<i64>(top, 0);
  bottom = std::min<i64>(bottom, picture.Height() - 1);
  left = std::max<i64>(left, 0);
  right = std::min<i64>(right, picture.Width() - 1);
  if (left > right || top > bottom) return {};
  return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// Columns left..right, rows top..bottom (all inclusive), clipped: a plain fill, which
// the picture paints itself (or finds painted already).
void FillBox(Picture& picture, i64 left, i64 top, i64 right, i64 bottom, std::uint32_t argb) {
  const QRect box = Box(picture, left, top, right, bottom);
  if (!box.isEmpty()) picture.Fill(box, argb);
}

// Runs of a shape painted row by row, as columns left..right of row y (unclipped); a
// shape with two runs on a row (the sides of an outline) gives the right one side 1.
struct ShapeRun {
  i64 y, left, right;
  int side;
};

// Paints the runs, in order of their rows. Rows go in bands: a band's runs are told
// to the picture first, then painted, so that a shape is a few rects to the picture,
// not a run per row. Along a side the runs of consecutive rows share a rect as long
// as it costs at most about twice what they would alone (PaintCost): where an outline
// runs flat its rows step sideways, and one rect over a whole band there would be
// mostly empty, yet cleared and composed again on every redraw.
void PaintRuns(const Pixels& px, const std::vector<ShapeRun>& runs, std::uint32_t argb) {
  struct Box {
    i64 l = 0, t = 0, r = -1, b = -1, cost = 0;  // cost: what its runs alone would cost
  };
  const auto tell = [&px](Box& box) {
    if (box.r >= box.l) px.Run(box.l, box.t, box.r, box.b);
    box = Box{};
  };
  constexpr i64 kBand = 16;
  std::size_t k = 0;
  while (k < runs.size()) {
    const i64 bandEnd = runs[k].y + kBand;
    std::size_t end = k;
    // A band where the picture is all in the colour already (a figure in the grid
    // colour on the overlay's picture, away from its bars) is left alone.
    QRect bounds;
    for (; end < runs.size() && runs[end].y < bandEnd; ++end) {
      i64 from = runs[end].left, to = runs[end].right;
      if (px.Clip(runs[end].y, from, to)) bounds |= QRect(int(from), int(runs[end].y), int(to - from + 1), 1);
    }
    if (bounds.isEmpty() || px.picture->IsAll(bounds, argb)) {
      k = end;
      continue;
    }
    px.Ready(bounds);
    end = k;
    Box box[2];
    for (; end < runs.size() && runs[end].y < bandEnd; ++end) {
      i64 from = runs[end].left, to = runs[end].right;
      if (!px.Clip(runs[end].y, from, to)) continue;
      Box& side = box[runs[end].side];
      const i64 y = runs[end].y;
      const i64 cost = PaintCost(QRect(int(from), int(y), int(to - from + 1), 1));
      if (side.r >= side.l) {
        const i64 l = std::min(side.l, from), r = std::max(side.r, to);
        const i64 t = std::min(side.t, y), b = std::max(side.b, y);
        if (PaintCost(QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)))) <= 2 * (side.cost + cost) + 64) {
          side = Box{l, t, r, b, side.cost + cost};
          continue;
        }
        tell(side);
      }
      side = Box{from, y, to, y, cost};
    }
    tell(box[0]);
    tell(box[1]);
    for (; k < end; ++k) {
      i64 from = runs[k].left, to = runs[k].right;
      if (px.Clip(runs[k].y, from, to)) FillPixels(px.base + runs[k].y * px.stride + from, to - from + 1, argb);
    }
  }
}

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

// Paints the runs of rows first..last that runAt(r) gives (none where the pen misses
// row r), band by band as PaintRuns paints them. A straight line's runs move one way
// down the rows, so a band's runs lie within the columns of its first and last:
// where the picture is all in the colour there (a figure in the grid colour on the
// overlay's picture, away from its bars) the band's other rows are not worked out.
template <typename RunAt>
void PaintLineBands(const Pixels& px, i64 first, i64 last, RunAt runAt, std::uint32_t argb) {
  constexpr i64 kBand = 16;
  std::vector<ShapeRun> runs;
  runs.reserve(static_cast<std::size_t>(kBand));
  for (i64 top = first; top <= last; top += kBand) {
    const i64 bottom = std::min(top + kBand - 1, last);
    const std::optional<ShapeRun> upper = runAt(top), lower = runAt(bottom);
    if (upper && lower) {
      const i64 from = std::max<i64>(std::min(upper->left, lower->left), px.clip.left());
      const i64 to = std::min<i64>(std::max(upper->right, lower->right), px.clip.right());
      if (from > to) continue;
      if (px.picture->IsAll(QRect(QPoint(int(from), int(top)), QPoint(int(to), int(bottom))), argb)) continue;
    }
    runs.clear();
    for (i64 r = top; r <= bottom; ++r)
      if (const std::optional<ShapeRun> run = runAt(r)) runs.push_back(*run);
    PaintRuns(px, runs, argb);
  }
}

// The pixel path of a line that is neither horizontal nor vertical. Along the major
// axis every step has one pixel; across it the pixel nearest the exact line is taken,
// the smaller coordinate where the line passes exactly halfway. With t steps from the
// first end the minor offset is ceil((2*n*t - d) / (2*d)), d the major extent (> 0)
// and n the minor one. The formula depends only on the exact line, so the path is
// the same whichever end the line is drawn from.
//
// Rows are painted one at a time: for each row the path points whose pen covers it
// form one run of columns, found in closed form. The work is proportional to the
// visible rows whatever the coordinates and pens, so absurd values cannot hang.
template <typename T>
void PaintLineRows(const Pixels& px, i64 x1, i64 y1, i64 x2, i64 y2, i64 penW, i64 penH,
                   std::uint32_t argb) {
  const i64 dx = x2 - x1;
  const i64 dy = y2 - y1;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const i64 yMin = std::min(y1, y2);
  const i64 yMax = std::max(y1, y2);
  const i64 rowFirst = std::max<i64>(px.clip.top(), yMin);
  const i64 rowLast = std::min<i64>(px.clip.bottom(), yMax + penH - 1);

  if (xMajor) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const T d = x2 - x1;
    const T n = y2 - y1;
    PaintLineBands(
        px, rowFirst, rowLast,
        [=](i64 r) -> std::optional<ShapeRun> {
          // Path points whose row lies in ya..yb have their pen over row r.
          const T ka = std::max<i64>(r - penH + 1, yMin) - y1;
          const T kb = std::min<i64>(r, yMax) - y1;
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
          if (tLo > tHi) return std::nullopt;
          return ShapeRun{r, x1 + static_cast<i64>(tLo), x1 + static_cast<i64>(tHi) + penW - 1, 0};
        },
        argb);
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const T d = y2 - y1;
    const T n = x2 - x1;
    const auto columnAt = [=](T s) -> i64 { return x1 + static_cast<i64>(CeilDiv<T>(2 * n * s - d, 2 * d)); };
    PaintLineBands(
        px, rowFirst, rowLast,
        [=](i64 r) -> std::optional<ShapeRun> {
          const T sa = std::max<i64>(r - penH + 1, yMin) - y1;
          const T sb = std::min<i64>(r, yMax) - y1;
          if (sa > sb) return std::nullopt;
          const i64 ca = columnAt(sa);
          const i64 cb = columnAt(sb);
          return ShapeRun{r, std::min(ca, cb), std::max(ca, cb) + penW - 1, 0};
        },
        argb);
  }
}

// Largest integer m >= 0 with m*m*den <= num (num >= 0, den > 0), worked out in T,
// which must hold (m + 1)^2 * den.
template <typename T>
i64 FloorSqrtRatio(T num, T den) {
  double guess = std::floor(std::sqrt(static_cast<double>(num) / static_cast<double>(den)));
  T m = static_cast<T>(guess);
  if (m < 0) m = 0;
  while (m > 0 && m * m * den > num) --m;
  while ((m + 1) * (m + 1) * den <= num) ++m;
  return static_cast<i64>(m);
}

// A rectangle with rounded corners, in doubled coordinates about its centre so that
// every pixel-centre test is exact integer arithmetic: a pixel centre lies at odd or
// even u, v; the shape reaches |u| <= w, |v| <= h, and its corners are quarter
// ellipses of doubled radii cw, ch (cw <= w, ch <= h). An oval is cw = w, ch = h.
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
    const i128 cw2 = i128(cw) * cw;
    const i128 ch2 = i128(ch) * ch;
    return (w - cw) + FloorSqrtRatio<i128>(cw2 * (ch2 - dv * dv), ch2);
  }

  RoundShape Inset(i64 penW, i64 penH) const {
    RoundShape s;
    s.w = w - 2 * penW;
    s.h = h - 2 * penH;
    s.cw = std::clamp<i64>(cw - 2 * penW, 0, std::max<i64>(s.w, 0));
    s.ch = std::clamp<i64>(ch - 2 * penH, 0, std::max<i64>(s.h, 0));
    return s;
  }
};


// The runs of the shape's rows rowFirst..rowLast.
std::vector<ShapeRun> RoundShapeRuns(i64 left, i64 top, i64 width, i64 height, const RoundShape& outer,
                                     const RoundShape* inner, i64 rowFirst, i64 rowLast) {
  std::vector<ShapeRun> runs;
  // Column offset c = x - left has u = 2c + 1 - width; |u| <= m  <=>  c in [lo(m), hi(m)].
  auto lo = [&](i64 m) { return left + CeilDiv<i64>(width - 1 - m, 2); };
  auto hi = [&](i64 m) { return left + FloorDiv<i64>(width - 1 + m, 2); };
  for (i64 y = rowFirst; y <= rowLast; ++y) {
    const i64 v = 2 * (y - top) + 1 - height;
    const i64 mo = outer.HalfSpan(v);
    if (mo < 0) continue;
    const i64 mi = inner ? inner->HalfSpan(v) : -1;
    if (mi < 0) {
      runs.push_back({y, lo(mo), hi(mo), 0});
    } else {
      runs.push_back({y, lo(mo), lo(mi) - 1, 0});
      runs.push_back({y, hi(mi) + 1, hi(mo), 1});
    }
  }
  return runs;
}

// Paints the pixels of the box left, top, width, height whose centres lie in outer
// but not in inner (inner may be empty). Both shapes are closed.
void PaintRoundShape(const Pixels& px, i64 left, i64 top, i64 width, i64 height, const RoundShape& outer,
                     const RoundShape* inner, std::uint32_t argb) {
  const i64 rowFirst = std::max<i64>(top, px.clip.top());
  const i64 rowLast = std::min<i64>(top + height - 1, px.clip.bottom());
  PaintRuns(px, RoundShapeRuns(left, top, width, height, outer, inner, rowFirst, rowLast), argb);
}

constexpr double kTwoPi = 2 * std::numbers::pi;
// Slack for the angle test, far below a pixel on any picture we can make, but large
// enough to absorb the rounding of angles built from decimal constants such as
// 3.14159265358979 times a step count.
constexpr double kAngleSlack = 1e-9;

// Bounds a real pixel coordinate to a range that converts safely to an integer.
i64 ClampToI64(double v, i64 lo, i64 hi) {
  if (std::isnan(v)) return lo;
  if (v < static_cast<double>(lo)) return lo;
  if (v > static_cast<double>(hi)) return hi;
  return static_cast<i64>(v);
}

void PaintArc(const Pixels& px, const ArcShape& shape, double x, double y);

}  // namespace

Surface::Surface(PicturePtr picture) : picture_(std::move(picture)) {
  // Drawing comes after whatever render the picture's window holds pending.
  if (picture_) picture_->PassGate();
}

int Surface::Width() const { return picture_ ? picture_->Width() : 0; }
int Surface::Height() const { return picture_ ? picture_->Height() : 0; }

void Surface::FillRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || !picture_) return;
  // The whole picture in one colour: the redraw's clear, which the picture can often
  // do by filling again only what was drawn since.
  if (left <= 0 && top <= 0 && i64(left) + width >= picture_->Width() && i64(top) + height >= picture_->Height()) {
    picture_->FillAll(ForeColor.Argb());
    return;
  }
  FillBox(*picture_, left, top, i64(left) + width - 1, i64(top) + height - 1, ForeColor.Argb());
}

void Surface::DrawLine(int x1, int y1, int x2, int y2) {
  if (PenWidth <= 0 || PenHeight <= 0 || !picture_) return;
  const std::uint32_t argb = ForeColor.Argb();
  const i64 pw = PenWidth, ph = PenHeight;
  // Axis-aligned lines, the bulk of every grid, are the rectangle the pen sweeps.
  if (y1 == y2 || x1 == x2) {
    const i64 left = std::max<i64>(std::min(x1, x2), 0);
    const i64 top = std::max<i64>(std::min(y1, y2), 0);
    const i64 right = std::min<i64>(i64(std::max(x1, x2)) + pw - 1, picture_->Width() - 1);
    const i64 bottom = std::min<i64>(i64(std::max(y1, y2)) + ph - 1, picture_->Height() - 1);
    if (left > right || top > bottom) return;
    const QRect swept{QPoint(int(left), int(top)), QPoint(int(right), int(bottom))};
    if (picture_->RepeatsRecentFill(swept, argb)) return;
    picture_->Fill(swept, argb);
    picture_->RememberFill(swept, argb);
    return;
  }
  // A path where the picture is all in its colour changes nothing.
  const QRect box = Box(*picture_, std::min(x1, x2), std::min(y1, y2), i64(std::max(x1, x2)) + pw - 1,
                        i64(std::max(y1, y2)) + ph - 1);
  if (box.isEmpty() || picture_->IsAll(box, argb)) return;
  picture_->Paints(box, argb);
  Picture& picture = *picture_;
  PaintCall(picture, CallKey('L') << x1 << y1 << x2 << y2 << pw << ph << argb, [&picture, x1, y1, x2, y2, pw, ph, argb](const QRect& clip) {
    const Pixels px(picture, clip);
    if (!px.Valid()) return;
    // 64-bit products suffice while every coordinate stays within 2^28; beyond that
    // (saturated or absurd values) the same formulas run in 128 bits.
    constexpr int kSmall = 1 << 28;
    auto small = [](int v) { return v > -kSmall && v < kSmall; };
    if (small(x1) && small(y1) && small(x2) && small(y2))
      PaintLineRows<i64>(px, x1, y1, x2, y2, pw, ph, argb);
    else
      PaintLineRows<i128>(px, x1, y1, x2, y2, pw, ph, argb);
  });
}

void Surface::DrawRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || PenWidth <= 0 || PenHeight <= 0 || !picture_) return;
  Picture& p = *picture_;
  const std::uint32_t argb = ForeColor.Argb();
  const i64 l = left, t = top, r = i64(left) + width - 1, b = i64(top) + height - 1;
  if (2 * i64(PenWidth) >= width || 2 * i64(PenHeight) >= height) {
    FillBox(p, l, t, r, b, argb);
    return;
  }
  FillBox(p, l, t, r, t + PenHeight - 1, argb);
  FillBox(p, l, b - PenHeight + 1, r, b, argb);
  FillBox(p, l, t + PenHeight, l + PenWidth - 1, b - PenHeight, argb);
  FillBox(p, r - PenWidth + 1, t + PenHeight, r, b - PenHeight, argb);
}

void Surface::DrawOval(int left, int top, int width, int height) {
  DrawRoundRect(left, top, width, height, width, height);
}

void Surface::FillOval(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || !picture_) return;
  const QRect box = Box(*picture_, left, top, i64(left) + width - 1, i64(top) + height - 1);
  const std::uint32_t argb = ForeColor.Argb();
  if (box.isEmpty() || picture_->IsAll(box, argb)) return;
  picture_->Paints(box, argb);
  Picture& picture = *picture_;
  PaintCall(picture, CallKey('O') << left << top << width << height << argb, [&picture, left, top, width, height, argb](const QRect& clip) {
    const Pixels px(picture, clip);
    if (!px.Valid()) return;
    const RoundShape outer{width, height, width, height};
    PaintRoundShape(px, left, top, width, height, outer, nullptr, argb);
  });
}

void Surface::DrawRoundRect(int left, int top, int width, int height, int cornerWidth, int cornerHeight) {
  if (width <= 0 || height <= 0 || PenWidth <= 0 || PenHeight <= 0 || !picture_) return;
  const QRect box = Box(*picture_, left, top, i64(left) + width - 1, i64(top) + height - 1);
  const std::uint32_t argb = ForeColor.Argb();
  if (box.isEmpty() || picture_->IsAll(box, argb)) return;
  picture_->Paints(box, argb);
  const RoundShape outer{width, height, std::clamp(cornerWidth, 0, width), std::clamp(cornerHeight, 0, height)};
  const RoundShape inner = outer.Inset(PenWidth, PenHeight);
  Picture& picture = *picture_;
  PaintCall(picture, CallKey('R') << left << top << width << height << outer.cw << outer.ch << PenWidth << PenHeight << argb,
            [&picture, left, top, width, height, outer, inner, argb](const QRect& clip) {
              const Pixels px(picture, clip);
              if (!px.Valid()) return;
              PaintRoundShape(px, left, top, width, height, outer, inner.Empty() ? nullptr : &inner, argb);
            });
}

void Surface::DrawObject(const ArcShape& shape, double x, double y) {
  if (!picture_) return;
  const bool fill = shape.Fill > 0;
  const bool border = shape.Border > 0 && shape.BorderWidth > 0;
  if (!fill && !border) return;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(shape.StartAngle) || !std::isfinite(shape.ArcAngle))
    return;
  if (!(shape.Width > 0) || !(shape.Height > 0) || !std::isfinite(shape.Width) || !std::isfinite(shape.Height))
    return;
  // The ellipse's box, a pixel wider each way; an arc painted where the picture is all
  // in its colours changes nothing.
  const auto bound = [](double v) { return ClampToI64(std::floor(v), -(i64(1) << 40), i64(1) << 40); };
  const QRect box = Box(*picture_, bound(x - shape.Width / 2) - 1, bound(y - shape.Height / 2) - 1,
                        bound(x + shape.Width / 2) + 1, bound(y + shape.Height / 2) + 1);
  if (box.isEmpty()) return;
  if ((!fill || picture_->IsAll(box, shape.FillColor.Argb())) &&
      (!border || picture_->IsAll(box, shape.BorderColor.Argb())))
    return;
  if (fill && border) picture_->Paints(box, shape.FillColor.Argb());
  picture_->Paints(box, (border ? shape.BorderColor : shape.FillColor).Argb());
  Picture& picture = *picture_;
  CallKey key('A');
  key << shape.StartAngle << shape.ArcAngle << shape.Width << shape.Height << x << y << fill << border;
  if (fill) key << shape.FillColor.Argb();
  if (border) key << shape.BorderColor.Argb() << shape.BorderWidth;
  PaintCall(picture, std::move(key), [&picture, shape, x, y](const QRect& clip) {
    const Pixels px(picture, clip);
    if (px.Valid()) PaintArc(px, shape, x, y);
  });
}

namespace {

// The runs of an arc shape (see DrawObject) on rows clipTop..clipBottom of a picture
// of width x height pixels, within its columns: the fill's, then the outline's, each
// in order of their rows.
struct ArcRunLists {
  std::vector<ShapeRun> Fill, Border;
};

ArcRunLists ArcRuns(const ArcShape& shape, double x, double y, i64 width, i64 height, i64 clipTop,
                    i64 clipBottom) {
  const bool fill = shape.Fill > 0;
  const bool border = shape.Border > 0 && shape.BorderWidth > 0;
  ArcRunLists runs;

  const double a = shape.Width / 2, b = shape.Height / 2;
  const double cx = x + 0.5, cy = y + 0.5;
  const double bw = std::isfinite(shape.BorderWidth) ? shape.BorderWidth : a + b;
  const double ai = a - bw, bi = b - bw;
  const bool hasInner = ai > 0 && bi > 0;

  const double span = std::fabs(shape.ArcAngle);
  const bool whole = span >= kTwoPi;
  const double from = shape.ArcAngle >= 0 ? shape.StartAngle : shape.StartAngle + shape.ArcAngle;
  auto relative = [&](double angle) {
    double rel = std::fmod(angle - from, kTwoPi);
    if (rel < 0) rel += kTwoPi;
    return rel;
  };
  auto inSweep = [&](double px0, double py0) {
    if (whole) return true;
    const double rel = relative(std::atan2((py0 - cy) / b, (px0 - cx) / a));
    return rel <= span + kAngleSlack || rel >= kTwoPi - kAngleSlack;
  };

  // Most pixels of an arc lie in a quarter of the ellipse that the sweep holds
  // wholly or misses wholly; only the others need their angle. A quarter's cover is
  // judged on its core, the angles more than kEdge from its axes, and a pixel is in
  // a core when its offsets from the centre differ by more than kEdgeSlope in ratio
  // (so its angle is at least kEdge from an axis); pixels nearer an axis take the
  // angle test. Quarters follow atan2: 0 is (0, pi/2), 1 is (pi/2, pi), 2 is
  // (-pi, -pi/2), 3 is (-pi/2, 0).
  enum class Cover { All, None, Some };
  constexpr double kEdge = 1e-6;
  constexpr double kEdgeSlope = 2e-6;
  Cover cover[4];
  {
    const double quarterStart[4] = {0, std::numbers::pi / 2, -std::numbers::pi, -std::numbers::pi / 2};
    const double core = std::numbers::pi / 2 - 2 * kEdge;
    const double window = span + 2 * kAngleSlack;  // the sweep with its slack, from 0
    for (int q = 0; q < 4; ++q) {
      if (whole) {
        cover[q] = Cover::All;
        continue;
      }
      double start = relative(quarterStart[q] + kEdge) + kAngleSlack;
      if (start >= kTwoPi) start -= kTwoPi;
      if (start + core <= window)
        cover[q] = Cover::All;
      else if (start > window && start + core < kTwoPi)
        cover[q] = Cover::None;
      else
        cover[q] = Cover::Some;
    }
  }

  const i64 rowFirst = std::max<i64>(ClampToI64(std::ceil(cy - b - 0.5), 0, height), clipTop);
  const i64 rowLast = std::min<i64>(ClampToI64(std::floor(cy + b - 0.5), -1, height - 1), clipBottom);
  for (i64 r = rowFirst; r <= rowLast; ++r) {
    const double py0 = r + 0.5;
    const double dy = py0 - cy;
    const double t = dy / b;
    if (t < -1 || t > 1) continue;
    const double hw = a * std::sqrt(std::max(0.0, 1 - t * t));
    const i64 c0 = ClampToI64(std::ceil(cx - hw - 0.5), -1, width);
    const i64 c1 = ClampToI64(std::floor(cx + hw - 0.5), -1, width);
    const i64 first = std::max<i64>(c0, 0), last = std::min<i64>(c1, width - 1);
    if (first > last) continue;
    // Painted columns join the row's last run when they touch it; the runs left of
    // the centre are side 0, those right of it side 1.
    std::vector<ShapeRun>* out = nullptr;
    auto take = [&](i64 left, i64 right) {
      if (!out->empty() && out->back().y == r && out->back().right + 1 >= left) {
        out->back().right = std::max(out->back().right, right);
        return;
      }
      out->push_back({r, left, right, left + 0.5 < cx ? 0 : 1});
    };
    auto testEach = [&](i64 from, i64 to) {
      for (i64 c = from; c <= to; ++c)
        if (inSweep(c + 0.5, py0)) take(c, c);
    };
    auto byCover = [&](Cover q, i64 from, i64 to) {
      if (from > to || q == Cover::None) return;
      if (q == Cover::Some) return testEach(from, to);
      take(from, to);
    };
    // The columns from..to of this row that the sweep holds.
    const bool nearAxis = std::fabs(dy) <= kEdgeSlope * (a + 2);
    const double band = kEdgeSlope * std::fabs(dy);
    const i64 leftEnd = ClampToI64(std::ceil(cx - 0.5 - band), -2, width + 1) - 2;
    const i64 rightStart = ClampToI64(std::floor(cx - 0.5 + band), -2, width + 1) + 2;
    const Cover leftCover = dy > 0 ? cover[1] : cover[2];
    const Cover rightCover = dy > 0 ? cover[0] : cover[3];
    auto swept = [&](i64 from, i64 to) {
      if (from > to) return;
      if (whole) return take(from, to);
      if (nearAxis) return testEach(from, to);
      byCover(leftCover, from, std::min(to, leftEnd));
      testEach(std::max(from, leftEnd + 1), std::min(to, rightStart - 1));
      byCover(rightCover, std::max(from, rightStart), to);
    };

    if (fill) {
      out = &runs.Fill;
      swept(first, last);
    }
    if (border) {
      out = &runs.Border;
      // Columns inside the inset ellipse on this row are not part of the outline.
      i64 holeFirst = last + 1, holeLast = last;
      if (hasInner && std::fabs(dy) <= bi) {
        const double ti = dy / bi;
        const double hwi = ai * std::sqrt(std::max(0.0, 1 - ti * ti));
        holeFirst = ClampToI64(std::ceil(cx - hwi - 0.5), -2, width + 1);
        holeLast = ClampToI64(std::floor(cx + hwi - 0.5), -2, width + 1);
      }
      if (holeFirst > holeLast) {
        swept(first, last);
      } else {
        swept(first, std::min(last, holeFirst - 1));
        swept(std::max(first, holeLast + 1), last);
      }
    }
  }
  return runs;
}

// The pixels of an arc shape (see DrawObject) within the clip of px: the fill, then
// the outline on top.
void PaintArc(const Pixels& px, const ArcShape& shape, double x, double y) {
  const ArcRunLists runs = ArcRuns(shape, x, y, px.width, px.height, px.clip.top(), px.clip.bottom());
  if (shape.Fill > 0) PaintRuns(px, runs.Fill, shape.FillColor.Argb());
  if (shape.Border > 0 && shape.BorderWidth > 0) PaintRuns(px, runs.Border, shape.BorderColor.Argb());
}

}  // namespace

QFont Surface::Font() const {
  QFont font = QGuiApplication::font();
  if (!TextFont.isEmpty()) font.setFamily(TextFont);
  // QFont takes whole pixel sizes; the bound keeps an absurd size from asking the
  // rasteriser for glyphs larger than any picture.
  double size = std::isfinite(TextSize) ? std::round(TextSize) : 12.0;
  size = std::clamp(size, 1.0, 4096.0);
  font.setPixelSize(static_cast<int>(size));
  return font;
}

namespace {

QFontMetricsF MetricsFor(const QFont& font, const PicturePtr& picture) {
  if (QPaintDevice* device = picture ? picture->FontDevice() : nullptr) return QFontMetricsF(font, device);
  return QFontMetricsF(font);
}

// The lines a paragraph (no line breaks) falls into at the given width: breaks at
// word boundaries by the Unicode rules; a word wider than the width keeps its line.
QStringList WrapParagraph(const QString& paragraph, const QFont& font, QPaintDevice* device, double width) {
  if (paragraph.isEmpty()) return {QString()};
  QTextLayout layout(paragraph, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (;;) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(width);
    QString text = paragraph.mid(line.textStart(), line.textLength());
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    lines << text;
  }
  layout.endLayout();
  if (lines.isEmpty()) lines << QString();
  return lines;
}

// A line of text placed on the picture, with the pixels it may paint: its glyphs'
// bounds, widened for the antialiasing that spills past them.
struct PlacedLine {
  QString Text;
  QPointF At;
  QRect Ink;
};

PlacedLine Place(const QFontMetricsF& metrics, const QString& line, double x, double baseline) {
  const QRectF ink = metrics.boundingRect(line).united(QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(line),
                                                              metrics.ascent() + metrics.descent()));
  return {line, QPointF(x, baseline), ink.translated(x, baseline).adjusted(-2, -2, 2, 2).toAlignedRect()};
}

// Paints the lines, first bringing the picture up to date where they go and then
// telling it where each went.
void PaintLines(Picture& picture, const QFont& font, const Color& colour, const std::vector<PlacedLine>& lines) {
  if (lines.empty()) return;
  QRect area;
  for (const PlacedLine& line : lines) area = area.united(line.Ink);
  picture.Paints(area, std::nullopt);
  CallKey key('T');
  key << font.key() << colour.Argb();
  for (const PlacedLine& line : lines) key << line.Text << line.At.x() << line.At.y();
  PaintCall(picture, std::move(key), [&picture, font, colour, lines, area](const QRect& clip) {
    const QRect within = area.intersected(clip);
    if (within.isEmpty()) return;
    QImage& image = picture.Canvas(within);
    if (image.isNull()) return;
    QPainter painter(&image);
    painter.setClipRect(within);
    painter.setFont(font);
    painter.setPen(colour.ToQColor());
    for (const PlacedLine& line : lines) {
      picture.Painted(line.Ink.intersected(within));
      painter.drawText(line.At, line.Text);
    }
  });
}

}  // namespace

void Surface::DrawString(const QString& text, double x, double y, double wrapWidth) {
  if (!picture_ || text.isEmpty() || !qGuiApp) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const int width = picture_->Width(), height = picture_->Height();
  if (width <= 0 || height <= 0) return;

  const QFont font = Font();
  QPaintDevice* device = picture_->FontDevice();
  const QFontMetricsF metrics(font, device);
  const double ascent = metrics.ascent();
  const double lineStep = ascent + metrics.descent();
  const bool wrap = std::isfinite(wrapWidth) && wrapWidth > 0;

  QString normal = text;
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normal.replace(u'\r', u'\n');
  const QStringList paragraphs = normal.split(u'\n');

  std::vector<PlacedLine> placed;
  double baseline = y;
  for (const QString& paragraph : paragraphs) {
    const QStringList lines = wrap ? WrapParagraph(paragraph, font, device, wrapWidth) : QStringList{paragraph};
    for (const QString& line : lines) {
      // Lines wholly above, below or beside the picture are skipped; this also keeps
      // far-off coordinates away from the rasteriser.
      const bool visible = baseline + lineStep > 0 && baseline - lineStep < height && x < width && !line.isEmpty() &&
                           x + metrics.horizontalAdvance(line) > 0;
      if (visible) placed.push_back(Place(metrics, line, x, baseline));
      baseline += lineStep;
      if (baseline - lineStep > height) break;
    }
    if (baseline - lineStep > height) break;
  }
  PaintLines(*picture_, font, ForeColor, placed);
}

void Surface::DrawStringShortened(const QString& text, double x, double y, double width) {
  if (!picture_ || text.isEmpty() || !qGuiApp) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (picture_->Width() <= 0 || picture_->Height() <= 0) return;
  const QFont font = Font();
  const QFontMetricsF metrics(font, picture_->FontDevice());
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  if (std::isfinite(width) && width > 0) line = metrics.elidedText(line, Qt::ElideRight, width);
  const double lineStep = metrics.ascent() + metrics.descent();
  if (line.isEmpty() || y + lineStep <= 0 || y - lineStep >= picture_->Height() || x >= picture_->Width() ||
      x + metrics.horizontalAdvance(line) <= 0)
    return;
  PaintLines(*picture_, font, ForeColor, {Place(metrics, line, x, y)});
}

double Surface::StringWidth(const QString& text) const {
  if (!qGuiApp) return 0;
  return MetricsFor(Font(), picture_).horizontalAdvance(text);
}

double Surface::TextHeight() const {
  if (!qGuiApp) return 0;
  const QFontMetricsF metrics = MetricsFor(Font(), picture_);
  return metrics.ascent() + metrics.descent();
}

double Surface::TextAscent() const {
  if (!qGuiApp) return 0;
  return MetricsFor(Font(), picture_).ascent();
}

Color Surface::Pixel(int x, int y) const {
  if (!picture_) return Color{};
  const QImage& image = std::as_const(*picture_).Image();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return Color{};
  return Color::FromHex(image.pixel(x, y) & 0xFFFFFFu);
}

void Surface::SetPixel(int x, int y, Color c) {
  if (!picture_ || picture_->IsAll(QRect(x, y, 1, 1), c.Argb())) return;
  picture_->Paints(QRect(x, y, 1, 1), c.Argb());
  const Pixels px(*picture_, QRect(x, y, 1, 1));
  if (!px.Valid()) return;
  px.Ready(px.clip);
  px.Run(x, y, x, y);
  px.base[i64(y) * px.stride + x] = c.Argb();
}

void Surface::DrawPicture(const Picture& source, int x, int y) {
  if (!picture_) return;
  const QSize size = source.Image().size();
  const QRect box = Box(*picture_, x, y, i64(x) + size.width() - 1, i64(y) + size.height() - 1);
  picture_->Paints(box, std::nullopt);
  const Pixels px(*picture_, box);
  if (!px.Valid() || source.Image().isNull()) return;
  px.Ready(px.clip);
  // Drawing a picture onto itself reads from a copy, so overlapping rows are not
  // read after they were written.
  QImage from = source.Image().format() == QImage::Format_RGB32 ? source.Image()
                                                                : source.Image().convertToFormat(QImage::Format_RGB32);
  if (&source == picture_.get()) from = from.copy();
  const i64 sx0 = std::max<i64>(0, -i64(x));
  const i64 sy0 = std::max<i64>(0, -i64(y));
  const i64 sx1 = std::min<i64>(from.width(), px.width - i64(x));
  const i64 sy1 = std::min<i64>(from.height(), px.height - i64(y));
  if (sx0 >= sx1 || sy0 >= sy1) return;
  const i64 count = sx1 - sx0;
  px.Run(sx0 + x, sy0 + y, sx1 - 1 + x, sy1 - 1 + y);
  for (i64 sy = sy0; sy < sy1; ++sy) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(from.constScanLine(static_cast<int>(sy))) + sx0;
    std::uint32_t* dst = px.base + (sy + y) * px.stride + (sx0 + x);
    std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
  }
}
