#pragma once

#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

// Work over many rects of one picture, done a band of rows at a time. A thousand
// full-height columns of a grid done rect by rect walk the picture column by column,
// each pixel on a row of its own, out of every cache; done band by band, the rows of
// a band stay in the cache while every rect that reaches it is done there.
//
// For each band from the top that some rect reaches, visitBand(top, bottom, active)
// is called with the rows of the band and the indices of the rects that reach it, in
// the rects' own order. rectAt(k) gives rect k of count; empty rects are skipped.
template <typename RectAt, typename VisitBand>
void VisitBands(std::size_t count, RectAt rectAt, int bandRows, VisitBand visitBand) {
  if (count == 0) return;
  std::vector<std::uint32_t> byTop(count);
  std::iota(byTop.begin(), byTop.end(), 0u);
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&rectAt](std::uint32_t a, std::uint32_t b) { return rectAt(a).top() < rectAt(b).top(); });
  std::vector<std::uint32_t> active;  // in the rects' own order
  std::size_t next = 0;
  while (next < count && rectAt(byTop[next]).isEmpty()) ++next;
  long long top = next < count ? rectAt(byTop[next]).top() : 0;
  while (next < count || !active.empty()) {
    // With nothing active the next band starts at the next rect's top row.
    if (active.empty()) top = std::max<long long>(top, rectAt(byTop[next]).top());
    const long long bottom = top + bandRows - 1;
    const std::size_t known = active.size();
    for (; next < count && rectAt(byTop[next]).top() <= bottom; ++next)
      if (!rectAt(byTop[next]).isEmpty()) active.push_back(byTop[next]);
    if (active.size() != known) {
      std::sort(active.begin() + static_cast<std::ptrdiff_t>(known), active.end());
      std::inplace_merge(active.begin(), active.begin() + static_cast<std::ptrdiff_t>(known), active.end());
    }
    if (!active.empty()) visitBand(static_cast<int>(top), static_cast<int>(bottom), std::as_const(active));
    std::erase_if(active, [&rectAt, bottom](std::uint32_t k) { return rectAt(k).bottom() <= bottom; });
    top = bottom + 1;
  }
}

// The same rect by rect: visit(k, top, bottom) for every rect k that reaches a band,
// with the rows of the rect inside the band. Every pixel thus sees the rects that
// hold it in the order they were given.
template <typename RectAt, typename Visit>
void VisitInBands(std::size_t count, RectAt rectAt, int bandRows, Visit visit) {
  if (count == 1) {
    const QRect r = rectAt(0);
    if (!r.isEmpty()) visit(std::size_t{0}, r.top(), r.bottom());
    return;
  }
  VisitBands(count, rectAt, bandRows, [&](int top, int bottom, const std::vector<std::uint32_t>& active) {
    for (std::uint32_t k : active) {
      const QRect r = rectAt(k);
      visit(std::size_t{k}, std::max(r.top(), top), std::min(r.bottom(), bottom));
    }
  });
}
