#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/drawing/CallsByRows.h"
#include "platform/drawing/Differences.h"
#include "platform/drawing/DrawCalls.h"
#include "platform/drawing/MarkedCells.h"
#include "platform/drawing/TextMeasures.h"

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
  // Where calls in colours other than Background lie: a call in the background colour
  // elsewhere changes no pixel and is not kept.
  MarkedCells Others;
  // The calls by their rows, once the record is handed out (Picture::Drawn); none
  // while calls are still added.
  std::shared_ptr<const CallsByRows> Rows;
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

// What a picture's pixels stand for: colours, or, on a mask, how much of another
// picture shows (black shows, white hides). A glyph of a colour font (an emoji) drawn on
// a picture paints colours of its own, whatever the pen; on a mask it paints its shape
// in the pen as every other glyph does, so that it shows as solidly as the letters beside
// it.
enum class PictureUse { Colours, Mask };

// A 32-bit picture, kept as what was drawn on it (a Record) and turned into pixels where
// they are read: Image() for all of them, PaintRecord for a band. Pictures are held
// through shared pointers and never copied, so nested redraws draw on the same picture
// and a window shows what was drawn on it. Drawing goes through Surface.
class Picture {
 public:
  // A picture of w by h pixels, all opaque black; nullptr when a side is 0 or less or
  // past kMaxPictureSide.
  static std::shared_ptr<Picture> Create(int width, int height, PictureUse use = PictureUse::Colours);
  // A picture of an image's pixels (converted to 32 bits); nullptr for a null image.
  static std::shared_ptr<Picture> FromImage(const QImage& image);

  explicit Picture(Record record, PictureUse use = PictureUse::Colours);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return record_->Width; }
  int Height() const { return record_->Height; }
  PictureUse Use() const { return use_; }

  // Every pixel, made now (QImage::Format_RGB32); a null image when the memory cannot
  // be had.
  QImage Image() const;
  // The pixels, to change directly: what was drawn is painted into them first, and they
  // are what lies beneath whatever is drawn next. The reference holds until then.
  QImage& Image();

  // What was drawn, as it stands, its calls indexed by their rows; the record stays as
  // it is when more is drawn.
  std::shared_ptr<const Record> Drawn() const;

  // For the drawing surface: every pixel in one colour, or one call more; whether the
  // record changed (a call unseen, in the background colour where no other colour lies,
  // or within the fill before it, changes nothing).
  void Clear(std::uint32_t argb);
  bool Add(DrawCall call);
  // The round's calls added times times over, as that many Adds of each in turn would
  // leave the record, at the cost of a few rounds (see Picture.cpp).
  void Add(std::span<const DrawCall> round, int times);
  // What text was measured and laid out on the picture's font device.
  TextMeasures& Text() { return text_; }

  // Pictures made so far in this process, for tests and benchmarks that count them.
  static long long MadeCount();

 private:
  Record& Writable();
  std::shared_ptr<Record> Keep(Record record);
  // Emptied, with the room of the largest record let go since the last clear.
  std::shared_ptr<std::vector<DrawCall>> spareCalls_ = std::make_shared<std::vector<DrawCall>>();
  std::shared_ptr<Record> record_;
  PictureUse use_;
  TextMeasures text_;
};

using PicturePtr = std::shared_ptr<Picture>;
