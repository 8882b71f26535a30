#include "platform/x11/WindowPlace.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

// Where a window stands, told from the program's requests and the X server's events in
// the order the server sent them, and what the events say of it once read: the event
// sequences below are those an X server sends with and without a window manager that
// frames its windows.

namespace {

constexpr std::uint32_t kRoot = 0x100;
constexpr std::uint32_t kWindow = 0x600006;
constexpr std::uint32_t kFrame = 0x402b8b;
constexpr std::array<std::uint32_t, 1> kRoots = {kRoot};

enum class Kind {
  Ask,                 // the program asks for the place
  Real,                // a ConfigureNotify the server sent: the place within the parent
  Synthetic,           // a ConfigureNotify a window manager sent: the place on the screen
  IntoFrame,           // a ReparentNotify into a window manager's frame, at that place in it
  ToRoot,              // a ReparentNotify back to the root window, at that place on the screen
  AboutAnotherWindow,  // a ConfigureNotify another window receives about ours (its parent's)
  NewWindow,           // the same, of a native window made anew, still a child of the root
};

struct Step {
  Kind kind;
  QPoint at;
  QPoint stands;  // where the window stands afterwards
};

struct Case {
  const char* what;
  QPoint start;
  std::vector<Step> steps;
};

xcb_configure_notify_event_t Configure(std::uint32_t window, std::uint32_t reportedOn, QPoint at, bool synthetic) {
  xcb_configure_notify_event_t event{};
  event.response_type = static_cast<std::uint8_t>(XCB_CONFIGURE_NOTIFY | (synthetic ? 0x80 : 0));
  event.event = reportedOn;
  event.window = window;
  event.x = static_cast<std::int16_t>(at.x());
  event.y = static_cast<std::int16_t>(at.y());
  event.width = 324;
  event.height = 200;
  return event;
}

xcb_reparent_notify_event_t Reparent(std::uint32_t parent, QPoint at) {
  xcb_reparent_notify_event_t event{};
  event.response_type = XCB_REPARENT_NOTIFY;
  event.event = kWindow;
  event.window = kWindow;
  event.parent = parent;
  event.x = static_cast<std::int16_t>(at.x());
  event.y = static_cast<std::int16_t>(at.y());
  return event;
}

}  // namespace

TEST(WindowPlace, EventsSayWhereTheWindowStandsInTheOrderTheServerSentThem) {
  const QPoint launch(855, 338);
  const std::vector<Case> cases = {
      {"a window manager frames the window at the screen's corner, then puts the frame where it stood",
       launch,
       {{Kind::Real, launch, launch},
        {Kind::IntoFrame, {0, 0}, launch},
        {Kind::Real, {0, 0}, launch}}},
      {"a drag's requests reported late never set the place back",
       launch,
       {{Kind::IntoFrame, {0, 0}, launch},
        {Kind::Ask, {865, 343}, {865, 343}},
        {Kind::Ask, {875, 348}, {875, 348}},
        {Kind::Synthetic, {865, 343}, {875, 348}},
        {Kind::Ask, {885, 353}, {885, 353}},
        {Kind::Synthetic, {875, 348}, {885, 353}},
        {Kind::Synthetic, {885, 353}, {885, 353}}}},
      {"a drag that comes back to a place it passed waits for the report of its last request",
       {100, 100},
       {{Kind::Ask, {101, 100}, {101, 100}},
        {Kind::Ask, {100, 100}, {100, 100}},
        {Kind::Ask, {101, 100}, {101, 100}},
        {Kind::Real, {101, 100}, {101, 100}},
        {Kind::Real, {100, 100}, {101, 100}},
        {Kind::Real, {101, 100}, {101, 100}}}},
      {"the window manager moves the framed window of its own accord",
       launch,
       {{Kind::IntoFrame, {0, 0}, launch},
        {Kind::Synthetic, {400, 300}, {400, 300}},
        {Kind::Real, {0, 0}, {400, 300}}}},
      {"the window manager puts a requested place elsewhere",
       launch,
       {{Kind::IntoFrame, {0, 0}, launch},
        {Kind::Ask, {-500, 338}, {-500, 338}},
        {Kind::Synthetic, {0, 338}, {0, 338}}}},
      {"without a window manager the server reports requests and others' moves in screen coordinates",
       {100, 100},
       {{Kind::Ask, {150, 120}, {150, 120}},
        {Kind::Real, {150, 120}, {150, 120}},
        {Kind::Real, {30, 40}, {30, 40}}}},
      {"hidden, the window goes back to the root window where its frame stood; shown, into a new frame",
       launch,
       {{Kind::IntoFrame, {0, 0}, launch},
        {Kind::Synthetic, {700, 200}, {700, 200}},
        {Kind::ToRoot, {700, 200}, {700, 200}},
        {Kind::Real, {700, 200}, {700, 200}},
        {Kind::IntoFrame, {0, 0}, {700, 200}},
        {Kind::Real, {0, 0}, {700, 200}}}},
      {"a window manager that goes away hands the window back to the root window where its frame's corner stood",
       launch,
       {{Kind::IntoFrame, {1, 1}, launch},
        {Kind::ToRoot, {854, 337}, {854, 337}},
        {Kind::Real, {854, 337}, {854, 337}}}},
      {"events another window receives leave the place alone",
       launch,
       {{Kind::AboutAnotherWindow, {5, 5}, launch}}},
      {"a native window made anew is a child of the root window until a frame takes it",
       launch,
       {{Kind::IntoFrame, {0, 0}, launch},
        {Kind::NewWindow, {600, 500}, {600, 500}}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlace place(c.start);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(index++);
      switch (step.kind) {
        case Kind::Ask:
          place.Ask(step.at);
          break;
        case Kind::Real:
        case Kind::Synthetic:
        case Kind::NewWindow: {
          const std::uint32_t window = step.kind == Kind::NewWindow ? kWindow + 1 : kWindow;
          xcb_configure_notify_event_t event = Configure(window, window, step.at, step.kind == Kind::Synthetic);
          place.Follow(&event, window, kRoots);
          // What Qt reads next: the place on the screen, as a window manager says it.
          EXPECT_EQ(QPoint(event.x, event.y), step.stands);
          EXPECT_NE(event.response_type & 0x80, 0);
          EXPECT_EQ(event.response_type & 0x7f, XCB_CONFIGURE_NOTIFY);
          EXPECT_EQ(event.width, 324);
          break;
        }
        case Kind::IntoFrame:
        case Kind::ToRoot: {
          xcb_reparent_notify_event_t event = Reparent(step.kind == Kind::ToRoot ? kRoot : kFrame, step.at);
          place.Follow(&event, kWindow, kRoots);
          break;
        }
        case Kind::AboutAnotherWindow: {
          xcb_configure_notify_event_t event = Configure(kWindow, kFrame, step.at, false);
          place.Follow(&event, kWindow, kRoots);
          EXPECT_EQ(QPoint(event.x, event.y), step.at) << "an event of another window was changed";
          EXPECT_EQ(event.response_type, XCB_CONFIGURE_NOTIFY);
          break;
        }
      }
      EXPECT_EQ(place.At(), step.stands);
    }
  }
}

// A place beyond what an X event can carry is said as the nearest it can.
TEST(WindowPlace, APlaceBeyondTheProtocolsRangeIsSaidAtItsEdge) {
  WindowPlace place(QPoint(40000, -40000));
  xcb_configure_notify_event_t event = Configure(kWindow, kWindow, QPoint(0, 0), false);
  xcb_reparent_notify_event_t frame = Reparent(kFrame, QPoint(0, 0));
  place.Follow(&frame, kWindow, kRoots);
  place.Follow(&event, kWindow, kRoots);
  EXPECT_EQ(place.At(), QPoint(40000, -40000));
  EXPECT_EQ(event.x, 32767);
  EXPECT_EQ(event.y, -32768);
}

// A window manager taking the window on puts it where it likes: the first place it reports
// once the program asks for the map (or the first at all once the window is mapped) that
// is not where the program last asked for it, the program asks for again, once. Later
// reports stand: a move of the manager's own accord, or the user's through it. The
// sequences are those each manager sends as it maps a window of the program's.
TEST(WindowPlace, AWindowManagersOwnPlaceAtTheMapIsAskedBackOnce) {
  enum class Event { Show, IntoFrame, Real, Synthetic, Map };
  struct Step {
    Event event;
    QPoint at;
    bool askAgain;  // the program asks for its place again
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const QPoint asked(855, 338);
  const std::vector<Case> cases = {
      {"i3 frames the window, maps it, then reports it 2 and 18 pixels off",
       {{Event::Show, {}, false},
        {Event::IntoFrame, {0, 0}, false},
        {Event::Real, {0, 0}, false},
        {Event::Map, {}, false},
        {Event::Synthetic, {857, 356}, true},
        {Event::Synthetic, {600, 300}, false}}},
      {"openbox reports the place asked before it maps the window; a later move through it stands",
       {{Event::Show, {}, false},
        {Event::IntoFrame, {0, 0}, false},
        {Event::Synthetic, asked, false},
        {Event::Map, {}, false},
        {Event::Synthetic, {600, 300}, false}}},
      {"a manager that reports its own place before the map: asked back at once",
       {{Event::Show, {}, false},
        {Event::IntoFrame, {0, 0}, false},
        {Event::Synthetic, {0, 0}, true},
        {Event::Map, {}, false}}},
      {"a manager that moved the window before the map without a word: asked back at the map",
       {{Event::Show, {}, false},
        {Event::Real, {10, 10}, false},
        {Event::Map, {}, true}}},
      {"no window manager: the server's own reports of the program's requests",
       {{Event::Show, {}, false},
        {Event::Real, asked, false},
        {Event::Map, {}, false},
        {Event::Real, asked, false}}},
      {"a window mapped by no request of the program's (shown by its manager) stays where it is put",
       {{Event::Map, {}, false},
        {Event::Synthetic, {857, 356}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowPlace place(asked);
    int index = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(index++);
      bool askAgain = false;
      switch (step.event) {
        case Event::Show:
          place.Mapping();
          break;
        case Event::IntoFrame: {
          xcb_reparent_notify_event_t event = Reparent(kFrame, step.at);
          askAgain = place.Follow(&event, kWindow, kRoots);
          break;
        }
        case Event::Real:
        case Event::Synthetic: {
          xcb_configure_notify_event_t event = Configure(kWindow, kWindow, step.at, step.event == Event::Synthetic);
          askAgain = place.Follow(&event, kWindow, kRoots);
          break;
        }
        case Event::Map: {
          xcb_map_notify_event_t event{};
          event.response_type = XCB_MAP_NOTIFY;
          event.event = kWindow;
          event.window = kWindow;
          askAgain = place.Follow(&event, kWindow, kRoots);
          break;
        }
      }
      EXPECT_EQ(askAgain, step.askAgain);
      EXPECT_EQ(place.Asked(), asked);
    }
  }
}
