#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "platform/drawing/Surface.h"
#include "platform/x11/NativeWindow.h"
#include "platform/x11/OverlayWindow.h"

// The overlay cut to its lines' shape, as the X server keeps it, on a screen no
// compositing manager composes.

namespace {

struct Shape {
  bool shaped = false;
  int width = 0, height = 0;  // its extents
  unsigned rects = 0;
};

// The window's bounding shape as the server holds it, asked on a connection of the test's own.
Shape ShapeOf(xcb_window_t window) {
  Shape shape;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return shape;
  }
  if (auto* extents = xcb_shape_query_extents_reply(connection, xcb_shape_query_extents(connection, window), nullptr)) {
    shape.shaped = extents->bounding_shaped;
    shape.width = extents->bounding_shape_extents_width;
    shape.height = extents->bounding_shape_extents_height;
    free(extents);
  }
  if (auto* rects = xcb_shape_get_rectangles_reply(
          connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
    shape.rects = static_cast<unsigned>(rects->rectangles_len);
    free(rects);
  }
  xcb_disconnect(connection);
  return shape;
}

// A grid far denser than a user draws, to pass the size of one plain X request: a line
// along every even row and down every third column of a 1200 x 600 overlay. Its shape,
// worked by hand: each even row one rect the whole width; each odd row, unlike the rows
// beside it, one rect a column at 0, 3, ..., 1197, 400 of them; 300 + 300 * 400 in all,
// across 1200 x 600. A line down every 300th column instead, for a shape one request
// holds, alike.
TEST(OverlayShape, TheServerKeepsTheWholeShapeOfADenseGrid) {
  if (e2e::CompositorOnDisplay() != e2e::Compositor::None || NativeWindow::Composited())
    GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  struct Case {
    int every;  // a line down every this many columns
    unsigned rects;
  };
  for (const Case& c : {Case{3, 300 + 300 * 400}, Case{300, 300 + 300 * 4}}) {
    SCOPED_TRACE(c.every);
    constexpr int kWidth = 1200, kHeight = 600;
    PicturePtr pict = Picture::Create(kWidth, kHeight);
    pict->Image().fill(0xFFE01010);
    PicturePtr mask = Picture::Create(kWidth, kHeight);
    mask->Image().fill(0xFFFFFFFF);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (y % 2 == 0 || x % c.every == 0) mask->Image().setPixel(x, y, 0xFF000000);
    OverlayWindow w(0, 0, kWidth, kHeight, false, true);
    w.SetPict(pict);
    w.SetMask(mask);
    w.SetAlpha(1);
    w.UpdateShow();
    ASSERT_TRUE(w.ShapedFallback());
    NativeWindow::Sync();
    const auto id = static_cast<xcb_window_t>(w.winId());
    Shape shape;
    EXPECT_TRUE(e2e::WaitUntil(
        [&] {
          shape = ShapeOf(id);
          return shape.rects == c.rects;
        },
        kPatienceMs))
        << shape.rects << " rects";
    EXPECT_TRUE(shape.shaped);
    EXPECT_EQ(shape.width, kWidth);
    EXPECT_EQ(shape.height, kHeight);
  }
}

}  // namespace
