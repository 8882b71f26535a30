#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

// What the overlay and the window system do while the user drags the grid.

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;
using e2e::Capture;
using e2e::Near;
using e2e::WaitUntil;

using e2e::kBelowColour;
const Color kGrid = e2e::kWatchedScene.Grid;

class OverlayPaintE2E : public e2e::WatchedGridTest {
 protected:
  OverlayPaintE2E() : WatchedGridTest({"xdotool"}) {}
};

// Counts the paints, moves and resizes the overlay goes through, and the presses and
// releases of the mouse that reach it.
class EventCounter : public QObject {
 public:
  int paints = 0, moves = 0, resizes = 0, presses = 0, releases = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    if (event->type() == QEvent::Move) ++moves;
    if (event->type() == QEvent::Resize) ++resizes;
    if (event->type() == QEvent::MouseButtonPress) ++presses;
    if (event->type() == QEvent::MouseButtonRelease) ++releases;
    return false;
  }
};

// Each step of a drag that resizes the grid renders it once, paints it once and
// changes the window's place and size in one go; a step of the move area moves the
// window once and paints nothing.
TEST_F(OverlayPaintE2E, EachDragStepPaintsOnceAndChangesTheWindowOnce) {
  struct Zone {
    const char* name;
    int x, y;    // where the press goes, in the overlay; below 0 counts from the far edge
    int dx, dy;  // each step's travel
  };
  const Zone zones[] = {
      {"Right", -2, 112, 5, 0},    {"Left", 2, 112, -5, 0},   {"Top", 174, 2, 0, -5},
      {"Bottom", 174, -3, 0, 5},   {"TopLeft", 2, 2, -5, -4}, {"BottomRight", -3, -3, 4, 5},
      {"AppTop", 174, 112, 7, 3},
  };
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.name);
    int x = CM::Pictures.o->Left() + (zone.x < 0 ? CM::Pictures.o->Width() + zone.x : zone.x);
    int y = CM::Pictures.o->Top() + (zone.y < 0 ? CM::Pictures.o->Height() + zone.y : zone.y);
    ASSERT_TRUE(e2e::PointerTo({x, y}));
    ASSERT_TRUE(WaitUntil([&] { return CM::Mouse.BorderSelect == QLatin1String(zone.name); }, kPatienceMs))
        << "the pointer over the overlay selected " << CM::Mouse.BorderSelect.toStdString();
    EventCounter buttons;
    CM::Pictures.o->installEventFilter(&buttons);
    ASSERT_TRUE(e2e::PressButton());
    ASSERT_TRUE(WaitUntil([&] { return buttons.presses == 1; }, kPatienceMs)) << "the press did not reach the overlay";
    const bool resizes = QLatin1String(zone.name) != QLatin1String("AppTop");
    for (int step = 1; step <= 3; ++step) {
      SCOPED_TRACE(step);
      EventCounter counter;
      CM::Pictures.o->installEventFilter(&counter);
      const long long renders = CM::Pictures.o->RenderCount();
      const long long composes = OverlayWindow::ComposeCount();
      const QRect before(CM::Pictures.o->Left(), CM::Pictures.o->Top(), CM::Pictures.o->Width(), CM::Pictures.o->Height());
      x += zone.dx;
      y += zone.dy;
      ASSERT_TRUE(e2e::PointerTo({x, y}));
      EXPECT_TRUE(WaitUntil([&] { return CM::Pictures.o->geometry() != before && (!resizes || counter.paints > 0); },
                            kPatienceMs));
      // Whatever else the step would paint or change has come once everything sent so
      // far is handled.
      EXPECT_TRUE(e2e::DeliverPending());
      CM::Pictures.o->removeEventFilter(&counter);
      EXPECT_EQ(counter.paints, resizes ? 1 : 0);
      // One turn's end takes the step to the window; only a resize redraws and shows anew.
      EXPECT_EQ(CM::Pictures.o->RenderCount() - renders, 1);
      EXPECT_EQ(OverlayWindow::ComposeCount() - composes, resizes ? 1 : 0);
      EXPECT_EQ(counter.moves, zone.dx < 0 || zone.dy < 0 || !resizes ? 1 : 0);
      EXPECT_EQ(counter.resizes, resizes ? 1 : 0);
    }
    EXPECT_TRUE(e2e::ReleaseButton());
    EXPECT_TRUE(WaitUntil([&] { return buttons.releases == 1; }, kPatienceMs))
        << "the release did not reach the overlay";
    CM::Pictures.o->removeEventFilter(&buttons);
  }
  QImage shot;
  const QRect place = CM::Pictures.o->geometry();
  WaitUntil(
      [&] {
        shot = Capture(place.x(), place.y(), place.width(), place.height());
        return !shot.isNull() && Near(shot.pixel(12, 60), kGrid.Argb());
      },
      kPatienceMs);
  e2e::SaveArtifact(shot, QStringLiteral("overlay-paint-e2e-dragged.png"));
  EXPECT_TRUE(Near(shot.pixel(12, 60), kGrid.Argb())) << "the grid's left edge after the drags";
}

// Where the screen inside the overlay differs from the overlay's frame laid over the
// window below it (colour channels within 3): none when the window shows its frame.
// The pointer's square, where the X server may draw its cursor, does not count.
int PixelsOffTheFrame(QImage* shot, QPoint pointer) {
  const QImage frame = CM::Pictures.o->Frame().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRect place = CM::Pictures.o->geometry();
  *shot = Capture(place.x(), place.y(), frame.width(), frame.height());
  if (shot->isNull() || shot->size() != frame.size()) return -1;
  const QRect cursor(pointer - place.topLeft() - QPoint(32, 32), QSize(64, 64));
  int off = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (cursor.contains(x, y)) continue;
      const QRgb f = frame.pixel(x, y);
      const int keep = 255 - qAlpha(f);
      auto over = [keep](int top, int below) { return top + (below * keep + 127) / 255; };
      const QRgb want =
          qRgb(over(qRed(f), qRed(kBelowColour)), over(qGreen(f), qGreen(kBelowColour)), over(qBlue(f), qBlue(kBelowColour)));
      if (!Near(shot->pixel(x, y), want)) ++off;
    }
  }
  return off;
}

}  // namespace

// A drag that grows the overlay well past the size it started at (its backing store
// takes room to grow once, and the steps after paint into it) shows, after every
// step, exactly its frame: no stale picture and no blank band where it grew.
TEST_F(OverlayPaintE2E, AWindowGrownStepByStepShowsItsWholeFrame) {
  int x = CM::Pictures.o->Left() + CM::Pictures.o->Width() - 3;
  int y = CM::Pictures.o->Top() + CM::Pictures.o->Height() - 3;
  ASSERT_TRUE(e2e::PointerTo({x, y}));
  ASSERT_TRUE(WaitUntil([] { return CM::Mouse.BorderSelect == QLatin1String("BottomRight"); }, kPatienceMs));
  EventCounter buttons;
  CM::Pictures.o->installEventFilter(&buttons);
  ASSERT_TRUE(e2e::PressButton());
  ASSERT_TRUE(WaitUntil([&] { return buttons.presses == 1; }, kPatienceMs)) << "the press did not reach the overlay";
  const QSize start(CM::Pictures.o->Width(), CM::Pictures.o->Height());
  QImage shot;
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    x += 25;
    y += 15;
    ASSERT_TRUE(e2e::PointerTo({x, y}));
    const QSize wanted = start + QSize(25 * step, 15 * step);
    EXPECT_TRUE(WaitUntil([&] { return CM::Pictures.o->size() == wanted; }, kPatienceMs))
        << "the overlay is " << CM::Pictures.o->width() << "x" << CM::Pictures.o->height();
    EXPECT_TRUE(WaitUntil(
        [&] {
          return PixelsOffTheFrame(&shot, {x, y}) == 0;
        },
        kPatienceMs))
        << PixelsOffTheFrame(&shot, {x, y}) << " pixels on the screen are not the overlay's frame";
  }
  EXPECT_TRUE(e2e::ReleaseButton());
  EXPECT_TRUE(WaitUntil([&] { return buttons.releases == 1; }, kPatienceMs)) << "the release did not reach the overlay";
  CM::Pictures.o->removeEventFilter(&buttons);
  e2e::SaveArtifact(shot, QStringLiteral("overlay-paint-e2e-grown.png"));
}
