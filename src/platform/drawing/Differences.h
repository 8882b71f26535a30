#pragma once

#include <QRect>
#include <vector>

struct Record;

// Rects where the pixels of two records may differ, on a picture of the larger size of
// the two. A call of one that the other makes too, in the same order among the calls
// both make, paints the same pixels in both: only the boxes of the other calls count,
// or everything where the size or what lies beneath differ.
std::vector<QRect> Differences(const Record* before, const Record* after);
