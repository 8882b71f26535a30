#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <memory>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "platform/x11/NativeWindow.h"
#include "platform/x11/OverlayWindow.h"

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

}  // namespace
