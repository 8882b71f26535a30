#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/DrawCalls.h"

// The largest side a picture may have; larger requests make no picture at all.
inline constexpr int kMaxPictureSide = 16384;

// What was drawn on a picture since it was last cleared: its size, what lies beneath
// the calls (one colour, or pixels given), and the calls in their order.
struct Record {
  int Width = 0;
  int Height = 0;
  std::uint32_t Background = 0xFF000000u;
  QImage Base;  // when not null: the pixels beneath the calls, of the picture's size
  std::vector<DrawCall> Calls;
  // The boxes of the calls in colours other than Background: a call in the background
  // colour elsewhere changes no pixel and is not kept. Past a few, every call is kept.
  std::vector<QRect> Others;
};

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

  // What was drawn, as it stands; the record stays as it is when more is drawn.
  std::shared_ptr<const Record> Drawn() const { return record_; }

  // For the drawing surface: every pixel in one colour, or one call more.
  void Clear(std::uint32_t argb);
  void Add(DrawCall call);
  // The device text is measured and laid out for.
  QPaintDevice* FontDevice() { return &fontDevice_; }

  // Pictures made so far in this process, for tests and benchmarks that count them.
  static long long MadeCount();

 private:
  Record& Writable();
  std::shared_ptr<Record> record_;
  QImage fontDevice_{1, 1, QImage::Format_RGB32};
};

using PicturePtr = std::shared_ptr<Picture>;
