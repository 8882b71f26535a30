#pragma once

#include <functional>
#include <memory>

// Work that is asked for now and done later: once when control returns to the event
// loop, however often it was asked for before, and at once when something is about
// to read what it makes (Pass). The work never runs inside itself: what asks for it
// while it runs is done by one more run right after it.
//
// Contract, for any sequence of calls on the event thread:
// - Ask() does not run the work; it leaves it pending and, once per pending spell,
//   posts a call that passes the gate when control is back in the event loop.
// - Pass() runs the work when it is pending and not running, and again while the
//   run left it pending (a bounded number of times); it does nothing otherwise.
// - Runs() counts the runs of the work. Drop() forgets the work and anything pending:
//   the owner is going away.
// Held through a shared pointer: what reads through the gate holds it weakly.
class RenderGate : public std::enable_shared_from_this<RenderGate> {
 public:
  explicit RenderGate(std::function<void()> work);
  RenderGate(const RenderGate&) = delete;
  RenderGate& operator=(const RenderGate&) = delete;

  void Ask();
  void Pass();
  void Drop();

  bool Pending() const { return pending_; }
  bool Running() const { return running_; }
  long long Runs() const { return runs_; }

 private:
  std::function<void()> work_;
  bool pending_ = false;
  bool posted_ = false;
  bool running_ = false;
  long long runs_ = 0;
};
