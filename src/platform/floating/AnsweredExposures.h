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
//
// Relies on Qt's xcb platform (6.4) for these, and on nothing else of it:
// - Qt hands the window the server's exposures as one exposure once the last of a run
//   has come (its count 0). So the last of a run goes on to Qt whenever one before it in
//   the run did, answered or not: Qt would keep the others to itself until then.
// - Qt makes up an exposure of the whole window for a report of its size that shrinks it,
//   as it reads the report, and hands it on before any exposure of an event read after.
//   That one is dropped only while no event since has made Qt hand on an exposure of its
//   own (an exposure passed on, a map, an unmap, another size): were Qt ever to stop
//   making it, the next exposure the window gets is still handed on.
class AnsweredExposures : public QObject {
 public:
  // The window's turn's end puts `area` right after the requests `mark` ends
  // (NativeWindow::MarkRequests).
  void Put(std::uint32_t mark, const QRegion& area);
  // Each X event, before Qt reads it: true for an exposure of the window answered
  // already, which Qt need not see.
  bool Answered(const void* event, std::uint32_t window);
  // The window's native window, made now (or anew): nothing reported of it, nothing put.
  void Watch(QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The last put, and the mark before it.
  std::optional<std::uint32_t> mark_;
  QRegion put_;
  // The window's size as last reported, as Qt keeps it.
  QSize reported_;
  // The exposure Qt makes up for the last report of the size, which shrank the window, is
  // answered, and Qt has had no event since that it hands on an exposure for.
  bool madeUpAnswered_ = false;
  // An exposure of the run the server is reporting went on to Qt.
  bool runPassed_ = false;
  QPointer<QWindow> watched_;
};
