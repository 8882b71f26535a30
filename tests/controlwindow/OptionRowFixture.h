#pragma once

#include <algorithm>
#include <vector>

#include "overlay/OverlayFixture.h"

// The overlay fixture, whose option boxes show their start-up words (a free aspect
// in landscape), with a count of the redraws a step makes.
class OptionRowTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    O().RedrawTrace = &trace_;
  }

  // Redraws since the last call.
  int Redraws() {
    const auto n = std::count(trace_.begin(), trace_.end(), QStringLiteral("RedrawGrid"));
    trace_.clear();
    return static_cast<int>(n);
  }

  // The overlay's sides around the grid, as every resize must leave them.
  static void ExpectOverlayFitsGrid() {
    EXPECT_EQ(O().Width(), CM::Grid.GridWidth + 2 * CM::Grid.Border);
    EXPECT_EQ(O().Height(), CM::Grid.GridHeight + 2 * CM::Grid.Border);
  }

 private:
  std::vector<QString> trace_;
};
