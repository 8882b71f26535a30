// The screen under the overlay copied, saved and passed through on a real display:
// the picture holds the grid and the window below but no frame, and the frame is
// back on the screen afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <set>

#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Messages.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace {

using e2e::Capture;
using e2e::kBelowColour;
using e2e::kBorder;
using e2e::kGridColour;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::SyncWithServer;
using e2e::WaitUntil;

namespace CM = ControlModule;
namespace LM = LanguageModule;

// The plain grid over the grid tests' window below, further right and up.
constexpr int kLeft = 170;
constexpr int kTop = 140;
const e2e::GridScene kScene{e2e::kGridScene.Below, QPoint(kLeft, kTop)};
constexpr int kWidth = e2e::kGridWidth + 2 * kBorder;
constexpr int kHeight = e2e::kGridHeight + 2 * kBorder;

// Down column `column` and along row `row`: the grid colour on the lines, the window
// below everywhere else, the ring of the frame included.
::testing::AssertionResult FramelessGrid(const QImage& shot, int column, int row) {
  if (shot.isNull()) return ::testing::AssertionFailure() << "no picture";
  if (shot.size() != QSize(kWidth, kHeight))
    return ::testing::AssertionFailure() << "size " << shot.width() << "x" << shot.height();
  for (int y = 0; y < kHeight; ++y) {
    const bool line = e2e::kPlainRows.count(y) > 0;
    if (!Near(shot.pixel(column, y), line ? kGridColour.Argb() : kBelowColour))
      return ::testing::AssertionFailure() << "row " << y << " of column " << column << " is " << std::hex
                                           << shot.pixel(column, y);
  }
  for (int x = 0; x < kWidth; ++x) {
    const bool line = e2e::kPlainColumns.count(x) > 0;
    if (!Near(shot.pixel(x, row), line ? kGridColour.Argb() : kBelowColour))
      return ::testing::AssertionFailure() << "column " << x << " of row " << row << " is " << std::hex
                                           << shot.pixel(x, row);
  }
  return ::testing::AssertionSuccess();
}

// Pixels of the ring around the grid that do not show the window below.
int FramePixels(const QImage& shot) {
  int count = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const bool ring = x < kBorder || y < kBorder || x >= kWidth - kBorder || y >= kHeight - kBorder;
      if (ring && !Near(shot.pixel(x, y), kBelowColour)) ++count;
    }
  return count;
}

class ImageOutputE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    ASSERT_TRUE(files_.isValid());
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages_.push_back(text); };
    Desk().OnSaveDialog = [this](const QString&, const QString&, const QString&) { return saveAnswer_; };

    const auto framed = [] {
      ControlWindow& cw = ControlWindow::Instance();
      WriteKit::SetQuietly(cw.CWGridTitle(), QString());
      WriteKit::SetQuietly(cw.CWGridFooter(), QString());
      // The frame shows: light bars and an outline in the ring.
      CM::Figure.BorderType = LM::Text(LM::WordLineLight);
    };
    ASSERT_TRUE(e2e::ShowPlainGridOver(below_, kScene, framed, QPoint(kLeft + 60, kTop + 87)));
    if (CM::Pictures.o->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";
    ASSERT_TRUE(
        WaitUntil([this] { return FramePixels(framed_ = Capture(kLeft, kTop, kWidth, kHeight)) > 0; }, kPatienceMs))
        << "the frame never showed";
    SaveArtifact(framed_, "image-output-e2e-framed.png");
  }

  // The screen shows the overlay with its frame again.
  bool FrameBackOnScreen() {
    return WaitUntil([this] { return Capture(kLeft, kTop, kWidth, kHeight) == framed_; }, kPatienceMs);
  }

  QTemporaryDir files_;
  QString saveAnswer_;
  std::vector<QString> messages_;
  QImage framed_;
  std::unique_ptr<e2e::BelowWindow> below_;
};

TEST_F(ImageOutputE2E, CopyAndSaveHoldTheGridAndTheWindowBelowButNoFrame) {
  Clipboard::SetText(QStringLiteral("before"));
  ControlWindow::Instance().CWCopyBttn()->click();
  const QImage copied = Clipboard::Picture().convertToFormat(QImage::Format_RGB32);
  SaveArtifact(copied, "image-output-e2e-copied.png");
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(FramelessGrid(copied, 60, 50));
  EXPECT_TRUE(FramelessGrid(copied, 300, 180));
  EXPECT_EQ(FramePixels(copied), 0);
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
  EXPECT_TRUE(FrameBackOnScreen()) << "the frame did not come back";

  saveAnswer_ = files_.filePath(QStringLiteral("grid.png"));
  ControlWindow::Instance().CWSnapshotBttn()->click();
  EXPECT_TRUE(messages_.empty());
  const QImage saved = QImage(saveAnswer_).convertToFormat(QImage::Format_RGB32);
  SaveArtifact(saved, "image-output-e2e-saved.png");
  EXPECT_EQ(saved, copied) << "the saved picture differs from the copied one";
  EXPECT_TRUE(FrameBackOnScreen()) << "the frame did not come back";
}

TEST_F(ImageOutputE2E, TheLockButtonLetsClicksThroughToTheWindowBelowAndBack) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  auto moveTo = [](int x) { return e2e::PointerTo({kLeft + x, kTop + 112}); };
  auto click = [] { return e2e::Xdotool({QStringLiteral("click"), QStringLiteral("1")}); };
  IconButton* lock = ControlWindow::Instance().CWGridLockBttn();

  lock->click();
  ASSERT_TRUE(CM::Mouse.GridLockStatus);
  // The window's new input shape is in force once the server has answered.
  SyncWithServer();
  int presses = below_->presses;
  ASSERT_TRUE(moveTo(174));
  ASSERT_TRUE(click());
  EXPECT_TRUE(WaitUntil([&] { return below_->presses == presses + 1; }, kPatienceMs)) << "the click did not pass";

  lock->click();
  ASSERT_FALSE(CM::Mouse.GridLockStatus);
  SyncWithServer();
  presses = below_->presses;
  // The overlay sees the pointer arrive, then the press.
  CM::Mouse.BorderSelect.clear();
  ASSERT_TRUE(moveTo(180));
  ASSERT_TRUE(WaitUntil([] { return !CM::Mouse.BorderSelect.isEmpty(); }, kPatienceMs))
      << "the overlay did not see the pointer";
  CM::Mouse.BorderSelect.clear();
  ASSERT_TRUE(click());
  EXPECT_TRUE(WaitUntil([] { return !CM::Mouse.BorderSelect.isEmpty(); }, kPatienceMs))
      << "the overlay did not get the click";
  // A later click beside the overlay reaches the window below: once it has arrived,
  // the one on the overlay would have too, had it passed.
  ASSERT_TRUE(moveTo(-20));
  ASSERT_TRUE(click());
  EXPECT_TRUE(WaitUntil([&] { return below_->presses > presses; }, kPatienceMs))
      << "the click beside the overlay did not arrive";
  EXPECT_EQ(below_->presses, presses + 1) << "the click on the unlocked overlay went through";
}

}  // namespace
