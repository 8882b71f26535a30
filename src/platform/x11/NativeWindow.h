#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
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

// Asks the window manager by message for the states KeepOutOfTaskbar wrote, and for
// staying above the others where the window asks that of Qt: once the window is mapped
// (Mapped) they are the manager's to change. A window hidden and shown again at once can
// be taken on by a manager that, still letting go of it, removed the states after they
// were written; a manager keeps states it already holds, and with none nothing reads the
// message.
void KeepOutOfTaskbarMapped(QWidget& window);

// Whether the X event reports the window mapped: from then on a window manager holds it,
// where one runs.
bool Mapped(const void* event, std::uint32_t window);

// Where a top-level window stands in its screen's stacking order: the windows that stand
// above it, nearest first, each as the top-level window that stacks (a window manager's
// frame) and the window a request names (the client's own, in the frame). Under a window
// manager only the windows it manages count: it stacks no other against its own. Not
// known off X11 or for a window not made.
struct Stacking {
  struct Above {
    std::uint32_t top = 0;
    std::uint32_t named = 0;
  };
  bool known = false;
  std::vector<Above> above;
};
Stacking StackingOf(QWidget& window);
// Puts a window made anew, once mapped, back where `stacking` says it stood: where a
// window that stood above it now stands below it, the window asks to stand right below
// the lowest of those. Where a window manager's frame holds it the request goes to the
// manager, which decides (openbox puts it at the bottom of its layer).
void Restack(QWidget& window, const Stacking& stacking);

// The window managers that take the display, followed from a window's first map on: the
// owner of the selection WM_S<screen>, which a manager takes as it starts and lets go as
// it ends, and the window a manager names on the root window as its own
// (_NET_SUPPORTING_WM_CHECK) once it takes the root window's requests. A request to map a
// window that reaches a manager on its way out is lost; a window so lost is mapped again
// once the next one holds the display (MapAgain).
class ManagerWatch {
 public:
  // Asks for the names it follows at once, without waiting; their answers are read when
  // it starts.
  ManagerWatch();
  ~ManagerWatch();
  ManagerWatch(const ManagerWatch&) = delete;
  ManagerWatch& operator=(const ManagerWatch&) = delete;
  // From now on the server reports what it follows.
  void Start();
  // Whether the X event says that a window manager came, went or took the root window.
  bool Changed(const void* event) const;

 private:
  struct Asked;
  std::unique_ptr<Asked> asked_;
  std::vector<std::uint32_t> selections_;
  std::uint32_t supporting_ = 0;
  std::uint8_t selectionNotify_ = 0;
};

// Asks the window system to put the window's corner at `at` (a window manager may
// decide), without Qt: for a place Qt holds already and the window has not.
void Move(QWidget& window, QPoint at);

// Maps the window again where the server holds it unmapped; true when it did.
bool MapAgain(QWidget& window);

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
  // Cuts the window to `bits`, which differ from those it was last cut to only where
  // `changed` reaches: where both go as a bitmap, only the strips of rows changed travel to
  // the pixmap kept. Else as CutTo.
  bool CutToChanged(QWidget& window, const QImage& bits, const QRegion& changed);
  // Cuts the window to the shape kept again, less its holes; false where none is kept.
  bool CutAgain(QWidget& window) const;

  // Takes `area` (in the window) out of the shape until Fill puts it back, whatever shape
  // the window is cut to meanwhile: what stands over it (a menu) then uncovers no part of
  // the shape as it goes. False where nothing was sent.
  bool Hole(QWidget& window, const QRect& area);
  // Puts the shape kept back into a hole Hole made at `area` (less the holes left); false
  // where nothing was sent.
  bool Fill(QWidget& window, const QImage& bits, const QRect& area);

 private:
  void Free();
  std::uint32_t pixmap_ = 0;
  QSize pixmapSize_;
  std::optional<std::vector<QRect>> rects_;
  std::vector<QRect> holes_;
};

// Empties the window's shape: nothing of it shows. False where nothing was sent.
bool EmptyShape(QWidget& window);

// Takes a Shape's cut away: the whole window shows. False where nothing was sent.
bool RemoveShape(QWidget& window);

// What an X event reports of a window itself: an area of it exposed (Expose; `last` for
// the last of a run the server reports at once), its size (ConfigureNotify, the area from
// (0, 0)), or that it was mapped or unmapped; with the number of the program's last
// request the server had handled when it reported it.
struct WindowReport {
  enum Kind { kExposure, kSize, kMapped, kUnmapped };
  Kind kind = kExposure;
  QRect area;
  std::uint32_t handled = 0;
  bool last = true;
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
