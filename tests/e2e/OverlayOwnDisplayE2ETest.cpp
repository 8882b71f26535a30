// The program on an X server of the test's own, as the server holds its overlay: its
// visual, place, shapes and pixels as a compositing manager the test runs there starts and
// quits, the bytes a change of the grid's colour and a show send where no memory is shared
// with the server, and what a change of a few lines' shape sends.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OverlayOnOwnDisplay.h"
#include "e2e/OwnDisplay.h"
#include "e2e/RealWindowManager.h"
#include "e2e/XRequestRecord.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"

namespace {

using e2e::GridBesideTheWindow;
using e2e::kH;
using e2e::kRing;
using e2e::kW;
using e2e::LaunchedProgram;
using e2e::Named;
using e2e::OwnDisplay;
using e2e::PointAt;
using e2e::RedGrid;
using e2e::ServerShapeOf;
using e2e::ShapeRects;
using e2e::ShownPixels;
using e2e::WaitUntil;
using Option = OptionControls::Option;
namespace LM = LanguageModule;

class OverlayOwnDisplayE2E : public e2e::E2ETest {
 protected:
  OverlayOwnDisplayE2E() : E2ETest({"Xvfb", "xcompmgr", "xdotool"}) {}
};

// Pixels of the image whose colour is red alone, its red within `low`..`high`.
int RedPixels(const QImage& image, int low, int high) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qGreen(row[x]) <= 3 && qBlue(row[x]) <= 3 && qRed(row[x]) >= low && qRed(row[x]) <= high) ++count;
  }
  return count;
}

// Under a compositing manager the overlay at 50% shows its lines by translucency: the
// window's own store holds them premultiplied, red 128 of the grid's 255. Once the manager
// quits, nothing composes the window any more and the server shows its store as it is:
// cut to its lines' shape, the window must hold them at full strength, red 255, or the
// user sees dark lines of half the colour where they drew red ones. (The program makes
// the window anew on the screen's own visual then: it is found again.)
TEST_F(OverlayOwnDisplayE2E, ACompositingManagerThatQuitsLeavesTheLinesAtFullStrength) {
  const OwnDisplay screen(QStringLiteral("1024x768"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  e2e::Xcompmgr manager(screen.Name());
  ASSERT_TRUE(manager.Started());

  LaunchedProgram program(RedGrid([](ControlModule::SettingsRecord& r) { r.CWTransparency = 50; }),
                          {{}, {}, screen.Name()});
  e2e::XPeer& x = program.Peer();
  ASSERT_TRUE(WaitUntil([&] { return x.Owned("_NET_WM_CM_S0"); }, e2e::kAnswerMs))
      << "the compositing manager never took the display";
  ASSERT_TRUE(program.WaitForWindows());
  const xcb_window_t overlay = program.Overlay();
  QImage shown;
  const auto holds = [&](int low, int high) {
    return WaitUntil(
        [&] {
          shown = program.Image(overlay);
          return RedPixels(shown, low, high) > 0;
        },
        e2e::kAnswerMs);
  };
  ASSERT_TRUE(holds(120, 136)) << "the translucent overlay never held its lines at half strength";
  e2e::SaveArtifact(shown, QStringLiteral("overlay-translucent-store.png"));

  ASSERT_TRUE(manager.Quit());
  ASSERT_TRUE(WaitUntil([&] { return !x.Owned("_NET_WM_CM_S0"); }, e2e::kAnswerMs))
      << "the compositing manager never let the display go";
  const bool full = WaitUntil(
      [&] {
        if (!program.Settle()) return false;
        shown = program.Image(program.FindOverlay());
        return RedPixels(shown, 252, 255) > 0 && RedPixels(shown, 1, 251) == 0;
      },
      e2e::kAnswerMs);
  e2e::SaveArtifact(shown, QStringLiteral("overlay-store-after-the-compositing-manager.png"));
  EXPECT_TRUE(full) << RedPixels(shown, 252, 255) << " pixels at full strength, " << RedPixels(shown, 1, 251)
                    << " dimmer (" << RedPixels(shown, 120, 136) << " at half)";
}

// What the X server holds of the overlay as the user meets it: its depth, place, bounding
// and input shapes, whether it keeps out of the taskbar, and where it stacks against the
// main window.
struct OverlayAsHeld {
  int depth = 0;
  QRect place;
  QRegion shape, input;
  bool outOfTaskbar = false;
  bool aboveMain = false;
};

OverlayAsHeld HeldOf(LaunchedProgram& program, xcb_window_t overlay) {
  e2e::XPeer& x = program.Peer();
  OverlayAsHeld held;
  if (auto* geometry =
          xcb_get_geometry_reply(x.Connection(), xcb_get_geometry(x.Connection(), overlay), nullptr)) {
    held.depth = geometry->depth;
    free(geometry);
  }
  held.place = program.Geometry(overlay);
  held.shape = ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING);
  held.input = ServerShapeOf(x, overlay, XCB_SHAPE_SK_INPUT);
  held.outOfTaskbar = x.Has(overlay, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR");
  // The program's windows from the bottom of the stack up.
  const std::vector<xcb_window_t> stacked = program.Windows();
  const auto at = [&](xcb_window_t w) { return std::find(stacked.begin(), stacked.end(), w) - stacked.begin(); };
  held.aboveMain = at(overlay) > at(program.MainWindow());
  return held;
}

// The overlay made anew on the visual `depth` names, once the program has rested: none
// while it still shows the window it had, or none.
xcb_window_t OverlayOfDepth(LaunchedProgram& program, xcb_window_t before, int depth) {
  xcb_window_t found = XCB_WINDOW_NONE;
  WaitUntil(
      [&] {
        if (!program.Settle()) return false;
        const xcb_window_t overlay = program.FindOverlay();
        if (overlay == XCB_WINDOW_NONE || overlay == before || HeldOf(program, overlay).depth != depth) return false;
        found = overlay;
        return true;
      },
      e2e::kAnswerMs);
  return found;
}

// Without a compositing manager the overlay is on the screen's own visual, 24 bits: a
// window with an alpha channel the X server would copy off the screen and back by itself
// at every map and resize. A manager that starts under the running program has the
// window made anew on a 32-bit visual, translucent; one that quits, on the screen's own
// again, cut to its lines. At each switch the user finds the grid as it was: at its
// place, above the main window as before, out of the taskbar, locked (letting every
// click through); and once the manager has gone, the screen shows exactly what it showed
// before it came.
TEST_F(OverlayOwnDisplayE2E, TheOverlaysVisualFollowsTheCompositingManagerAndTheUserSeesNoOtherChange) {
  const OwnDisplay screen(QStringLiteral("1024x768"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(RedGrid([](ControlModule::SettingsRecord& r) {
                            r.CWTransparency = 50;
                            r.Option(Option::CWLineCountH) = QStringLiteral("3");
                            r.Option(Option::CWLineCountV) = QStringLiteral("3");
                            // Below the grid and clear of it.
                            r.OverlayLeft = 20;
                            r.OverlayTop = 20;
                            r.WindowLeft = 700;
                            r.WindowTop = 100;
                          }),
                          {{}, {}, screen.Name()});
  e2e::XPeer& x = program.Peer();
  ASSERT_TRUE(program.WaitForWindows());
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+l")}, screen.Name()));
  ASSERT_TRUE(program.Settle());
  const xcb_window_t plain = program.Overlay();
  const OverlayAsHeld before = HeldOf(program, plain);
  ASSERT_EQ(before.depth, 24) << "the overlay has an alpha channel where no compositing manager runs";
  ASSERT_TRUE(before.input.isEmpty()) << "the locked grid takes clicks";
  ASSERT_FALSE(before.shape.isEmpty());
  ASSERT_NE(before.shape, QRegion(QRect(QPoint(), before.place.size()))) << "the overlay is not cut to its lines";
  ASSERT_TRUE(before.outOfTaskbar);
  const QImage screenBefore = program.Image(x.Root());

  e2e::Xcompmgr manager(screen.Name());
  ASSERT_TRUE(manager.Started());
  ASSERT_TRUE(WaitUntil([&] { return x.Owned("_NET_WM_CM_S0"); }, e2e::kAnswerMs))
      << "the compositing manager never took the display";
  const xcb_window_t translucent = OverlayOfDepth(program, plain, 32);
  ASSERT_NE(translucent, XCB_WINDOW_NONE) << "the overlay was never made anew with an alpha channel";
  const OverlayAsHeld composited = HeldOf(program, translucent);
  EXPECT_EQ(composited.place, before.place);
  EXPECT_EQ(composited.shape, QRegion(QRect(QPoint(), before.place.size()))) << "translucent, yet cut to a shape";
  EXPECT_TRUE(composited.input.isEmpty()) << "the locked grid takes clicks";
  EXPECT_TRUE(composited.outOfTaskbar);
  EXPECT_EQ(composited.aboveMain, before.aboveMain);
  QImage shown;
  EXPECT_TRUE(WaitUntil(
      [&] {
        shown = program.Image(translucent);
        return RedPixels(shown, 120, 136) > 0;
      },
      e2e::kAnswerMs))
      << "the translucent overlay never held its lines at half strength";
  e2e::SaveArtifact(shown, QStringLiteral("overlay-made-anew-translucent-store.png"));

  ASSERT_TRUE(manager.Quit());
  ASSERT_TRUE(WaitUntil([&] { return !x.Owned("_NET_WM_CM_S0"); }, e2e::kAnswerMs))
      << "the compositing manager never let the display go";
  const xcb_window_t cut = OverlayOfDepth(program, translucent, 24);
  ASSERT_NE(cut, XCB_WINDOW_NONE) << "the overlay was never made anew on the screen's own visual";
  const OverlayAsHeld after = HeldOf(program, cut);
  EXPECT_EQ(after.place, before.place);
  EXPECT_EQ(after.shape, before.shape) << "the overlay is not cut to its lines as before";
  EXPECT_TRUE(after.input.isEmpty()) << "the locked grid takes clicks";
  EXPECT_TRUE(after.outOfTaskbar);
  EXPECT_EQ(after.aboveMain, before.aboveMain);
  QImage screenAfter;
  const bool same = WaitUntil(
      [&] {
        screenAfter = program.Image(x.Root());
        return screenAfter == screenBefore;
      },
      e2e::kAnswerMs);
  e2e::SaveArtifact(screenAfter, QStringLiteral("overlay-made-anew-screen-after.png"));
  EXPECT_TRUE(same) << "the screen shows other pixels than before the compositing manager came";
}

// The top left of the first rect of the window's bounding shape.
QPoint FirstShown(e2e::XPeer& x, xcb_window_t window) {
  QPoint at(-1, -1);
  if (auto* reply = xcb_shape_get_rectangles_reply(
          x.Connection(), xcb_shape_get_rectangles(x.Connection(), window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
    if (xcb_shape_get_rectangles_rectangles_length(reply) > 0) {
      const xcb_rectangle_t& r = xcb_shape_get_rectangles_rectangles(reply)[0];
      at = QPoint(r.x, r.y);
    }
    free(reply);
  }
  return at;
}

// The window's pixel there, as its store holds it; 0 where it cannot be read.
std::uint32_t PixelOf(e2e::XPeer& x, xcb_window_t window, QPoint at) {
  std::uint32_t pixel = 0;
  if (auto* image = xcb_get_image_reply(x.Connection(),
                                        xcb_get_image(x.Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                      static_cast<std::int16_t>(at.x()),
                                                      static_cast<std::int16_t>(at.y()), 1, 1, ~0u),
                                        nullptr)) {
    if (xcb_get_image_data_length(image) >= 4) std::memcpy(&pixel, xcb_get_image_data(image), 4);
    free(image);
  }
  return pixel;
}

// A screen whose X server shares no memory with its clients, as a display a network away:
// every pixel the program paints travels over the connection, four bytes each. On it, a
// 3840 x 2160 grid of a 10-pixel ring round 3820 x 2140, the rectangle round it and two
// lines each way, 1 pixel wide: at least 4 columns of 2160 pixels and 4 rows of 3840
// show. The main window stands between the lines, the pointer over its colour button.
constexpr int kFewW = 3840, kFewH = 2160, kFewRing = 10;
constexpr std::size_t kFewLines = 4 * kFewH + 4 * kFewW;

OwnDisplay ScreenWithoutSharedMemory() {
  return OwnDisplay(QStringLiteral("%1x%2").arg(kFewW).arg(kFewH), e2e::kAnswerMs,
                    {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")});
}

ControlModule::SettingsRecord FewLines() {
  return RedGrid([](ControlModule::SettingsRecord& r) {
    r.Option(Option::CWBorder) = QString::number(kFewRing);
    r.Option(Option::CWGridWidth) = QString::number(kFewW - 2 * kFewRing);
    r.Option(Option::CWGridHeight) = QString::number(kFewH - 2 * kFewRing);
    r.Option(Option::CWLineCountH) = QStringLiteral("2");
    r.Option(Option::CWLineCountV) = QStringLiteral("2");
    r.Option(Option::CWBrush) = QStringLiteral("1");
    r.OverlayLeft = 0;
    r.OverlayTop = 0;
    r.WindowLeft = 200;
    r.WindowTop = 200;
  });
}

// On that screen a click of the colour button turns the overlay's few lines the next
// colour, and the overlay, cut to those lines, need send only the pixels that show, not
// the screen's 33 MB. Twice what shows is allowed, for the requests round the pixels and
// the gaps of a few pixels between lines sent with them.
TEST_F(OverlayOwnDisplayE2E, AColourChangeSendsOnlyWhatShowsWithoutSharedMemory) {
  const OwnDisplay screen = ScreenWithoutSharedMemory();
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(FewLines(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  const xcb_window_t overlay = program.Overlay();
  ASSERT_EQ(program.Geometry(overlay), QRect(0, 0, kFewW, kFewH));
  ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWColorBttn()));

  // A pixel of the lines, as the server cuts the window, and its colour now.
  const QPoint onLine = FirstShown(program.Peer(), overlay);
  const std::uint32_t before = PixelOf(program.Peer(), overlay, onLine);
  e2e::XRequestRecord record(program.MainWindow(), screen.Name());
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), QStringLiteral("1")}, screen.Name()));
  const auto recoloured = [&] { return PixelOf(program.Peer(), overlay, onLine) != before; };
  ASSERT_TRUE(WaitUntil(recoloured, e2e::kAnswerMs)) << "the overlay never showed the new colour: "
                                                     << Named(record.SoFar());
  ASSERT_TRUE(program.Settle());
  const std::vector<e2e::XRequest> requests = record.Stop();

  // Every pixel the program put, wherever it went: Qt puts a window's pixels into a
  // pixmap of its own and copies that into the window after, and the copy is not always
  // among the requests recorded once the program has settled. The colour button's few
  // thousand bytes go with the overlay's.
  std::size_t bytes = 0;
  for (const e2e::XRequest& r : requests) {
    EXPECT_NE(r.name, "MIT-SHM PutImage") << "memory shared with a server that has none to share";
    if (r.name == "PutImage") bytes += r.bytes;
  }
  // What shows, as the server cuts the window: the lines, and whatever else the overlay
  // draws round them. The lines' new colour went, at least.
  const std::size_t shown = ShownPixels(program.Peer(), overlay);
  EXPECT_GE(shown, kFewLines) << "the overlay shows less than its lines";
  EXPECT_GE(bytes, kFewLines * 4) << "the lines' new colour never travelled: " << Named(requests);
  EXPECT_LE(bytes, 2 * shown * 4) << "bytes of the program's pixels, for " << shown << " pixels shown of "
                                  << std::size_t{kFewW} * kFewH << " on the screen";
}

// Hidden and shown again, the overlay's backing store still holds what the window
// showed, and where the X server shares no memory with the program it holds that too, in
// Qt's own pixmap: the show need put only what changed while the grid was hidden. On the
// screen above, the grid is hidden and shown by Ctrl+H with nothing changed: less than
// its lines' worth of pixels travels, where the whole window is 33 MB. Hidden again, a
// click of the colour button turns its lines the next colour: shown, they show it, and
// what travelled is at most twice what shows.
TEST_F(OverlayOwnDisplayE2E, AShowPutsOnlyWhatChangedWhileTheGridWasHiddenWithoutSharedMemory) {
  const OwnDisplay screen = ScreenWithoutSharedMemory();
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(FewLines(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  const xcb_window_t overlay = program.Overlay();
  ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWColorBttn()));
  ASSERT_TRUE(program.FocusMainWindow());
  const QPoint onLine = FirstShown(program.Peer(), overlay);
  const std::uint32_t before = PixelOf(program.Peer(), overlay, onLine);
  const std::size_t shown = ShownPixels(program.Peer(), overlay);
  ASSERT_GE(shown, kFewLines) << "the overlay shows less than its lines";

  // The bytes of every pixel the program put between the recording's start and its stop.
  const auto put = [](const std::vector<e2e::XRequest>& requests) {
    std::size_t bytes = 0;
    for (const e2e::XRequest& r : requests)
      if (r.name == "PutImage") bytes += r.bytes;
    return bytes;
  };
  const auto toggle = [&](bool shows) {
    return e2e::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+h")}, screen.Name()) &&
           WaitUntil([&] { return program.Shows(overlay) == shows; }, e2e::kAnswerMs);
  };
  {
    e2e::XRequestRecord record(program.MainWindow(), screen.Name());
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    ASSERT_TRUE(toggle(false)) << "Ctrl+H never hid the grid";
    ASSERT_TRUE(toggle(true)) << "Ctrl+H never showed the grid again";
    ASSERT_TRUE(program.Settle());
    const std::vector<e2e::XRequest> requests = record.Stop();
    EXPECT_EQ(PixelOf(program.Peer(), overlay, onLine), before);
    EXPECT_LT(put(requests), kFewLines * 4) << "bytes of pixels put to show the grid again, nothing changed: "
                                         << Named(requests);
  }
  {
    e2e::XRequestRecord record(program.MainWindow(), screen.Name());
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    ASSERT_TRUE(toggle(false)) << "Ctrl+H never hid the grid";
    ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), QStringLiteral("1")}, screen.Name()));
    ASSERT_TRUE(program.Settle());
    ASSERT_TRUE(toggle(true)) << "Ctrl+H never showed the grid again";
    const bool recoloured =
        WaitUntil([&] { return program.Settle() && PixelOf(program.Peer(), overlay, onLine) != before; },
                  e2e::kAnswerMs);
    const std::vector<e2e::XRequest> requests = record.Stop();
    EXPECT_TRUE(recoloured) << "the grid shown again never showed the colour chosen while it was hidden";
    EXPECT_GE(put(requests), kFewLines * 4) << "the lines' new colour never travelled: " << Named(requests);
    EXPECT_LE(put(requests), 2 * shown * 4) << "bytes of the program's pixels, for " << shown
                                            << " pixels shown of " << std::size_t{kFewW} * kFewH << " on the screen";
  }
}

// A notch of the wheel over the line-count field changes a grid of a few lines by a
// step, on a screen no compositing manager composes, where the overlay is cut to its
// lines: the new shape goes to the server as its list of rects, a few hundred bytes, and
// no bitmap of the overlay's 1220 x 780 pixels goes (rows of 39 words, 121,680 bytes).
// The lines, 1 pixel wide, run across the grid: with h of them one way and v the other,
// the shape is h bands of a line's rows, a rect each, and the h - 1 bands between them,
// v rects each. The grid's rectangle and, from either edge, a line for each step, 3
// steps each way, 4 at most after the notch, whichever way it turns: 10 lines each way
// at most, 10 + 9 x 10 = 100 rects of 8 bytes, in a request of 16 bytes more.
TEST_F(OverlayOwnDisplayE2E, ALineCountNotchSendsTheShapeOfAFewLinesAsAFewHundredBytesOfRects) {
  constexpr std::size_t kMostRects = 10 + 9 * 10;
  const OwnDisplay screen(QStringLiteral("2560x1600"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(GridBesideTheWindow([](ControlModule::SettingsRecord& r) {
                            r.Option(Option::CWAxisH) = LM::Text(LM::WordTopBottom);
                            r.Option(Option::CWAxisV) = LM::Text(LM::WordLeftRight);
                            r.Option(Option::CWBorderType) = LM::Text(LM::WordNoBorder);
                            r.Option(Option::CWLineCountH) = QStringLiteral("3");
                            r.Option(Option::CWLineCountV) = QStringLiteral("3");
                            r.Option(Option::CWRatio) = LM::Text(LM::WordPhi);
                            r.Option(Option::CWShape) = LM::Text(LM::WordRectangle);
                            r.CWGridTitle.clear();
                            r.CWGridFooter.clear();
                          }),
                          {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  e2e::XPeer& x = program.Peer();
  const xcb_window_t overlay = program.Overlay();
  ASSERT_EQ(program.Geometry(overlay), QRect(0, 0, kW + 2 * kRing, kH + 2 * kRing));
  ASSERT_TRUE(WaitUntil([&] { return ShownPixels(x, overlay) > 0; }, e2e::kAnswerMs))
      << "the overlay was never cut to its lines";
  ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWLineCountH()));

  const std::size_t before = ShownPixels(x, overlay);
  e2e::XRequestRecord record(program.MainWindow(), screen.Name());
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), QStringLiteral("5")}, screen.Name()));
  // Lifted while it changes, the shape shows nothing for a moment.
  const auto changed = [&] {
    const std::size_t now = ShownPixels(x, overlay);
    return now != before && now > 0;
  };
  ASSERT_TRUE(WaitUntil(changed, e2e::kAnswerMs))
      << "the overlay's shape never changed: " << Named(record.SoFar());
  ASSERT_TRUE(program.Settle());
  const e2e::ShapesSent sent = e2e::ShapesSentTo(overlay, record.Stop());

  EXPECT_TRUE(sent.masks.empty()) << "the shape went as a bitmap: " << sent.bitmapBytes << " bytes";
  ASSERT_FALSE(sent.lists.empty()) << "the shape went as no list of rects";
  for (const e2e::XRequest& list : sent.lists) EXPECT_LE(list.bytes, 16 + 8 * kMostRects);
  // The last list is the shape the server holds, whole.
  EXPECT_EQ(sent.lists.back().shapeRects, ShapeRects(x, overlay));
}

// A notch of the wheel over the grid's width field resizes the overlay, on a screen no
// compositing manager composes and whose X server shares memory with the program: the
// turn puts the resized grid on the screen whole, once. The server reports what the
// resize and the grid's new shape exposed (of so many rects that it reports their
// bounds, the whole window), and Qt makes up an exposure of the whole window when it
// shrinks: each, answered by another put, would have the server copy the window again
// through the shape's clip. A notch each way: the grid one pixel narrower, then as wide as
// before. What the program puts into the overlay's window covers it once, no more.
TEST_F(OverlayOwnDisplayE2E, AWidthNotchPutsTheResizedGridOnce) {
  const OwnDisplay screen(QStringLiteral("2560x1600"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(GridBesideTheWindow([](ControlModule::SettingsRecord& r) {
                            r.Option(Option::CWLineCountH) = QStringLiteral("20");
                            r.Option(Option::CWLineCountV) = QStringLiteral("20");
                          }),
                          {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  e2e::XPeer& x = program.Peer();
  const xcb_window_t overlay = program.Overlay();
  ASSERT_TRUE(WaitUntil([&] { return ShownPixels(x, overlay) > 0; }, e2e::kAnswerMs))
      << "the overlay was never cut to its lines";
  ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWGridWidth()));

  struct Notch {
    const char* what;
    const char* button;  // of the wheel, as xdotool names it
  };
  for (const Notch& notch : {Notch{"narrower", "5"}, Notch{"as wide as before", "4"}}) {
    SCOPED_TRACE(notch.what);
    const QRect before = program.Geometry(overlay);
    e2e::XRequestRecord record(program.MainWindow(), screen.Name());
    ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
    ASSERT_TRUE(record.Start()) << "the recording never started";
    ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), QString::fromLatin1(notch.button)}, screen.Name()));
    ASSERT_TRUE(WaitUntil([&] { return program.Geometry(overlay).size() != before.size(); }, e2e::kAnswerMs))
        << "the overlay never took a new size: " << Named(record.SoFar());
    // The reports of the resize come back to the program, which answers them (or not)
    // before it answers the pings after them.
    ASSERT_TRUE(WaitUntil([&] { return ShownPixels(x, overlay) > 0; }, e2e::kAnswerMs));
    ASSERT_TRUE(program.Settle());
    const std::vector<e2e::XRequest> requests = record.Stop();
    const QRect window(QPoint(), program.Geometry(overlay).size());
    QRegion covered;
    long long put = 0;
    for (const e2e::XRequest& r : requests)
      if (r.target == overlay && (r.name == "MIT-SHM PutImage" || r.name == "PutImage" || r.name == "CopyArea")) {
        covered += r.area;
        put += static_cast<long long>(r.area.width()) * r.area.height();
      }
    EXPECT_TRUE((QRegion(window) - covered).isEmpty()) << "the resized grid was not put whole: " << Named(requests);
    EXPECT_LE(put, static_cast<long long>(window.width()) * window.height())
        << "pixels put into the overlay's window of " << window.width() << " x " << window.height() << ": "
        << Named(requests);
  }
}

}  // namespace
