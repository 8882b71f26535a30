#include "platform/drawing/FrameCompose.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
#include <immintrin.h>
#define LX_CLEAR_AVX_UPPER 1
#endif

OpacityTable FrameTable(bool shaped, double alpha) {
  alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
  OpacityTable table{};
  for (int red = 0; red < 256; ++red)
    table[red] = shaped ? (red < 255 && alpha > 0 ? 255 : 0) : static_cast<std::uint8_t>(std::lround(alpha * (255 - red)));
  return table;
}

namespace {

// x * a / 255 rounded to nearest on x's four bytes at once (two 16-bit lanes a multiply).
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

// Qt's fills run AVX code that can leave vector registers' upper halves in use, slowing
// the SSE code below four- to fivefold where measured; clearing them is one instruction.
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
// is one colour, *p, in every column. Masks are mostly white with some black lines: four
// white mask pixels cost one test and a store (none where the target is clear already),
// four that each hide or show wholly no lookups; the rest is composed four at a time.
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

// The runs of a band's columns where a record may hold what its `known` calls do not
// tell: the boxes of its other calls, or everything where it has pixels of its own or
// the band reaches past it. A call's span joins the one before where they nearly meet:
// a figure's lines come in order, and a grid's many lines leave few spans to sort.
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

// Paints the record's pixels of band within spans into image, which stands for band.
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

long long ComposeRecords(const Record* pict, const Record* mask, const OpacityTable& table, const QRect& area,
                         QImage& target, QPoint to, BandBuffer& bandPict, BandBuffer& bandMask, bool clear) {
  if (area.isEmpty()) return 0;
  long long composed = 0;
  ClearAvxUpperState();
  const std::uint32_t pictColour = pict ? pict->Background : 0xFF000000u;
  const auto shown = [&](std::uint32_t m) { return ComposePixel(pictColour, m, table); };
  const std::uint32_t plain = shown(mask ? mask->Background : 0xFFFFFFFFu);
  Spans pictSpans, spans;
  std::vector<Run> runs;
  for (int top = area.top(); top <= area.bottom(); top += kIndexRows - top % kIndexRows) {
    // To the end of the records' band of rows: only the calls indexed there meet it.
    const int end = std::min(area.bottom() + 1, (top / kIndexRows + 1) * kIndexRows);
    const QRect band(area.left(), top, area.width(), end - top);
    pictSpans.clear();
    AddSpans(pict, band, pictSpans, [&](const DrawCall& call) { return call.PaintsOnlyIn(pict->Background); });
    Join(pictSpans);
    spans = pictSpans;
    // The mask's calls straight into the target cost what they cover, against painting
    // the same calls into the mask's band and composing it whole. Where the target needs
    // nothing where the mask hides (cleared, or cut off by the window's shape), that is
    // all, however many lines there are; elsewhere the band's rows are written whole
    // besides, which pays only while the lines cover little of them.
    const bool bare = clear && plain == 0;
    bool straight = bare;
    if (!straight) {
      long long covered = 0;
      if (mask) {
        ForCallsMeeting(*mask, band, [&](const DrawCall& call) {
          if (call.SetsOwnColours())
            covered += (std::min(call.Box.right(), band.right()) - std::max(call.Box.left(), band.left()) + 1LL) *
                       (std::min(call.Box.bottom(), band.bottom()) - std::max(call.Box.top(), band.top()) + 1LL);
        });
      }
      straight = covered * 4 <= static_cast<long long>(band.width()) * band.height();
    }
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
    // Each span of either cut where the picture's spans (each within one) begin and end.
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
    for (const Run& run : runs) composed += static_cast<long long>(run.Last - run.First + 1) * band.height();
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
  return composed;
}

void ComposeImages(const QImage& pict, const QImage& mask, double alpha, QImage& frame) {
  const PicturePtr p = Picture::FromImage(pict), m = Picture::FromImage(mask);
  frame = p ? QImage(pict.size(), QImage::Format_ARGB32_Premultiplied) : QImage();
  if (frame.isNull()) return;
  BandBuffer bandPict, bandMask;
  ComposeRecords(p->Drawn().get(), m ? m->Drawn().get() : nullptr, FrameTable(false, alpha),
                 frame.rect(), frame, QPoint(), bandPict, bandMask, false);
}
