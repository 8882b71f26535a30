#include "PaintWatch.h"

#include <QEvent>
#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

PaintWatch::PaintWatch(int& argc, char** argv) : QApplication(argc, argv) {}

bool PaintWatch::notify(QObject* receiver, QEvent* event) {
  const int depth = ++depth_;
  const bool result = QApplication::notify(receiver, event);
  --depth_;
  if (event->type() == QEvent::Paint && watched_ && receiver == watched_.data()) paintDepth_ = depth;
  // The paint is sent from within the handling of an update request or an expose
  // event, which flushes the backing store after it.
  if (paintDepth_ > 0 && depth == paintDepth_ - 1) {
    paintDepth_ = 0;
    SyncWithWindowSystem();
    ++flushed_;
    lastFlushed_ = Clock::now();
  }
  return result;
}

void PaintWatch::SyncWithWindowSystem() {
  auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

PaintWatch::Clock::time_point PaintWatch::Settle(long long since, int quietMs) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  const auto quiet = std::chrono::milliseconds(quietMs);
  std::optional<Clock::time_point> dry;
  for (;;) {
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
    if (!dry) dry = Clock::now();
    // What the server does for a request (a resize of a large window takes it a while)
    // comes back as events: a round trip lets them arrive before the quiet is judged.
    SyncWithWindowSystem();
    bool more = false;
    for (const auto start = Clock::now(); !more && Clock::now() - start < quiet;) {
      more = dispatcher->processEvents(QEventLoop::AllEvents);
      if (!more) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!more) break;
  }
  return flushed_ > since ? lastFlushed_ : *dry;
}

void PaintWatch::ReportChangeAndExit(const std::function<void()>& change) {
  const long long before = flushed_;
  const auto start = Clock::now();
  change();
  const auto end = Settle(before);
  std::printf("ms=%.3f paints=%lld\n", std::chrono::duration<double, std::milli>(end - start).count(),
              flushed_ - before);
  std::fflush(stdout);
  _exit(0);
}
