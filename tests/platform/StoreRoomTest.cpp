#include "platform/base/StoreRoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// The room a window's backing store is asked for as the window is resized, worked by
// hand from the rule: a window that grows past the area the store's memory holds asks for
// a quarter more each way (so its memory holds that); a size within it asks for nothing,
// and the memory stays while the window keeps more than half of it; a store in the heap
// never has room.

namespace {

struct Step {
  QSize window;
  QSize store;                // the store's size as the window takes the new one
  std::optional<QSize> asks;  // the size asked of the store
  long long holds;            // the area its memory holds afterwards
};

struct Case {
  const char* what;
  bool inHeap;
  std::vector<Step> steps;
};

}  // namespace

TEST(StoreRoom, AGrowingWindowAsksOnceForAQuarterMoreEachWayAndNothingWithinIt) {
  const std::vector<Case> cases = {
      {"an edge dragged outward, a pixel a step",
       false,
       {{{100, 100}, {100, 100}, std::nullopt, 10000},
        {{101, 100}, {100, 100}, QSize(126, 125), 15750},
        {{102, 100}, {126, 125}, std::nullopt, 15750},
        {{125, 125}, {126, 125}, std::nullopt, 15750},
        {{126, 125}, {126, 125}, std::nullopt, 15750},
        {{127, 125}, {126, 125}, QSize(158, 156), 24648}}},
      {"a step back and forth within the store asks nothing",
       false,
       {{{200, 100}, {200, 100}, std::nullopt, 20000},
        {{199, 100}, {200, 100}, std::nullopt, 20000},
        {{200, 100}, {200, 100}, std::nullopt, 20000}}},
      {"a window shrunk to half the store or less has memory of its own size",
       false,
       {{{200, 100}, {200, 100}, std::nullopt, 20000},
        {{101, 100}, {200, 100}, std::nullopt, 20000},
        {{100, 100}, {200, 100}, std::nullopt, 10000},
        {{101, 100}, {100, 100}, QSize(126, 125), 15750}}},
      {"a store with no memory yet takes the size the window first has",
       false,
       {{{300, 200}, {}, std::nullopt, 60000}, {{301, 200}, {300, 200}, QSize(376, 250), 94000}}},
      {"a store in the heap is made anew at every size, with no room",
       true,
       {{{100, 100}, {100, 100}, std::nullopt, 10000},
        {{101, 100}, {100, 100}, std::nullopt, 10100},
        {{99, 100}, {101, 100}, std::nullopt, 9900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreRoom room(c.inHeap);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(index++);
      EXPECT_EQ(room.Resized(step.window, step.store), step.asks);
      EXPECT_EQ(room.Holds(), step.holds);
    }
  }
}

// A window made anew has a store of its own, which holds nothing until it is painted.
TEST(StoreRoom, ANewNativeWindowsStoreHoldsNothingYet) {
  StoreRoom room(false);
  room.Takes(QSize(400, 300));
  EXPECT_EQ(room.Resized(QSize(401, 300), QSize(400, 300)), QSize(501, 375));
  room.Forget();
  EXPECT_EQ(room.Holds(), 0);
  EXPECT_EQ(room.Resized(QSize(401, 300), QSize()), std::nullopt);
  EXPECT_EQ(room.Holds(), 401 * 300);
}
