#pragma once

#include <QRect>
#include <vector>

struct Record;

// Rects where the pixels of two records may differ: the boxes of the calls of either
// that the other does not make in the same order among those both make, or the whole
// of the larger when their sizes or what lies beneath differ.
std::vector<QRect> Differences(const Record* before, const Record* after);
