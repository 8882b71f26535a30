// The floor of the continuous drag: the least a program can do to follow an edge drag
// with a translucent window that repaints fully. Bare Xlib, a 32-bit ARGB window; a
// press within a few pixels of the right or the bottom edge starts a drag, and the
// window asks for the size that follows the pointer and at once sends the whole picture
// made anew at that size (a translucent fill and a grid of a few lines, as the Qt
// reference draws) through shared memory, so that the compositing manager gets the new
// size and its picture together. One size at a time: the next once the server has
// reported the one before, so that requests never queue up behind a busy server. The shared memory is made once, for the
// screen's size, and touched before the window shows: first touches of fresh memory
// are no part of the floor.
//
//   xlib_floor LEFT TOP WIDTH HEIGHT
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Premultiplied ARGB: white at 40 of 255, and the Qt reference's opaque yellow.
constexpr std::uint32_t kFill = 0x28282828u;
constexpr std::uint32_t kLine = 0xFFFFCC00u;

// The picture at w x h into `pixels`, rows `w` pixels apart: the fill, a frame two
// pixels wide and lines of two pixels at the golden sections and the halves.
void Draw(std::uint32_t* pixels, int w, int h) {
  std::fill(pixels, pixels + static_cast<std::size_t>(w) * h, kFill);
  auto column = [&](int x) {
    for (int y = 0; y < h; ++y)
      for (int dx = 0; dx < 2 && x + dx < w; ++dx) pixels[static_cast<std::size_t>(y) * w + x + dx] = kLine;
  };
  auto row = [&](int y) {
    for (int dy = 0; dy < 2 && y + dy < h; ++dy)
      std::fill_n(pixels + static_cast<std::size_t>(y + dy) * w, w, kLine);
  };
  column(0);
  column(std::max(0, w - 2));
  row(0);
  row(std::max(0, h - 2));
  for (const double f : {0.381966, 0.5, 0.618034}) {
    column(static_cast<int>(f * w));
    row(static_cast<int>(f * h));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: xlib_floor LEFT TOP WIDTH HEIGHT\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("xlib_floor: cannot open the display\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  XVisualInfo visual;
  if (!XMatchVisualInfo(display, screen, 32, TrueColor, &visual) || !XShmQueryExtension(display)) {
    std::fputs("xlib_floor: no 32-bit visual or no shared memory\n", stderr);
    return 1;
  }

  // Two pictures in turns: when the server reports a size, the picture sent with the
  // size before is read, but the last one may still wait in its queue.
  const int maxW = DisplayWidth(display, screen), maxH = DisplayHeight(display, screen);
  XShmSegmentInfo shm[2]{};
  for (XShmSegmentInfo& segment : shm) {
    segment.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(maxW) * maxH * 4, IPC_CREAT | 0600);
    segment.shmaddr = segment.shmid < 0 ? reinterpret_cast<char*>(-1) : static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    if (segment.shmaddr == reinterpret_cast<char*>(-1) || !XShmAttach(display, &segment)) {
      std::fputs("xlib_floor: no shared memory segment\n", stderr);
      return 1;
    }
    XSync(display, False);
    shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    Draw(reinterpret_cast<std::uint32_t*>(segment.shmaddr), maxW, maxH);
  }

  XSetWindowAttributes attributes{};
  attributes.colormap = XCreateColormap(display, root, visual.visual, AllocNone);
  attributes.border_pixel = 0;
  attributes.background_pixmap = None;
  attributes.bit_gravity = NorthWestGravity;
  attributes.event_mask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask | ButtonMotionMask;
  int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
  const Window window =
      XCreateWindow(display, root, std::atoi(argv[1]), std::atoi(argv[2]), w, h, 0, 32, InputOutput, visual.visual,
                    CWColormap | CWBorderPixel | CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  XSetWMNormalHints(display, window, &hints);
  const GC gc = XCreateGC(display, window, 0, nullptr);
  XMapWindow(display, window);

  int paintedW = 0, paintedH = 0;
  int next = 0;
  auto paint = [&] {
    XShmSegmentInfo& segment = shm[next];
    next = 1 - next;
    XImage* image = XShmCreateImage(display, visual.visual, 32, ZPixmap, segment.shmaddr, &segment, w, h);
    Draw(reinterpret_cast<std::uint32_t*>(segment.shmaddr), w, h);
    XShmPutImage(display, window, gc, image, 0, 0, 0, 0, w, h, False);
    image->data = nullptr;
    XDestroyImage(image);
    XFlush(display);
    paintedW = w;
    paintedH = h;
  };

  bool dragRight = false, dragBottom = false;
  int pressedX = 0, pressedY = 0, pressedW = 0, pressedH = 0;
  int wantedW = w, wantedH = h;
  bool asked = false;  // a size asked for that the server has not reported yet
  auto ask = [&] {
    if (asked || (wantedW == w && wantedH == h)) return;
    XResizeWindow(display, window, static_cast<unsigned>(wantedW), static_cast<unsigned>(wantedH));
    w = wantedW;
    h = wantedH;
    paint();
    asked = true;
  };
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case Expose:
        if (event.xexpose.count == 0 && (w != paintedW || h != paintedH)) paint();
        break;
      case ConfigureNotify:
        asked = false;
        ask();
        break;
      case ButtonPress: {
        constexpr int kEdge = 5;
        dragRight = event.xbutton.x >= w - kEdge;
        dragBottom = event.xbutton.y >= h - kEdge;
        pressedX = event.xbutton.x_root;
        pressedY = event.xbutton.y_root;
        pressedW = w;
        pressedH = h;
        break;
      }
      case ButtonRelease:
        dragRight = dragBottom = false;
        break;
      case MotionNotify: {
        while (XCheckTypedWindowEvent(display, window, MotionNotify, &event)) {
        }
        if (!dragRight && !dragBottom) break;
        if (dragRight) wantedW = std::clamp(pressedW + event.xmotion.x_root - pressedX, 1, maxW);
        if (dragBottom) wantedH = std::clamp(pressedH + event.xmotion.y_root - pressedY, 1, maxH);
        ask();
        break;
      }
      default:
        break;
    }
  }
}
