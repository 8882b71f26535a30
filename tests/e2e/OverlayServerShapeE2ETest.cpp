#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/res.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "e2e/XRequestRecord.h"
#include "platform/desktop/Desktop.h"
#include "platform/drawing/Picture.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/x11/NativeWindow.h"

// What the X server itself holds of an overlay cut to a dense grid's shape, on a screen
// no compositing manager composes: the shape, the pixmaps and graphics contexts, and the
// order of the requests that change the shape and the window's place.

namespace {

bool Shaping() { return e2e::CompositorOnDisplay() == e2e::Compositor::None && !TheDesktop().Compositing().Composited(); }

constexpr QRgb kRed = 0xFFE01010;

// A grid of lines `width` pixels wide every `spacing` pixels each way, from the top left:
// pixel (x, y) is on a line where x % spacing < width or y % spacing < width.
struct Grid {
  int w, h;
  int spacing, width;
  bool On(int x, int y) const { return x % spacing < width || y % spacing < width; }
};

// The grid's mask: black lines on white.
PicturePtr MaskOf(const Grid& g) {
  PicturePtr mask = Picture::Create(g.w, g.h, PictureUse::Mask);
  QImage& image = mask->Image();
  image.fill(0xFFFFFFFF);
  QPainter painter(&image);
  for (int x = 0; x < g.w; x += g.spacing) painter.fillRect(x, 0, g.width, g.h, Qt::black);
  for (int y = 0; y < g.h; y += g.spacing) painter.fillRect(0, y, g.w, g.width, Qt::black);
  return mask;
}

PicturePtr Filled(int w, int h, QRgb colour) {
  PicturePtr picture = Picture::Create(w, h);
  picture->Image().fill(colour);
  return picture;
}

// The grid's pictures given to the window, shown at the turn's end.
void ShowGrid(OverlayWindow& window, const Grid& g) {
  window.SetPict(Filled(g.w, g.h, kRed));
  window.SetMask(MaskOf(g));
  window.Update();
}

// The window shown with the grid, at full strength, on a screen that cuts it to its
// shape, and all it sent handled by the server.
void ShowShaped(OverlayWindow& window, const Grid& g) {
  window.SetAlpha(1);
  ShowGrid(window, g);
  window.Show();
  window.FlushRender();
  ASSERT_TRUE(window.ShapedFallback());
  ASSERT_TRUE(e2e::DeliverPending());
}

// The window's bounding shape as the server holds it, a byte for each pixel of w x h
// (1 inside), asked on a connection of the test's own; empty when it cannot be asked.
std::vector<std::uint8_t> ServerShape(xcb_window_t window, int w, int h) {
  std::vector<std::uint8_t> inside;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (!xcb_connection_has_error(connection)) {
    if (auto* reply = xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
      inside.assign(static_cast<std::size_t>(w) * h, 0);
      const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
      for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
        const xcb_rectangle_t& r = rects[i];
        const int left = std::max(0, int{r.x}), right = std::min(w, r.x + r.width);
        for (int y = std::max(0, int{r.y}); y < std::min(h, r.y + r.height) && left < right; ++y)
          std::fill(inside.begin() + static_cast<std::ptrdiff_t>(y) * w + left,
                    inside.begin() + static_cast<std::ptrdiff_t>(y) * w + right, std::uint8_t{1});
      }
      free(reply);
    }
  }
  xcb_disconnect(connection);
  return inside;
}

// The number of rects of the window's bounding shape as the server holds it.
std::size_t ServerShapeRects(xcb_window_t window) {
  std::size_t rects = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (!xcb_connection_has_error(connection)) {
    if (auto* reply = xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
      rects = static_cast<std::size_t>(xcb_shape_get_rectangles_rectangles_length(reply));
      free(reply);
    }
  }
  xcb_disconnect(connection);
  return rects;
}

// The rows where the server's shape differs from the grid's lines, the first few named.
::testing::AssertionResult ShapeIsTheGrid(xcb_window_t window, const Grid& g) {
  const std::vector<std::uint8_t> inside = ServerShape(window, g.w, g.h);
  if (inside.empty()) return ::testing::AssertionFailure() << "the server gave no shape";
  int rowsApart = 0;
  std::string named;
  for (int y = 0; y < g.h; ++y) {
    int apart = 0;
    for (int x = 0; x < g.w; ++x) apart += inside[static_cast<std::size_t>(y) * g.w + x] != (g.On(x, y) ? 1 : 0);
    if (apart == 0) continue;
    if (++rowsApart <= 5) named += " row " + std::to_string(y) + " (" + std::to_string(apart) + " pixels)";
  }
  if (rowsApart == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << rowsApart << " rows differ from the grid:" << named;
}

// The most a request holds without BIG-REQUESTS: 65535 words of 4 bytes.
constexpr std::size_t kPlainRequestBytes = 65535 * 4;

// A grid cut to its shape as the server holds it, against its lines worked out here, for
// grids whose shape goes as a bitmap: more rects than the bitmap has 8-byte pieces, or
// than a plain request holds (32,765 rects). Its bitmap, rows padded to 4 bytes, is
// more than a plain request holds too, so it goes in several puts: 1800 x 1150 in rows
// of 228 bytes, 262,200 bytes; 3840 x 2160 in rows of 480, 1,036,800. Lines every 7
// pixels, 2 wide: 164 bands of gaps of 258 rects each, 42,312 in all. Every 9, 1 wide:
// 240 x 427 = 102,480, with gaps of 8 pixels that are passed over 8 at a time as the bits
// are made. With spacings of 7 and 9, a strip put a row off is another shape.
TEST(OverlayServerShape, ADenseGridsBitmapReachesTheServerWhole) {
  if (!Shaping()) GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  for (const Grid& g : {Grid{1800, 1150, 7, 2}, Grid{3840, 2160, 9, 1}}) {
    SCOPED_TRACE(std::to_string(g.w) + " x " + std::to_string(g.h) + ", every " + std::to_string(g.spacing) + ", " +
                 std::to_string(g.width) + " wide");
    // Larger than the screen: the server keeps the whole window's shape.
    OverlayWindow w(0, 0, g.w, g.h, false, true);
    const auto id = static_cast<xcb_window_t>(w.winId());
    ASSERT_NO_FATAL_FAILURE(ShowShaped(w, g));
    // Its bitmap is more than one plain request holds, rows padded to 4 bytes.
    ASSERT_GT(static_cast<std::size_t>((g.w + 31) / 32 * 4) * g.h, kPlainRequestBytes);
    // More rects than a plain request's list holds: the shape went as a bitmap.
    EXPECT_GT(ServerShapeRects(id), kPlainRequestBytes / 8);
    EXPECT_TRUE(ShapeIsTheGrid(id, g));
  }
}

// The rects of a grid's shape a row band at a time, worked out from its lines: a band
// of a horizontal line's rows is one rect across the window; a band of the rows between
// two lines holds a rect for each vertical line.
std::size_t RectsOf(const Grid& g) {
  std::size_t lineBands = 0, gapBands = 0;
  for (int top = 0; top < g.h; top += g.spacing) {
    ++lineBands;
    if (top + g.width < g.h) ++gapBands;
  }
  const std::size_t columns = static_cast<std::size_t>((g.w + g.spacing - 1) / g.spacing);
  return lineBands + gapBands * columns;
}

// The bytes of the grid's bitmap, a bit for each pixel, rows padded to 4 bytes.
std::size_t BitmapBytes(const Grid& g) { return static_cast<std::size_t>((g.w + 31) / 32 * 4) * g.h; }

// The most rects the shape may go as: a list of fewer bytes than the bitmap, 8 bytes a
// rect, that one plain request holds: the server's longest request (without
// BIG-REQUESTS) less the request's own 16 bytes (window, kind, offsets).
std::size_t ListLimit(const Grid& g) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  std::size_t plain = 0;
  if (!xcb_connection_has_error(connection))
    plain = (std::size_t{xcb_get_setup(connection)->maximum_request_length} * 4 - 16) / 8;
  xcb_disconnect(connection);
  return std::min(plain, BitmapBytes(g) / 8);
}

// A change of the overlay's shape sends the shape as its list of rects where that list
// takes fewer bytes than the bitmap and one plain request holds it, else as a bitmap:
// a few lines' shape is a few hundred bytes, where the bitmap of a large window is
// hundreds of kilobytes. The cases lie on either side of each bound, those sent as lists
// beyond half of it: 400 x 300, whose bitmap of 52-byte rows is 15,600 bytes, 1,950
// rects' worth; 2400 x 1600, whose bitmap of 300-byte rows, 480,000 bytes, would be more
// than a plain request's 32,765 rects. Every 10 pixels on 400 x 300: 30 line bands, 30
// bands between of 40 rects, 1,230 in all; every 7: 43 + 43 x 58 = 2,537. On 2400 x 1600,
// every 400: 4 + 4 x 6 = 28, 240 bytes in the request; every 12: 134 + 134 x 200 =
// 26,934; every 9: 178 + 178 x 267 = 47,704, shorter than the bitmap but more than one
// plain request holds.
TEST(OverlayServerShape, AChangedShapeGoesAsItsRectsWhereTheyAreShorterThanTheBitmapAndFitOneRequest) {
  if (!Shaping()) GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  // Where the case's rect count lies against the bound the rule sets.
  enum class Lies { AFew, InTheUpperHalf, Beyond };
  struct Case {
    const char* what;
    Grid grid;
    Lies lies;
  };
  const Case cases[] = {
      {"a few lines", {2400, 1600, 400, 2}, Lies::AFew},
      {"a list near the bitmap's length", {400, 300, 10, 1}, Lies::InTheUpperHalf},
      {"a list near a plain request's length", {2400, 1600, 12, 1}, Lies::InTheUpperHalf},
      {"a list longer than the bitmap", {400, 300, 7, 1}, Lies::Beyond},
      {"a list shorter than the bitmap that no plain request holds", {2400, 1600, 9, 1}, Lies::Beyond},
  };
  for (const Case& c : cases) {
    const Grid& g = c.grid;
    SCOPED_TRACE(std::string(c.what) + ": " + std::to_string(g.w) + " x " + std::to_string(g.h) + ", every " +
                 std::to_string(g.spacing));
    const std::size_t rects = RectsOf(g), limit = ListLimit(g);
    ASSERT_GT(limit, 0u) << "no connection to the display";
    switch (c.lies) {
      case Lies::AFew:
        ASSERT_LT(16 + 8 * rects, 1000u);
        break;
      case Lies::InTheUpperHalf:
        ASSERT_GT(rects, limit / 2);
        ASSERT_LE(rects, limit);
        break;
      case Lies::Beyond:
        ASSERT_GT(rects, limit);
        break;
    }
    // Shown first with lines a pixel further apart: what is recorded is a change.
    OverlayWindow w(0, 0, g.w, g.h, false, true);
    const auto id = static_cast<xcb_window_t>(w.winId());
    ASSERT_NO_FATAL_FAILURE(ShowShaped(w, Grid{g.w, g.h, g.spacing + 1, g.width}));
    e2e::XRequestRecord record(id);
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    ShowGrid(w, g);
    w.FlushRender();
    ASSERT_TRUE(e2e::DeliverPending());
    const e2e::ShapesSent sent = e2e::ShapesSentTo(id, record.Stop());

    if (c.lies == Lies::Beyond) {
      EXPECT_TRUE(sent.lists.empty()) << "a list of " << sent.lists.front().shapeRects << " rects";
      EXPECT_EQ(sent.masks.size(), 1u) << "bitmaps the shape was set to";
      EXPECT_GE(sent.bitmapBytes, BitmapBytes(g)) << "bytes put into the shape's bitmap";
    } else {
      EXPECT_TRUE(sent.masks.empty()) << "the shape went as a bitmap: " << sent.bitmapBytes << " bytes for "
                                      << rects << " rects (" << 8 * rects << " bytes as a list; at most " << limit
                                      << " rects)";
      EXPECT_EQ(sent.lists.size(), 1u) << "lists of rects the shape was set to";
      if (!sent.lists.empty()) {
        EXPECT_EQ(sent.lists.front().shapeRects, rects);
        EXPECT_EQ(sent.lists.front().bytes, 16 + 8 * rects);
      }
    }
    EXPECT_TRUE(ShapeIsTheGrid(id, g));
  }
}

// The program's pixmaps and graphics contexts in the server, by X-Resource's count for
// the client that made the window.
struct Held {
  int pixmaps = -1, gcs = -1;
};

Held HeldBy(xcb_window_t window) {
  Held held;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto atom = [&](const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return a;
  };
  const xcb_query_extension_reply_t* res =
      xcb_connection_has_error(connection) ? nullptr : xcb_get_extension_data(connection, &xcb_res_id);
  if (res && res->present) {
    const xcb_atom_t pixmap = atom("PIXMAP"), gc = atom("GC");
    free(xcb_res_query_version_reply(connection, xcb_res_query_version(connection, 1, 2), nullptr));
    if (auto* reply = xcb_res_query_client_resources_reply(
            connection, xcb_res_query_client_resources(connection, window), nullptr)) {
      held.pixmaps = held.gcs = 0;
      const xcb_res_type_t* types = xcb_res_query_client_resources_types(reply);
      for (int i = 0; i < xcb_res_query_client_resources_types_length(reply); ++i) {
        if (types[i].resource_type == pixmap) held.pixmaps = static_cast<int>(types[i].count);
        if (types[i].resource_type == gc) held.gcs = static_cast<int>(types[i].count);
      }
      free(reply);
    }
  }
  xcb_disconnect(connection);
  return held;
}

// Each change of a dense grid's shape makes a new bitmap in the server and a graphics
// context to put it with: the old bitmap goes with the shape it made, the context once
// the bitmap is put. So the same changes made again, the line count, the lines' width,
// the window's size, a shape of a few rects between, leave the server holding as many
// of each for this process as the first time, whatever Qt made for its own paints then.
TEST(OverlayServerShape, ChangesOfShapeLeaveTheServerHoldingAsMuchAsBefore) {
  if (!Shaping()) GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  const Grid first{1800, 1150, 7, 2};
  OverlayWindow w(0, 0, first.w, first.h, false, true);
  const auto id = static_cast<xcb_window_t>(w.winId());
  ASSERT_NO_FATAL_FAILURE(ShowShaped(w, first));
  ASSERT_GE(HeldBy(id).pixmaps, 0) << "the server counts no resources (X-Resource)";

  struct Change {
    const char* what;
    Grid grid;
  };
  const Change changes[] = {
      {"more lines", {1800, 1150, 6, 2}},      {"wider lines", {1800, 1150, 6, 3}},
      {"a larger window", {2000, 1200, 6, 3}}, {"a few lines", {2000, 1200, 400, 2}},
      {"a smaller window", {1700, 1100, 6, 2}}, {"fewer lines", {1700, 1100, 7, 2}},
      {"as at first", first},
  };
  std::vector<Held> firstTime;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < std::size(changes); ++i) {
      const Change& c = changes[i];
      SCOPED_TRACE(std::string(c.what) + (round ? ", again" : ""));
      ShowGrid(w, c.grid);
      w.SetSize(c.grid.w, c.grid.h);
      w.FlushRender();
      ASSERT_TRUE(e2e::DeliverPending());
      ASSERT_TRUE(ShapeIsTheGrid(id, c.grid));
      const Held now = HeldBy(id);
      if (round == 0) {
        firstTime.push_back(now);
        continue;
      }
      EXPECT_EQ(now.pixmaps, firstTime[i].pixmaps) << "pixmaps";
      EXPECT_EQ(now.gcs, firstTime[i].gcs) << "graphics contexts";
    }
  }
}

// The server moves or resizes a window cut to a dense grid's shape rect by rect of the
// clip the shape cuts: every request that moves or resizes the window comes while its
// shape is lifted (no rects, or no mask), and the shape is set again after. The order is
// read from the program's requests as the server's RECORD extension reports them.
TEST(OverlayServerShape, TheShapeIsLiftedBeforeEveryMoveAndResize) {
  if (!Shaping()) GTEST_SKIP() << "only a screen without a compositing manager cuts the overlay to its shape";
  const Grid grid{1200, 800, 7, 2};
  struct Case {
    const char* what;
    QRect to;
  };
  const Case cases[] = {
      {"a move", QRect(40, 30, 1200, 800)},
      {"a resize", QRect(0, 0, 1100, 700)},
      {"both", QRect(25, 35, 1000, 750)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OverlayWindow w(0, 0, grid.w, grid.h, false, true);
    const auto id = static_cast<xcb_window_t>(w.winId());
    ASSERT_NO_FATAL_FAILURE(ShowShaped(w, grid));
    e2e::XRequestRecord record(id);
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    const Grid now{c.to.width(), c.to.height(), grid.spacing, grid.width};
    if (c.to.size() != QSize(grid.w, grid.h)) ShowGrid(w, now);
    w.Move(c.to.x(), c.to.y());
    w.SetSize(c.to.width(), c.to.height());
    w.FlushRender();
    ASSERT_TRUE(e2e::DeliverPending());
    const std::vector<e2e::XRequest> requests = record.Stop();

    bool lifted = false;
    int placed = 0;
    for (const e2e::XRequest& r : requests) {
      if (r.window != id) continue;
      if (r.shapeKind == XCB_SHAPE_SK_BOUNDING) lifted = r.ShapeLifted();
      constexpr std::uint16_t kPlace =
          XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
      if (r.name != "ConfigureWindow" || !(r.configures & kPlace)) continue;
      ++placed;
      EXPECT_TRUE(lifted) << "ConfigureWindow to " << r.area.x() << ", " << r.area.y() << ", " << r.area.width()
                          << " x " << r.area.height() << " while the window is cut to its shape";
    }
    EXPECT_GE(placed, 1) << "the window was never placed";
    // Set again, as the server holds it.
    EXPECT_TRUE(ShapeIsTheGrid(id, now));
  }
}

}  // namespace
