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
  // Where calls in colours other than Background lie (see MarkedCells).
  MarkedCells Others;
  // The calls by their rows, made by Picture::Drawn; none while calls are still added.
  std::shared_ptr<const CallsByRows> Rows;
};

// Paints the record's pixels in area into band, a 32-bit image that stands for area,
// `outside` beyond the record: what lies beneath the calls, then the calls.
void PaintBeneath(const Record* record, QImage& band, const QRect& area, std::uint32_t outside);
void PaintCalls(const Record* record, QImage& band, const QRect& area);
inline void PaintRecord(const Record* record, QImage& band, const QRect& area, std::uint32_t outside) {
  PaintBeneath(record, band, area, outside);
  PaintCalls(record, band, area);
}

// What a picture's pixels stand for: colours, or, on a mask, how much of another shows
// (black shows, white hides). On a mask a colour glyph (an emoji) paints its shape in the
// pen, as every other glyph does, so that it shows as solidly as the letters beside it.
enum class PictureUse { Colours, Mask };

// A 32-bit picture, kept as what was drawn on it (a Record), made into pixels where read:
// Image() for all, PaintRecord for a band. Held through shared pointers and never copied,
// so nested redraws draw on the same picture and a window shows what was drawn on it.
class Picture {
 public:
  // All opaque black; nullptr when a side is 0 or less or past kMaxPictureSide.
  static std::shared_ptr<Picture> Create(int width, int height, PictureUse use = PictureUse::Colours);
  // A picture of an image's pixels (converted to 32 bits); nullptr for a null image.
  static std::shared_ptr<Picture> FromImage(const QImage& image);

  explicit Picture(Record record, PictureUse use = PictureUse::Colours);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return record_->Width; }
  int Height() const { return record_->Height; }
  PictureUse Use() const { return use_; }

  // Every pixel, made now (RGB32); a null image when the memory cannot be had.
  QImage Image() const;
  // The pixels, to change directly: what was drawn is painted into them first, and they
  // are what lies beneath whatever is drawn next. The reference holds until then.
  QImage& Image();

  // What was drawn, calls indexed by rows; it stays so while held (more goes to a copy).
  std::shared_ptr<const Record> Drawn() const;

  // For the drawing surface: every pixel in one colour, or one call more, and whether it
  // changed the record (not unseen in the background, nor within the fill before).
  void Clear(std::uint32_t argb);
  bool Add(DrawCall call);
  // The round's calls added times times over, as that many Adds of each in turn would
  // leave the record, at the cost of a few rounds.
  void Add(std::span<const DrawCall> round, int times);
  // The calls the record holds.
  std::size_t CallCount() const { return record_->Calls.size(); }
  // Where the record's last `calls` calls are the calls right before them again, with no
  // text or repeat among them, they are let go, and true returned: a round without text
  // drawn again right after itself changes no pixel (see Add).
  bool DropRepeat(std::size_t calls);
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
