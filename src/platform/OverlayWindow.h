#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "platform/Picture.h"

class QPainter;
class RenderGate;

// A borderless window floating above the others that shows a picture through a
// mask: each pixel of Pict shows with opacity Alpha x (255 - red of the Mask pixel) / 255,
// so black shows, white hides and grey shows partly. Draw on the pictures, then call
// Update (or UpdateShow) to have the change shown; moving the window repaints nothing.
// However often Update is called while a handler runs, what changed is taken once:
// when control returns to the event loop, or earlier when the frame is painted or
// read; and only what was painted on the pictures since is repainted. A paint
// composes the pictures as they stand straight into the window's backing store; the
// frame is composed for a reader when read.
//
// A window that draws its own pictures renders them in Render(), which runs when
// asked for (RequestRender) the same way: once when control returns to the event
// loop, and at once before anything reads what it makes: the frame (Frame, a paint)
// or the pictures' pixels (their Image() or a drawing surface of them).
//
// Where the window system cannot show per-pixel translucency (X11 without a
// compositing manager) the window falls back to a shape cut from the mask.
//
// The window has no place in the taskbar or the window switcher, and a close request
// from the window system (Alt+F4, a pager's close) is refused: only the program closes
// it, by Close() or QWidget::close().
class OverlayWindow : public QWidget {
  Q_OBJECT
 public:
  // noActivate: the window never takes the focus; topMost: it stays above the others.
  OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost);
  ~OverlayWindow() override;

  const PicturePtr& Pict() const { return pict_; }
  void SetPict(PicturePtr picture);
  const PicturePtr& Mask() const { return mask_; }
  // The gate this window renders through, for pictures made to be shown here (see
  // Picture::SetGate).
  std::weak_ptr<RenderGate> Gate() const { return gate_; }
  void SetMask(PicturePtr mask);

  double Alpha() const { return alpha_; }
  void SetAlpha(double alpha);          // clamped to 0..1; takes effect at the next Update

  bool Visible() const { return isVisible(); }
  void SetVisible(bool visible);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);  // both sides in one change
  void Move(int left, int top);

  void Show(int showMode = 0);
  void UpdateShow();                    // first display after construction
  void Update();                        // show the pictures as they now are
  void Close();

  bool IgnoreMouseClicks() const { return ignoreMouseClicks_; }
  void SetIgnoreMouseClicks(bool ignore);  // clicks pass to the windows below; no hide/show
  bool AutoCaptureMouse() const { return autoCaptureMouse_; }
  void SetAutoCaptureMouse(bool capture);

  // The composed frame (premultiplied ARGB) of the pictures, composed again when read
  // after an Update took a change; for tests, and for paints that cannot compose
  // straight into the window (a grab, the shaped fallback).
  const QImage& Frame();
  // True when the last Update found no per-pixel translucency and cut the window's
  // shape from the mask instead.
  bool ShapedFallback();
  // Frames composed so far by all overlay windows, for tests and benchmarks.
  static long long ComposeCount();

  // Runs the render asked for, if one is pending and none is running.
  void FlushRender();
  bool RenderPending() const;
  // Renders this window has run, and paint events it has handled.
  long long RenderCount() const;
  long long PaintCount() const { return paints_; }

  // Composes pict through mask at alpha into frame (resized as needed). Exposed for
  // the benchmark; Update uses it.
  static void Compose(const QImage& pict, const QImage& mask, double alpha, QImage& frame);

 protected:
  // Mouse events in window coordinates. A press answered true is followed by drag
  // events while the button is held (positions from the global mouse position) and
  // a release at its end; an unanswered press gets neither.
  virtual bool MouseDown(int x, int y);
  virtual void MouseDragged(int x, int y);
  virtual void MouseMoved(int x, int y);
  virtual void MouseUp(int x, int y);

  // Asks for a render (see above). The window itself renders nothing.
  void RequestRender();
  virtual void Render() {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void KeepOutOfTaskbar();
  void ApplyInputShape();
  void ApplyFallbackShape();
  // Whether a compositing manager shows per-pixel translucency.
  bool Translucent();
  // Brings the pictures up to date for a reader (the gate's settle step).
  void SettlePictures();
  // The event's pointer from the window's corner, frame included, as the handlers count.
  QPoint PointerInWindow(const QMouseEvent& event) const;
  // Where the window stands, or is to stand once a held place is let go.
  QRect Place() const;
  void Place(const QRect& place);
  void HoldPlace();
  void ReleasePlace();
  // Takes what the pictures changed if an Update asked for it (after a pending
  // render); answers the part of the window whose pixels changed.
  QRegion ComposeNow();
  // Composes the pictures straight into the window's backing store within region,
  // when the painter paints there pixel for pixel; false otherwise.
  bool PaintStraight(QPainter& painter, const QRegion& region);

  std::shared_ptr<RenderGate> gate_;
  PicturePtr pict_;
  PicturePtr mask_;
  double alpha_ = 1.0;
  bool ignoreMouseClicks_ = false;
  bool autoCaptureMouse_ = false;
  bool dragging_ = false;
  bool placeHeld_ = false;
  QRect place_;
  bool shaped_ = false;
  // The frame for readers (see Frame); current while no compose has taken a change
  // since it was composed.
  QImage frame_;
  bool frameCurrent_ = true;
  bool composePending_ = false;
  bool flushPosted_ = false;
  // What the last compose showed.
  const Picture* composedPict_ = nullptr;
  const Picture* composedMask_ = nullptr;
  double composedAlpha_ = -1;
  QSize composedSize_;
  long long paints_ = 0;
  // The area the backing store was last given room for (see resizeEvent); 0 for none.
  long long backingRoom_ = 0;
  // The compositing manager's selection atom, interned for the screen it was asked for.
  int compositorAtomScreen_ = -1;
  std::uint32_t compositorAtom_ = 0;
  static inline long long composeCount_ = 0;
};
