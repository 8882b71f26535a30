#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>
#include <QMouseEvent>
#include <QPaintEvent>
#include <memory>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "platform/drawing/Surface.h"
#include "platform/x11/NativeWindow.h"
#include "platform/floating/OverlayWindow.h"

namespace {

// A desktop's compositing manager that the test starts and ends.
class SwitchedCompositing : public CompositingWatch {
 public:
  bool Composited(const QWidget*) override { return composited_; }
  void Switch(bool composited) {
    composited_ = composited;
    emit Changed();
  }

 private:
  bool composited_ = true;
};

class OverlayCompositing : public FreshStateTest {};

// An overlay that keeps what its paints left in its backing store.
class StoreWatchedOverlay : public OverlayWindow {
 public:
  StoreWatchedOverlay(int left, int top, int width, int height) : OverlayWindow(left, top, width, height, false, true) {}
  QImage stored;

 protected:
  void paintEvent(QPaintEvent* event) override {
    OverlayWindow::paintEvent(event);
    if (const auto* image = dynamic_cast<const QImage*>(backingStore()->paintDevice())) stored = image->copy();
  }
};

// A compositing manager comes and goes while the overlay shows, and nothing else
// happens: the overlay turns to the shape cut from its mask, then back to translucency.
// The mask: black columns 0..59 (they show), grey 0x80 in 60..69 (they show partly,
// or fully once cut), white beyond (hidden); the overlay fully opaque.
TEST_F(OverlayCompositing, TheOverlayFollowsAManagerThatComesAndGoes) {
  auto watch = std::make_unique<SwitchedCompositing>();
  SwitchedCompositing& manager = *watch;
  Desk().CompositingInPlace = std::move(watch);

  OverlayWindow w(20, 20, 120, 80, false, true);
  PicturePtr pict = Picture::Create(120, 80);
  pict->Image().fill(0xFFE01010);
  PicturePtr mask = Picture::Create(120, 80);
  mask->Image().fill(0xFFFFFFFF);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 70; ++x) mask->Image().setPixel(x, y, x < 60 ? 0xFF000000 : 0xFF808080);
  w.SetPict(pict);
  w.SetMask(mask);
  w.SetAlpha(1);
  w.UpdateShow();
  ASSERT_FALSE(w.ShapedFallback());
  EXPECT_EQ(qAlpha(w.Frame().pixel(65, 40)), 255 - 0x80);
  EXPECT_TRUE(w.mask().isEmpty());

  manager.Switch(false);
  EXPECT_TRUE(w.RenderPending()) << "the overlay waits for a change of its own to switch";
  EXPECT_TRUE(w.ShapedFallback());
  EXPECT_EQ(w.mask(), QRegion(0, 0, 70, 80));
  EXPECT_EQ(qAlpha(w.Frame().pixel(65, 40)), 255);

  manager.Switch(true);
  EXPECT_TRUE(w.RenderPending()) << "the overlay waits for a change of its own to switch back";
  EXPECT_FALSE(w.ShapedFallback());
  EXPECT_TRUE(w.mask().isEmpty());
  EXPECT_EQ(qAlpha(w.Frame().pixel(65, 40)), 255 - 0x80);
}


// With no compositing manager the overlay is cut to a dense grid's lines, a shape of
// many rects, and each change repaints what it shows: at every step the shape is the
// lines' pixels and each of them shows the picture's colour at full strength, over
// several bands of rows. The grid as a redraw makes it: the picture cleared to the
// line colour, the mask to white, each line drawn on both (in black on the mask).
TEST_F(OverlayCompositing, CutToADenseGridEachChangeShowsOnEveryPixelOfTheLines) {
  auto watch = std::make_unique<SwitchedCompositing>();
  watch->Switch(false);
  Desk().CompositingInPlace = std::move(watch);
  constexpr int kW = 301, kH = 203;
  struct Step {
    const char* what;
    Color colour;
    int columns, rows;  // a vertical line every `columns` columns, a horizontal every `rows` rows
  };
  const Step steps[] = {
      {"shown first", Color::FromRgb(0xE0, 0x10, 0x10), 3, 2},
      {"a new colour, the same lines", Color::FromRgb(0x10, 0xC0, 0x30), 3, 2},
      {"fewer lines", Color::FromRgb(0x10, 0xC0, 0x30), 7, 5},
      {"the first colour again", Color::FromRgb(0xE0, 0x10, 0x10), 7, 5},
      {"more lines", Color::FromRgb(0x20, 0x30, 0xF0), 2, 3},
      {"lines far apart, long runs of nothing between", Color::FromRgb(0x20, 0x30, 0xF0), 19, 11},
  };
  StoreWatchedOverlay w(0, 0, kW, kH);
  PicturePtr pict = Picture::Create(kW, kH), mask = Picture::Create(kW, kH);
  w.SetPict(pict);
  w.SetMask(mask);
  w.SetAlpha(1);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const std::uint32_t rgb = (std::uint32_t{step.colour.Red} << 16) | (step.colour.Green << 8) | step.colour.Blue;
    pict->Clear(0xFF000000u | rgb);
    mask->Clear(0xFFFFFFFFu);
    Surface p(pict), m(mask);
    p.ForeColor = step.colour;
    m.ForeColor = Color::FromRgb(0, 0, 0);
    for (int x = 0; x < kW; x += step.columns) {
      p.DrawLine(x, 0, x, kH - 1);
      m.DrawLine(x, 0, x, kH - 1);
    }
    for (int y = 0; y < kH; y += step.rows) {
      p.DrawLine(0, y, kW - 1, y);
      m.DrawLine(0, y, kW - 1, y);
    }
    w.stored = QImage();
    if (&step == steps) w.UpdateShow(); else w.Update();
    w.FlushRender();
    for (QDeadlineTimer patience(30000); w.stored.isNull() && !patience.hasExpired();)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(w.ShapedFallback());

    std::vector<char> inShape(static_cast<std::size_t>(kW) * kH, 0);
    for (const QRect& r : w.mask())
      for (int y = std::max(0, r.top()); y <= std::min(kH - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(kW - 1, r.right()); ++x) inShape[y * kW + x] = 1;
    ASSERT_GE(w.stored.width(), kW);
    ASSERT_GE(w.stored.height(), kH);
    const QImage* store = &w.stored;
    int wrongShape = 0, wrongColour = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const bool line = x % step.columns == 0 || y % step.rows == 0;
        wrongShape += line != (inShape[y * kW + x] != 0);
        if (line && (store->pixel(x, y) & 0xFFFFFFu) != rgb) {
          if (wrongColour++ == 0) ADD_FAILURE() << "the first pixel of a line off its colour: " << x << "," << y;
        }
      }
    EXPECT_EQ(wrongShape, 0) << "pixels the shape gets wrong";
    EXPECT_EQ(wrongColour, 0) << "pixels of the lines off their colour";
  }
}

// Lets the event loop come round until the window's turn has ended.
::testing::AssertionResult TurnEnded(const FloatingWindow& w) {
  for (QDeadlineTimer patience(30000); !patience.hasExpired();) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!w.RenderPending()) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the window's turn never ended";
}

// An overlay that records its paints and the native windows it starts afresh for, and
// answers a press with a drag.
class DraggedOverlay : public OverlayWindow {
 public:
  DraggedOverlay() : OverlayWindow(20, 20, 120, 80, false, true) {}
  std::vector<QRegion> painted;
  std::vector<WId> freshFor;
  int releases = 0;

 protected:
  void ForNewNativeWindow() override {
    OverlayWindow::ForNewNativeWindow();
    freshFor.push_back(internalWinId());
  }
  bool MouseDown(int, int) override { return true; }
  void MouseDragged(int x, int y) override { Move(Left() + x - 10, Top() + y - 10); }
  void MouseUp(int, int) override { ++releases; }
  void paintEvent(QPaintEvent* event) override {
    painted.push_back(event->region());
    OverlayWindow::paintEvent(event);
  }
};

void SendMouse(QWidget& w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(local), QPointF(w.mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

// A compositing manager that comes or goes has the overlay made anew on the visual it
// needs. What the user sees of the grid is applied again to the new native window: its
// place and size, its being shown, its staying on top without a place in the taskbar,
// clicks passing through while it is locked, and the picture, now cut to its lines. What
// went with the old native window starts afresh: what it showed is painted whole (a
// change of a few pixels would otherwise paint only those) and its shape is cut anew.
TEST_F(OverlayCompositing, ANativeWindowMadeAnewKeepsWhatTheUserSeesAndStartsAfreshWhatWentWithTheOld) {
  auto watch = std::make_unique<SwitchedCompositing>();
  SwitchedCompositing& manager = *watch;
  Desk().CompositingInPlace = std::move(watch);
  DraggedOverlay w;
  PicturePtr pict = Picture::Create(120, 80);
  pict->Clear(0xFFE01010);
  PicturePtr mask = Picture::Create(120, 80);
  mask->Clear(0xFFFFFFFF);
  Surface lines(mask);
  lines.ForeColor = Color::FromRgb(0, 0, 0);
  lines.DrawLine(30, 0, 30, 79);
  w.SetPict(pict);
  w.SetMask(mask);
  w.UpdateShow();
  w.Move(300, 200);
  w.SetSize(130, 80);
  w.SetIgnoreMouseClicks(true);
  ASSERT_TRUE(TurnEnded(w));
  const WId before = w.internalWinId();
  const QImage frame = w.Frame();
  w.freshFor.clear();

  manager.Switch(false);
  ASSERT_TRUE(TurnEnded(w));
  ASSERT_NE(w.internalWinId(), before) << "the overlay was not made anew";
  struct Kept {
    const char* what;
    bool holds;
  };
  const Kept kept[] = {
      {"its place", w.Left() == 300 && w.Top() == 200 && w.geometry().topLeft() == QPoint(300, 200)},
      {"its size", w.Width() == 130 && w.Height() == 80 && w.size() == QSize(130, 80)},
      {"shown", w.Visible() && w.isVisible()},
      {"frameless, on top, a tool window", w.windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint |
                                                                      Qt::WindowStaysOnTopHint)},
      {"clicks pass through", w.IgnoreMouseClicks() && w.testAttribute(Qt::WA_TransparentForMouseEvents)},
      {"cut to its lines", w.ShapedFallback() && w.mask() == QRegion(30, 0, 1, 80)},
      {"the picture", w.Frame().copy(0, 0, 120, 80) == frame.copy(0, 0, 120, 80)},
      {"what went with the old native window started afresh, once, for the new one",
       w.freshFor == std::vector<WId>{w.internalWinId()}},
  };
  for (const Kept& k : kept) EXPECT_TRUE(k.holds) << k.what;

  // Shown as before, a change of one pixel paints that pixel: the new window's first
  // paint was whole, and it now shows the records as before.
  manager.Switch(true);
  ASSERT_TRUE(TurnEnded(w));
  w.painted.clear();
  Surface(pict).FillRect(5, 5, 1, 1);
  w.Update();
  ASSERT_TRUE(TurnEnded(w));
  for (QDeadlineTimer patience(30000); w.painted.empty() && !patience.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QRegion painted;
  for (const QRegion& r : w.painted) painted += r;
  EXPECT_EQ(painted, QRegion(5, 5, 1, 1));
}

// A drag of the grid goes on while a compositing manager comes: the pointer held for the
// drag would go with the old native window. The grid, cut to its lines meanwhile, follows
// every step, and the window is made anew once the button is let go.
TEST_F(OverlayCompositing, ADragGoesOnThroughACompositingManagersComingAndMakesTheWindowAnewAtItsEnd) {
  auto watch = std::make_unique<SwitchedCompositing>();
  SwitchedCompositing& manager = *watch;
  Desk().CompositingInPlace = std::move(watch);
  DraggedOverlay w;
  PicturePtr pict = Picture::Create(120, 80), mask = Picture::Create(120, 80);
  pict->Clear(0xFFE01010);
  mask->Clear(0xFF000000);
  w.SetPict(pict);
  w.SetMask(mask);
  w.UpdateShow();
  ASSERT_TRUE(TurnEnded(w));
  const WId before = w.internalWinId();

  SendMouse(w, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
  SendMouse(w, QEvent::MouseMove, QPoint(15, 12), Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(TurnEnded(w));
  manager.Switch(false);
  ASSERT_TRUE(TurnEnded(w));
  EXPECT_EQ(w.internalWinId(), before) << "made anew under the drag";
  EXPECT_TRUE(w.ShapedFallback()) << "not cut to its lines while nothing composes it";
  SendMouse(w, QEvent::MouseMove, QPoint(20, 17), Qt::NoButton, Qt::LeftButton);
  ASSERT_TRUE(TurnEnded(w));
  EXPECT_EQ(QPoint(w.Left(), w.Top()), QPoint(35, 29)) << "the drag stopped following the pointer";
  SendMouse(w, QEvent::MouseButtonRelease, QPoint(20, 17), Qt::LeftButton, Qt::NoButton);
  ASSERT_TRUE(TurnEnded(w));
  EXPECT_EQ(w.releases, 1);
  EXPECT_NE(w.internalWinId(), before) << "not made anew once the drag ended";
  EXPECT_FALSE(w.testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_EQ(QPoint(w.Left(), w.Top()), QPoint(35, 29));
  EXPECT_TRUE(w.ShapedFallback());
}

}  // namespace
