#pragma once

#include <QRect>
#include <array>
#include <cstdint>

// Where calls in colours other than a record's background lie: the picture cut into at
// most 64 x 64 cells, each marked when such a call's box meets it, so that a call in the
// background colour that meets none changes no pixel. Marking or asking costs a word per
// row of cells the box crosses, however much was drawn. Cells of no picture meet all.
class MarkedCells {
 public:
  MarkedCells() = default;
  MarkedCells(int width, int height);
  void Mark(const QRect& box);
  bool Meet(const QRect& box) const;

 private:
  // The cells a box meets: a mask of their columns, and their rows First..Last (none
  // where it misses the picture).
  struct Cells {
    std::uint64_t Columns = 0;
    int First = 0, Last = -1;
  };
  Cells Met(const QRect& box) const;
  int width_ = 0, height_ = 0;
  int cellWidth_ = 1, cellHeight_ = 1;
  std::array<std::uint64_t, 64> rows_{};
};
