#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "e2e/XRequestRecord.h"
#include "platform/desktop/Desktop.h"
#include "platform/drawing/Surface.h"
#include "platform/x11/NativeWindow.h"
#include "platform/floating/OverlayWindow.h"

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

constexpr int kWidth = 1200, kHeight = 600;

PicturePtr Filled(QRgb colour) {
  PicturePtr picture = Picture::Create(kWidth, kHeight);
  picture->Image().fill(colour);
  return picture;
}

// A mask with a line along every even row and down every `every`th column.
PicturePtr DenseGrid(int every) {
  PicturePtr mask = Filled(0xFFFFFFFF);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (y % 2 == 0 || x % every == 0) mask->Image().setPixel(x, y, 0xFF000000);
  return mask;
}

// A grid far denser than a user draws, to pass the size of one plain X request: a line
// along every even row and down every third column of a 1200 x 600 overlay. Its shape,
// worked by hand: each even row one rect the whole width; each odd row, unlike the rows
// beside it, one rect a column at 0, 3, ..., 1197, 400 of them; 300 + 300 * 400 in all,
// across 1200 x 600. A line down every 300th column instead, for a shape one request
// holds, alike.
TEST(OverlayShape, TheServerKeepsTheWholeShapeOfADenseGrid) {
  if (e2e::CompositorOnDisplay() != e2e::Compositor::None || TheDesktop().Compositing().Composited())
    GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  struct Case {
    int every;  // a line down every this many columns
    unsigned rects;
  };
  for (const Case& c : {Case{3, 300 + 300 * 400}, Case{300, 300 + 300 * 4}}) {
    SCOPED_TRACE(c.every);
    const PicturePtr pict = Filled(0xFFE01010), mask = DenseGrid(c.every);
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

// Qt flushes a repainted region one put of pixels for each of its rects, and the X server
// clips each put against the window's whole shape: had Qt the dense grid above as the
// window's mask, a repaint would cost it 120,300 rects squared. Each change is to reach
// the server as a put or two of one area (the change's paint, and the exposure of what a
// new shape adds, which the server reports as one area), and a change of shape as one
// bitmap after the shape is emptied: sent in pieces, each piece would expose the window
// anew. The shapes of the second step, a line down every 10th column and then every 9th,
// are more than one plain request holds (300 + 300 * 120 rects, then 300 + 300 * 134).
TEST(OverlayShape, AChangeOfADenseGridReachesTheServerInAFewRequests) {
  if (e2e::CompositorOnDisplay() != e2e::Compositor::None || TheDesktop().Compositing().Composited())
    GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  constexpr QRgb kRed = 0xFFE01010, kGreen = 0xFF10C010;
  struct Case {
    const char* what;
    int every, then;  // a line down every this many columns, then
    int shapes;       // requests that change the shape: emptied, then set
  };
  for (const Case& c : {Case{"the colour", 3, 3, 0}, Case{"the shape", 10, 9, 2}}) {
    SCOPED_TRACE(c.what);
    OverlayWindow w(0, 0, kWidth, kHeight, false, true);
    w.SetPict(Filled(kRed));
    w.SetMask(DenseGrid(c.every));
    w.SetAlpha(1);
    w.UpdateShow();
    ASSERT_TRUE(w.ShapedFallback());
    const QPoint at = w.pos() + QPoint(c.then * 50, 201);  // on an odd row, on a line of the second grid
    const auto id = static_cast<xcb_window_t>(w.winId());
    ASSERT_TRUE(e2e::ComesToShow(w.pos() + QPoint(400, 200), kRed));
    ASSERT_TRUE(e2e::DeliverPending());
    e2e::XRequestRecord record(id);
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    w.SetPict(Filled(kGreen));
    if (c.then != c.every) w.SetMask(DenseGrid(c.then));
    w.Update();
    EXPECT_TRUE(e2e::ComesToShow(at, kGreen)) << "the change never showed";
    ASSERT_TRUE(e2e::DeliverPending());
    const std::vector<e2e::XRequest> requests = record.Stop();
    const auto count = [&](const auto& which) { return std::count_if(requests.begin(), requests.end(), which); };
    const auto puts = count([&](const e2e::XRequest& r) { return r.target == id; });
    EXPECT_GE(puts, 1);
    EXPECT_LE(puts, 2);
    EXPECT_EQ(count([](const e2e::XRequest& r) { return r.name.starts_with("SHAPE "); }), c.shapes);
  }
}

}  // namespace
