#include "platform/base/RenderGate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

// The gate's contract, step by step: what each call does to the work's runs, asked
// for at once, from inside the work, or never again.

namespace {

struct Probe {
  int runs = 0;
  int depth = 0, deepest = 0;
  std::function<void()> during;  // what the work does while it runs
};

std::shared_ptr<RenderGate> GateFor(Probe& probe) {
  return std::make_shared<RenderGate>([&probe] {
    ++probe.runs;
    ++probe.depth;
    probe.deepest = std::max(probe.deepest, probe.depth);
    if (probe.during) probe.during();
    --probe.depth;
  });
}

void LoopComesRound() { QCoreApplication::processEvents(); }

}  // namespace

TEST(RenderGate, AskedWorkRunsOnceWhenTheLoopComesRoundOrWhenPassed) {
  struct Case {
    const char* what;
    int asks;
    bool passBeforeLoop;
    int runsBeforeLoop;
    int runsAfterLoop;
  };
  const Case cases[] = {
      {"never asked", 0, true, 0, 0},
      {"asked once", 1, false, 0, 1},
      {"asked many times", 7, false, 0, 1},
      {"asked, then passed", 3, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe probe;
    auto gate = GateFor(probe);
    for (int k = 0; k < c.asks; ++k) gate->Ask();
    EXPECT_EQ(probe.runs, 0) << "asking runs nothing";
    EXPECT_EQ(gate->Pending(), c.asks > 0);
    if (c.passBeforeLoop) gate->Pass();
    EXPECT_EQ(probe.runs, c.runsBeforeLoop);
    LoopComesRound();
    EXPECT_EQ(probe.runs, c.runsAfterLoop);
    EXPECT_FALSE(gate->Pending());
    EXPECT_EQ(gate->Runs(), c.runsAfterLoop);
    gate->Pass();
    EXPECT_EQ(probe.runs, c.runsAfterLoop) << "nothing pending, nothing runs";
  }
}

// Work that asks for itself (a window it makes redraws on opening) or passes its own
// gate (it reads what it makes) runs again after itself, never inside itself.
TEST(RenderGate, WorkAskingOrPassingWhileItRunsIsRunOnceMoreAfterIt) {
  Probe probe;
  auto gate = GateFor(probe);
  probe.during = [&] {
    gate->Pass();
    if (probe.runs == 1) gate->Ask();
  };
  gate->Ask();
  gate->Pass();
  EXPECT_EQ(probe.runs, 2);
  EXPECT_EQ(probe.deepest, 1);
  EXPECT_FALSE(gate->Pending());
  LoopComesRound();
  EXPECT_EQ(probe.runs, 2);
}

// Work that asks again at every run cannot hold the program: a few runs in a row,
// the rest when the loop comes round.
TEST(RenderGate, WorkThatAlwaysAsksAgainYieldsToTheLoop) {
  Probe probe;
  auto gate = GateFor(probe);
  probe.during = [&] { gate->Ask(); };
  gate->Ask();
  gate->Pass();
  const int inARow = probe.runs;
  EXPECT_GE(inARow, 2);
  EXPECT_LE(inARow, 8);
  EXPECT_TRUE(gate->Pending());
  LoopComesRound();
  EXPECT_GT(probe.runs, inARow);
  probe.during = nullptr;
  LoopComesRound();
  EXPECT_FALSE(gate->Pending());
}

// A gate dropped, or let go, before the loop comes round runs nothing.
TEST(RenderGate, DroppedOrReleasedGateRunsNothing) {
  Probe probe;
  auto gate = GateFor(probe);
  gate->Ask();
  gate->Drop();
  EXPECT_FALSE(gate->Pending());
  gate->Pass();
  gate->Ask();
  LoopComesRound();
  EXPECT_EQ(probe.runs, 0);

  auto released = GateFor(probe);
  released->Ask();
  released.reset();
  LoopComesRound();
  EXPECT_EQ(probe.runs, 0);
}
