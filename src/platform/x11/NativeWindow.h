#pragma once

#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/desktop/CompositingWatch.h"

class QImage;
class QWidget;

// What the program asks of the X window system beyond Qt: each does nothing, or
// answers as a desktop without these features would, on any other platform.
namespace NativeWindow {

// The watch the real desktop keeps (app/ binds it, RealCompositing): on X11, one that
// follows the X server; elsewhere the plain one.
std::unique_ptr<CompositingWatch> WatchCompositing();

// Keeps a window out of taskbars, pagers and window switchers. Only before the window
// is mapped: the window manager drops these states whenever it is hidden.
void KeepOutOfTaskbar(QWidget& window);

// Given the X events as they come: on the one that reports the window mapped, asks the
// window manager by message for the states KeepOutOfTaskbar wrote, and for staying
// above the others where the window asks that of Qt. A window hidden and shown again at
// once can be taken on by a manager that, still letting go of it, removed the states
// after they were written; a manager keeps states it already holds, and with none
// nothing reads the message.
void KeepOutOfTaskbarOnMap(QWidget& window, const void* event);

// Where a top-level window stands in its screen's stacking order: right above `below`
// (none: at the bottom). Not known where a window manager's frame holds the window (the
// manager stacks its frames), off X11, or for a window not made.
struct StackedOn {
  bool known = false;
  std::uint32_t below = 0;
};
StackedOn StackedOnOf(QWidget& window);
// Puts a window where `stacked` says, among its screen's top-level windows; nothing where
// that is not known or the window below is gone.
void StackOn(QWidget& window, const StackedOn& stacked);

// Lets clicks on the window pass to the windows below, or takes them again, without
// hiding the window; false where the window system cannot (Qt's flag must do).
bool PassClicksThrough(QWidget& window, bool pass);

// The shape a window is cut to with the X shape extension, kept so that a shape lifted
// for a move is set again without its bits travelling again. A shape of a few rects goes
// as their list in one request, kept here; a larger one as a bitmap, put in strips of rows
// into a pixmap the server keeps (freed with the object) and set from it in one request:
// a list of a dense grid's million rects would need a big request, which the server's
// shape extension misreads as an empty shape. Qt is not told:
// a widget's mask makes every repaint and flush a region of the mask's rects, which Qt
// puts one at a time, each clipped by the server against the whole shape.
class Shape {
 public:
  Shape() = default;
  ~Shape();
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;

  // Cuts the window to the 1 bits of `bits` (QImage::Format_MonoLSB, a bit for each pixel
  // of the window from its top left) and keeps them in place of those kept. False where
  // nothing was sent (another platform, no native window yet): Qt's setMask must do.
  bool CutTo(QWidget& window, const QImage& bits);
  // Cuts the window to the shape kept again; false where none is kept.
  bool CutAgain(QWidget& window) const;

 private:
  void Free();
  std::uint32_t pixmap_ = 0;
  std::optional<std::vector<QRect>> rects_;
};

// Empties the window's shape: nothing of it shows. False where nothing was sent.
bool EmptyShape(QWidget& window);

// Takes a Shape's cut away: the whole window shows. False where nothing was sent.
bool RemoveShape(QWidget& window);

// What an X event reports of a window itself: an area of it exposed (Expose), or its size
// (ConfigureNotify, the area from (0, 0)); with the number of the program's last request
// the server had handled when it reported it.
struct WindowReport {
  bool exposure = false;
  QRect area;
  std::uint32_t handled = 0;
  // Whether the server reported it before handling the requests sent after `mark`.
  bool Before(std::uint32_t mark) const { return static_cast<std::int32_t>(handled - mark) <= 0; }
};
std::optional<WindowReport> ReportOf(const void* event, std::uint32_t window);

// Sends a request that does nothing and gives its number: what the server reports as of
// a request no later than it, it reported before handling what is sent after. 0 off X11.
std::uint32_t MarkRequests();

// Sends the window system the requests made so far, without waiting for it.
void Flush();

// Waits until the window system has handled every request sent so far.
void Sync();

// The bytes the program has written to the window system so far, to tell whether
// something went out in between; 0 where nothing tells.
std::uint64_t Sent();

// Whether the X server offers shared memory (MIT-SHM), where Qt's backing store puts its
// pixels; true where there is no X server.
bool SharesMemory();

}  // namespace NativeWindow
