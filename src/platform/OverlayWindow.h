#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Picture.h"

class QPainter;
class RenderGate;

// A borderless window floating above the others that shows a picture through a mask:
// each pixel of Pict shows with opacity Alpha x (255 - red of the Mask pixel) / 255, so
// black shows, white hides and grey shows partly.
//
// What it keeps: the pictures it is given, what was drawn on them when Update was last
// called (the records it shows), and the place and visibility asked for. Drawing on the
// pictures shows nothing until Update; moving the window repaints nothing. Update, and
// changes of place, size and visibility, take effect together once per turn of the event
// loop, or at once when something reads what the window shows (Frame, a paint,
// FlushRender): one request to the window system for the place, and a repaint of the
// rects where the records differ from those shown. A paint makes the pixels there from
// the records, a band of rows at a time through two small buffers, and composes them
// straight into the window's backing store; nothing the size of the pictures is kept.
//
// A window that draws its own pictures does so in Render(), which runs when asked for
// (RequestRender) the same way: once per turn, before what the window shows is taken.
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
  void SetPict(PicturePtr picture) { pict_ = std::move(picture); }
  const PicturePtr& Mask() const { return mask_; }
  void SetMask(PicturePtr mask) { mask_ = std::move(mask); }

  double Alpha() const { return alpha_; }
  void SetAlpha(double alpha);          // clamped to 0..1; takes effect at the next Update

  // The visibility and place asked for last: the window has them once the turn ends.
  bool Visible() const;
  void SetVisible(bool visible);
  int Left() const { return Place().x(); }
  int Top() const { return Place().y(); }
  int Width() const { return Place().width(); }
  int Height() const { return Place().height(); }
  void SetLeft(int left) { Place(QRect(QPoint(left, Top()), Place().size())); }
  void SetTop(int top) { Place(QRect(QPoint(Left(), top), Place().size())); }
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void SetSize(int width, int height);
  void Move(int left, int top) { Place(QRect(QPoint(left, top), Place().size())); }

  void Show(int /*showMode*/ = 0) { SetVisible(true); }
  void UpdateShow();                    // first display after construction
  void Update();                        // show the pictures as they now are
  void Close();

  bool IgnoreMouseClicks() const { return ignoreMouseClicks_; }
  void SetIgnoreMouseClicks(bool ignore);  // clicks pass to the windows below; no hide/show
  bool AutoCaptureMouse() const { return autoCaptureMouse_; }
  void SetAutoCaptureMouse(bool capture) { autoCaptureMouse_ = capture; }

  // The composed frame (premultiplied ARGB) of what the window shows, made now; for
  // tests.
  QImage Frame();
  // True when the window found no per-pixel translucency and cut its shape from the mask.
  bool ShapedFallback();
  // Updates taken so far by all overlay windows, for tests and benchmarks.
  static long long ComposeCount() { return composeCount_; }

  // Ends the turn's work now: the render asked for, what Update took, the place.
  void FlushRender();
  bool RenderPending() const;
  // Turns this window has ended, and paint events it has handled.
  long long RenderCount() const;
  long long PaintCount() const { return paints_; }

  // Composes pict through mask at alpha into frame (made pict's size). For tests and
  // benchmarks: the window composes the same way.
  static void Compose(const QImage& pict, const QImage& mask, double alpha, QImage& frame);

 protected:
  // Mouse events in window coordinates. A press answered true is followed by drag
  // events while the button is held (positions from the global mouse position) and
  // a release at its end; an unanswered press gets neither.
  virtual bool MouseDown(int x, int y);
  virtual void MouseDragged(int x, int y);
  virtual void MouseMoved(int x, int y);
  virtual void MouseUp(int x, int y);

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
  // The work of a turn's end (see above).
  void Present();
  void AskToPresent();
  void ApplyInputShape();
  void ApplyFallbackShape();
  QRect Place() const { return place_ ? *place_ : QRect(pos(), size()); }
  void Place(const QRect& place);
  // Composes what the window shows over area (window coordinates, within the shown
  // picture) into target, whose pixel `to` stands for area's top left.
  void ComposeShown(const QRect& area, QImage& target, QPoint to);

  std::shared_ptr<RenderGate> gate_;
  PicturePtr pict_;
  PicturePtr mask_;
  double alpha_ = 1.0;
  bool updateAsked_ = false;
  // What the window shows.
  std::shared_ptr<const Record> shownPict_;
  std::shared_ptr<const Record> shownMask_;
  double shownAlpha_ = 1.0;
  bool shaped_ = false;
  // Asked for and not yet given to the window system.
  std::optional<QRect> place_;
  std::optional<bool> visible_;
  bool ignoreMouseClicks_ = false;
  bool autoCaptureMouse_ = false;
  bool dragging_ = false;
  bool painting_ = false;
  // Rows of the picture and the mask while a paint composes them.
  std::vector<std::uint32_t> bandPict_;
  std::vector<std::uint32_t> bandMask_;
  long long paints_ = 0;
  // The area the backing store was last given room for (see resizeEvent); 0 for none.
  long long backingRoom_ = 0;
  static inline long long composeCount_ = 0;
};
