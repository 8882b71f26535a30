#include "platform/drawing/Differences.h"

#include <QHashFunctions>
#include <algorithm>
#include <unordered_map>

#include "platform/drawing/Picture.h"

namespace {

std::size_t HashOf(const DrawCall& call) {
  return qHashMulti(0, call.Box.left(), call.Box.top(), call.Box.right(), call.Box.bottom(), call.What.index());
}

bool SameBeneath(const Record& a, const Record& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Base.isNull() != b.Base.isNull()) return false;
  return a.Base.isNull() ? a.Background == b.Background : a.Base.cacheKey() == b.Base.cacheKey();
}

}  // namespace

std::vector<QRect> Differences(const Record* before, const Record* after) {
  if (!before && !after) return {};
  if (!before || !after || !SameBeneath(*before, *after)) {
    const Record& any = before ? *before : *after;
    int w = any.Width, h = any.Height;
    if (before && after) w = std::max(before->Width, after->Width), h = std::max(before->Height, after->Height);
    return {QRect(0, 0, w, h)};
  }
  const std::vector<DrawCall>& a = before->Calls;
  const std::vector<DrawCall>& b = after->Calls;
  // What both begin and end with stays; the calls between are matched by value.
  std::size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  std::size_t endA = a.size(), endB = b.size();
  while (endA > first && endB > first && a[endA - 1] == b[endB - 1]) --endA, --endB;

  // Each call of the new drawing takes the first equal call of the old that comes after
  // the one the call before took: what both make, they make in the same order.
  std::unordered_map<std::size_t, std::vector<std::size_t>> byHash;  // each in order
  for (std::size_t i = first; i < endA; ++i) byHash[HashOf(a[i])].push_back(i);
  std::vector<bool> kept(a.size(), false);
  std::vector<QRect> rects;
  std::size_t from = first;
  for (std::size_t j = first; j < endB; ++j) {
    const auto found = byHash.find(HashOf(b[j]));
    if (found != byHash.end()) {
      const std::vector<std::size_t>& alike = found->second;
      const auto equal = std::find_if(std::lower_bound(alike.begin(), alike.end(), from), alike.end(),
                                      [&](std::size_t i) { return a[i] == b[j]; });
      if (equal != alike.end()) {
        kept[*equal] = true;
        from = *equal + 1;
        continue;
      }
    }
    rects.push_back(b[j].Box);
  }
  for (std::size_t i = first; i < endA; ++i)
    if (!kept[i]) rects.push_back(a[i].Box);
  return rects;
}
