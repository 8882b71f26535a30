#include "platform/x11/OverlayWindow.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <cmath>

#include "platform/desktop/Desktop.h"
#include "platform/x11/NativeWindow.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
#include <immintrin.h>
#define LX_CLEAR_AVX_UPPER 1
#endif

namespace {

// Opacity (0..255) of a frame pixel, indexed by the red component of its mask pixel.
using OpacityTable = std::array<std::uint8_t, 256>;

// Translucent: the mask's red scales the alpha. Cut to a shape: every mask pixel that
// lets anything through shows the picture at full strength.
OpacityTable FrameTable(bool shaped, double alpha) {
  alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
  OpacityTable table{};
  for (int red = 0; red < 256; ++red)
    table[red] = shaped ? (red < 255 && alpha > 0 ? 255 : 0) : static_cast<std::uint8_t>(std::lround(alpha * (255 - red)));
  return table;
}

// x * a / 255 rounded to nearest, on the four bytes of x at once (two 16-bit lanes
// per multiply); the same rounding as the four-pixel path below.
inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t lo = (x & 0xff00ffu) * a + 0x800080u;
  lo = ((lo + ((lo >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  std::uint32_t hi = ((x >> 8) & 0xff00ffu) * a + 0x800080u;
  hi = (hi + ((hi >> 8) & 0xff00ffu)) & 0xff00ff00u;
  return hi | lo;
}

inline std::uint32_t ComposePixel(std::uint32_t pict, std::uint32_t mask, const OpacityTable& table) {
  const std::uint32_t a = table[(mask >> 16) & 0xffu];
  if (a == 0) return 0;
  if (a == 255) return pict | 0xff000000u;
  return ByteMul(pict | 0xff000000u, a);
}

#if LX_CLEAR_AVX_UPPER
__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }
#endif

// Qt's own fills run AVX code that can leave the upper halves of the vector registers
// in use; the SSE code below then pays a penalty on every instruction (four to five
// times slower on the machines measured). Clearing them first costs one instruction.
void ClearAvxUpperState() {
#if LX_CLEAR_AVX_UPPER
  if (__builtin_cpu_supports("avx")) ZeroUpperHalves();
#endif
}

#if defined(__SSE2__)
// Four pixels at their opacities (each in both 16-bit halves of its lane), premultiplied
// with the same rounding as ByteMul, so that both paths give the same pixels.
inline __m128i ComposeFourAt(__m128i pict, __m128i a) {
  const __m128i zero = _mm_setzero_si128();
  pict = _mm_or_si128(pict, _mm_set1_epi32(static_cast<int>(0xff000000u)));
  __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(pict, zero), _mm_unpacklo_epi32(a, a));
  __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(pict, zero), _mm_unpackhi_epi32(a, a));
  const __m128i half = _mm_set1_epi16(128);
  lo = _mm_add_epi16(lo, half);
  hi = _mm_add_epi16(hi, half);
  lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
  hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
  return _mm_packus_epi16(lo, hi);
}
#endif

// A row of the picture composed through the mask's row into out; `Plain`: the picture
// is one colour, *p, in every column (it holds no call of another there). Masks are
// mostly white with some black lines: four white mask pixels cost one test and one
// store (none where the target is clear already), four that each hide or show wholly
// (a grid's lines every few columns) no lookups; the rest is composed four at a time.
template <bool Plain>
void ComposeRow(const std::uint32_t* p, const std::uint32_t* m, std::uint32_t* out, int width,
                const OpacityTable& table, bool clear) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i red = _mm_set1_epi32(0x00ff0000);
  const __m128i black = _mm_set1_epi32(static_cast<int>(table[0] | (std::uint32_t{table[0]} << 16)));
  const __m128i plain = _mm_set1_epi32(static_cast<int>(*p));
  const __m128i plainShown = ComposeFourAt(plain, black);
  for (; x + 4 <= width; x += 4) {
    const __m128i maskRed = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x)), red);
    auto* target = reinterpret_cast<__m128i*>(out + x);
    const __m128i hides = _mm_cmpeq_epi32(maskRed, red);
    if (_mm_movemask_epi8(hides) == 0xffff) {
      if (!clear) _mm_storeu_si128(target, _mm_setzero_si128());
      continue;
    }
    const __m128i pixels = Plain ? plain : _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
    const __m128i shows = _mm_cmpeq_epi32(maskRed, _mm_setzero_si128());
    if (_mm_movemask_epi8(_mm_or_si128(hides, shows)) == 0xffff) {
      _mm_storeu_si128(target, _mm_and_si128(Plain ? plainShown : ComposeFourAt(pixels, black), shows));
      continue;
    }
    const __m128i a = _mm_set_epi32(table[(m[x + 3] >> 16) & 0xffu], table[(m[x + 2] >> 16) & 0xffu],
                                    table[(m[x + 1] >> 16) & 0xffu], table[(m[x] >> 16) & 0xffu]);
    _mm_storeu_si128(target, ComposeFourAt(pixels, _mm_or_si128(a, _mm_slli_epi32(a, 16))));
  }
#endif
  for (; x < width; ++x) out[x] = ComposePixel(p[Plain ? 0 : x], m[x], table);
}

// Spans this close are composed as one.
constexpr int kJoin = 16;

using Spans = std::vector<std::pair<int, int>>;

// The runs of a band's columns where a record may hold what its calls that are `known`
// do not tell: the boxes of its other calls, or everything where it has pixels of its
// own or the band reaches past it. A call's span joins the one before where they overlap
// or nearly: the lines of a figure come in order, and a grid of many lines leaves few
// spans to sort.
template <typename Known>
void AddSpans(const Record* record, const QRect& band, Spans& spans, Known known) {
  if (!record) return;
  if (!record->Base.isNull() || !QRect(0, 0, record->Width, record->Height).contains(band)) {
    spans.emplace_back(band.left(), band.right());
    return;
  }
  ForCallsMeeting(*record, band, [&](const DrawCall& call) {
    if (known(call)) return;
    const int first = std::max(call.Box.left(), band.left()), last = std::min(call.Box.right(), band.right());
    if (!spans.empty() && first <= spans.back().second + kJoin && last >= spans.back().first - kJoin)
      spans.back() = {std::min(first, spans.back().first), std::max(last, spans.back().second)};
    else
      spans.emplace_back(first, last);
  });
}

// Sorted, and joined where they overlap or a short gap parts them.
void Join(Spans& spans) {
  std::sort(spans.begin(), spans.end());
  std::size_t joined = 0;
  for (const auto& span : spans) {
    if (joined > 0 && span.first - spans[joined - 1].second <= kJoin)
      spans[joined - 1].second = std::max(spans[joined - 1].second, span.second);
    else
      spans[joined++] = span;
  }
  spans.resize(joined);
}

// Whether columns first..last meet one of the sorted spans.
bool MeetsSpans(const Spans& spans, int first, int last) {
  const auto after = std::upper_bound(spans.begin(), spans.end(), std::pair(last, INT_MAX));
  return after != spans.begin() && std::prev(after)->second >= first;
}

// The record's pixels of band within spans painted into image, which stands for band:
// what lies beneath, then the calls that meet them.
void PaintWithin(const Record* record, QImage& image, const QRect& band, const Spans& spans, std::uint32_t outside) {
  if (spans.empty()) return;
  for (const auto& [first, last] : spans) {
    const QRect columns(first, band.top(), last - first + 1, band.height());
    QImage part(image.bits() + (first - band.left()) * 4, columns.width(), columns.height(), image.bytesPerLine(),
                image.format());
    PaintBeneath(record, part, columns, outside);
  }
  if (!record) return;
  CallPainter painter(image, band);
  ForCallsMeeting(*record, band, [&](const DrawCall& call) {
    if (MeetsSpans(spans, call.Box.left(), call.Box.right())) painter.Paint(call);
  });
}

// A run of a band's columns to compose: with the picture's pixels, or over its colour.
struct Run {
  int First, Last;
  bool Pict;
};

// Composes area of the records into target at `to`, a band of rows at a time, each
// record made in its band buffer only where it may hold more than its colour (AddSpans).
// Over the picture's colour a frame pixel follows from the mask's pixel alone: in a band
// the mask's lines cover little of, they are painted straight into the target, each
// colour as the frame pixel it makes; in one they cover more of, their scattered writes
// cost more than composing the mask's band once. Where the target is `clear`
// (transparent black) and nothing was written there, what hides is not written again.
void ComposeRecords(const Record* pict, const Record* mask, const OpacityTable& table, const QRect& area,
                    QImage& target, QPoint to, BandBuffer& bandPict, BandBuffer& bandMask, bool clear) {
  if (area.isEmpty()) return;
  ClearAvxUpperState();
  const std::uint32_t pictColour = pict ? pict->Background : 0xFF000000u;
  const auto shown = [&](std::uint32_t m) { return ComposePixel(pictColour, m, table); };
  const std::uint32_t plain = shown(mask ? mask->Background : 0xFFFFFFFFu);
  Spans pictSpans, spans;
  std::vector<Run> runs;
  for (int top = area.top(); top <= area.bottom(); top += kIndexRows - top % kIndexRows) {
    // Down to the end of the records' band of rows (kIndexRows), so that it meets only
    // the calls the records' index lists for it.
    const int end = std::min(area.bottom() + 1, (top / kIndexRows + 1) * kIndexRows);
    const QRect band(area.left(), top, area.width(), end - top);
    pictSpans.clear();
    AddSpans(pict, band, pictSpans, [&](const DrawCall& call) { return call.PaintsOnlyIn(pict->Background); });
    Join(pictSpans);
    spans = pictSpans;
    // The pixels of the band under the mask's calls that set colours of their own.
    long long covered = 0;
    if (mask) {
      ForCallsMeeting(*mask, band, [&](const DrawCall& call) {
        if (call.SetsOwnColours())
          covered += (std::min(call.Box.right(), band.right()) - std::max(call.Box.left(), band.left()) + 1LL) *
                     (std::min(call.Box.bottom(), band.bottom()) - std::max(call.Box.top(), band.top()) + 1LL);
      });
    }
    const bool straight = covered * 4 <= static_cast<long long>(band.width()) * band.height();
    AddSpans(mask, band, spans, [&](const DrawCall& call) {
      return straight ? call.SetsOwnColours() : call.PaintsOnlyIn(mask->Background);
    });
    Join(spans);
    const auto row = [&](int y) {
      return reinterpret_cast<std::uint32_t*>(target.scanLine(to.y() + y - area.top())) + to.x();
    };
    // Whether the band's rows hold more than a clear target: the records' frame pixel, the lines.
    bool written = plain != 0 || !clear;
    for (int y = top; y < end && written; ++y) std::fill_n(row(y), band.width(), plain);
    if (straight && spans != Spans{{band.left(), band.right()}}) {
      QImage view(reinterpret_cast<uchar*>(row(top)), band.width(), band.height(), target.bytesPerLine(),
                  target.format());
      CallPainter direct(view, band, shown);
      if (mask) {
        ForCallsMeeting(*mask, band, [&](const DrawCall& call) {
          direct.Paint(call);
          written = true;
        });
      }
    }
    // Each span of either, cut where the picture's spans begin and end; each span of
    // the picture lies within one of them.
    runs.clear();
    auto p = pictSpans.begin();
    for (const auto& [first, last] : spans) {
      int from = first;
      for (; p != pictSpans.end() && p->first <= last; ++p) {
        if (p->first > from) runs.push_back({from, p->first - 1, false});
        runs.push_back({p->first, p->second, true});
        from = p->second + 1;
      }
      if (from <= last) runs.push_back({from, last, false});
    }
    QImage pictBand = bandPict.Band(band.size());
    QImage maskBand = bandMask.Band(band.size());
    PaintWithin(pict, pictBand, band, pictSpans, 0xFF000000u);
    PaintWithin(mask, maskBand, band, spans, 0xFFFFFFFFu);
    for (int y = 0; y < band.height(); ++y) {
      std::uint32_t* out = row(top + y);
      const auto* pRow = reinterpret_cast<const std::uint32_t*>(pictBand.constScanLine(y));
      const auto* mRow = reinterpret_cast<const std::uint32_t*>(maskBand.constScanLine(y));
      for (const Run& run : runs) {
        const int from = run.First - band.left(), width = run.Last - run.First + 1;
        if (run.Pict)
          ComposeRow<false>(pRow + from, mRow + from, out + from, width, table, clear && !written);
        else
          ComposeRow<true>(&pictColour, mRow + from, out + from, width, table, clear && !written);
      }
    }
  }
}

// The part of the window that these rects changed: the rects themselves while they are
// few, else the one rect round them all. Each rect of a paint costs the window system
// and Qt a clear, a copy and a flush of its own.
QRegion RegionOf(const std::vector<QRect>& rects) {
  constexpr std::size_t kFewRects = 4;
  QRegion region;
  QRect bounds;
  for (const QRect& r : rects) {
    if (rects.size() <= kFewRects) region += r;
    bounds |= r;
  }
  return rects.size() <= kFewRects ? region : QRegion(bounds);
}

// The rects of region within `within` gathered by bands of kIndexRows rows, as the
// records index their calls: in each band, the rows and columns its rects reach there.
std::vector<QRect> BandsOf(const QRegion& region, const QRect& within) {
  std::vector<QRect> bands;
  if (within.isEmpty()) return bands;
  bands.resize(static_cast<std::size_t>(within.bottom() / kIndexRows + 1));
  for (const QRect& rect : region) {
    const QRect r = rect & within;
    for (int top = r.top(); top <= r.bottom(); top += kIndexRows - top % kIndexRows) {
      const int bottom = std::min(r.bottom(), (top / kIndexRows + 1) * kIndexRows - 1);
      QRect& band = bands[static_cast<std::size_t>(top / kIndexRows)];
      band |= QRect(QPoint(r.left(), top), QPoint(r.right(), bottom));
    }
  }
  std::erase_if(bands, [](const QRect& band) { return band.isEmpty(); });
  return bands;
}

QSize SizeOf(const std::shared_ptr<const Record>& record) {
  return record ? QSize(record->Width, record->Height) : QSize();
}

}  // namespace

QImage BandBuffer::Band(const QSize& size) {
  const std::size_t pixels = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
  if (room_ < pixels) {
    pixels_.reset();
    room_ = pixels + pixels / 4;
    pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(room_);
  }
  return QImage(reinterpret_cast<uchar*>(pixels_.get()), size.width(), size.height(), size.width() * 4,
                QImage::Format_RGB32);
}

OverlayWindow::OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost)
    : FloatingWindow(left, top, width, height, noActivate, topMost) {
  // A compositing manager that comes or goes switches the window between translucency
  // and the cut shape at once: a translucent window on a screen no manager composes
  // shows black where it should show through.
  connect(&TheDesktop().Compositing(), &CompositingWatch::Changed, this, &OverlayWindow::Update);
}

void OverlayWindow::SetAlpha(double alpha) {
  if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0, 1.0);
}

// The first display after construction comes at once: the window takes its place among
// the others in the order the program shows them.
void OverlayWindow::UpdateShow() {
  Update();
  Show(0);
  FlushRender();
}

void OverlayWindow::Update() {
  updateAsked_ = true;
  AskToPresent();
}

QImage OverlayWindow::Frame() {
  FlushRender();
  if (!shownPict_) return {};
  QImage frame(SizeOf(shownPict_), QImage::Format_ARGB32_Premultiplied);
  if (!frame.isNull()) ComposeShown(frame.rect(), frame, QPoint(), false);
  return frame;
}

bool OverlayWindow::ShapedFallback() {
  FlushRender();
  return shaped_;
}

void OverlayWindow::ComposeShown(const QRect& area, QImage& target, QPoint to, bool clear) {
  ComposeRecords(shownPict_.get(), shownMask_.get(), FrameTable(shaped_, shownAlpha_), area, target, to, bandPict_,
                 bandMask_, clear);
}

void OverlayWindow::Compose(const QImage& pict, const QImage& mask, double alpha, QImage& frame) {
  const PicturePtr p = Picture::FromImage(pict), m = Picture::FromImage(mask);
  frame = p ? QImage(pict.size(), QImage::Format_ARGB32_Premultiplied) : QImage();
  if (frame.isNull()) return;
  BandBuffer bandPict, bandMask;
  ComposeRecords(p->Drawn().get(), m ? m->Drawn().get() : nullptr, FrameTable(false, alpha),
                 frame.rect(), frame, QPoint(), bandPict, bandMask, false);
}

// What Update took, and the rects where it differs from what the window showed.
QRegion OverlayWindow::Changed() {
  if (!updateAsked_) return {};
  updateAsked_ = false;
  ++composeCount_;
  std::shared_ptr<const Record> pict = pict_ ? pict_->Drawn() : nullptr;
  std::shared_ptr<const Record> mask = mask_ ? mask_->Drawn() : nullptr;
  const bool translucent = NativeWindow::Composited(this);
  // The place just given goes to the window system now: the server resizes the window,
  // most of a large step's work, while the pixels are composed here.
  NativeWindow::Flush();
  const bool alike = translucent && !shaped_ && alpha_ == shownAlpha_ && shownPict_ && shownMask_ && pict &&
                     SizeOf(shownPict_) == SizeOf(pict) && SizeOf(pict) == SizeOf(mask) &&
                     SizeOf(shownMask_) == SizeOf(mask);
  QRegion changed(rect());
  if (alike) {
    std::vector<QRect> rects = Differences(shownPict_.get(), pict.get());
    const std::vector<QRect> inMask = Differences(shownMask_.get(), mask.get());
    rects.insert(rects.end(), inMask.begin(), inMask.end());
    changed = RegionOf(rects);
  }
  // The shape follows what the mask lets through: a new colour, or the same lines drawn
  // again, keep it, and a shape of a dense grid's million rects costs the window system
  // and Qt more than the paint.
  const bool sameShape = !translucent && shaped_ && (alpha_ > 0) == (shownAlpha_ > 0) && shownPict_ && shownMask_ &&
                         pict && mask && SizeOf(shownPict_) == SizeOf(pict) && SizeOf(shownMask_) == SizeOf(mask) &&
                         Differences(shownMask_.get(), mask.get()).empty();
  shownPict_ = std::move(pict);
  shownMask_ = std::move(mask);
  shownAlpha_ = alpha_;
  if (!translucent) {
    if (!sameShape) ApplyFallbackShape();
  } else if (shaped_) {
    clearMask();
    shaped_ = false;
  }
  return changed;
}

void OverlayWindow::paintEvent(QPaintEvent* event) {
  // A paint that comes before the turn's end (the window shown or uncovered) ends it
  // first; what that changed outside this paint is painted next.
  EndTurnForPaint();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Straight into the window's backing store where the painter paints there pixel for
  // pixel; through an image otherwise (a grab into another device). The offscreen
  // platform's store is plain RGB32, which ignores the alpha.
  QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  QImage* store = nullptr;
  if (device && backingStore() && device == backingStore()->paintDevice() && device->devType() == QInternal::Image &&
      painter.deviceTransform().isIdentity()) {
    store = static_cast<QImage*>(device);
    const bool plain = store->format() == QImage::Format_ARGB32_Premultiplied || store->format() == QImage::Format_RGB32;
    if (!plain || store->devicePixelRatio() != 1.0) store = nullptr;
  }
  const QRect shown = QRect(QPoint(), SizeOf(shownPict_));
  if (shaped_ && store) {
    // A window cut to a grid's lines paints a region of as many rects as the lines
    // cross: each band of rows is composed once, over the columns its rects reach.
    // What lies between them is cut off by the shape.
    for (const QRect& area : BandsOf(event->region(), shown & store->rect()))
      ComposeShown(area, *store, area.topLeft(), false);
  } else {
    for (const QRect& r : event->region()) {
      const QRect area = r & shown;
      if (store && store->rect().contains(area)) {
        // Qt's backing store makes what a window with an alpha channel repaints
        // transparent before the paint, as a translucent window needs: what hides is
        // there already.
        ComposeShown(area, *store, area.topLeft(), store->hasAlphaChannel());
      } else if (!area.isEmpty()) {
        QImage part(area.size(), QImage::Format_ARGB32_Premultiplied);
        ComposeShown(area, part, QPoint(), false);
        painter.drawImage(area.topLeft(), part);
      }
    }
  }
  if (!shown.contains(event->region().boundingRect()))
    for (const QRect& r : event->region() - QRegion(shown)) painter.fillRect(r, Qt::transparent);
}

// The window cut to the pixels that show, as y-x banded rectangles: runs of showing
// pixels per row, rows with the same runs as the row above joined to its rectangles.
void OverlayWindow::ApplyFallbackShape() {
  shaped_ = true;
  const OpacityTable table = FrameTable(true, shownAlpha_);
  const QSize size = shownPict_ && shownMask_ ? SizeOf(shownPict_).boundedTo(SizeOf(shownMask_)) : QSize();
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> runs, previous;
  std::size_t rowStart = 0;  // the rects of the row above
  for (int top = 0; top < size.height(); top += kIndexRows) {
    const QRect band(0, top, size.width(), std::min(kIndexRows, size.height() - top));
    QImage m = bandMask_.Band(band.size());
    PaintRecord(shownMask_.get(), m, band, 0xFFFFFFFFu);
    for (int y = band.top(); y <= band.bottom(); ++y) {
      const auto* line = reinterpret_cast<const std::uint32_t*>(m.constScanLine(y - top));
      const auto shows = [&](int x) { return table[(line[x] >> 16) & 0xffu] != 0; };
      runs.clear();
      for (int x = 0; x < size.width(); ++x) {
        if (!shows(x)) continue;
        const int start = x;
        while (x < size.width() && shows(x)) ++x;
        runs.emplace_back(start, x - start);
      }
      if (y > 0 && runs == previous) {
        for (std::size_t i = rowStart; i < rects.size(); ++i) rects[i].setHeight(rects[i].height() + 1);
        continue;
      }
      rowStart = rects.size();
      for (const auto& [start, length] : runs) rects.emplace_back(start, y, length, 1);
      previous.swap(runs);
    }
  }
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  // An empty region would mean "no shape at all" and show the whole window: cut it
  // down to a pixel outside the window instead.
  setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
  NativeWindow::ResendLargeShape(*this, rects);
}
