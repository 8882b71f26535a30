#pragma once

// What the end-to-end tests and their helpers share beneath the fixture (E2EFixture.h):
// polling instead of fixed sleeps, the display's managers, the X server's round trips,
// colour comparison and screen captures.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <sys/prctl.h>
#include <xcb/xcb.h>

#include "Patience.h"
#include "platform/desktop/ScreenCapture.h"

namespace e2e {

inline bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (done()) return true;
    if (timer.elapsed() > ms) return false;
    QThread::msleep(10);
  }
}

// Whether scripts/test started a compositing manager on the display:
// LX_E2E_COMPOSITOR=1 when it did, 0 when it did not; unknown without the variable.
enum class Compositor { Unknown, Running, None };
inline Compositor CompositorOnDisplay() {
  const QByteArray said = qgetenv("LX_E2E_COMPOSITOR");
  if (said.isEmpty()) return Compositor::Unknown;
  return said == "1" ? Compositor::Running : Compositor::None;
}

// Whether scripts/test started a window manager on the display (its last pass runs
// openbox): LX_E2E_WINDOW_MANAGER=1 when it did. The tests of what a window manager
// changes skip themselves without one; those that must hold either way run in both.
inline bool WindowManagerOnDisplay() { return qgetenv("LX_E2E_WINDOW_MANAGER") == "1"; }

// Has a process the test starts (set before it starts) end with the test's process,
// killed even while held stopped: a test that dies on the way never leaves it behind,
// a window manager stopped with the X server grabbed among them.
inline void EndsWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Returns once the X server has handled every request this program sent so far.
inline void SyncWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  xcb_flush(connection);
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Returns once everything sent to this program so far has been handled: the X server
// has answered a round trip, so every event it owed the program for what came before
// is queued ahead of that answer; then every event posted before a marker posted at
// the lowest priority has been delivered, as Qt delivers posted events by priority.
// Twice, for what the first round's events set off. A test that checks that something
// did not happen calls it first; answers false when the marker never came.
inline bool DeliverPending() {
  class Marker : public QObject {
   public:
    bool arrived = false;
    bool event(QEvent* event) override {
      if (event->type() != QEvent::User) return QObject::event(event);
      arrived = true;
      return true;
    }
  };
  for (int round = 0; round < 2; ++round) {
    SyncWithServer();
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), std::numeric_limits<int>::min());
    if (!WaitUntil([&marker] { return marker.arrived; }, kPatienceMs)) return false;
  }
  return true;
}

inline bool Near(QRgb got, QRgb want, int tolerance = 3) {
  return std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
         std::abs(qBlue(got) - qBlue(want)) <= tolerance;
}

// The screen's pixels in that rectangle, or a null image.
inline QImage Capture(int left, int top, int w, int h) {
  PicturePtr shot = ScreenshotRect(left, top, w, h);
  return shot ? shot->Image() : QImage();
}
inline QImage Capture(const QRect& area) { return Capture(area.x(), area.y(), area.width(), area.height()); }

// Waits until the screen shows the colour at that point; false when it never does.
inline bool ComesToShow(QPoint at, QRgb colour) {
  return WaitUntil([&] { return Near(Capture(at.x(), at.y(), 1, 1).pixel(0, 0), colour); }, kPatienceMs);
}

// Pixels of `a` and `b` (of one size) whose colours are not Near; -1 for sizes that differ.
inline int PixelsApart(const QImage& a, const QImage& b) {
  if (a.isNull() || a.size() != b.size()) return -1;
  int apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!Near(a.pixel(x, y), b.pixel(x, y))) ++apart;
  return apart;
}

// Waits until the screen shows the window as the window draws itself, every pixel,
// and answers whether it came to; `shown` gets the screen's picture of it. A window
// just resized or re-texted reaches the screen some frames later.
inline bool ScreenShows(QWidget& window, QImage* shown = nullptr) {
  QImage shot;
  const bool same = WaitUntil(
      [&] {
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot = Capture(window.x(), window.y(), window.width(), window.height());
        return PixelsApart(shot.convertToFormat(QImage::Format_RGB32), drawn) == 0;
      },
      kPatienceMs);
  if (shown) *shown = shot;
  return same;
}

}  // namespace e2e
