#pragma once

#include <algorithm>
#include <vector>

#include "overlay/OverlayFixture.h"

// The overlay fixture with the option boxes back at their start-up words, a free
// aspect in landscape, and a count of the redraws a step makes.
class OptionRowTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    StartWords();
    O().RedrawTrace = &trace_;
  }

  // The start-up words in every box this fixture's tests write, set without running
  // anything, and the settings that go with them.
  static void StartWords() {
    WriteKit::SetQuietly(Cw().CWBorderType(), LM::WordLineLight);
    WriteKit::SetQuietly(Cw().CWProgressionH(), LM::WordInward);
    WriteKit::SetQuietly(Cw().CWProgressionV(), LM::WordInward);
    WriteKit::SetQuietly(Cw().CWOrientation(), LM::WordLandscape);
    WriteKit::SetQuietly(Cw().CWAspect(), LM::WordVariable2);
    WriteKit::SetQuietly(Cw().CWRatio(), LM::WordPhi);
    WriteKit::SetQuietly(Cw().CWShape(), LM::WordRectangle);
    CM::Orientation = 0;
    CM::Aspect = 0;
  }

  // Redraws since the last call.
  int Redraws() {
    const auto n = std::count(trace_.begin(), trace_.end(), QStringLiteral("RedrawGrid"));
    trace_.clear();
    return static_cast<int>(n);
  }

  // The overlay's sides around the grid, as every resize must leave them.
  static void ExpectOverlayFitsGrid() {
    EXPECT_EQ(O().Width(), CM::GridWidth + 2 * CM::Border);
    EXPECT_EQ(O().Height(), CM::GridHeight + 2 * CM::Border);
  }

 private:
  std::vector<QString> trace_;
};
