#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

// The application object of the in-process benchmarks. It notes when a watched window
// has painted and its backing store has gone to the window system: a paint is sent from
// within the handling of an update request or an expose event, and the flush follows
// the paint before that handling returns. On X11 it then waits for the server to have
// done what the flush asked (one round trip), so that the time is the time a user waits.
class PaintWatch : public QApplication {
 public:
  using Clock = std::chrono::steady_clock;

  PaintWatch(int& argc, char** argv);

  static PaintWatch& Instance() { return *static_cast<PaintWatch*>(QCoreApplication::instance()); }

  void Watch(QWidget* window) { watched_ = window; }

  // Paints of the watched window flushed so far, and when the last one was done.
  long long Flushed() const { return flushed_; }
  Clock::time_point LastFlushed() const { return lastFlushed_; }

  // Runs the event loop until what is queued is done, the window system has answered
  // every request sent and nothing has come for `quietMs`. Answers when the watched
  // window's last paint was flushed if it painted after the flush count `since`;
  // otherwise when the queue first ran dry.
  Clock::time_point Settle(long long since, int quietMs = 30);

  // Runs `change`, settles, writes "ms=<from the change's start to the end of the
  // watched window's last paint> paints=<its paints>" on standard output and ends the
  // process at once: for a benchmark's child program.
  [[noreturn]] void ReportChangeAndExit(const std::function<void()>& change);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // Returns once the X server has handled every request sent so far (nothing on
  // other platforms).
  void SyncWithWindowSystem();

  QPointer<QWidget> watched_;
  int depth_ = 0;       // notify calls under way
  int paintDepth_ = 0;  // the depth of the watched window's paint, until its flush is noted
  long long flushed_ = 0;
  Clock::time_point lastFlushed_{};
};
