#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>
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

}  // namespace
