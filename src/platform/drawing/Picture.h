#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing/DrawCalls.h"
#include "platform/drawing/TextMeasures.h"

// The largest side a picture may have; larger requests make no picture at all.
inline constexpr int kMaxPictureSide = 16384;

// Where calls in colours other than a record's background lie, in cells: the picture
// cut into at most 64 x 64 cells, and a cell marked when such a call's box meets it.
// A call in the background colour that meets no marked cell lands where every pixel is
// still the background, and changes none. Marking or asking costs a word per row of
// cells the box crosses, whatever was drawn before. Cells of no picture meet every box.
class MarkedCells {
 public:
  MarkedCells() = default;
  MarkedCells(int width, int height);
  void Mark(const QRect& box);
  bool Meet(const QRect& box) const;

 private:
  // The cells' columns and rows a box meets, as a mask of columns and a range of rows;
  // false when it misses the picture.
  bool Cells(const QRect& box, std::uint64_t& columns, int& firstRow, int& lastRow) const;
  int width_ = 0, height_ = 0;
  int cellWidth_ = 1, cellHeight_ = 1;
  std::array<std::uint64_t, 64> rows_{};
};

// Rows of a record are indexed in bands of this many, from the picture's top: the
// overlay composes a band at a time, and a call down many bands is visited once in each
// (a grid's thousand lines a band), while a band of the widest picture stays within a
// core's cache.
inline constexpr int kIndexRows = 32;

// The calls of a record by the rows they reach: for each band of kIndexRows rows from
// the top, the places in Calls of the calls whose boxes reach into it, in their order.
struct CallsByRows {
  std::vector<std::uint32_t> Start;  // band b's calls are At[Start[b]] .. At[Start[b + 1] - 1]
  std::vector<std::uint32_t> At;
};

// What was drawn on a picture since it was last cleared: its size, what lies beneath
// the calls (one colour, or pixels given), and the calls in their order.
struct Record {
  int Width = 0;
  int Height = 0;
  std::uint32_t Background = 0xFF000000u;
  QImage Base;  // when not null: the pixels beneath the calls, of the picture's size
  std::vector<DrawCall> Calls;
  // Where calls in colours other than Background lie: a call in the background colour
  // elsewhere changes no pixel and is not kept.
  MarkedCells Others;
  // The calls by their rows, once the record is handed out (Picture::Drawn); none
  // while calls are still added.
  std::shared_ptr<const CallsByRows> Rows;
};

// Calls f on each call of the record whose box meets area, in their order: through the
// record's index where area's rows lie within one band of it, else through every call.
template <typename F>
void ForCallsMeeting(const Record& record, const QRect& area, F&& f) {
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

// Paints the record's pixels that lie in area into band, a 32-bit image of area's size
// whose top left pixel stands for area's top left; outside the record, `outside`. In
// two steps: what lies beneath the calls, then the calls, each within its box.
void PaintBeneath(const Record* record, QImage& band, const QRect& area, std::uint32_t outside);
void PaintCalls(const Record* record, QImage& band, const QRect& area);
inline void PaintRecord(const Record* record, QImage& band, const QRect& area, std::uint32_t outside) {
  PaintBeneath(record, band, area, outside);
  PaintCalls(record, band, area);
}

// Rects where the pixels of two records may differ, on a picture of the larger size of
// the two. A call of one that the other makes too, in the same order among the calls
// both make, paints the same pixels in both: only the boxes of the other calls count,
// or everything where the size or what lies beneath differ.
std::vector<QRect> Differences(const Record* before, const Record* after);

// A 32-bit picture, kept as what was drawn on it (a Record) and turned into pixels where
// they are read: Image() for all of them, PaintRecord for a band. Pictures are held
// through shared pointers and never copied, so nested redraws draw on the same picture
// and a window shows what was drawn on it. Drawing goes through Surface.
class Picture {
 public:
  // A picture of w by h pixels, all opaque black; nullptr when a side is 0 or less or
  // past kMaxPictureSide.
  static std::shared_ptr<Picture> Create(int width, int height);
  // A picture of an image's pixels (converted to 32 bits); nullptr for a null image.
  static std::shared_ptr<Picture> FromImage(const QImage& image);

  explicit Picture(Record record);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return record_->Width; }
  int Height() const { return record_->Height; }

  // Every pixel, made now (QImage::Format_RGB32); a null image when the memory cannot
  // be had.
  QImage Image() const;
  // The pixels, to change directly: what was drawn is painted into them first, and they
  // are what lies beneath whatever is drawn next. The reference holds until then.
  QImage& Image();

  // What was drawn, as it stands, its calls indexed by their rows; the record stays as
  // it is when more is drawn.
  std::shared_ptr<const Record> Drawn() const;

  // For the drawing surface: every pixel in one colour, or one call more.
  void Clear(std::uint32_t argb);
  void Add(DrawCall call);
  // The device text is measured and laid out for, and what was measured on it.
  QPaintDevice* FontDevice() { return text_.Device(); }
  TextMeasures& Text() { return text_; }

  // Pictures made so far in this process, for tests and benchmarks that count them.
  static long long MadeCount();

 private:
  Record& Writable();
  std::shared_ptr<Record> Keep(Record record);
  // Emptied, with the room of the largest record let go since the last clear.
  std::shared_ptr<std::vector<DrawCall>> spareCalls_ = std::make_shared<std::vector<DrawCall>>();
  std::shared_ptr<Record> record_;
  TextMeasures text_;
};

using PicturePtr = std::shared_ptr<Picture>;
