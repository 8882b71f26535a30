#pragma once

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawing/DrawCalls.h"

// Rows of a record are indexed in bands of this many from the top, as the overlay
// composes them: a call down many bands is visited in each (a grid's thousand lines a
// band), while a band of the widest picture stays within a core's cache.
inline constexpr int kIndexRows = 32;

// The calls of a record by the rows they reach: for each band of kIndexRows rows from
// the top, the places in Calls of the calls whose boxes reach into it, in their order.
struct CallsByRows {
  std::vector<std::uint32_t> Start;  // band b's calls are At[Start[b]] .. At[Start[b + 1] - 1]
  std::vector<std::uint32_t> At;
};

// The rects of region within `within` gathered by bands of kIndexRows rows, as the
// records index their calls: in each band, the rows and columns its rects reach there.
std::vector<QRect> BandsOf(std::span<const QRect> rects, const QRect& within);
std::vector<QRect> BandsOf(const QRegion& region, const QRect& within);

// The index of calls on a picture height rows high.
CallsByRows IndexByRows(const std::vector<DrawCall>& calls, int height);

// Calls f on each call of record (a Record) whose box meets area, in order: through its
// index where area's rows lie within one band of it, else through every call.
template <typename R, typename F>
void ForCallsMeeting(const R& record, const QRect& area, F&& f) {
  const auto meets = [&area](const QRect& box) {
    return box.left() <= area.right() && area.left() <= box.right() && box.top() <= area.bottom() &&
           area.top() <= box.bottom();
  };
  const int band = area.top() >= 0 ? area.top() / kIndexRows : -1;
  if (record.Rows && band >= 0 && area.bottom() / kIndexRows == band &&
      band + 1 < static_cast<int>(record.Rows->Start.size())) {
    const CallsByRows& rows = *record.Rows;
    for (std::uint32_t k = rows.Start[band]; k < rows.Start[band + 1]; ++k) {
      const DrawCall& call = record.Calls[rows.At[k]];
      if (meets(call.Box)) f(call);
    }
    return;
  }
  for (const DrawCall& call : record.Calls)
    if (meets(call.Box)) f(call);
}
