#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "e2e/E2EFixture.h"
#include "platform/floating/OverlayWindow.h"

namespace {

using e2e::SaveArtifact;
using e2e::SyncWithServer;
using e2e::WaitUntil;

using e2e::kBelowColour;
using e2e::kBelowRect;
using e2e::kOverlayRect;
using e2e::kPictColour;
// The mask's three vertical bands, in overlay columns: black, white, grey 0x80.
constexpr int kBandEnd[3] = {66, 133, 200};
constexpr QRgb kBandMask[3] = {0xFF000000, 0xFFFFFFFF, 0xFF808080};
constexpr int kMargin = 4;  // pixels kept away from band edges when sampling

class CountingOverlay : public OverlayWindow {
 public:
  CountingOverlay()
      : OverlayWindow(kOverlayRect.x(), kOverlayRect.y(), kOverlayRect.width(), kOverlayRect.height(), false, true) {}
  int presses = 0;

 protected:
  bool MouseDown(int, int) override {
    ++presses;
    return true;
  }
};

class ShowHideCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++count;
    return QObject::eventFilter(watched, event);
  }
};

int Band(int column) {
  for (int band = 0; band < 3; ++band)
    if (column < kBandEnd[band]) return band;
  return 2;
}

// Whether a column lies inside its band, away from the edges.
bool InsideBand(int column) {
  const int band = Band(column);
  const int start = band == 0 ? 0 : kBandEnd[band - 1];
  return column >= start + kMargin && column < kBandEnd[band] - kMargin;
}

PicturePtr Filled(QRgb colour) {
  PicturePtr p = Picture::Create(kOverlayRect.width(), kOverlayRect.height());
  p->Image().fill(colour);
  return p;
}

PicturePtr BandedMask() {
  PicturePtr mask = Filled(0xFFFFFFFF);
  QPainter painter(&mask->Image());
  int start = 0;
  for (int band = 0; band < 3; ++band) {
    painter.fillRect(start, 0, kBandEnd[band] - start, kOverlayRect.height(), QColor::fromRgb(kBandMask[band]));
    start = kBandEnd[band];
  }
  return mask;
}

QImage CaptureOverlayArea() { return e2e::Capture(kOverlayRect); }

// Checks every sampled pixel of the capture; the first failure is described.
::testing::AssertionResult EveryPixel(const QImage& shot, const std::function<bool(int band, QRgb)>& ok) {
  if (shot.isNull()) return ::testing::AssertionFailure() << "nothing captured";
  for (int y = kMargin; y < shot.height() - kMargin; ++y)
    for (int x = 0; x < shot.width(); ++x) {
      if (!InsideBand(x)) continue;
      const QRgb got = shot.pixel(x, y);
      if (!ok(Band(x), got))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " (band " << Band(x) << ") is "
                                             << std::hex << got;
    }
  return ::testing::AssertionSuccess();
}

// The grey band shows the picture at opacity 127/255 over the window below.
bool GreyBlend(QRgb got) {
  const int pairs[3][3] = {{qRed(got), qRed(kPictColour), qRed(kBelowColour)},
                           {qGreen(got), qGreen(kPictColour), qGreen(kBelowColour)},
                           {qBlue(got), qBlue(kPictColour), qBlue(kBelowColour)}};
  for (const auto& p : pairs) {
    const int low = std::min(p[1], p[2]);
    const int high = std::max(p[1], p[2]);
    if (p[0] < low || p[0] > high || std::abs(p[0] - (p[1] + p[2]) / 2) > 20) return false;
  }
  return true;
}

class OverlayE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    overlay_ = std::make_unique<CountingOverlay>();
    ASSERT_TRUE(e2e::ShowBelow(below_, kBelowRect, kBelowColour, kOverlayRect.topLeft() + QPoint(5, 5)));
  }

  // Shows the overlay with the banded mask and waits until its black band is on the screen.
  void ShowBandedOverlay() {
    overlay_->SetPict(Filled(kPictColour));
    overlay_->SetMask(BandedMask());
    overlay_->SetAlpha(1);
    overlay_->UpdateShow();
    ASSERT_TRUE(WaitUntil([] { return e2e::Near(CaptureOverlayArea().pixel(30, 50), kPictColour); }, kPatienceMs))
        << "the overlay never showed";
  }

  // Made only once a display is known to be there.
  std::unique_ptr<e2e::BelowWindow> below_;
  std::unique_ptr<CountingOverlay> overlay_;
};

TEST_F(OverlayE2E, CompositedOverlayShowsPictureThroughMaskAndAlpha) {
  ShowBandedOverlay();
  if (overlay_->ShapedFallback()) GTEST_SKIP() << "no compositing manager on this display";

  const auto expected = [](int band, QRgb got) {
    switch (band) {
      case 0:
        return e2e::Near(got, kPictColour);
      case 1:
        return e2e::Near(got, kBelowColour);
      default:
        return GreyBlend(got);
    }
  };
  QImage shot;
  WaitUntil([&] { return EveryPixel(shot = CaptureOverlayArea(), expected); }, kPatienceMs);
  SaveArtifact(shot, "overlay-e2e-composited.png");
  EXPECT_TRUE(EveryPixel(shot, expected));

  overlay_->SetAlpha(0);
  overlay_->Update();
  const auto belowOnly = [](int, QRgb got) { return e2e::Near(got, kBelowColour); };
  WaitUntil([&] { return EveryPixel(shot = CaptureOverlayArea(), belowOnly); }, kPatienceMs);
  EXPECT_TRUE(EveryPixel(shot, belowOnly)) << "alpha 0 must show the window below everywhere";
}

// Without a compositing manager the window is cut to the mask's shape: what the
// mask lets through shows the picture, the rest the window below.
TEST_F(OverlayE2E, ShapedFallbackWithoutCompositor) {
  ShowBandedOverlay();
  if (!overlay_->ShapedFallback()) GTEST_SKIP() << "a compositing manager is running";

  const auto expected = [](int band, QRgb got) { return e2e::Near(got, band == 1 ? kBelowColour : kPictColour); };
  QImage shot;
  WaitUntil([&] { return EveryPixel(shot = CaptureOverlayArea(), expected); }, kPatienceMs);
  SaveArtifact(shot, "overlay-e2e-shaped.png");
  EXPECT_TRUE(EveryPixel(shot, expected));

  overlay_->SetAlpha(0);
  overlay_->Update();
  const auto belowOnly = [](int, QRgb got) { return e2e::Near(got, kBelowColour); };
  WaitUntil([&] { return EveryPixel(shot = CaptureOverlayArea(), belowOnly); }, kPatienceMs);
  EXPECT_TRUE(EveryPixel(shot, belowOnly));
}

TEST_F(OverlayE2E, IgnoreMouseClicksLetsClicksThroughWithoutHiding) {
  if (!e2e::Installed("xdotool")) GTEST_SKIP() << "needs xdotool";
  overlay_->SetPict(Filled(kPictColour));
  overlay_->SetMask(Filled(0xFF000000));
  overlay_->UpdateShow();
  ASSERT_TRUE(WaitUntil([] { return e2e::Near(CaptureOverlayArea().pixel(100, 50), kPictColour); }, kPatienceMs));

  ShowHideCounter showHide;
  overlay_->installEventFilter(&showHide);
  const auto click = [] {
    SyncWithServer();
    return e2e::ClickAt(kOverlayRect.center());
  };

  overlay_->SetIgnoreMouseClicks(true);
  ASSERT_TRUE(click());
  EXPECT_TRUE(WaitUntil([&] { return below_->presses == 1; }, kPatienceMs)) << "the click did not pass through";
  EXPECT_EQ(overlay_->presses, 0);
  EXPECT_TRUE(overlay_->isVisible());

  overlay_->SetIgnoreMouseClicks(false);
  ASSERT_TRUE(click());
  EXPECT_TRUE(WaitUntil([&] { return overlay_->presses == 1; }, kPatienceMs)) << "the overlay did not get the click";
  // The one click reached the overlay: whatever the server sent the window below for
  // it has been sent by now, and is handled once the server has answered a round trip.
  EXPECT_TRUE(e2e::DeliverPending());
  EXPECT_EQ(below_->presses, 1) << "the click went through although pass-through is off";

  EXPECT_EQ(showHide.count, 0) << "changing pass-through hid or showed the window";
  EXPECT_TRUE(overlay_->isVisible());
  // The overlay still shows after the toggles.
  EXPECT_TRUE(e2e::Near(CaptureOverlayArea().pixel(100, 50), kPictColour));
  overlay_->removeEventFilter(&showHide);
}

}  // namespace
