#pragma once

#include <QImage>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/drawing/FrameCompose.h"
#include "platform/drawing/Picture.h"
#include "platform/floating/FloatingWindow.h"
#include "platform/floating/PixelTraffic.h"
#include "platform/x11/NativeWindow.h"

// A floating window that shows a picture through a mask: each pixel of Pict shows with
// opacity Alpha x (255 - red of the Mask pixel) / 255, so black shows, white hides and
// grey shows partly.
//
// What it keeps: the pictures it is given, and the records it shows: what was drawn on
// them when the turn's end last took them after an Update. Drawing on the pictures shows
// nothing until Update asks for it and the turn ends (see FloatingWindow), or FlushRender
// ends it early; moving the window repaints nothing. The window repaints the rects where
// the new records differ from those it showed, composing them (FrameCompose.h) straight
// into its backing store. Where the window system cannot show per-pixel translucency (X11
// without a compositing manager) the window is cut to the mask, on the screen's own
// visual: the shape is made anew only when what the mask lets through changed, lifted
// while the window moves, and a paint composes each band of rows its region reaches once;
// where the pixels travel to the window system over the connection, only those the shape
// lets show are repainted. A compositing manager that comes or goes has the window made
// anew on the visual it needs. Shown again, the window repaints only what its backing
// store lacks.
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
  // The pixels whose bits the last change of the shape made anew; for tests.
  long long ShapePainted() const { return shapePainted_; }
  // Updates taken so far by all overlay windows.
  static long long ComposeCount() { return composeCount_; }

 protected:
  QRegion Changed() override;
  void Placing(bool resized) override;
  bool MoreToShow() const override { return updateAsked_; }
  void DragEnded() override;
  void ForNewNativeWindow() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void setVisible(bool visible) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Follows a compositing manager that came or went: the window on the visual it needs.
  void FollowCompositing();
  // Whether the window shows per-pixel translucency: a compositing manager composes it and
  // it has the visual for it.
  bool Translucent() const;
  // A popup of the program's (a menu, a list, a tooltip) shown or hidden over the window.
  void PopupShown(QWidget& popup);
  void PopupHidden(const QWidget* popup);
  void ApplyFallbackShape();
  void ChangeFallbackShape(const QRegion& changed, bool lifted);
  void CutByQt();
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
  // The shape, in the X server and as the bits it was made from.
  NativeWindow::Shape shape_;
  QImage shapeBits_;
  long long shapePainted_ = 0;
  // The shape was emptied for a move: the turn's end sets it again.
  bool shapeLifted_ = false;
  // The popups of the program's that stand over the window, with the holes taken out of
  // its shape under them.
  std::vector<std::pair<const QWidget*, QRect>> popups_;
  PixelTraffic traffic_;
  // What the backing store lacks of what the window shows: what changed since it was last
  // painted there (a hidden window paints nothing), all of a store not painted yet.
  QRegion unpainted_;
  // Rows of the picture and the mask while a paint composes them.
  BandBuffer bandPict_;
  BandBuffer bandMask_;
  static inline long long composeCount_ = 0;
};
