#include "platform/x11/CompositedPaint.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cstdint>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

// Whether a window's last paint is on the screen, told from the reports of the drawing on
// the window and on the root window in the order the X server sent them: each sequence
// below is what a server reports as the window is painted and a compositing manager draws
// the screen anew, or does not yet.

namespace {

// The event code DAMAGE's DamageNotify gets on a connection (its first event).
constexpr std::uint8_t kDamageNotify = 91;
constexpr std::uint32_t kWindowDamage = 0x200001;
constexpr std::uint32_t kRootDamage = 0x200002;
// The part of the screen the window covers.
const QRect kArea(100, 80, 300, 200);

enum class Kind {
  Paint,        // the window is painted (somewhere in it)
  RootDrawn,    // the manager draws that rectangle of the root window
  OtherDamage,  // another damage object of the connection reports the rectangle
  OtherEvent,   // an event of another code
};

struct Step {
  Kind kind;
  QRect drawn;
  bool shown;  // whether the screen shows the last paint afterwards
};

struct Case {
  const char* what;
  std::vector<Step> steps;
};

xcb_damage_notify_event_t Notify(std::uint8_t code, std::uint32_t damage, const QRect& area) {
  xcb_damage_notify_event_t event{};
  event.response_type = code;
  event.damage = damage;
  event.area = {static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                static_cast<std::uint16_t>(area.width()), static_cast<std::uint16_t>(area.height())};
  return event;
}

}  // namespace

TEST(CompositedPaint, TheScreenShowsTheLastPaintOnceTheRootWindowIsDrawnOverAllOfItAfterIt) {
  const QRect top(100, 80, 300, 100);
  const QRect bottom(100, 180, 300, 100);
  const QRect screen(0, 0, 1280, 800);
  const std::vector<Case> cases = {
      {"no paint reported: nothing new to show", {{Kind::RootDrawn, top, true}}},
      {"painted, then the root window drawn over all of it",
       {{Kind::Paint, {}, false}, {Kind::RootDrawn, screen, true}}},
      {"painted, then the root window drawn over it in parts",
       {{Kind::Paint, {}, false}, {Kind::RootDrawn, top, false}, {Kind::RootDrawn, bottom, true}}},
      {"drawing from before the paint shows an earlier picture",
       {{Kind::RootDrawn, screen, true}, {Kind::Paint, {}, false}, {Kind::RootDrawn, top, false}}},
      {"painted again after the manager showed the first paint: that drawing shows the earlier paint",
       {{Kind::Paint, {}, false},
        {Kind::RootDrawn, screen, true},
        {Kind::Paint, {}, false},
        {Kind::RootDrawn, top, false},
        {Kind::RootDrawn, bottom, true}}},
      {"painted again while the manager drew the first paint in parts",
       {{Kind::Paint, {}, false},
        {Kind::RootDrawn, top, false},
        {Kind::Paint, {}, false},
        {Kind::RootDrawn, bottom, false},
        {Kind::RootDrawn, top, true}}},
      {"drawing elsewhere on the screen shows nothing of the window",
       {{Kind::Paint, {}, false}, {Kind::RootDrawn, QRect(500, 80, 300, 200), false}}},
      {"reports of other damage objects and other events are no drawing of the root window",
       {{Kind::Paint, {}, false}, {Kind::OtherDamage, screen, false}, {Kind::OtherEvent, screen, false}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompositedPaint paint(kDamageNotify, kWindowDamage, kRootDamage);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(index++);
      xcb_damage_notify_event_t event{};
      switch (step.kind) {
        case Kind::Paint:
          event = Notify(kDamageNotify, kWindowDamage, QRect(10, 10, 20, 20));
          break;
        case Kind::RootDrawn:
          event = Notify(kDamageNotify, kRootDamage, step.drawn);
          break;
        case Kind::OtherDamage:
          event = Notify(kDamageNotify, kRootDamage + 1, step.drawn);
          break;
        case Kind::OtherEvent:
          event = Notify(XCB_EXPOSE, kRootDamage, step.drawn);
          break;
      }
      paint.Read(&event);
      EXPECT_EQ(paint.Shown(kArea), step.shown);
    }
  }
}
