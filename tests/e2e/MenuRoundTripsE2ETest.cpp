// What a View menu preset and a language chosen from the Act menu ask of the X server,
// launched as a user launches the program and chosen with the keyboard on the X
// display: the round trips and the requests, as the server's RECORD extension reports
// them, from Return on the entry until the program has shown the result and answered
// two pings (the menu's own closing, its grabs given back, is among them). On a display
// a network away each round trip costs the network's latency, and each pixel put again
// its bytes: the main window takes again only what changed of it.
//
// The limits are what the build 5e338e3, which drew the grid at every handler and painted
// no window early, sends here, measured on the tests' 1280 x 800 Xvfb screen with xcompmgr
// (LX_E2E_PROGRAM names another build's program to launch): a preset 15 round trips and
// 45 other requests besides 200,120 pixels put, German 6 and 21 besides 55,491 pixels,
// the same in every run. When each drawn redraw had the other windows paint and wait, the
// preset took 23 round trips in 77 requests and German 9 in 34. 5e338e3 put the main
// window almost whole again at a preset and at every menu opened or closed.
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

// Requests that put pixels (PutImage, its shared-memory form, CopyArea) are counted by
// the pixels they put, each request's area: a window's change may come as one rect or
// as several smaller ones, and it is the pixels that travel.
struct Sent {
  int others = 0;  // the requests that put no pixels
  int roundTrips = 0;
  long long pixels = 0;
};

Sent Count(const std::vector<XRequest>& requests) {
  Sent sent;
  for (const XRequest& r : requests) {
    if (r.replied) ++sent.roundTrips;
    if (r.target != 0)
      sent.pixels += static_cast<long long>(r.area.width()) * r.area.height();
    else
      ++sent.others;
  }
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

// The pixels the requests put into the window, each request's area counted.
long long PixelsPut(const std::vector<XRequest>& requests, xcb_window_t window) {
  long long pixels = 0;
  for (const XRequest& r : requests)
    if (r.target == window) pixels += static_cast<long long>(r.area.width()) * r.area.height();
  return pixels;
}

// Without a compositing manager a closed menu uncovers the window beneath, which is put
// again for that alone.
bool MenusUncover() { return e2e::CompositorOnDisplay() == e2e::Compositor::None; }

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
  constexpr Sent kBefore{45, 15, 200120};
  ASSERT_TRUE(program_.WaitForWindows());
  const xcb_window_t overlay = program_.Overlay();
  ASSERT_NE(program_.Geometry(overlay).size(), QSize(324, 324));
  ASSERT_TRUE(Walk({{"F10", true}, {"Right", true}, {"Down", false}, {"Right", true}}));

  std::vector<XRequest> requests;
  ASSERT_TRUE(ChosenRecorded([&] { return program_.Geometry(overlay).size() == QSize(324, 324); }, requests));
  const Sent sent = Count(requests);
  std::printf("X requests of a preset: %d round trips, %d more that put no pixels, %lld pixels put%s\n",
              sent.roundTrips, sent.others, sent.pixels, Listed(requests).c_str());
  EXPECT_LE(sent.roundTrips, kBefore.roundTrips) << Listed(requests);
  EXPECT_LE(sent.others, kBefore.others) << Listed(requests);
  EXPECT_LE(sent.pixels, kBefore.pixels) << Listed(requests);
  // The preset writes a few of the main window's boxes and fields, and the bar gives up
  // its marked title; the rest of the window shows what it showed.
  if (MenusUncover()) return;
  const QSize main = program_.Geometry(program_.MainWindow()).size();
  EXPECT_LT(PixelsPut(requests, program_.MainWindow()), main.width() * main.height() / 2) << Listed(requests);
}

// F10 opens the File menu with File marked on the bar; Escape closes the menu and a
// second Escape gives the keyboard back to the window. Of the main window only the bar
// changed, a few times over (the bar is a strip across its top): the controls, which
// give up the keyboard to the menu and take it back unseen, are not put again.
TEST_F(MenuRoundTripsE2E, AMenuOpenedAndClosedPutsTheMenuBarAlone) {
  if (MenusUncover()) GTEST_SKIP() << "a closed menu uncovers the window beneath";
  ASSERT_TRUE(program_.WaitForWindows());
  const xcb_window_t mainWindow = program_.MainWindow();
  ASSERT_TRUE(program_.FocusMainWindow());
  const std::vector<xcb_window_t> before = program_.Windows();
  XRequestRecord record(mainWindow);
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  ASSERT_TRUE(Walk({{"F10", true}}));
  ASSERT_TRUE(e2e::Keys({"Escape"}));
  ASSERT_TRUE(WaitUntil([&] { return program_.Windows() == before; }, e2e::kAnswerMs)) << "Escape left the menu open";
  ASSERT_TRUE(program_.Settle());
  ASSERT_TRUE(e2e::Keys({"Escape"}));
  ASSERT_TRUE(program_.Settle());
  const std::vector<XRequest> requests = record.Stop();
  const QSize main = program_.Geometry(mainWindow).size();
  EXPECT_LT(PixelsPut(requests, mainWindow), main.width() * main.height() / 4) << Listed(requests);
}

// Act, German (the menu before the last, the entry after English): the main window
// shows its texts in German.
TEST_F(MenuRoundTripsE2E, ALanguageSendsNoMoreRoundTripsThanWhenItDrewAtEveryBox) {
  constexpr Sent kBefore{21, 6, 55491};
  ASSERT_TRUE(program_.WaitForWindows());
  const xcb_window_t mainWindow = program_.MainWindow();
  const QImage english = program_.SettledImage(mainWindow);
  ASSERT_FALSE(english.isNull());
  ASSERT_TRUE(Walk({{"F10", true}, {"Left", true}, {"Left", true}, {"Down", false}}));

  std::vector<XRequest> requests;
  ASSERT_TRUE(ChosenRecorded([&] { return program_.Image(mainWindow) != english; }, requests));
  const Sent sent = Count(requests);
  std::printf("X requests of a language: %d round trips, %d more that put no pixels, %lld pixels put%s\n",
              sent.roundTrips, sent.others, sent.pixels, Listed(requests).c_str());
  EXPECT_LE(sent.roundTrips, kBefore.roundTrips) << Listed(requests);
  EXPECT_LE(sent.others, kBefore.others) << Listed(requests);
  EXPECT_LE(sent.pixels, kBefore.pixels) << Listed(requests);
}

}  // namespace
