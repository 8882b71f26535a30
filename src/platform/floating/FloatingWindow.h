#pragma once

#include <QRect>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/base/LargeBlocks.h"
#include "platform/base/StoreRoom.h"
#include "platform/floating/AnsweredExposures.h"
#include "platform/x11/NativeWindow.h"
#include "platform/x11/WindowPlace.h"

class RenderGate;

// A borderless window floating above the others, as the overlay and the splash are.
//
// Its place is where the window's own top-left corner stands on the screen (never a
// window manager's frame round it), as the program asked for it last and the window
// system reported it (see WindowPlace), with or without a window manager; its size and
// visibility are what was asked for last. What is asked for reaches the window system
// together, once per turn of the event loop (or at once, FlushRender), with a repaint of
// what the turn changed (Changed), so that the screen never shows a window between two
// states of one user action. A window that draws its own content does so in Render(),
// which runs when asked for (AskToPresent) the same way.
//
// Mouse: a press answered true is followed by drag events while the button is held
// (positions from the pointer on the screen and the place the window is to have) and a
// release at its end. The window has no place in the taskbar or the window switcher,
// and a close request from the window system (Alt+F4, a pager's close) is refused: only
// the program closes it, by Close() or QWidget::close().
class FloatingWindow : public QWidget {
  Q_OBJECT
 public:
  // noActivate: the window never takes the focus; topMost: it stays above the others.
  FloatingWindow(int left, int top, int width, int height, bool noActivate, bool topMost);
  ~FloatingWindow() override;

  // This turn the other windows paint at its end, with this one: a choice from a menu
  // changes them together, and an early paint would cost a round trip.
  void OthersPaintAtTurnsEnd() { othersPainted_ = true; }

  bool Visible() const { return visible_ ? *visible_ : isVisible(); }
  void SetVisible(bool visible);
  int Left() const { return Place().x(); }
  int Top() const { return Place().y(); }
  int Width() const { return Place().width(); }
  int Height() const { return Place().height(); }
  void SetLeft(int left) { Place(QRect(QPoint(left, Top()), Place().size())); }
  void SetTop(int top) { Place(QRect(QPoint(Left(), top), Place().size())); }
  void SetWidth(int width) { SetSize(width, Height()); }
  void SetHeight(int height) { SetSize(Width(), height); }
  void SetSize(int width, int height);  // each side held to 1..kMaxPictureSide
  void Move(int left, int top) { Place(QRect(QPoint(left, top), Place().size())); }
  void Show(int /*showMode*/ = 0) { SetVisible(true); }
  void Close();

  bool IgnoreMouseClicks() const { return ignoreMouseClicks_; }
  void SetIgnoreMouseClicks(bool ignore);  // clicks pass to the windows below; no hide/show
  bool AutoCaptureMouse() const { return autoCaptureMouse_; }
  void SetAutoCaptureMouse(bool capture) { autoCaptureMouse_ = capture; }

  // Ends the turn's work now: the render asked for, the place, what changed.
  void FlushRender();
  bool RenderPending() const;
  long long RenderCount() const;  // turns ended so far

 protected:
  virtual bool MouseDown(int x, int y);
  virtual void MouseDragged(int x, int y);
  virtual void MouseMoved(int x, int y);
  virtual void MouseUp(int x, int y);

  virtual void Render() {}
  // At the turn's end, once the window has its place: the part of it to repaint.
  virtual QRegion Changed() { return {}; }
  // Called at the turn's end before the window system is asked for a new place, a new
  // size (resized) or both.
  virtual void Placing(bool /*resized*/) {}
  // Whether something asked for while the turn ended waits for the next.
  virtual bool MoreToShow() const { return false; }
  void AskToPresent();
  // Passes the turn's end from a paint of `painting`: what the turn changes beyond it is
  // painted after this one.
  void EndTurnForPaint(const QRegion& painting);
  // Whether the turn's end is running now (a paint that ends it among its callers).
  bool InTurnsEnd() const;
  // Repaints `area` now, as the X server's exposures of it, reported before this, need.
  void PutAnew(const QRegion& area);
  // The window on a visual with an alpha channel (for per-pixel translucency, which only a
  // compositing manager shows) or on the screen's own. This is the one place where a
  // native window is made anew: a window made on a visual is made anew for the other and
  // shown again at the turn's end, so that what it is to show is in place before it is
  // mapped. What went with the old native window is made afresh for the new one
  // (ForNewNativeWindow); its place, visibility, states, input shape and place in the
  // stacking order are applied again, the last three once it is mapped. Not while the
  // window is dragged: the drag would lose the pointer with the old window; then at the
  // drag's end (DragEnded). True when it was made anew.
  bool SetTranslucent(bool translucent);
  // Whether a drag that moves or resizes the window runs.
  bool Dragging() const { return dragging_; }
  // A drag that moved or resized the window has ended.
  virtual void DragEnded() {}
  // A native window has been made for the window, the first or anew: what went with the
  // one before (what it showed, its store, its shape, the exposures its paints answered)
  // starts afresh. A subclass that keeps more of it resets it here, after this one's.
  virtual void ForNewNativeWindow();
  // Before long work on the event thread whose result this window shows at the turn's
  // end: the program's other windows paint now what waits to be painted (the control
  // the user just changed), rather than after that work. Outside the turn's end only;
  // once a turn, and not while this window handles its own input.
  void LetOtherWindowsPaint();

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class PlaceFollower;

  void EndTurn();
  void ApplyInputShape();
  void EndDrag();
  // The X server reports the window mapped: a window manager, where one runs, holds it now.
  void Mapped();
  // A window manager came, went or took over the display.
  void ManagersChanged();
  QRect Place() const { return place_ ? *place_ : QRect(shown_.At(), size()); }
  void Place(const QRect& place);

  std::shared_ptr<RenderGate> gate_;
  // Asked for and not yet given to the window system.
  std::optional<QRect> place_;
  // Where the window stands, and what reads the X server's reports of it for that.
  WindowPlace shown_;
  std::unique_ptr<PlaceFollower> follower_;
  std::optional<bool> visible_;
  // Where a window made anew is to stand in the stacking order once mapped (Qt raises a
  // tool window it shows, a window manager a window it takes on), as the one it replaced.
  std::optional<NativeWindow::Stacking> restack_;
  bool ignoreMouseClicks_ = false;
  bool autoCaptureMouse_ = false;
  bool dragging_ = false;
  // The region a paint that ends the turn paints; none outside such a paint.
  const QRegion* painting_ = nullptr;
  // The other windows have painted early this turn (LetOtherWindowsPaint); the turn's
  // end clears it.
  bool othersPainted_ = false;
  // This window's own mouse handlers run: the input of the turn is this window's.
  bool handlingInput_ = false;
  // The room the backing store keeps beyond the window's size.
  StoreRoom room_;
  // What the turn's end put on the screen after a resize, for the exposures it answers.
  AnsweredExposures answered_;
  // Held at every resize where the backing store's image comes from the heap: each
  // step's new image is then the memory the last one let go.
  const bool storeInHeap_;
  LargeBlocksHold blocksHold_;
};
