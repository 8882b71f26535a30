// What a View menu preset and a language chosen from the Act menu ask of the X server,
// launched as a user launches the program and chosen with the keyboard on the X
// display: the round trips and the requests, as the server's RECORD extension reports
// them, from Return on the entry until the program has shown the result and answered
// two pings (the menu's own closing, its grabs given back, is among them). On a display
// a network away each round trip costs the network's latency.
//
// The limits are what the build 5e338e3, which drew the grid at every handler and painted
// no window early, sends here, measured on the tests' 1280 x 800 Xvfb screen with xcompmgr
// (LX_E2E_PROGRAM names another build's program to launch): a preset 15 round trips in
// 51 requests, German 6 in 28, the same in every run. When each drawn redraw had the
// other windows paint and wait, the preset took 23 in 77 and German 9 in 34.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/XRequestRecord.h"

namespace {

using e2e::WaitUntil;
using e2e::XRequest;
using e2e::XRequestRecord;

struct Sent {
  int requests = 0;
  int roundTrips = 0;
};

Sent Count(const std::vector<XRequest>& requests) {
  Sent sent;
  sent.requests = static_cast<int>(requests.size());
  sent.roundTrips =
      static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const XRequest& r) { return r.replied; }));
  return sent;
}

// What was sent, by name, for the failure's message and the benchmarks' notes.
std::string Listed(const std::vector<XRequest>& requests) {
  std::map<std::string, int> counts;
  for (const XRequest& r : requests) ++counts[r.name + (r.replied ? " (replied)" : "")];
  std::string listed;
  for (const auto& [name, count] : counts) listed += "\n  " + name + " " + std::to_string(count);
  return listed;
}

class MenuRoundTripsE2E : public e2e::E2ETest {
 protected:
  MenuRoundTripsE2E() : E2ETest({"xdotool"}) {}

  // A window of the program's that was not among `before`, once one shows.
  xcb_window_t NewWindow(const std::vector<xcb_window_t>& before) {
    xcb_window_t found = XCB_WINDOW_NONE;
    WaitUntil(
        [&] {
          for (xcb_window_t w : program_.Windows())
            if (std::find(before.begin(), before.end(), w) == before.end()) found = w;
          return found != XCB_WINDOW_NONE;
        },
        e2e::kAnswerMs);
    return found;
  }

  // A key typed on the way to a menu entry; one that opens a menu is followed by the
  // wait for its window.
  struct Key {
    const char* name;
    bool opens;
  };

  // Types the keys to the main window, as a user walks the menus with the keyboard
  // (F10 opens the first menu with its first entry marked), each once the program has
  // handled the one before.
  ::testing::AssertionResult Walk(const std::vector<Key>& keys) {
    if (auto focused = program_.FocusMainWindow(); !focused) return focused;
    for (const Key& key : keys) {
      const std::vector<xcb_window_t> before = program_.Windows();
      if (auto typed = e2e::Keys({QString::fromLatin1(key.name)}); !typed) return typed;
      if (key.opens && NewWindow(before) == XCB_WINDOW_NONE)
        return ::testing::AssertionFailure() << key.name << " opened no menu";
      if (auto settled = program_.Settle(); !settled) return settled;
    }
    return ::testing::AssertionSuccess();
  }

  // Records what the program sends from Return on the marked entry until `done` holds
  // and the program has answered two pings.
  ::testing::AssertionResult ChosenRecorded(const std::function<bool()>& done, std::vector<XRequest>& requests) {
    XRequestRecord record(program_.MainWindow());
    if (!record.Ok()) return ::testing::AssertionFailure() << "the display records no requests (RECORD)";
    if (!record.Start()) return ::testing::AssertionFailure() << "the recording never started";
    if (auto typed = e2e::Keys({"Return"}); !typed) return typed;
    if (!WaitUntil(done, e2e::kAnswerMs)) return ::testing::AssertionFailure() << "the choice never showed";
    if (auto settled = program_.Settle(); !settled) return settled;
    requests = record.Stop();
    return ::testing::AssertionSuccess();
  }

  e2e::LaunchedProgram program_;
};

// View, Phi Circles, Centered: the preset sizes the overlay to 324 x 324 whatever the
// border; the program launched without settings shows another size.
TEST_F(MenuRoundTripsE2E, APresetSendsNoMoreRoundTripsThanWhenItDrewAtEveryHandler) {
  constexpr Sent kBefore{51, 15};
  ASSERT_TRUE(program_.WaitForWindows());
  const xcb_window_t overlay = program_.Overlay();
  ASSERT_NE(program_.Geometry(overlay).size(), QSize(324, 324));
  ASSERT_TRUE(Walk({{"F10", true}, {"Right", true}, {"Down", false}, {"Right", true}}));

  std::vector<XRequest> requests;
  ASSERT_TRUE(ChosenRecorded([&] { return program_.Geometry(overlay).size() == QSize(324, 324); }, requests));
  const Sent sent = Count(requests);
  std::printf("X requests of a preset: %d, %d round trips%s\n", sent.requests, sent.roundTrips,
              Listed(requests).c_str());
  EXPECT_LE(sent.roundTrips, kBefore.roundTrips) << Listed(requests);
  EXPECT_LE(sent.requests, kBefore.requests) << Listed(requests);
}

// Act, German (the menu before the last, the entry after English): the main window
// shows its texts in German.
TEST_F(MenuRoundTripsE2E, ALanguageSendsNoMoreRoundTripsThanWhenItDrewAtEveryBox) {
  constexpr Sent kBefore{28, 6};
  ASSERT_TRUE(program_.WaitForWindows());
  const xcb_window_t mainWindow = program_.MainWindow();
  const QImage english = program_.SettledImage(mainWindow);
  ASSERT_FALSE(english.isNull());
  ASSERT_TRUE(Walk({{"F10", true}, {"Left", true}, {"Left", true}, {"Down", false}}));

  std::vector<XRequest> requests;
  ASSERT_TRUE(ChosenRecorded([&] { return program_.Image(mainWindow) != english; }, requests));
  const Sent sent = Count(requests);
  std::printf("X requests of a language: %d, %d round trips%s\n", sent.requests, sent.roundTrips,
              Listed(requests).c_str());
  EXPECT_LE(sent.roundTrips, kBefore.roundTrips) << Listed(requests);
  EXPECT_LE(sent.requests, kBefore.requests) << Listed(requests);
}

}  // namespace
