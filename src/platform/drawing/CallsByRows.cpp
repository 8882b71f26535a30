/*
 * Sorts calls and rects into the same bands of rows. IndexByRows counts, sums and then fills,
 * giving the index ForCallsMeeting reads; BandsOf joins the pieces in each band into one rect,
 * which thus never crosses a band's edge.
 */
#include "platform/drawing/CallsByRows.h"

#include <algorithm>
#include <numeric>
#include <utility>

// Counted first, so that the index is two flat arrays.
CallsByRows IndexByRows(const std::vector<DrawCall>& calls, int height) {
  CallsByRows index;
  // A box wholly above or below the picture lands in the first or last band.
  const auto bandsOf = [height](const QRect& box) {
    return std::pair(std::clamp(box.top(), 0, height - 1) / kIndexRows,
                     std::clamp(box.bottom(), 0, height - 1) / kIndexRows);
  };
  index.Start.assign(static_cast<std::size_t>((height + kIndexRows - 1) / kIndexRows) + 1, 0);
  for (const DrawCall& call : calls) {
    const auto [first, last] = bandsOf(call.Box);
    // Counted one place on, so the sum below makes Start[b] band b's beginning.
    for (int b = first; b <= last; ++b) ++index.Start[b + 1];
  }
  std::partial_sum(index.Start.begin(), index.Start.end(), index.Start.begin());
  index.At.resize(index.Start.back());
  std::vector<std::uint32_t> next(index.Start.begin(), index.Start.end() - 1);
  // Going up through the calls keeps each band's list in drawing order.
  for (std::uint32_t i = 0; i < calls.size(); ++i) {
    const auto [first, last] = bandsOf(calls[i].Box);
    for (int b = first; b <= last; ++b) index.At[next[b]++] = i;
  }
  return index;
}

std::vector<QRect> BandsOf(const QRegion& region, const QRect& within) {
  return BandsOf(std::span<const QRect>(region.begin(), region.end()), within);
}

std::vector<QRect> BandsOf(std::span<const QRect> rects, const QRect& within) {
  std::vector<QRect> bands;
  if (within.isEmpty()) return bands;
  bands.resize(static_cast<std::size_t>(within.bottom() / kIndexRows + 1));
  for (const QRect& rect : rects) {
    const QRect r = rect & within;
    // Steps to the next band's first row: from 40, by 24 to 64.
    for (int top = r.top(); top <= r.bottom(); top += kIndexRows - top % kIndexRows) {
      const int bottom = std::min(r.bottom(), (top / kIndexRows + 1) * kIndexRows - 1);
      QRect& band = bands[static_cast<std::size_t>(top / kIndexRows)];
      band |= QRect(QPoint(r.left(), top), QPoint(r.right(), bottom));
    }
  }
  // Bands no rect reached go, so a place in the result is no band number.
  std::erase_if(bands, [](const QRect& band) { return band.isEmpty(); });
  return bands;
}
