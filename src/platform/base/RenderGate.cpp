#include "platform/base/RenderGate.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

namespace {

// A run that asks again (a window made by the work, whose opening asks for it) is
// followed by another; this many in a row, and the rest waits for the event loop.
constexpr int kRunsInARow = 4;

}  // namespace

RenderGate::RenderGate(std::function<void()> work) : work_(std::move(work)) {}

void RenderGate::Ask() {
  if (!work_) return;
  pending_ = true;
  if (posted_) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;  // no event loop to come back to: the next Pass does the work
  posted_ = true;
  // Held weakly: a gate dropped with its owner before the loop comes round does nothing.
  QMetaObject::invokeMethod(
      app,
      [gate = weak_from_this()] {
        if (auto g = gate.lock()) {
          g->posted_ = false;
          g->Pass();
        }
      },
      Qt::QueuedConnection);
}

void RenderGate::Pass() {
  if (running_ || !pending_ || !work_) return;
  // The owner may let go of the gate from inside the work.
  const std::shared_ptr<RenderGate> keep = shared_from_this();
  running_ = true;
  for (int run = 0; run < kRunsInARow && pending_ && work_; ++run) {
    pending_ = false;
    ++runs_;
    work_();
  }
  running_ = false;
  // Asked again on each of the runs above: the rest comes with the event loop.
  if (pending_) Ask();
}

void RenderGate::Drop() {
  work_ = nullptr;
  pending_ = false;
}
