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
  // A 32-bit image of size over the buffer's pixels, which hold all of its rows; what
  // it held before is gone. A buffer too small is replaced, not grown: its pixels are
  // painted anew before they are read, so copying them would only cost, and the new
  // one has a quarter more room, as the backing store has, so that the steps of a drag
  // take no fresh memory each.
  QImage Band(const QSize& size);
  const std::uint32_t* Pixels() const { return pixels_.get(); }
  std::size_t Room() const { return room_; }  // in pixels

 private:
  std::unique_ptr<std::uint32_t[]> pixels_;
  std::size_t room_ = 0;
};

// Composes area of the records into target at `to`, a band of rows at a time, each
// record made in its band buffer only where it may hold more than its colour (AddSpans).
// Over the picture's colour a frame pixel follows from the mask's pixel alone: in a band
// the mask's lines cover little of, they are painted straight into the target, each
// colour as the frame pixel it makes; in one they cover more of, their scattered writes
// cost more than composing the mask's band once. Where the target is `clear`
// (transparent black) and nothing was written there, what hides is not written again.
void ComposeRecords(const Record* pict, const Record* mask, const OpacityTable& table, const QRect& area,
                    QImage& target, QPoint to, BandBuffer& bandPict, BandBuffer& bandMask, bool clear);
