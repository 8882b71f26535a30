#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Clipboard.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

// What the screen shows while the user changes the grid: the last finished picture
// until the next is ready, never a frame between two states of one action.

namespace {

namespace CM = ControlModule;
using e2e::Capture;
using e2e::Near;
using e2e::WaitUntil;

// The grid watched, and the area of the screen its tests watch, the window below.
const Color kGrid = e2e::kWatchedScene.Grid;
const QRect kWatched = e2e::kWatchedScene.Below;

// Whether a picture of the watched area shows the grid somewhere.
bool ShowsGrid(const QImage& shot) {
  for (int y = 0; y < shot.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < shot.width(); ++x)
      if (Near(row[x], kGrid.Argb())) return true;
  }
  return false;
}

// The two presets the tests alternate: each draws the grid anew at another size.
constexpr const char* kPresets[] = {"PhiGridPhiGrid1Outwardby1618", "PhiGridPhi1Inwardby618"};

// A preset and a copy of the screen under the grid in the same instant, before the
// program is back in its event loop; what the copy put on the clipboard.
QImage CopyRightAfter(const char* preset) {
  Clipboard::SetText(QStringLiteral("before"));
  CWMenu::Instance().Item(QLatin1String(preset))->trigger();
  CWMenu::Instance().Item(QStringLiteral("ImageCopy"))->trigger();
  return Clipboard::Picture().convertToFormat(QImage::Format_RGB32);
}

// Takes pictures of an area of the screen as fast as the X server gives them, on a
// connection and a thread of its own, while the program goes on; keeps the first that
// does not show the grid.
class ScreenWatch {
 public:
  explicit ScreenWatch(const QRect& area) : area_(area) {
    connection_ = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    thread_ = std::thread([this] { Watch(); });
  }
  ~ScreenWatch() { Stop(); }

  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
  }
  int Pictures() const { return pictures_; }
  int WithoutGrid() const { return withoutGrid_; }
  const QImage& FirstWithoutGrid() const { return first_; }

 private:
  void Watch() {
    if (xcb_connection_has_error(connection_)) return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    while (!stop_) {
      xcb_get_image_reply_t* reply = xcb_get_image_reply(
          connection_,
          xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(area_.x()),
                        static_cast<std::int16_t>(area_.y()), static_cast<std::uint16_t>(area_.width()),
                        static_cast<std::uint16_t>(area_.height()), ~0u),
          nullptr);
      if (!reply) break;
      const QImage shot = QImage(xcb_get_image_data(reply), area_.width(), area_.height(), area_.width() * 4,
                                 QImage::Format_RGB32)
                              .copy();
      free(reply);
      ++pictures_;
      if (!ShowsGrid(shot) && withoutGrid_++ == 0) first_ = shot;
    }
  }

  QRect area_;
  xcb_connection_t* connection_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  std::atomic<int> pictures_ = 0;
  std::atomic<int> withoutGrid_ = 0;
  QImage first_;
};

using OverlayFramesE2E = e2e::WatchedGridTest;

// Until the watch has taken this many pictures after a state reached the screen, the
// program stays idle in it: every state is seen, however slowly the machine runs.
constexpr int kPicturesOfEachState = 3;

// Lets the program end the turn that took it to a new state, then keeps it idle there
// until the watch has taken enough pictures of that state.
::testing::AssertionResult HoldUntilSeen(const ScreenWatch& watch) {
  if (!WaitUntil([] { return !CM::Pictures.o->RenderPending(); }, kPatienceMs))
    return ::testing::AssertionFailure() << "the turn never ended";
  const int seen = watch.Pictures();
  if (!WaitUntil([&] { return watch.Pictures() >= seen + kPicturesOfEachState; }, kPatienceMs))
    return ::testing::AssertionFailure() << "the watch took " << watch.Pictures() - seen << " pictures";
  return ::testing::AssertionSuccess();
}

// View presets, which hide the overlay while their handlers redraw it and then show it
// at a new size, and typed sizes, each followed by a pause in which the program is
// idle: every picture of the screen taken meanwhile shows the grid.
TEST_F(OverlayFramesE2E, PresetsAndTypedSizesNeverShowAFrameWithoutTheGrid) {
  ScreenWatch watch(kWatched);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    CWMenu::Instance().Item(QLatin1String(kPresets[round % 2]))->trigger();
    ASSERT_TRUE(HoldUntilSeen(watch));
    QLineEdit* width = ControlWindow::Instance().CWGridWidth();
    WriteKit::SetText(width, QString::number(round % 2 ? 300 : 340));
    ASSERT_TRUE(HoldUntilSeen(watch));
  }
  watch.Stop();
  e2e::SaveArtifact(watch.FirstWithoutGrid(), QStringLiteral("overlay-frames-e2e-without-grid.png"));
  EXPECT_GE(watch.Pictures(), 24 * kPicturesOfEachState) << "too few pictures to tell";
  EXPECT_EQ(watch.WithoutGrid(), 0) << "of " << watch.Pictures() << " pictures";
}

// A preset and a copy of the screen under the grid in the same instant, before the
// program is back in its event loop: the copy holds the grid the preset drew.
TEST_F(OverlayFramesE2E, ACopyRightAfterAPresetHoldsTheGrid) {
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const QImage copied = CopyRightAfter(kPresets[round % 2]);
    if (round == 0) e2e::SaveArtifact(copied, QStringLiteral("overlay-frames-e2e-copied.png"));
    ASSERT_FALSE(copied.isNull()) << "nothing was copied";
    EXPECT_TRUE(ShowsGrid(copied)) << "the copy shows no grid";
    ASSERT_TRUE(WaitUntil([] { return !CM::Pictures.o->RenderPending(); }, kPatienceMs));
  }
}

// The same after the user has hidden the grid: the preset shows it again, and the copy
// taken in the same instant holds it. The grid's window is mapped anew there: the copy
// waits until the window system has exposed it, Qt has painted it and the compositing
// manager has put it on the screen.
TEST_F(OverlayFramesE2E, ACopyRightAfterAPresetThatShowsTheHiddenGridHoldsTheGrid) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    CWMenu::Instance().Item(QStringLiteral("GridVisible"))->trigger();
    ASSERT_TRUE(WaitUntil([] { return !CM::Pictures.o->RenderPending() && !CM::Pictures.o->isVisible(); }, kPatienceMs))
        << "the grid did not hide";
    e2e::SyncWithServer();
    const QImage copied = CopyRightAfter(kPresets[round % 2]);
    if (round == 0) e2e::SaveArtifact(copied, QStringLiteral("overlay-frames-e2e-copied-after-hiding.png"));
    ASSERT_FALSE(copied.isNull()) << "nothing was copied";
    EXPECT_TRUE(ShowsGrid(copied)) << "the copy shows no grid";
    ASSERT_TRUE(WaitUntil([] { return !CM::Pictures.o->RenderPending(); }, kPatienceMs));
  }
}

}  // namespace
