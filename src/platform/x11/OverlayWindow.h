#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/x11/FloatingWindow.h"
#include "platform/drawing/Picture.h"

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

// A floating window that shows a picture through a mask: each pixel of Pict shows with
// opacity Alpha x (255 - red of the Mask pixel) / 255, so black shows, white hides and
// grey shows partly.
//
// What it keeps: the pictures it is given, and what was drawn on them when Update was
// last called, the records it shows. Drawing on the pictures shows nothing until
// Update; moving the window repaints nothing. At the turn's end (see FloatingWindow)
// the window repaints the rects where the new records differ from those it showed. A
// paint makes the pixels there from the records, a band of rows at a time through two
// small buffers, each record only where it may hold more than its one colour (the
// mask's lines, where they cover little of a band, painted straight into the store as
// the pixels they show), and composes them straight into the window's backing store;
// nothing the size of the pictures is kept. Where the window system cannot show per-pixel
// translucency (X11 without a compositing manager) the window is cut to the mask.
class OverlayWindow : public FloatingWindow {
  Q_OBJECT
 public:
  OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost);

  const PicturePtr& Pict() const { return pict_; }
  void SetPict(PicturePtr picture) { pict_ = std::move(picture); }
  const PicturePtr& Mask() const { return mask_; }
  void SetMask(PicturePtr mask) { mask_ = std::move(mask); }
  double Alpha() const { return alpha_; }
  void SetAlpha(double alpha);  // clamped to 0..1; takes effect at the next Update

  void UpdateShow();  // first display after construction, at once
  void Update();      // show the pictures as they now are

  // The composed frame (premultiplied ARGB) of what the window shows, made now; for
  // tests.
  QImage Frame();
  // True when the window found no per-pixel translucency and cut its shape from the mask.
  bool ShapedFallback();
  // Updates taken so far by all overlay windows.
  static long long ComposeCount() { return composeCount_; }

  // Composes pict through mask at alpha into frame (made pict's size), as the window
  // does; for tests and benchmarks.
  static void Compose(const QImage& pict, const QImage& mask, double alpha, QImage& frame);

 protected:
  QRegion Changed() override;
  bool MoreToShow() const override { return updateAsked_; }
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyFallbackShape();
  // Composes what the window shows over area (within the shown picture) into target,
  // whose pixel `to` stands for area's top left; `clear`: that area of target is
  // transparent black already.
  void ComposeShown(const QRect& area, QImage& target, QPoint to, bool clear);

  PicturePtr pict_;
  PicturePtr mask_;
  double alpha_ = 1.0;
  bool updateAsked_ = false;
  std::shared_ptr<const Record> shownPict_;
  std::shared_ptr<const Record> shownMask_;
  double shownAlpha_ = 1.0;
  bool shaped_ = false;
  // Rows of the picture and the mask while a paint composes them.
  BandBuffer bandPict_;
  BandBuffer bandMask_;
  static inline long long composeCount_ = 0;
};
