#include "platform/OverlayWindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/KeyState.h"
#include "platform/RenderGate.h"
#include "platform/RowBands.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
#include <immintrin.h>
#define LX_CLEAR_AVX_UPPER 1
#endif

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif

namespace {

// Opacity (0..255) of a frame pixel, indexed by the red component of its mask pixel.
using OpacityTable = std::array<std::uint8_t, 256>;

OpacityTable TranslucentTable(double alpha) {
  OpacityTable table{};
  for (int red = 0; red < 256; ++red) table[red] = static_cast<std::uint8_t>(std::lround(alpha * (255 - red)));
  return table;
}

// Without per-pixel translucency a pixel either shows fully or not at all: every mask
// pixel that lets anything through shows the picture at full strength.
OpacityTable ShapeTable(double alpha) {
  OpacityTable table{};
  const std::uint8_t on = alpha > 0 ? 255 : 0;
  for (int red = 0; red < 256; ++red) table[red] = red < 255 ? on : 0;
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

constexpr std::uint32_t kRedBits = 0x00ff0000u;
// Frames above this size are written with streaming stores.
constexpr qsizetype kStreamBytes = qsizetype(16) << 20;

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
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) ZeroUpperHalves();
#endif
}

#if defined(__SSE2__)
// Four pixels at their table opacities, premultiplied in 16-bit lanes with the same
// rounding as ByteMul, so that both paths give the same pixels.
// a holds each pixel's opacity in both 16-bit halves of its lane.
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

inline __m128i ComposeFour(__m128i pict, const std::uint32_t* mask, const OpacityTable& table) {
  const __m128i a = _mm_set_epi32(table[(mask[3] >> 16) & 0xffu], table[(mask[2] >> 16) & 0xffu],
                                  table[(mask[1] >> 16) & 0xffu], table[(mask[0] >> 16) & 0xffu]);
  return ComposeFourAt(pict, _mm_or_si128(a, _mm_slli_epi32(a, 16)));
}
#endif

// Masks are mostly white with some black lines: groups of white mask pixels cost one
// test and one store; the rest is composed four at a time without branches per pixel.
//
// Frames far larger than the caches are written past them (streaming stores): the
// frame is not read back before the next compose, and the processor then need not
// fetch every line it is about to overwrite.
template <bool kStream>
void ComposeRow(const std::uint32_t* __restrict p, const std::uint32_t* __restrict m, std::uint32_t* __restrict out,
                int width, const OpacityTable& table) {
  int x = 0;
#if defined(__SSE2__)
  if constexpr (kStream)
    for (; x < width && (reinterpret_cast<std::uintptr_t>(out + x) & 15) != 0; ++x)
      out[x] = ComposePixel(p[x], m[x], table);
  const auto store = [](__m128i* target, __m128i value) {
    if constexpr (kStream)
      _mm_stream_si128(target, value);
    else
      _mm_storeu_si128(target, value);
  };
  const __m128i red = _mm_set1_epi32(static_cast<int>(kRedBits));
  const __m128i black = _mm_set1_epi32(static_cast<int>(table[0] | (std::uint32_t{table[0]} << 16)));
  for (; x + 4 <= width; x += 4) {
    const __m128i maskRed = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x)), red);
    __m128i* const target = reinterpret_cast<__m128i*>(out + x);
    const __m128i hides = _mm_cmpeq_epi32(maskRed, red);
    if (_mm_movemask_epi8(hides) == 0xffff) {
      store(target, _mm_setzero_si128());
      continue;
    }
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
    // Lines in black amid white, as most masks are, take one opacity and no lookups.
    const __m128i shows = _mm_cmpeq_epi32(maskRed, _mm_setzero_si128());
    if (_mm_movemask_epi8(_mm_or_si128(hides, shows)) == 0xffff) {
      store(target, _mm_and_si128(ComposeFourAt(pixels, black), shows));
      continue;
    }
    store(target, ComposeFour(pixels, m + x, table));
  }
#else
  constexpr int kBlock = 8;
  const std::uint32_t full = table[0];
  for (; x + kBlock <= width; x += kBlock) {
    std::uint32_t anyRed = 0;
    std::uint32_t allRed = kRedBits;
    for (int k = 0; k < kBlock; ++k) {
      anyRed |= m[x + k] & kRedBits;
      allRed &= m[x + k] & kRedBits;
    }
    if (allRed == kRedBits) {
      for (int k = 0; k < kBlock; ++k) out[x + k] = 0;
    } else if (anyRed == 0 && full == 255) {
      for (int k = 0; k < kBlock; ++k) out[x + k] = p[x + k] | 0xff000000u;
    } else {
      for (int k = 0; k < kBlock; ++k) out[x + k] = ComposePixel(p[x + k], m[x + k], table);
    }
  }
#endif
  for (; x < width; ++x) out[x] = ComposePixel(p[x], m[x], table);
}

// The 32-bit view the loops read; other formats are converted once.
QImage As32Bit(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return image;
    default:
      return image.convertToFormat(QImage::Format_RGB32);
  }
}

// Makes frame a premultiplied image of that size, keeping it when it is one already;
// false when the memory cannot be had.
bool FrameOfSize(QImage& frame, int width, int height) {
  if (frame.size() == QSize(width, height) && frame.format() == QImage::Format_ARGB32_Premultiplied) return true;
  // The old frame's memory goes back to the pool first: a frame a few pixels larger
  // then reuses it.
  frame = QImage();
  frame = PooledImage(width, height, QImage::Format_ARGB32_Premultiplied);
  return !frame.isNull();
}

// Composes the whole frame from the picture and the mask (either may be null).
void ComposeWith(const QImage& pictIn, const QImage& maskIn, const OpacityTable& table, QImage& frame) {
  if (pictIn.isNull()) {
    frame = QImage();
    return;
  }
  const QImage pict = As32Bit(pictIn);
  const QImage mask = maskIn.isNull() ? QImage() : As32Bit(maskIn);
  const int width = pict.width();
  const int height = pict.height();
  if (!FrameOfSize(frame, width, height)) return;
  ClearAvxUpperState();
  const bool stream = qsizetype(height) * frame.bytesPerLine() > kStreamBytes;
  const int overlapW = mask.isNull() ? 0 : std::min(width, mask.width());
  const int overlapH = mask.isNull() ? 0 : std::min(height, mask.height());
  uchar* frameBits = frame.bits();
  const qsizetype frameStride = frame.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    auto* out = reinterpret_cast<std::uint32_t*>(frameBits + y * frameStride);
    int x = 0;
    if (y < overlapH) {
      const auto* p = reinterpret_cast<const std::uint32_t*>(pict.constScanLine(y));
      const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
      if (stream)
        ComposeRow<true>(p, m, out, overlapW, table);
      else
        ComposeRow<false>(p, m, out, overlapW, table);
      x = overlapW;
    }
    std::fill(out + x, out + width, 0u);
  }
#if defined(__SSE2__)
  if (stream) _mm_sfence();
#endif
}

// Composes only the given rects of a frame that already holds the composition of
// these pictures everywhere else; pictures, mask and frame are of one size. The
// picture and the mask were mostly painted alike, so a rect is composed once.
void ComposeRects(const QImage& pict, const QImage& mask, const OpacityTable& table, QImage& frame,
                  std::vector<QRect>& rects) {
  ClearAvxUpperState();
  const auto order = [](const QRect& a, const QRect& b) {
    return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
           std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
  };
  std::sort(rects.begin(), rects.end(), order);
  rects.erase(std::unique(rects.begin(), rects.end()), rects.end());

  const QRect bounds = frame.rect();
  for (QRect& r : rects) r = r.intersected(bounds);
  auto* frameBits = reinterpret_cast<std::uint32_t*>(frame.bits());
  const qsizetype frameStride = frame.bytesPerLine() / 4;
  const auto* pictBits = reinterpret_cast<const std::uint32_t*>(pict.constBits());
  const qsizetype pictStride = pict.bytesPerLine() / 4;
  const auto* maskBits = reinterpret_cast<const std::uint32_t*>(mask.constBits());
  const qsizetype maskStride = mask.bytesPerLine() / 4;
  // The three pictures' rows of a band stay in the cache while the band's rects are
  // composed: the columns of a grid are composed row after row, not column by column.
  constexpr int kBand = 8;
  VisitInBands(
      rects.size(), [&rects](std::size_t k) { return rects[k]; }, kBand,
      [&](std::size_t k, int top, int bottom) {
        const QRect& r = rects[k];
        const int width = r.width();
        for (int y = top; y <= bottom; ++y) {
          const std::uint32_t* p = pictBits + y * pictStride + r.left();
          const std::uint32_t* m = maskBits + y * maskStride + r.left();
          std::uint32_t* out = frameBits + y * frameStride + r.left();
          // Columns of a vertical line are a pixel or a few wide.
          if (width < 8) {
            for (int x = 0; x < width; ++x) out[x] = ComposePixel(p[x], m[x], table);
          } else {
            ComposeRow<false>(p, m, out, width, table);
          }
        }
      });
}

// Whether composing these rects costs less than composing every pixel. Each row of a
// rect is a trip to memory of its own, worth about a cache line of pixels; a whole
// compose streams through three pictures where the rects' compose, on top of a fill
// or of what was composed before, reaches each pixel once more.
bool RectsCheaperThanWhole(const std::vector<QRect>& rects, const QSize& size) {
  const long long whole = static_cast<long long>(size.width()) * size.height();
  long long cost = 0;
  for (const QRect& r : rects) {
    cost += PaintCost(r);
    if (cost > whole) return false;
  }
  return true;
}

// Composes the frame as the background's frame pixel with the drawn rects composed on
// top, when that costs less than a whole compose: the rects' compose reads the
// picture, the mask and the frame there, and both pictures must be painted first,
// where the whole compose reads both pictures and writes the frame.
bool ComposeFromLayouts(const PicturePtr& pict, const PicturePtr& mask, const OpacityTable& table, QImage& frame) {
  if (!pict || !mask || pict->Width() != mask->Width() || pict->Height() != mask->Height()) return false;
  std::optional<Picture::Layout> pictLayout = std::as_const(*pict).UniformLayout();
  if (!pictLayout) return false;
  std::optional<Picture::Layout> maskLayout = std::as_const(*mask).UniformLayout();
  if (!maskLayout) return false;
  // A picture that is one colour but for what was drawn composes as that colour's
  // frame pixel everywhere, and the drawn rects on top: no pass reads every pixel.
  // Where the mask is its own colour and that shows nothing, what the picture holds
  // does not matter: only the mask's rects are composed, and the pictures are brought
  // up to date there alone.
  const int width = pict->Width();
  const int height = pict->Height();
  const bool maskHides = table[(maskLayout->Background >> 16) & 0xffu] == 0;
  std::vector<QRect>& rects = maskLayout->Drawn;
  if (!maskHides) rects.insert(rects.end(), pictLayout->Drawn.begin(), pictLayout->Drawn.end());
  const long long whole = static_cast<long long>(width) * height;
  const long long wholeCost = 3 * whole;
  // Each rect is read from both pictures and written, after both are painted there.
  long long cost = whole;
  for (const QRect& r : rects) {
    cost += 5 * PaintCost(r);
    if (cost >= wholeCost) return false;
  }
  if (!FrameOfSize(frame, width, height)) return false;
  const std::uint32_t background = ComposePixel(pictLayout->Background, maskLayout->Background, table);
  frame.fill(background);
  for (const QRect& r : rects) {
    pict->Canvas(r);
    mask->Canvas(r);
  }
  // Asked for no area, Canvas paints nothing more: the pixels as the rects left them.
  ComposeRects(pict->Canvas(QRect()), mask->Canvas(QRect()), table, frame, rects);
  return true;
}

// The opacities a frame shows its pictures with: translucent, or cut to a shape.
OpacityTable FrameTable(bool shaped, double alpha) {
  return shaped ? ShapeTable(alpha) : TranslucentTable(std::clamp(alpha, 0.0, 1.0));
}

// Composes every pixel of target (made the pictures' size) from the pictures; with
// fromLayouts, from what they know of themselves where that costs less.
void ComposeWhole(const PicturePtr& pict, const PicturePtr& mask, const OpacityTable& table, QImage& target,
                  bool fromLayouts) {
  if (fromLayouts && ComposeFromLayouts(pict, mask, table, target)) return;
  const QImage none;
  ComposeWith(pict ? std::as_const(*pict).Image() : none, mask ? std::as_const(*mask).Image() : none, table, target);
}

// The region where the frame shows, as y-x banded rectangles: runs of showing pixels
// per row, rows with the same runs merged into one band.
QRegion ShapeRegion(const QImage& pictIn, const QImage& maskIn, const OpacityTable& table) {
  if (pictIn.isNull() || maskIn.isNull()) return {};
  const QImage mask = As32Bit(maskIn);
  const int width = std::min(pictIn.width(), mask.width());
  const int height = std::min(pictIn.height(), mask.height());
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> runs;
  std::vector<std::pair<int, int>> previous;
  std::size_t bandStart = 0;
  for (int y = 0; y < height; ++y) {
    const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
    runs.clear();
    for (int x = 0; x < width;) {
      if (table[(m[x] >> 16) & 0xffu] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && table[(m[x] >> 16) & 0xffu] != 0) ++x;
      runs.emplace_back(start, x - start);
    }
    if (y > 0 && runs == previous) {
      for (std::size_t i = bandStart; i < rects.size(); ++i) rects[i].setHeight(rects[i].height() + 1);
      continue;
    }
    bandStart = rects.size();
    for (const auto& [start, length] : runs) rects.emplace_back(start, y, length, 1);
    previous.swap(runs);
  }
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

// The part of the window that composing these rects changed: the rects themselves
// while they are few, else the one rect round them all. Each rect of a paint costs
// the window system and Qt a clear, a copy and a flush of its own (large ones split
// over threads): past a few, one rect round them costs less than the rects.
QRegion RegionOf(const std::vector<QRect>& rects) {
  constexpr std::size_t kFewRects = 4;
  QRegion region;
  if (rects.size() <= kFewRects) {
    for (const QRect& r : rects) region += r;
    return region;
  }
  QRect bounds;
  for (const QRect& r : rects) bounds |= r;
  return QRegion(bounds);
}

int ClampSide(int side) { return std::clamp(side, 1, kMaxPictureSide); }

#if QT_CONFIG(xcb)
xcb_connection_t* XcbConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

bool HasShapeExtension(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
  return shape && shape->present;
}
#endif

}  // namespace

OverlayWindow::OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  Qt::WindowFlags flags = windowFlags();
  if (topMost) flags |= Qt::WindowStaysOnTopHint;
  if (noActivate) flags |= Qt::WindowDoesNotAcceptFocus;
  setWindowFlags(flags);
  setAttribute(Qt::WA_TranslucentBackground);
  // Showing the overlay (again) never takes the focus from the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The overlay neither keeps the program running nor ends it when it closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setMouseTracking(true);
  setGeometry(left, top, ClampSide(width), ClampSide(height));
  gate_ = std::make_shared<RenderGate>([this] { Render(); }, [this] { SettlePictures(); });
}

// A render still pending goes with the window: nothing runs on a window half taken down.
// Pictures that outlive it hold nothing back.
OverlayWindow::~OverlayWindow() {
  gate_->Drop();
  if (pict_) pict_->SetGate({});
  if (mask_) mask_->SetGate({});
}

void OverlayWindow::SettlePictures() {
  if (pict_) pict_->Settle();
  if (mask_) mask_->Settle();
}

// A picture the window lets go of while others hold it is theirs to read as it is; one
// that goes with it need not be brought up to date.
void OverlayWindow::SetPict(PicturePtr picture) {
  if (pict_ && pict_ != picture && pict_ != mask_ && pict_.use_count() > 1) pict_->SetGate({});
  pict_ = std::move(picture);
  if (pict_) pict_->SetGate(gate_);
}

void OverlayWindow::SetMask(PicturePtr mask) {
  if (mask_ && mask_ != mask && mask_ != pict_ && mask_.use_count() > 1) mask_->SetGate({});
  mask_ = std::move(mask);
  if (mask_) mask_->SetGate(gate_);
}

void OverlayWindow::RequestRender() { gate_->Ask(); }
void OverlayWindow::FlushRender() { gate_->Pass(); }
bool OverlayWindow::RenderPending() const { return gate_->Pending(); }
long long OverlayWindow::RenderCount() const { return gate_->Runs(); }

void OverlayWindow::SetAlpha(double alpha) {
  if (std::isnan(alpha)) return;
  alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void OverlayWindow::SetVisible(bool visible) { setVisible(visible); }

int OverlayWindow::Left() const { return Place().x(); }
int OverlayWindow::Top() const { return Place().y(); }
int OverlayWindow::Width() const { return Place().width(); }
int OverlayWindow::Height() const { return Place().height(); }
void OverlayWindow::SetLeft(int left) { Place(QRect(QPoint(left, Top()), Place().size())); }
void OverlayWindow::SetTop(int top) { Place(QRect(QPoint(Left(), top), Place().size())); }
void OverlayWindow::SetWidth(int width) { Place(QRect(Place().topLeft(), QSize(ClampSide(width), Height()))); }
void OverlayWindow::SetHeight(int height) { Place(QRect(Place().topLeft(), QSize(Width(), ClampSide(height)))); }
void OverlayWindow::SetSize(int width, int height) {
  Place(QRect(Place().topLeft(), QSize(ClampSide(width), ClampSide(height))));
}
void OverlayWindow::Move(int left, int top) { Place(QRect(QPoint(left, top), Place().size())); }

// The place is the window's corner with any frame the window system gives it, as
// QWidget::pos() has it, and its size.
QRect OverlayWindow::Place() const { return placeHeld_ ? place_ : QRect(pos(), size()); }

void OverlayWindow::Place(const QRect& place) {
  if (placeHeld_) {
    place_ = place;
    return;
  }
  const bool moves = place.topLeft() != pos();
  const bool resizes = place.size() != size();
  if (moves && resizes) {
    // One request for both; setGeometry places the inside of the frame.
    setGeometry(QRect(place.topLeft() + (geometry().topLeft() - pos()), place.size()));
  } else if (moves) {
    move(place.topLeft());
  } else if (resizes) {
    resize(place.size());
  }
}

// A drag step moves and resizes the window in several steps; the window system hears
// of the place they end at once, when the step is over: a compositing manager would
// otherwise show each of them, the window moved but not yet resized among them.
void OverlayWindow::HoldPlace() {
  place_ = Place();
  placeHeld_ = true;
}

void OverlayWindow::ReleasePlace() {
  placeHeld_ = false;
  Place(place_);
}

void OverlayWindow::Show(int /*showMode*/) { show(); }

void OverlayWindow::UpdateShow() {
  Update();
  Show(0);
}

void OverlayWindow::Update() {
  composePending_ = true;
  // Composed once the handler that asked has returned (or sooner, when the frame is
  // read or painted), however many redraws ask before that; then what changed is
  // repainted.
  if (flushPosted_) return;
  flushPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        flushPosted_ = false;
        update(ComposeNow());
      },
      Qt::QueuedConnection);
}

const QImage& OverlayWindow::Frame() {
  update(ComposeNow());
  if (!frameCurrent_) {
    frameCurrent_ = true;
    ComposeWhole(pict_, mask_, FrameTable(shaped_, composedAlpha_), frame_, !shaped_);
  }
  return frame_;
}

bool OverlayWindow::ShapedFallback() {
  update(ComposeNow());
  return shaped_;
}

long long OverlayWindow::ComposeCount() { return composeCount_; }


QRegion OverlayWindow::ComposeNow() {
  // The frame shows the pictures as a render asked for would leave them.
  gate_->Pass();
  if (!composePending_) return {};
  composePending_ = false;
  ++composeCount_;
  const QSize pictSize = pict_ ? QSize(pict_->Width(), pict_->Height()) : QSize();
  const QSize maskSize = mask_ ? QSize(mask_->Width(), mask_->Height()) : QSize();
  Picture::Changes pictChanges = pict_ ? pict_->TakeChanges() : Picture::Changes{};
  Picture::Changes maskChanges = mask_ ? mask_->TakeChanges() : Picture::Changes{};
  const bool translucent = Translucent();

  // Only what was painted since the last compose changes the frame, as long as it
  // shows the same pictures the same way.
  const bool sameAsBefore = translucent && !shaped_ && pict_.get() == composedPict_ && mask_.get() == composedMask_ &&
                            alpha_ == composedAlpha_ && !pictSize.isEmpty() && maskSize == pictSize &&
                            composedSize_ == pictSize;
  composedPict_ = pict_.get();
  composedMask_ = mask_.get();
  composedAlpha_ = alpha_;
  composedSize_ = pictSize;
  frameCurrent_ = false;
  std::vector<QRect>& rects = pictChanges.Rects;
  rects.insert(rects.end(), maskChanges.Rects.begin(), maskChanges.Rects.end());
  if (sameAsBefore && !pictChanges.All && !maskChanges.All && RectsCheaperThanWhole(rects, pictSize))
    return RegionOf(rects);
  if (!translucent) {
    ApplyFallbackShape();
  } else if (shaped_) {
    clearMask();
    shaped_ = false;
  }
  return QRegion(rect());
}

bool OverlayWindow::PaintStraight(QPainter& painter, const QRegion& region) {
  // Only a paint into the window's own backing store, pixel for pixel; a render into
  // another device (a grab) goes through the frame.
  QPaintEngine* engine = painter.paintEngine();
  QBackingStore* backing = backingStore();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || !backing || device != backing->paintDevice() || device->devType() != QInternal::Image) return false;
  auto* store = static_cast<QImage*>(device);
  // The offscreen platform's store is plain RGB32, which ignores the alpha: it gets
  // the bytes a copy of the frame would have put there.
  if (store->format() != QImage::Format_ARGB32_Premultiplied && store->format() != QImage::Format_RGB32) return false;
  if (!painter.deviceTransform().isIdentity() || store->devicePixelRatio() != 1.0) return false;
  if (!pict_ || !mask_) return false;
  const QSize size(pict_->Width(), pict_->Height());
  if (size != QSize(mask_->Width(), mask_->Height()) || size.width() > store->width() ||
      size.height() > store->height())
    return false;
  QImage view(store->bits(), size.width(), size.height(), store->bytesPerLine(),
              QImage::Format_ARGB32_Premultiplied);
  const OpacityTable table = FrameTable(false, composedAlpha_);
  std::vector<QRect> rects;
  for (const QRect& r : region)
    if (const QRect shown = r & view.rect(); !shown.isEmpty()) rects.push_back(shown);
  if (RectsCheaperThanWhole(rects, size))
    ComposeRects(std::as_const(*pict_).Image(), std::as_const(*mask_).Image(), table, view, rects);
  else
    ComposeWhole(pict_, mask_, table, view, true);
  return true;
}

void OverlayWindow::Close() {
  dragging_ = false;
  close();
  hide();
}

void OverlayWindow::SetIgnoreMouseClicks(bool ignore) {
  // The mouse handlers set this on every event: only a change reaches the window system.
  if (ignore == ignoreMouseClicks_) return;
  ignoreMouseClicks_ = ignore;
  ApplyInputShape();
}

void OverlayWindow::SetAutoCaptureMouse(bool capture) { autoCaptureMouse_ = capture; }

void OverlayWindow::Compose(const QImage& pict, const QImage& mask, double alpha, QImage& frame) {
  if (std::isnan(alpha)) alpha = 0;
  ComposeWith(pict, mask, TranslucentTable(std::clamp(alpha, 0.0, 1.0)), frame);
}

bool OverlayWindow::MouseDown(int, int) { return false; }
void OverlayWindow::MouseDragged(int, int) {}
void OverlayWindow::MouseMoved(int, int) {}
void OverlayWindow::MouseUp(int, int) {}

void OverlayWindow::paintEvent(QPaintEvent* event) {
  ++paints_;
  // A paint that comes before the compose asked for (the window shown or uncovered)
  // composes first; what that changed outside this paint is painted next.
  const QRegion beyond = ComposeNow() - event->region();
  if (!beyond.isEmpty()) update(beyond);
  // Only the rects asked for: the rest of the window keeps what it shows. Into the
  // window's backing store the pictures are composed straight; a copy of the frame
  // would cost a second pass over every pixel.
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  QRect shownRect;
  if (!shaped_ && PaintStraight(painter, event->region())) {
    shownRect = QRect(0, 0, pict_->Width(), pict_->Height());
  } else {
    const QImage& frame = Frame();
    shownRect = frame.rect();
    for (const QRect& r : event->region()) {
      const QRect shown = r & shownRect;
      if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), frame, shown);
    }
  }
  for (const QRect& r : event->region() - QRegion(shownRect)) painter.fillRect(r, Qt::transparent);
}

QPoint OverlayWindow::PointerInWindow(const QMouseEvent& event) const {
  return event.globalPosition().toPoint() - pos();
}

void OverlayWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  if (dragging_) return;  // a second button during a drag
  const QPoint at = event->position().toPoint();
  const bool answered = MouseDown(at.x(), at.y());
  // Qt keeps delivering moves to the pressed window until the release (the implicit
  // grab), which is the capture the overlay needs while a drag moves it.
  if (answered && event->button() == Qt::LeftButton) dragging_ = true;
}

void OverlayWindow::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  if (dragging_) {
    // The window moves under the pointer while it is dragged: positions come from
    // the pointer on the screen, not from the event's stale local position.
    const QPoint at = PointerInWindow(*event);
    if (!(event->buttons() & Qt::LeftButton)) {
      // The release went elsewhere (a grab broken by the window system): end the drag.
      dragging_ = false;
      MouseUp(at.x(), at.y());
      return;
    }
    HoldPlace();
    MouseDragged(at.x(), at.y());
    ReleasePlace();
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    const QPoint at = event->position().toPoint();
    MouseMoved(at.x(), at.y());
  }
}

void OverlayWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  const QPoint at = PointerInWindow(*event);
  MouseUp(at.x(), at.y());
}

void OverlayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show from code comes before the window is mapped, the only time its states are
  // ours to set; the window manager drops them whenever the window is hidden.
  if (!event->spontaneous()) KeepOutOfTaskbar();
  // The native window may have been made after the last change of pass-through.
  if (ignoreMouseClicks_) ApplyInputShape();
}

// Qt's X11 backing store keeps its shared memory while the window shrinks to no less
// than half of it, and takes new memory of exactly the window's size each time the
// window grows past it. An edge dragged outward grows the window at every step, and
// fresh memory is slow to touch: its first paint, page by page, was most of each step.
// So a window that grows past its room asks once for a quarter more each way, and the
// steps after it paint into memory already touched. Untouched room costs nothing.
void OverlayWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QBackingStore* store = backingStore();
  const QSize size = event->size();
  const QSize before = event->oldSize();
  if (!store || !before.isValid() || size.isEmpty()) return;
  const long long area = static_cast<long long>(size.width()) * size.height();
  if (area * 2 <= backingRoom_) backingRoom_ = 0;  // the store let the room go
  if (area <= backingRoom_ || area <= static_cast<long long>(before.width()) * before.height()) return;
  const QSize room(size.width() + size.width() / 4, size.height() + size.height() / 4);
  store->resize(room);
  backingRoom_ = static_cast<long long>(room.width()) * room.height();
}

void OverlayWindow::closeEvent(QCloseEvent* event) {
  // The window system's requests (Alt+F4 once a click has focused the overlay) arrive
  // spontaneous, and nothing would ever show the overlay again: refuse them. Closes
  // from code are the program's own, Close() and Qt's closing of every window at quit
  // among them (a refusal there would cancel the quit).
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void OverlayWindow::KeepOutOfTaskbar() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = XcbConnection();
  if (!connection || !testAttribute(Qt::WA_WState_Created)) return;
  // Qt gives a tool window the utility type only, which taskbars, pagers and window
  // switchers may still list.
  static constexpr const char* kNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR",
                                           "_NET_WM_STATE_SKIP_PAGER"};
  constexpr int kCount = 3;
  xcb_intern_atom_cookie_t cookies[kCount];
  for (int i = 0; i < kCount; ++i)
    cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kNames[i])), kNames[i]);
  xcb_atom_t atoms[kCount] = {};
  bool interned = true;
  for (int i = 0; i < kCount; ++i) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
    interned = interned && reply;
    if (reply) atoms[i] = reply->atom;
    free(reply);
  }
  if (!interned) return;
  const xcb_atom_t netWmState = atoms[0];
  const auto window = static_cast<xcb_window_t>(winId());
  // Added to what is there: Qt merges its own states (above others) the same way when
  // it maps the window.
  std::vector<xcb_atom_t> states;
  xcb_get_property_reply_t* current = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, netWmState, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (current && current->format == 32 && current->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(current));
    states.assign(data, data + xcb_get_property_value_length(current) / sizeof(xcb_atom_t));
  }
  free(current);
  bool added = false;
  for (int i = 1; i < kCount; ++i) {
    if (std::find(states.begin(), states.end(), atoms[i]) != states.end()) continue;
    states.push_back(atoms[i]);
    added = true;
  }
  if (!added) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netWmState, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(states.size()), states.data());
  xcb_flush(connection);
#endif
}

void OverlayWindow::ApplyInputShape() {
  setAttribute(Qt::WA_TransparentForMouseEvents, ignoreMouseClicks_);
  if (!testAttribute(Qt::WA_WState_Created)) return;  // showEvent applies it
#if QT_CONFIG(xcb)
  if (xcb_connection_t* connection = XcbConnection(); connection && HasShapeExtension(connection)) {
    // Changing the input shape in place keeps the window mapped; flipping Qt's window
    // flags through QWidget would hide and re-show it.
    const auto window = static_cast<xcb_window_t>(winId());
    if (ignoreMouseClicks_)
      xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0,
                           0, 0, nullptr);
    else
      xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, window, 0, 0, XCB_PIXMAP_NONE);
    xcb_flush(connection);
    return;
  }
#endif
  if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowTransparentForInput, ignoreMouseClicks_);
}

void OverlayWindow::ApplyFallbackShape() {
  const QImage none;
  const OpacityTable table = ShapeTable(alpha_);
  QRegion region = ShapeRegion(pict_ ? std::as_const(*pict_).Image() : none,
                               mask_ ? std::as_const(*mask_).Image() : none, table);
  // An empty region would mean "no shape at all" and show the whole window: cut it
  // down to a pixel outside the window instead.
  if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
  setMask(region);
  shaped_ = true;
}

bool OverlayWindow::Translucent() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = XcbConnection();
  if (!connection) return true;
  // A compositing manager announces itself by owning _NET_WM_CM_S<screen>.
  int screenNumber = 0;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (xcb_setup_roots_length(setup) > 1 && testAttribute(Qt::WA_WState_Created)) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(winId())), nullptr);
    if (geometry) {
      int index = 0;
      for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it), ++index)
        if (it.data->root == geometry->root) screenNumber = index;
      free(geometry);
    }
  }
  if (compositorAtomScreen_ != screenNumber) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(screenNumber);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    if (!reply) return true;
    compositorAtom_ = reply->atom;
    compositorAtomScreen_ = screenNumber;
    free(reply);
  }
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, compositorAtom_), nullptr);
  if (!owner) return true;
  const bool composited = owner->owner != XCB_NONE;
  free(owner);
  return composited;
#else
  return true;
#endif
}
