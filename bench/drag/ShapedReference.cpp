// The yardsticks of the drag on a screen no compositing manager composes: a bare Qt
// window, frameless and above the others like the overlay, showing a grid of LINES
// evenly spaced lines each way (a pixel wide, the program's factory colour) and cut to
// those lines with the X shape extension, as a Qt developer who knows the X server
// would. It has the screen's own visual, with no alpha channel: it shows no
// translucency, and the X server would redirect a 32-bit window off the screen by
// itself and copy it at every map and resize. Qt paints no background under the lines:
// what lies between them the shape cuts away. A press within 5 pixels of the right
// edge starts an edge drag that resizes the window; a press anywhere else a drag that
// moves it. (A resize repaints the window whole, and Qt puts it whole into the pixmap
// of its new size, with or without shared memory; a move repaints nothing: so there is
// no repaint to keep to the rows the shape shows.)
//
// A plain main window stands below the grid, where the program's does (100, 2250).
//
// "tricks": the common tricks the program uses. The shape goes as a YX-banded list of
// rects when that is shorter than the bitmap and a plain request holds it, else as a
// bitmap kept in the server; before a resize the shape is emptied and the new one made
// after; before a move it is emptied and the kept one set again after. Without them the
// server repaints what the window uncovers one rect at a time, each clipped by the clip
// the shape cuts into as many rects.
// "plain": the same window simply moved with its shape kept (QWidget::move), as one
// would first write it; it resizes as "tricks" does.
//
//   shaped_drag_reference LEFT TOP WIDTH HEIGHT LINES tricks|plain
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "../BackingStoreRoom.h"

namespace {

xcb_connection_t* Connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

// LINES lines across a side of `side` pixels, the first and the last on its edges.
std::vector<int> LinesAcross(int side, int lines) {
  std::vector<int> at;
  for (int k = 0; k < lines; ++k)
    at.push_back(lines < 2 ? 0 : static_cast<int>(std::lround(static_cast<double>(k) * (side - 1) / (lines - 1))));
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

class ShapedWindow : public QWidget {
 public:
  ShapedWindow(int lines, bool tricks)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
        lines_(lines),
        tricks_(tricks) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // Cuts the window to its lines at its size.
  void Cut() {
    const std::vector<int> xs = LinesAcross(width(), lines_), ys = LinesAcross(height(), lines_);
    // The bands: each run of rows alike, a rect for each run of pixels in them.
    std::vector<xcb_rectangle_t> rects;
    const auto band = [&](int top, int bottom, bool across) {
      if (top > bottom) return;
      const auto h = static_cast<std::uint16_t>(bottom - top + 1);
      if (across) return rects.push_back({0, static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width()), h});
      for (const int x : xs) rects.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(top), 1, h});
    };
    int top = 0;
    for (const int y : ys) {
      band(top, y - 1, false);
      band(y, y, true);
      top = y + 1;
    }
    band(top, height() - 1, false);
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(winId());
    const std::size_t bitmapBytes = static_cast<std::size_t>((width() + 31) / 32 * 4) * height();
    const std::size_t plain = (std::size_t{xcb_get_setup(c)->maximum_request_length} * 4 - 16) / 8;
    FreeKept();
    if (rects.size() * sizeof(xcb_rectangle_t) < bitmapBytes && rects.size() <= plain) {
      rects_ = std::move(rects);
    } else {
      QImage bits(size(), QImage::Format_MonoLSB);
      bits.fill(0);
      for (int y = 0; y < height(); ++y) {
        uchar* row = bits.scanLine(y);
        if (std::binary_search(ys.begin(), ys.end(), y)) {
          std::memset(row, 0xFF, static_cast<std::size_t>(bits.bytesPerLine()));
        } else {
          for (const int x : xs) row[x >> 3] |= static_cast<uchar>(1u << (x & 7));
        }
      }
      pixmap_ = xcb_generate_id(c);
      const xcb_gcontext_t gc = xcb_generate_id(c);
      xcb_create_pixmap(c, 1, pixmap_, id, static_cast<std::uint16_t>(width()), static_cast<std::uint16_t>(height()));
      const std::uint32_t inkAndPaper[] = {1, 0};
      xcb_create_gc(c, gc, pixmap_, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, inkAndPaper);
      const int rowsAPut = std::max(1, 200000 / static_cast<int>(bits.bytesPerLine()));
      for (int y = 0; y < height(); y += rowsAPut) {
        const int rows = std::min(rowsAPut, height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_XY_BITMAP, pixmap_, gc, static_cast<std::uint16_t>(width()),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0, 1,
                      static_cast<std::uint32_t>(bits.bytesPerLine() * rows), bits.constScanLine(y));
      }
      xcb_free_gc(c, gc);
    }
    CutAgain();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor colour(0xFF, 0xCC, 0x00);
    for (const int x : LinesAcross(width(), lines_)) painter.fillRect(x, 0, 1, height(), colour);
    for (const int y : LinesAcross(height(), lines_)) painter.fillRect(0, y, width(), 1, colour);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    resizing_ = event->position().x() >= width() - 5;
    pressedAt_ = event->globalPosition().toPoint();
    pressedPlace_ = geometry();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->globalPosition().toPoint() - pressedAt_;
    if (resizing_) {
      const int width = std::max(1, pressedPlace_.width() + moved.x());
      if (width == this->width()) return;
      EmptyShape();
      resize(width, height());
      Cut();
      update();
      return;
    }
    const QPoint to = pressedPlace_.topLeft() + moved;
    if (to == pos()) return;
    if (!tricks_) return move(to);
    EmptyShape();
    move(to);
    CutAgain();
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    GiveBackingStoreRoom(*this, *event, room_);
  }

 private:
  void EmptyShape() {
    xcb_shape_rectangles(Connection(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(winId()), 0, 0, 0, nullptr);
  }

  // The kept shape set again, emptied first so that the server repaints what the old one
  // uncovers against the root's clip whole.
  void CutAgain() {
    xcb_connection_t* c = Connection();
    const auto id = static_cast<xcb_window_t>(winId());
    if (tricks_) EmptyShape();
    if (pixmap_)
      xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, pixmap_);
    else
      xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                           static_cast<std::uint32_t>(rects_.size()), rects_.data());
    xcb_flush(c);
  }

  void FreeKept() {
    if (pixmap_) xcb_free_pixmap(Connection(), pixmap_);
    pixmap_ = 0;
    rects_.clear();
  }

  const int lines_;
  const bool tricks_;
  bool resizing_ = false;
  QPoint pressedAt_;
  QRect pressedPlace_;
  long long room_ = 0;
  xcb_pixmap_t pixmap_ = 0;
  std::vector<xcb_rectangle_t> rects_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool known = argc == 7 && (std::strcmp(argv[6], "tricks") == 0 || std::strcmp(argv[6], "plain") == 0);
  if (!known || std::atoi(argv[3]) < 1 || std::atoi(argv[4]) < 1 || std::atoi(argv[5]) < 1) {
    std::fputs("usage: shaped_drag_reference LEFT TOP WIDTH HEIGHT LINES tricks|plain\n", stderr);
    return 2;
  }
  ShapedWindow window(std::atoi(argv[5]), std::strcmp(argv[6], "tricks") == 0);
  window.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  window.winId();
  window.Cut();
  window.show();
  // A main window below the grid, where the program's stands, of its size: each change of
  // the grid's shape makes the X server work out the clip of every window below it again.
  QWidget main;
  main.setWindowTitle(QStringLiteral("Reference"));
  main.setGeometry(100, 2250, 190, 437);
  main.show();
  return QApplication::exec();
}
