#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

// The grid overlay on a real display: its lines show over a window of known colour
// exactly where the placement rule puts them, a drag on the grid moves it, a drag on
// its edge resizes it, and while the grid is locked clicks reach the window below.

namespace {

using e2e::Capture;
using e2e::kBelowColour;
using e2e::kGridColour;
using e2e::kLeft;
using e2e::kTop;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

// Every row down column `probe` and every column along row `probe2` of the overlay
// shows the grid colour exactly at the expected lines (by default the plain grid's)
// and the window below elsewhere.
::testing::AssertionResult GridOnScreen(const QImage& shot, int probeColumn, int probeRow,
                                        const std::set<int>& rows = e2e::kPlainRows,
                                        const std::set<int>& columns = e2e::kPlainColumns) {
  if (shot.isNull()) return ::testing::AssertionFailure() << "nothing captured";
  const QRgb grid = kGridColour.Argb();
  for (int y = 0; y < shot.height(); ++y) {
    const bool line = rows.count(y) > 0;
    const QRgb got = shot.pixel(probeColumn, y);
    if (!Near(got, line ? grid : kBelowColour))
      return ::testing::AssertionFailure() << "row " << y << " at column " << probeColumn << " is " << std::hex << got
                                           << (line ? ", a line was expected" : ", no line expected");
  }
  for (int x = 0; x < shot.width(); ++x) {
    const bool line = columns.count(x) > 0;
    const QRgb got = shot.pixel(x, probeRow);
    if (!Near(got, line ? grid : kBelowColour))
      return ::testing::AssertionFailure() << "column " << x << " at row " << probeRow << " is " << std::hex << got
                                           << (line ? ", a line was expected" : ", no line expected");
  }
  return ::testing::AssertionSuccess();
}

class OverlayGridE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    // As the launch makes it, then a known grid.
    ASSERT_TRUE(e2e::ShowPlainGridOver(below_, e2e::kGridScene, {}, QPoint(kLeft + 60, kTop + 87)));
    // The overlay shows the grid through per-pixel translucency where a compositing
    // manager runs, and as a window cut to the mask's shape where none does; the lines
    // and the window below between them look the same either way.
    if (e2e::CompositorOnDisplay() != e2e::Compositor::Unknown) {
      ASSERT_EQ(CM::Pictures.o->ShapedFallback(), e2e::CompositorOnDisplay() == e2e::Compositor::None)
          << "the overlay misjudged whether a compositing manager runs";
    }
  }

  // Releases the button and waits until the overlay has handled it: the release ends
  // the drag and puts the arrow cursor back.
  ::testing::AssertionResult Release() {
    if (auto released = e2e::ReleaseButton(); !released) return released;
    if (!WaitUntil([] { return CM::Pictures.o->cursor().shape() == Qt::ArrowCursor; }, kPatienceMs))
      return ::testing::AssertionFailure() << "the overlay did not handle the release";
    return ::testing::AssertionSuccess();
  }
  // Presses the button over (x, y), which lies in `zone`, once the overlay has seen the
  // pointer arrive there: the drag then measures from the press position.
  ::testing::AssertionResult PressAt(int x, int y, const char* zone) {
    const QString want = QString::fromLatin1(zone);
    if (auto moved = e2e::PointerTo({x, y}); !moved) return moved;
    if (!WaitUntil([&] { return CM::Mouse.BorderSelect == want; }, kPatienceMs))
      return ::testing::AssertionFailure() << "moving over the overlay did not select " << zone;
    CM::Mouse.BorderSelect.clear();  // only the press can set it again
    if (auto pressed = e2e::PressButton(); !pressed) return pressed;
    if (!WaitUntil([&] { return CM::Mouse.BorderSelect == want; }, kPatienceMs))
      return ::testing::AssertionFailure() << "the press did not select " << zone;
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<e2e::BelowWindow> below_;
};

TEST_F(OverlayGridE2E, GridShowsLineForLineOverTheWindowBelow) {
  QImage shot;
  const auto ok = [&] {
    shot = Capture(kLeft, kTop, 348, 224);
    return GridOnScreen(shot, 60, 50) && GridOnScreen(shot, 300, 180);
  };
  const bool shown = WaitUntil(ok, kPatienceMs);
  SaveArtifact(shot, "overlay-grid-e2e.png");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(GridOnScreen(shot, 60, 50));
  EXPECT_TRUE(GridOnScreen(shot, 300, 180));
}

// The same grid with both progressions outward: Sum = Round(1 + phi + phi^2) = 5, and
// the running positions (40.5 and 105.72 down the height, 65.3 and 170.65 along the
// width) put the lines of a grid at 0 on rows 40, 105 from the top and 159, 93 from the
// bottom, columns 64, 170 and 258, 152; here the grid starts at 12.
TEST_F(OverlayGridE2E, OutwardGridShowsLineForLine) {
  const std::set<int> rows = {12, 12 + 40, 12 + 105, 12 + 159, 12 + 93, 211};
  const std::set<int> columns = {12, 12 + 64, 12 + 170, 12 + 258, 12 + 152, 335};
  CM::Figure.ProgressionH = 2;
  CM::Figure.ProgressionV = 2;
  CM::Pictures.o->RedrawGrid();
  QImage shot;
  const auto ok = [&] {
    shot = Capture(kLeft, kTop, 348, 224);
    return GridOnScreen(shot, 60, 50, rows, columns) && GridOnScreen(shot, 300, 180, rows, columns);
  };
  const bool shown = WaitUntil(ok, kPatienceMs);
  SaveArtifact(shot, "overlay-outward-e2e.png");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(GridOnScreen(shot, 60, 50, rows, columns));
  EXPECT_TRUE(GridOnScreen(shot, 300, 180, rows, columns));
}

TEST_F(OverlayGridE2E, DraggingTheGridMovesItAndDraggingAnEdgeResizesIt) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  // The window cut to the mask's shape takes the pointer only on the lines; the press
  // points lie between them.
  if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "needs a compositing manager";

  // Inside the grid: the move area.
  ASSERT_TRUE(PressAt(kLeft + 174, kTop + 112, "AppTop"));
  ASSERT_TRUE(e2e::PointerTo({kLeft + 174 + 40, kTop + 112 + 30}));
  EXPECT_TRUE(
      WaitUntil([] { return CM::Pictures.o->Left() == kLeft + 40 && CM::Pictures.o->Top() == kTop + 30; }, kPatienceMs))
      << "overlay at " << CM::Pictures.o->Left() << "," << CM::Pictures.o->Top();
  ASSERT_TRUE(Release());
  EXPECT_EQ(CM::Pictures.o->Width(), 348);
  EXPECT_EQ(CM::Grid.GridCenterX, kLeft + 40 + 174);
  EXPECT_EQ(CM::Grid.GridCenterY, kTop + 30 + 112);

  QImage moved;
  const bool followed = WaitUntil(
      [&] { return bool(GridOnScreen(moved = Capture(kLeft + 40, kTop + 30, 348, 224), 60, 50)); }, kPatienceMs);
  SaveArtifact(moved, "overlay-grid-e2e-moved.png");
  EXPECT_TRUE(followed) << "the grid did not move with the overlay: " << GridOnScreen(moved, 60, 50).message();

  // The right edge: the overlay widens by the pointer's travel, its left edge stays.
  const int left = CM::Pictures.o->Left();
  const int top = CM::Pictures.o->Top();
  ASSERT_TRUE(PressAt(left + 346, top + 112, "Right"));
  ASSERT_TRUE(e2e::PointerTo({left + 346 + 30, top + 112}));
  EXPECT_TRUE(WaitUntil([] { return CM::Pictures.o->Width() == 378; }, kPatienceMs))
      << "width " << CM::Pictures.o->Width();
  ASSERT_TRUE(Release());
  EXPECT_EQ(CM::Pictures.o->Left(), left);
  EXPECT_EQ(CM::Grid.GridWidth, 354);
  EXPECT_EQ(ControlWindow::Instance().CWGridWidth()->text(), QStringLiteral("354"));

  // The far column of the grid rectangle follows the new width.
  QImage wide;
  const auto farEdge = [&] {
    wide = Capture(left, top, 378, 224);
    return !wide.isNull() && Near(wide.pixel(12 + 353, 50), kGridColour.Argb()) && Near(wide.pixel(12 + 354, 50), kBelowColour);
  };
  EXPECT_TRUE(WaitUntil(farEdge, kPatienceMs));
  SaveArtifact(wide, "overlay-grid-e2e-resized.png");
}

TEST_F(OverlayGridE2E, LockedGridLetsAClickThroughToTheWindowBelow) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  // What the lock button does: the state, and pass-through on the window.
  CM::Mouse.GridLockStatus = true;
  CM::Pictures.o->SetIgnoreMouseClicks(true);
  // The click comes from another client: the server must have the new input shape first.
  e2e::SyncWithServer();
  const int presses = below_->presses;
  ASSERT_TRUE(e2e::ClickAt({kLeft + 174, kTop + 112}));
  EXPECT_TRUE(WaitUntil([&] { return below_->presses == presses + 1; }, kPatienceMs)) << "the click did not pass";
  EXPECT_EQ(CM::Pictures.o->Left(), kLeft);
  EXPECT_EQ(CM::Pictures.o->Top(), kTop);
  EXPECT_TRUE(CM::Pictures.o->isVisible());
}

}  // namespace
