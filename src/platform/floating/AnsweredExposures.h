#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <optional>

class QWindow;

// Exposures of a window that its own paint has answered already. A turn's end that
// resizes a window (a shaped one's shape lifted and set again) puts the window anew right
// after; the X server then reports what the resize and the new shape exposed, and Qt makes
// up one more exposure of the whole window when the resize shrinks it. For each, Qt would
// put the window again from its store: another window's worth of pixels, copied by the
// server through the shape's clip. What the server reported before it handled that put,
// within what the put covered, needs nothing more.
class AnsweredExposures : public QObject {
 public:
  // The window's turn's end puts `area` right after the requests `mark` ends
  // (NativeWindow::MarkRequests).
  void Put(std::uint32_t mark, const QRegion& area);
  // Each X event, before Qt reads it: true for an exposure of the window answered
  // already, which Qt need not see.
  bool Answered(const void* event, std::uint32_t window);
  // The window's native window, made now (or anew): Qt's made-up exposures reach it.
  void Watch(QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The last put, and the mark before it.
  std::optional<std::uint32_t> mark_;
  QRegion put_;
  // The window's size as last reported, as Qt keeps it; and whether the exposure Qt makes
  // up for the last report, which shrank the window, is answered.
  QSize reported_;
  bool madeUpAnswered_ = false;
  QPointer<QWindow> watched_;
};
