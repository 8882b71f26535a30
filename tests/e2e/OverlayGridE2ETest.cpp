#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>

#include "controlwindow/ControlWindow.h"
#include "app/ModuleState.h"
#include "e2e/E2ESupport.h"
#include "overlay/MyOverlay.h"
#include "platform/ScreenCapture.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

// The grid overlay on a real display: its lines show over a window of known colour
// exactly where the placement rule puts them, a drag on the grid moves it, a drag on
// its edge resizes it, and while the grid is locked clicks reach the window below.

namespace {

using e2e::Capture;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

constexpr QRgb kBelow = 0xFF2040C0;
constexpr Color kGrid = Color::FromHex(0xE01010);
const QRect kBelowRect(60, 60, 900, 600);
constexpr int kLeft = 150;
constexpr int kTop = 150;
constexpr int kBorder = 12;

// Rows and columns of the overlay that show the grid colour for a 324 x 200 grid in a
// ring of 12, two inward phi lines on each axis from both edges, pen 1: the grid
// rectangle at 12 and 211 (335 for columns), horizontal lines at 12 + 124 - 1 and
// 12 + 76 - 1, vertical lines at Round(12 + 200.24) - 1 and Round(12 + 123.76) - 1.
const std::set<int> kRows = {12, 87, 135, 211};
const std::set<int> kColumns = {12, 135, 211, 335};

// Every row down column `probe` and every column along row `probe2` of the overlay
// shows the grid colour exactly at the expected lines and the window below elsewhere.
::testing::AssertionResult GridOnScreen(const QImage& shot, int probeColumn, int probeRow,
                                        const std::set<int>& rows = kRows, const std::set<int>& columns = kColumns) {
  if (shot.isNull()) return ::testing::AssertionFailure() << "nothing captured";
  const QRgb grid = kGrid.Argb();
  for (int y = 0; y < shot.height(); ++y) {
    const bool line = rows.count(y) > 0;
    const QRgb got = shot.pixel(probeColumn, y);
    if (!Near(got, line ? grid : kBelow))
      return ::testing::AssertionFailure() << "row " << y << " at column " << probeColumn << " is " << std::hex << got
                                           << (line ? ", a line was expected" : ", no line expected");
  }
  for (int x = 0; x < shot.width(); ++x) {
    const bool line = columns.count(x) > 0;
    const QRgb got = shot.pixel(x, probeRow);
    if (!Near(got, line ? grid : kBelow))
      return ::testing::AssertionFailure() << "column " << x << " at row " << probeRow << " is " << std::hex << got
                                           << (line ? ", a line was expected" : ", no line expected");
  }
  return ::testing::AssertionSuccess();
}

class OverlayGridE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display (LX_E2E_DISPLAY)";
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    below_ = std::make_unique<e2e::BelowWindow>(kBelowRect, kBelow);
    below_->show();
    ASSERT_TRUE(WaitUntil([] { return Near(Capture(kLeft, kTop, 1, 1).pixel(0, 0), kBelow); }, kPatienceMs))
        << "the window below never showed";

    // As the launch makes it, then a known grid.
    e2e::MakePlainOverlay(kLeft, kTop);
    e2e::SetPlainGrid(kBorder, 324, 200, kGrid);
    CM::Pictures.o->RecreateGrid();
    CM::Pictures.o->UpdateShow();
    ASSERT_TRUE(
        WaitUntil([] { return Near(Capture(kLeft + 60, kTop + 87, 1, 1).pixel(0, 0), kGrid.Argb()); }, kPatienceMs))
        << "the overlay never showed";
    // The overlay shows the grid through per-pixel translucency where a compositing
    // manager runs, and as a window cut to the mask's shape where none does; the lines
    // and the window below between them look the same either way.
    if (e2e::CompositorOnDisplay() != e2e::Compositor::Unknown) {
      ASSERT_EQ(CM::Pictures.o->ShapedFallback(), e2e::CompositorOnDisplay() == e2e::Compositor::None)
          << "the overlay misjudged whether a compositing manager runs";
    }
  }

  // The next test meets the program as it starts, whatever this one changed.
  void TearDown() override {
    e2e::CloseOverlay();
    ResetModuleState();
  }

  // Runs xdotool and lets the overlay handle what it caused.
  void Xdo(const QStringList& args) {
    ASSERT_EQ(QProcess::execute(xdotool_, args), 0) << args.join(QLatin1Char(' ')).toStdString();
  }
  // Releases the button and waits until the overlay has handled it: the release ends
  // the drag and puts the arrow cursor back.
  ::testing::AssertionResult Release() {
    Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!WaitUntil([] { return CM::Pictures.o->cursor().shape() == Qt::ArrowCursor; }, kPatienceMs))
      return ::testing::AssertionFailure() << "the overlay did not handle the release";
    return ::testing::AssertionSuccess();
  }
  // Presses the button over (x, y), which lies in `zone`, once the overlay has seen the
  // pointer arrive there: the drag then measures from the press position.
  ::testing::AssertionResult PressAt(int x, int y, const char* zone) {
    const QString want = QString::fromLatin1(zone);
    Xdo({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    if (!WaitUntil([&] { return CM::Mouse.BorderSelect == want; }, kPatienceMs))
      return ::testing::AssertionFailure() << "moving over the overlay did not select " << zone;
    CM::Mouse.BorderSelect.clear();  // only the press can set it again
    Xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    if (!WaitUntil([&] { return CM::Mouse.BorderSelect == want; }, kPatienceMs))
      return ::testing::AssertionFailure() << "the press did not select " << zone;
    return ::testing::AssertionSuccess();
  }

  QString xdotool_;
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
  if (xdotool_.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
  // The window cut to the mask's shape takes the pointer only on the lines; the press
  // points lie between them.
  if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "needs a compositing manager";

  // Inside the grid: the move area.
  ASSERT_TRUE(PressAt(kLeft + 174, kTop + 112, "AppTop"));
  Xdo({QStringLiteral("mousemove"), QString::number(kLeft + 174 + 40), QString::number(kTop + 112 + 30)});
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
  Xdo({QStringLiteral("mousemove"), QString::number(left + 346 + 30), QString::number(top + 112)});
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
    return !wide.isNull() && Near(wide.pixel(12 + 353, 50), kGrid.Argb()) && Near(wide.pixel(12 + 354, 50), kBelow);
  };
  EXPECT_TRUE(WaitUntil(farEdge, kPatienceMs));
  SaveArtifact(wide, "overlay-grid-e2e-resized.png");
}

TEST_F(OverlayGridE2E, LockedGridLetsAClickThroughToTheWindowBelow) {
  if (xdotool_.isEmpty()) GTEST_SKIP() << "xdotool is not installed";
  // What the lock button does: the state, and pass-through on the window.
  CM::Mouse.GridLockStatus = true;
  CM::Pictures.o->SetIgnoreMouseClicks(true);
  // The click comes from another client: the server must have the new input shape first.
  e2e::SyncWithServer();
  const int presses = below_->presses;
  Xdo({QStringLiteral("mousemove"), QString::number(kLeft + 174), QString::number(kTop + 112), QStringLiteral("click"),
       QStringLiteral("1")});
  EXPECT_TRUE(WaitUntil([&] { return below_->presses == presses + 1; }, kPatienceMs)) << "the click did not pass";
  EXPECT_EQ(CM::Pictures.o->Left(), kLeft);
  EXPECT_EQ(CM::Pictures.o->Top(), kTop);
  EXPECT_TRUE(CM::Pictures.o->isVisible());
}

}  // namespace
