#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/drawing/Picture.h"

// Opacity (0..255) of a frame pixel, indexed by the red component of its mask pixel.
using OpacityTable = std::array<std::uint8_t, 256>;

// Translucent: the mask's red scales the alpha. Cut to a shape: every mask pixel that
// lets anything through shows the picture at full strength.
OpacityTable FrameTable(bool shaped, double alpha);

// Rows of pixels while a paint composes them, kept from paint to paint.
class BandBuffer {
 public:
  // A 32-bit image of size over the buffer's pixels; what they held is gone. Too small a
  // buffer is replaced, not grown (its pixels are painted before they are read), by one a
  // quarter larger, as the backing store is, so a drag's steps take no fresh memory each.
  QImage Band(const QSize& size);
  const std::uint32_t* Pixels() const { return pixels_.get(); }
  std::size_t Room() const { return room_; }  // in pixels

 private:
  std::unique_ptr<std::uint32_t[]> pixels_;
  std::size_t room_ = 0;
};

// Composes area of the records into target at `to`, a band of rows at a time, each
// record made in its band buffer only where it may hold more than its colour. Over the
// picture's colour a frame pixel follows from the mask's alone: where the mask's lines
// cover little of a band, they go straight into the target as the frame pixels they make.
// On a `clear` target (transparent black, or never seen where the mask hides: cut off by
// the window's shape), hidden pixels of a band not yet written stay; where the mask's own
// colour hides too, its lines go straight in however many there are. Returns the pixels
// composed through the band buffers.
long long ComposeRecords(const Record* pict, const Record* mask, const OpacityTable& table, const QRect& area,
                         QImage& target, QPoint to, BandBuffer& bandPict, BandBuffer& bandMask, bool clear);

// Composes pict through mask at alpha into frame (made pict's size), as the overlay's
// window does; for tests and benchmarks.
void ComposeImages(const QImage& pict, const QImage& mask, double alpha, QImage& frame);
