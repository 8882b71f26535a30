#include "platform/floating/AnsweredExposures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

// Which exposures of a window the put at a resizing turn's end answers, over the X events
// a server sends after such a turn and the exposures Qt hands the window, made here as
// they come. Never a real exposure swallowed: what the put did not answer goes on to Qt.

namespace {

constexpr std::uint32_t kWindow = 0x600006;
// The request that marks where the put's requests begin.
constexpr std::uint32_t kMark = 1000;
const QRect kPut(0, 0, 300, 200);

// An X event as the connection hands it on: its 32 bytes, and the full number of the
// last request the server had handled.
template <class Event>
xcb_generic_event_t Made(const Event& event, std::uint32_t handled) {
  static_assert(sizeof(Event) <= 32);
  xcb_generic_event_t made{};
  std::memcpy(&made, &event, sizeof event);
  made.full_sequence = handled;
  return made;
}

// The window Qt hands its exposures, counting those that reach it.
class ExposedWindow : public QWindow {
 public:
  int exposures = 0;

 protected:
  void exposeEvent(QExposeEvent*) override { ++exposures; }
};

xcb_expose_event_t Expose(const QRect& area, bool last) {
  xcb_expose_event_t expose{};
  expose.response_type = XCB_EXPOSE;
  expose.window = kWindow;
  expose.x = static_cast<std::uint16_t>(area.x());
  expose.y = static_cast<std::uint16_t>(area.y());
  expose.width = static_cast<std::uint16_t>(area.width());
  expose.height = static_cast<std::uint16_t>(area.height());
  expose.count = last ? 0 : 1;
  return expose;
}

xcb_configure_notify_event_t Size(QSize size) {
  xcb_configure_notify_event_t configure{};
  configure.response_type = XCB_CONFIGURE_NOTIFY;
  configure.event = kWindow;
  configure.window = kWindow;
  configure.width = static_cast<std::uint16_t>(size.width());
  configure.height = static_cast<std::uint16_t>(size.height());
  return configure;
}

enum class Kind {
  Exposure,  // the server's, of `area`; `last` of its run
  Size,      // the server's ConfigureNotify: the window's size `area.size()`
  Map,       // the server's MapNotify
  QtExposes, // Qt hands the window an exposure (one it made up, or a run of the server's)
};

struct Step {
  Kind kind;
  std::uint32_t handled = 0;
  QRect area;
  bool last = true;
  bool dropped = false;  // the event goes no further
};

struct Case {
  const char* what;
  bool put;  // the turn's end put kPut after kMark
  std::vector<Step> steps;
};

}  // namespace

TEST(AnsweredExposures, WhatThePutAnsweredGoesNoFurtherAndNothingElseIsSwallowed) {
  const QRect inside(10, 10, 50, 50);
  const QRect across(250, 150, 100, 100);
  const std::vector<Case> cases = {
      {"reported before the put, inside it", true, {{Kind::Exposure, kMark - 1, inside, true, true}}},
      {"reported as the mark was handled", true, {{Kind::Exposure, kMark, inside, true, true}}},
      {"reported after the put", true, {{Kind::Exposure, kMark + 1, inside, true, false}}},
      {"reported before the put, reaching past it", true, {{Kind::Exposure, kMark - 1, across, true, false}}},
      {"nothing put", false, {{Kind::Exposure, kMark - 1, inside, true, false}}},
      {"a run the put answered wholly", true,
       {{Kind::Exposure, kMark - 1, inside, false, true}, {Kind::Exposure, kMark - 1, inside, true, true}}},
      {"a run whose first the put did not answer: its last goes on, or Qt keeps the first to itself", true,
       {{Kind::Exposure, kMark - 1, across, false, false}, {Kind::Exposure, kMark - 1, inside, true, false}}},
      {"a shrink reported before the put: Qt's made-up exposure of it is answered, the next is not", true,
       {{Kind::Size, kMark - 2, QRect(0, 0, 300, 220)},
        {Kind::Size, kMark - 1, QRect(0, 0, 300, 200)},
        {Kind::QtExposes, 0, {}, true, true},
        {Kind::Exposure, kMark + 1, inside, true, false},
        {Kind::QtExposes, 0, {}, true, false}}},
      {"a shrink reported after the put: Qt's made-up exposure goes on", true,
       {{Kind::Size, kMark - 2, QRect(0, 0, 300, 220)},
        {Kind::Size, kMark + 1, QRect(0, 0, 300, 200)},
        {Kind::QtExposes, 0, {}, true, false}}},
      {"a growth: Qt makes up nothing, and the exposure it hands on goes on", true,
       {{Kind::Size, kMark - 2, QRect(0, 0, 300, 180)},
        {Kind::Size, kMark - 1, QRect(0, 0, 300, 200)},
        {Kind::QtExposes, 0, {}, true, false}}},
      {"a shrink answered, Qt making up nothing: the server's next exposure still reaches the window", true,
       {{Kind::Size, kMark - 2, QRect(0, 0, 300, 220)},
        {Kind::Size, kMark - 1, QRect(0, 0, 300, 200)},
        {Kind::Exposure, kMark + 1, inside, true, false},
        {Kind::QtExposes, 0, {}, true, false}}},
      {"a shrink answered, then the window mapped: Qt's exposure of the map goes on", true,
       {{Kind::Size, kMark - 2, QRect(0, 0, 300, 220)},
        {Kind::Size, kMark - 1, QRect(0, 0, 300, 200)},
        {Kind::Map, kMark + 1},
        {Kind::QtExposes, 0, {}, true, false}}},
      {"the first size reported is no shrink", true,
       {{Kind::Size, kMark - 1, QRect(0, 0, 300, 200)}, {Kind::QtExposes, 0, {}, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExposedWindow window;
    AnsweredExposures answered;
    answered.Watch(&window);
    if (c.put) answered.Put(kMark, QRegion(kPut));
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(index++);
      bool dropped = false;
      switch (step.kind) {
        case Kind::Exposure: {
          xcb_generic_event_t made = Made(Expose(step.area, step.last), step.handled);
          dropped = answered.Answered(&made, kWindow);
          break;
        }
        case Kind::Size: {
          xcb_generic_event_t made = Made(Size(step.area.size()), step.handled);
          dropped = answered.Answered(&made, kWindow);
          break;
        }
        case Kind::Map: {
          xcb_map_notify_event_t map{};
          map.response_type = XCB_MAP_NOTIFY;
          map.event = kWindow;
          map.window = kWindow;
          xcb_generic_event_t made = Made(map, step.handled);
          dropped = answered.Answered(&made, kWindow);
          break;
        }
        case Kind::QtExposes: {
          const int before = window.exposures;
          QExposeEvent expose{QRegion(kPut)};
          QCoreApplication::sendEvent(&window, &expose);
          dropped = window.exposures == before;
          break;
        }
      }
      EXPECT_EQ(dropped, step.dropped);
    }
  }
}

// A native window made anew starts afresh: what was put into the old one answers nothing
// of the new one's, whichever window the exposures come from.
TEST(AnsweredExposures, ANewNativeWindowHasNothingAnsweredYet) {
  ExposedWindow old, anew;
  AnsweredExposures answered;
  answered.Watch(&old);
  answered.Put(kMark, QRegion(kPut));
  xcb_generic_event_t bigger = Made(Size(QSize(300, 220)), kMark - 2);
  xcb_generic_event_t shrunk = Made(Size(QSize(300, 200)), kMark - 1);
  answered.Answered(&bigger, kWindow);
  answered.Answered(&shrunk, kWindow);
  answered.Watch(&anew);

  xcb_generic_event_t expose = Made(Expose(QRect(0, 0, 10, 10), true), kMark - 1);
  EXPECT_FALSE(answered.Answered(&expose, kWindow));
  QExposeEvent qtExposes{QRegion(kPut)};
  QCoreApplication::sendEvent(&anew, &qtExposes);
  EXPECT_EQ(anew.exposures, 1);
  QCoreApplication::sendEvent(&old, &qtExposes);
  EXPECT_EQ(old.exposures, 1) << "the old window's exposures are still watched";
}
