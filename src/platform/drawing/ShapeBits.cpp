#include "platform/drawing/ShapeBits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/drawing/CallsByRows.h"

namespace {

// Whether the eight pixels of a mask are all white, where nothing is drawn.
bool AllWhite(const std::uint32_t* eight) {
  std::uint64_t words[4];
  std::memcpy(words, eight, sizeof words);
  return (words[0] & words[1] & words[2] & words[3]) == ~std::uint64_t{0};
}

// The 32 pixels from 32 * index of a bitmap row, the first in bit 0.
std::uint32_t Word(const uchar* row, int index) {
  const uchar* b = row + 4 * index;
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

// The first pixel from x on whose bit is `set`, or end where none comes before it.
int Next(const uchar* row, int x, int end, bool set) {
  // A row ending on a word's end has no word after it.
  if (x >= end) return end;
  int index = x >> 5;
  std::uint32_t word = (set ? Word(row, index) : ~Word(row, index)) & (~std::uint32_t{0} << (x & 31));
  while (word == 0) {
    if (++index << 5 >= end) return end;
    word = set ? Word(row, index) : ~Word(row, index);
  }
  return std::min(end, (index << 5) + std::countr_zero(word));
}

// The runs of pixels that show from left to right (exclusive) of a row, as [start, end),
// gaps narrower than `gap` filled.
void Runs(const uchar* row, int left, int right, int gap, std::vector<std::pair<int, int>>& runs) {
  runs.clear();
  for (int x = Next(row, left, right, true); x < right; x = Next(row, x, right, true)) {
    const int end = Next(row, x, right, false);
    if (!runs.empty() && x - runs.back().second < gap)
      runs.back().second = end;
    else
      runs.emplace_back(x, end);
    x = end;
  }
}

}  // namespace

namespace {

// The bits of `area` (within one band of rows) made from the mask's record; whether one
// changed.
bool PaintBits(const Record* mask, QImage& bits, const QRect& area, const OpacityTable& table, BandBuffer& band) {
  QImage m = band.Band(area.size());
  PaintRecord(mask, m, area, 0xFFFFFFFFu);
  bool changed = false;
  std::vector<uchar> before;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(m.constScanLine(y - area.top()));
    uchar* shows = bits.scanLine(y);
    before.assign(shows + (area.left() >> 3), shows + (area.right() >> 3) + 1);
    for (int i = 0; i < area.width();) {
      const int x = area.left() + i;
      // Most of a grid's pixels are empty, and white never shows where a window is cut
      // to a shape: eight of them are passed over at once where they fill a byte.
      if ((x & 7) == 0 && i + 8 <= area.width() && AllWhite(line + i)) {
        shows[x >> 3] = 0;
        i += 8;
        continue;
      }
      const auto bit = static_cast<uchar>(1u << (x & 7));
      if (table[(line[i] >> 16) & 0xffu] != 0)
        shows[x >> 3] |= bit;
      else
        shows[x >> 3] &= static_cast<uchar>(~bit);
      ++i;
    }
    changed = changed || !std::equal(before.begin(), before.end(), shows + (area.left() >> 3));
  }
  return changed;
}

}  // namespace

QImage ShapeBits(const Record* mask, const QSize& size, const OpacityTable& table, BandBuffer& band) {
  QImage bits(size.expandedTo(QSize(1, 1)), QImage::Format_MonoLSB);
  if (bits.isNull()) return bits;
  bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // a 1 shows, as in a QBitmap
  bits.fill(0);
  for (int top = 0; top < size.height(); top += kIndexRows)
    (void)PaintBits(mask, bits, QRect(0, top, size.width(), std::min(kIndexRows, size.height() - top)), table, band);
  return bits;
}

ShapeRepaint RepaintShapeBits(const Record* mask, QImage& bits, const QRegion& changed, const OpacityTable& table,
                              BandBuffer& band) {
  ShapeRepaint repaint;
  if (bits.format() != QImage::Format_MonoLSB) return repaint;
  for (const QRect& area : BandsOf(changed, bits.rect())) {
    if (PaintBits(mask, bits, area, table, band)) repaint.changed += area;
    repaint.painted += static_cast<long long>(area.width()) * area.height();
  }
  return repaint;
}

namespace {

// The bitmap's 1 bits within area as rects, a row band at a time (rows alike are one
// band: QRegion's own form); gaps narrower than `gap` filled. False, once they pass
// `most`.
bool Bands(const QImage& bits, const QRect& area, int gap, std::size_t most, std::vector<QRect>& rects) {
  std::vector<std::pair<int, int>> runs, above;
  std::size_t band = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    Runs(bits.constScanLine(y), area.left(), area.right() + 1, gap, runs);
    if (y > area.top() && runs == above) {
      for (std::size_t i = band; i < rects.size(); ++i) rects[i].setHeight(rects[i].height() + 1);
      continue;
    }
    band = rects.size();
    if (band + runs.size() > most) return false;
    for (const auto& [start, end] : runs) rects.emplace_back(start, y, end - start, 1);
    above.swap(runs);
  }
  return true;
}

}  // namespace

QRegion ShownRegion(const QImage& bits, const QRect& within) {
  const QRect area = within & bits.rect();
  QRegion region;
  if (area.isEmpty() || bits.format() != QImage::Format_MonoLSB) return region;
  std::vector<QRect> rects;
  Bands(bits, area, kShapeGap, rects.max_size(), rects);
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

std::optional<std::vector<QRect>> ShapeRects(const QImage& bits, std::size_t most) {
  std::vector<QRect> rects;
  if (bits.format() != QImage::Format_MonoLSB || !Bands(bits, bits.rect(), 1, most, rects)) return std::nullopt;
  return rects;
}
