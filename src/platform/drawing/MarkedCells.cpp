/*
 * Turns a box, clipped to the picture, into a column mask and a row span, which Mark ors into the
 * grid and Meet tests against it.
 */
#include "platform/drawing/MarkedCells.h"

#include <algorithm>

// Rounding up keeps every index within 63: a width of 100 gives cells 2 wide, so pixel 99 falls in
// column 49.
MarkedCells::MarkedCells(int width, int height)
    : width_(width),
      height_(height),
      cellWidth_(std::max(1, (width + 63) / 64)),
      cellHeight_(std::max(1, (height + 63) / 64)) {}

MarkedCells::Cells MarkedCells::Met(const QRect& box) const {
  const int left = std::max(box.left(), 0), right = std::min(box.right(), width_ - 1);
  const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height_ - 1);
  if (left > right || top > bottom) return {};
  const int first = left / cellWidth_, last = right / cellWidth_;
  // Columns 2 to 4 give 31 & ~3 = 28; column 63 is taken apart because shifting by 64 is
  // undefined.
  return {(last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1) & ~((std::uint64_t{1} << first) - 1),
          top / cellHeight_, bottom / cellHeight_};
}

void MarkedCells::Mark(const QRect& box) {
  const Cells cells = Met(box);
  for (int row = cells.First; row <= cells.Last; ++row) rows_[row] |= cells.Columns;
}

bool MarkedCells::Meet(const QRect& box) const {
  if (width_ <= 0 || height_ <= 0) return true;  // cells of no picture: nothing is known
  const Cells cells = Met(box);
  for (int row = cells.First; row <= cells.Last; ++row)
    if (rows_[row] & cells.Columns) return true;
  return false;
}
