// The program on an X server of the test's own, where no compositing manager composes the
// overlay and it is cut to its lines: what the screen shows over the grid once the server
// has reported what a change exposed (a new shape, a window that stood over the grid and
// went), and the shared memory the overlay's backing store takes as the grid grows.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OverlayOnOwnDisplay.h"
#include "e2e/OwnDisplay.h"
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
using e2e::ScreenOver;
using e2e::ServerShapeOf;
using e2e::WaitUntil;
using Option = OptionControls::Option;
namespace LM = LanguageModule;

class OverlayExposuresE2E : public e2e::E2ETest {
 protected:
  OverlayExposuresE2E() : E2ETest({"Xvfb", "xdotool"}) {}
};

// The wheel's buttons as xdotool names them: a notch away from the user raises a field's
// number, one toward the user lowers it.
const QString kWheelAway = QStringLiteral("4");
const QString kWheelToward = QStringLiteral("5");

// The screen over `area` once the program has settled and it stays as it is over one more
// settling; a null image when it never comes to rest.
QImage SettledScreenOver(LaunchedProgram& program, const QRect& area) {
  QImage settled;
  WaitUntil(
      [&] {
        if (!program.Settle()) return false;
        const QImage before = ScreenOver(program.Peer(), area);
        if (!program.Settle()) return false;
        settled = ScreenOver(program.Peer(), area);
        return !settled.isNull() && settled == before;
      },
      e2e::kAnswerMs);
  return settled;
}

// Pixels of the image in that colour.
long long PixelsIn(const QImage& image, QRgb colour) {
  long long count = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] & 0xffffffu) == (colour & 0xffffffu)) ++count;
  }
  return count;
}

// Pixels of the image in the grid's pure red; the screen beneath the grid (Xvfb's bare
// root, black) has none.
long long RedPixels(const QImage& image) { return PixelsIn(image, qRgb(255, 0, 0)); }

long long AreaOf(const QRegion& region) {
  long long area = 0;
  for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
  return area;
}

// The overlay's bounding shape as the server holds it, once it holds one that shows
// something other than `before`: the shape is lifted while it changes. Empty when none
// comes.
QRegion NewShape(e2e::XPeer& x, xcb_window_t overlay, const QRegion& before) {
  QRegion shape;
  WaitUntil(
      [&] {
        shape = ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING);
        return !shape.isEmpty() && shape != before;
      },
      e2e::kAnswerMs);
  return shape.isEmpty() || shape == before ? QRegion() : shape;
}

// A grid of nothing but lines beside the main window: its rectangle and, from either edge,
// horizontal lines in `countH` steps and vertical ones in 3; no frame round the
// rectangle, no title or footer.
ControlModule::SettingsRecord LinesFromTheEdges(int countH) {
  return GridBesideTheWindow([countH](ControlModule::SettingsRecord& r) {
    r.Option(Option::CWAxisH) = LM::Text(LM::WordTopBottom);
    r.Option(Option::CWAxisV) = LM::Text(LM::WordLeftRight);
    r.Option(Option::CWBorderType) = LM::Text(LM::WordNoBorder);
    r.Option(Option::CWLineCountH) = QString::number(countH);
    r.Option(Option::CWLineCountV) = QStringLiteral("3");
    r.Option(Option::CWRatio) = LM::Text(LM::WordPhi);
    r.Option(Option::CWShape) = LM::Text(LM::WordRectangle);
    r.CWGridTitle.clear();
    r.CWGridFooter.clear();
  });
}

// The user turns the wheel six notches away from them over the line-count field of a
// grid cut to its lines, where no compositing manager composes it: from 3 steps of
// horizontal lines to 9, a step at each notch. Each step sets a new shape, and the server
// reports what each exposed, which the overlay must put from its store; one it drops
// unanswered leaves the new lines out, the screen beneath showing where they should be.
// The screen over the grid must come to show what a program launched fresh with 9 steps
// shows on a screen of its own: the same shape, and on it the grid's red, pixel for
// pixel. The fresh one shows its red on every pixel its shape lets through.
TEST_F(OverlayExposuresE2E, LineCountNotchesShowEveryLineAsAFreshLaunchWithTheirCountDoes) {
  constexpr int kFrom = 3, kNotches = 6;
  const OwnDisplay screen(QStringLiteral("2560x1600"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram kept(LinesFromTheEdges(kFrom), {{}, {}, screen.Name()});
  ASSERT_TRUE(kept.WaitForWindows());
  e2e::XPeer& x = kept.Peer();
  const xcb_window_t overlay = kept.Overlay();
  const QRect grid = kept.Geometry(overlay);
  ASSERT_EQ(grid, QRect(0, 0, kW + 2 * kRing, kH + 2 * kRing));
  QRegion shape = NewShape(x, overlay, QRegion());
  ASSERT_FALSE(shape.isEmpty()) << "the overlay was never cut to its lines";
  ASSERT_TRUE(PointAt(kept, screen.Name(), ControlWindow::Instance().CWLineCountH()));
  for (int notch = 1; notch <= kNotches; ++notch) {
    ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), kWheelAway}, screen.Name()));
    shape = NewShape(x, overlay, shape);
    ASSERT_FALSE(shape.isEmpty()) << "notch " << notch << " never changed the overlay's shape";
  }

  const OwnDisplay freshScreen(QStringLiteral("2560x1600"), e2e::kAnswerMs);
  ASSERT_FALSE(freshScreen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram fresh(LinesFromTheEdges(kFrom + kNotches), {{}, {}, freshScreen.Name()});
  ASSERT_TRUE(fresh.WaitForWindows());
  ASSERT_EQ(fresh.Geometry(fresh.Overlay()), grid);
  const QRegion freshShape = NewShape(fresh.Peer(), fresh.Overlay(), QRegion());
  ASSERT_FALSE(freshShape.isEmpty()) << "the fresh overlay was never cut to its lines";
  QImage expected;
  const bool freshShows = WaitUntil(
      [&] {
        expected = SettledScreenOver(fresh, grid);
        return RedPixels(expected) == AreaOf(freshShape);
      },
      e2e::kAnswerMs);
  e2e::SaveArtifact(expected, QStringLiteral("exposures-line-count-fresh-screen.png"));
  ASSERT_TRUE(freshShows) << "the fresh grid shows " << RedPixels(expected) << " red pixels of the "
                          << AreaOf(freshShape) << " its shape lets through";

  EXPECT_EQ(ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING), freshShape)
      << "the overlay is not cut to the lines of a fresh one";
  QImage shown;
  const bool same = WaitUntil(
      [&] {
        shown = ScreenOver(x, grid);
        return shown == expected;
      },
      e2e::kAnswerMs);
  e2e::SaveArtifact(shown, QStringLiteral("exposures-line-count-kept-screen.png"));
  EXPECT_TRUE(same) << e2e::PixelsApart(shown, expected) << " pixels over the grid differ from a fresh launch's; "
                    << RedPixels(shown) << " show the grid's red of " << RedPixels(expected);
}

// A window of the test's own in one colour over an area of the screen, above the program's
// (no window manager places it): as a menu or a dialog of another program stands over the
// grid, until it is taken away.
class Cover {
 public:
  Cover(e2e::XPeer& x, const QRect& area, std::uint32_t pixel) : x_(x), window_(xcb_generate_id(x.Connection())) {
    const std::uint32_t values[] = {pixel, 1};
    xcb_create_window(x.Connection(), XCB_COPY_FROM_PARENT, window_, x.Root(), static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(x.Connection(), window_);
    xcb_flush(x.Connection());
  }
  ~Cover() {
    xcb_destroy_window(x_.Connection(), window_);
    xcb_flush(x_.Connection());
  }
  Cover(const Cover&) = delete;
  Cover& operator=(const Cover&) = delete;

  void TakeAway() {
    xcb_unmap_window(x_.Connection(), window_);
    xcb_flush(x_.Connection());
  }

 private:
  e2e::XPeer& x_;
  xcb_window_t window_;
};

// A notch of the wheel toward the user over the grid-width field makes the grid a pixel
// narrower, where no compositing manager composes it: the turn puts the resized grid
// whole, and the exposures the server reported of the resize before that put need no
// other. Then a window of another program comes over the grid's corner, across its lines,
// and goes: what the server reports exposed now came after the put, and the overlay must
// put its lines there again, or they keep the other window's colour. The screen over the
// grid comes back to what it showed before the window came, with the overlay's pixels in
// memory shared with the server and, as on a display a network away, without.
TEST_F(OverlayExposuresE2E, AWindowThatCoversTheResizedGridAndGoesLeavesTheScreenAsBefore) {
  // The corner of the grid's rectangle and the lines nearest it; the window's colour is
  // none the screen shows there.
  const QRect kCovered(0, 0, 320, 320);
  constexpr QRgb kGreen = 0x00ff00;
  struct Case {
    const char* what;
    const char* file;    // the artifacts' names
    QStringList server;  // Xvfb's arguments beyond the screen's size
  };
  for (const Case& c : {Case{"with shared memory", "shared-memory", {}},
                        Case{"without shared memory", "no-shared-memory",
                             {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")}}}) {
    SCOPED_TRACE(c.what);
    const OwnDisplay screen(QStringLiteral("2560x1600"), e2e::kAnswerMs, c.server);
    ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
    LaunchedProgram program(LinesFromTheEdges(3), {{}, {}, screen.Name()});
    ASSERT_TRUE(program.WaitForWindows());
    e2e::XPeer& x = program.Peer();
    const xcb_window_t overlay = program.Overlay();
    const QRegion shape = NewShape(x, overlay, QRegion());
    ASSERT_FALSE(shape.isEmpty()) << "the overlay was never cut to its lines";
    ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWGridWidth()));
    const QRect wide = program.Geometry(overlay);
    ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), kWheelToward}, screen.Name()));
    ASSERT_TRUE(WaitUntil([&] { return program.Geometry(overlay).width() == wide.width() - 1; }, e2e::kAnswerMs))
        << "the notch never made the overlay a pixel narrower";
    ASSERT_FALSE(NewShape(x, overlay, QRegion()).isEmpty()) << "the resized overlay was never cut to its lines";
    const QRect grid = program.Geometry(overlay);
    const QImage before = SettledScreenOver(program, grid);
    ASSERT_FALSE(before.isNull()) << "the screen over the resized grid never came to rest";
    ASSERT_GT(RedPixels(before.copy(kCovered)), 0) << "no line of the grid runs where the window comes";
    e2e::SaveArtifact(before, QStringLiteral("exposures-covered-before-%1.png").arg(QLatin1String(c.file)));

    Cover cover(x, kCovered, kGreen);
    ASSERT_TRUE(WaitUntil(
        [&] {
          const QImage covered = ScreenOver(x, kCovered);
          return PixelsIn(covered, kGreen) == static_cast<long long>(kCovered.width()) * kCovered.height();
        },
        e2e::kAnswerMs))
        << "the window never stood over the grid's corner";
    cover.TakeAway();
    QImage after;
    const bool same = WaitUntil(
        [&] {
          after = ScreenOver(x, grid);
          return after == before;
        },
        e2e::kAnswerMs);
    e2e::SaveArtifact(after, QStringLiteral("exposures-covered-after-%1.png").arg(QLatin1String(c.file)));
    EXPECT_TRUE(same) << e2e::PixelsApart(after, before) << " pixels over the grid differ from before the window came; "
                      << RedPixels(after.copy(kCovered)) << " of its corner show the grid's red of "
                      << RedPixels(before.copy(kCovered));
  }
}

// The user turns the wheel away from them over the grid-width field, notch after notch,
// 30 times: the grid grows a pixel at each, and so does the overlay, on a screen whose X
// server shares memory with the program. The overlay's backing store holds the window's
// size at the map. The first step past it asks the store for a quarter more each way, one
// segment of shared memory; each step after fits in that room, as long as 30 pixels are
// no more than a quarter of the grid's side, and takes none. Memory of each step's own
// size would be a fresh segment at every step (and its pages touched anew at each paint).
TEST_F(OverlayExposuresE2E, AGridGrowingPixelByPixelTakesSharedMemoryOnce) {
  constexpr int kSteps = 30;
  const OwnDisplay screen(QStringLiteral("2560x1600"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(GridBesideTheWindow(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  const xcb_window_t overlay = program.Overlay();
  ASSERT_TRUE(PointAt(program, screen.Name(), ControlWindow::Instance().CWGridWidth()));

  e2e::XRequestRecord record(program.MainWindow(), screen.Name());
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  const QRect start = program.Geometry(overlay);
  QRect first;
  for (int step = 1; step <= kSteps; ++step) {
    const QRect before = program.Geometry(overlay);
    ASSERT_TRUE(e2e::Xdotool({QStringLiteral("click"), kWheelAway}, screen.Name()));
    ASSERT_TRUE(WaitUntil([&] { return program.Geometry(overlay).width() == before.width() + 1; }, e2e::kAnswerMs))
        << "notch " << step << " never made the overlay a pixel wider: " << Named(record.SoFar());
    if (step == 1) first = program.Geometry(overlay);
  }
  ASSERT_TRUE(program.Settle());
  const std::vector<e2e::XRequest> requests = record.Stop();
  const QRect last = program.Geometry(overlay);
  ASSERT_LE(last.width(), first.width() + first.width() / 4) << "the steps outgrow the room of the first";
  ASSERT_LE(last.height(), first.height() + first.height() / 4) << "the steps outgrow the room of the first";

  // A segment the program made itself and attached, or one it had the server make.
  std::set<std::uint32_t> made, intoOverlay;
  for (const e2e::XRequest& r : requests) {
    if (r.name == "MIT-SHM Attach" || r.name == "MIT-SHM AttachFd" || r.name == "MIT-SHM CreateSegment")
      made.insert(r.segment);
    if (r.name == "MIT-SHM PutImage" && r.target == overlay) intoOverlay.insert(r.segment);
  }
  std::vector<e2e::XRequest> shared;
  for (const e2e::XRequest& r : requests)
    if (r.name.rfind("MIT-SHM ", 0) == 0) shared.push_back(r);
  ASSERT_FALSE(intoOverlay.empty()) << "the overlay's pixels never came from shared memory: " << Named(requests);
  int taken = 0;
  for (std::uint32_t segment : intoOverlay) taken += made.count(segment) ? 1 : 0;
  EXPECT_EQ(taken, 1) << "segments of shared memory the overlay's store took over " << kSteps << " steps, from "
                      << start.width() << " x " << start.height() << " to " << last.width() << " x "
                      << last.height() << "; the program's requests of shared memory: " << Named(shared);
}

}  // namespace
