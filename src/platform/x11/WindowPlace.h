#pragma once

#include <QPoint>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/AskedPlace.h"

// Where a top-level window stands on the screen: the top-left corner of the window itself
// (never of a frame that a window manager puts round it), in screen coordinates, as the
// program asked for it and the X server reported it. Never a guess.
//
// Qt keeps a window's place from the server's ConfigureNotify events. A real one, sent by
// the server, gives the place within the window's parent, so Qt asks the server where the
// window stands when it gets round to the event, some time later. A window manager that
// puts each window into a frame of its own makes the frame at the screen's corner and only
// then moves it to where the program asked: when Qt's question falls between the two, Qt
// keeps (0, 0) for a window that stands elsewhere, and nothing tells it otherwise (the
// window manager only carried out the program's request). And the report of an earlier
// request, read after a later one was sent (a drag sends one at each step), sets Qt's place
// back until the next report.
//
// Here every event is read as of the moment the server sent it. A synthetic
// ConfigureNotify (the window manager's, in screen coordinates), a real one while the
// window's parent is a root window, and a ReparentNotify to a root window say where the
// window stood; a real ConfigureNotify of a window in a frame says nothing of it. A place
// so reported that the program asked for, and whose report was still due, is that request
// carried out (so are the requests before it); any other is a move the program did not
// make (the window manager's, or the user's through it), and stands.
//
// But for the place a window manager gives the window as it takes it on: some put a window
// elsewhere than asked as they map it (i3 puts a frameless window where a frame with a
// title bar would have put its corner, 2 and 18 pixels off), and carry out a request made
// after. Once the program asks for the window to be mapped (Mapping), the first place the
// manager reports (synthetic, before or after the map), or the first reported at all once
// the window is mapped, is where the manager put it: if that is not where the program last
// asked for it, the program asks for it again, once. A place reported later stands.
class WindowPlace : public AskedPlace {
 public:
  explicit WindowPlace(QPoint at) : AskedPlace(at) {}

  // Reads one event of the X server (an xcb_generic_event_t), if it is one that `window`
  // receives about itself; `roots` are the root windows of the display's screens. A
  // ConfigureNotify of the window is then made to say, as a window manager's does, that
  // the window stands at At(): whoever reads it next (Qt) takes that place as it is and
  // asks the server nothing. True where a window manager put the window, as it mapped
  // it, elsewhere than the program last asked for it: the program asks for Asked() again.
  bool Follow(void* event, std::uint32_t window, std::span<const std::uint32_t> roots);
  // The program asks for the window to be mapped: a window manager takes it on.
  void Mapping();

  // The root windows of the display the application shows on; none off X11.
  static std::vector<std::uint32_t> DisplayRoots();

 private:
  // The window the events are about, and whether it is in a window manager's frame.
  std::uint32_t window_ = 0;
  bool framed_ = false;
  // Where the window stands in being taken on: asked to be mapped, mapped, or neither (a
  // place reported since).
  enum class TakenOn { kNo, kAsked, kMapped };
  TakenOn mapping_ = TakenOn::kNo;
};
