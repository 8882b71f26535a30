#include <gtest/gtest.h>

#include <string>

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/Screen.h"
#include "settings/ControlModule.h"

namespace {

struct LaunchCase {
  int screenWidth;
  int screenHeight;
  int left;
  int top;
};

class LaunchPlacement : public ::testing::TestWithParam<LaunchCase> {};

// The overlay starts 309 pixels right of the screen's centre position, whatever the
// screen; odd differences truncate, a screen narrower than the overlay gives a
// negative centre position.
TEST_P(LaunchPlacement, PlacesOverlayBesideTheCentre) {
  const LaunchCase c = GetParam();
  SetMainScreenSizeSource([c] { return QSize(c.screenWidth, c.screenHeight); });
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();

  ASSERT_TRUE(ControlModule::o);
  EXPECT_EQ(ControlModule::o->Left(), c.left);
  EXPECT_EQ(ControlModule::o->Top(), c.top);
  EXPECT_EQ(ControlModule::o->Width(), 348);
  // The centre is taken at once, before anything can move the overlay.
  EXPECT_EQ(ControlModule::GridCenterX, c.left + 174);
  EXPECT_EQ(ControlModule::GridCenterY, c.top + 112);
  SetMainScreenSizeSource({});
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchPlacement,
                         ::testing::Values(LaunchCase{1440, 900, 855, 338}, LaunchCase{1280, 800, 775, 288},
                                           LaunchCase{1025, 769, 647, 272}, LaunchCase{300, 200, 285, -12}),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) {
                           return "Screen" + std::to_string(info.param.screenWidth) + "x" +
                                  std::to_string(info.param.screenHeight);
                         });

TEST(Launch, OverlayShowsPicturesOfItsOwnSize) {
  SetMainScreenSizeSource([] { return QSize(1440, 900); });
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();
  auto& o = *ControlModule::o;
  ASSERT_TRUE(o.Pict());
  ASSERT_TRUE(o.Mask());
  EXPECT_EQ(o.Pict(), ControlModule::p);
  EXPECT_EQ(o.Mask(), ControlModule::m);
  EXPECT_EQ(o.Pict()->Width(), o.Width());
  EXPECT_EQ(o.Pict()->Height(), o.Height());
  EXPECT_TRUE(o.Visible());
  EXPECT_FALSE(o.IgnoreMouseClicks());
  EXPECT_TRUE(o.AutoCaptureMouse());
  SetMainScreenSizeSource({});
}

TEST(Launch, RelaunchReplacesTheOverlay) {
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();
  std::weak_ptr<MyOverlay> first = ControlModule::o;
  ControlModule::LaunchOverlay();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(ControlModule::o);
}

}  // namespace
