#include <gtest/gtest.h>

#include <string>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/KeyState.h"
#include "platform/desktop/Screen.h"
#include "settings/ControlModule.h"

namespace {

struct LaunchCase {
  int screenWidth;
  int screenHeight;
  int left;
  int top;
};

// Every launch starts from a program that has not launched yet.
class LaunchPlacement : public FreshStateTest, public ::testing::WithParamInterface<LaunchCase> {};
using Launch = FreshStateTest;

// The overlay starts 309 pixels right of the screen's centre position, whatever the
// screen; odd differences truncate, a screen narrower than the overlay gives a
// negative centre position. With no settings files the factory settings size it to
// 324 x 200 and keep its corner.
TEST_P(LaunchPlacement, PlacesOverlayBesideTheCentre) {
  const LaunchCase c = GetParam();
  Desk().OnMainScreenSize = [c] { return QSize(c.screenWidth, c.screenHeight); };
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();

  ASSERT_TRUE(ControlModule::Pictures.o);
  EXPECT_EQ(ControlModule::Pictures.o->Left(), c.left);
  EXPECT_EQ(ControlModule::Pictures.o->Top(), c.top);
  EXPECT_EQ(ControlModule::Pictures.o->Width(), 324);
  EXPECT_EQ(ControlModule::Pictures.o->Height(), 200);
  EXPECT_EQ(ControlModule::Grid.GridCenterX, c.left + 162);
  EXPECT_EQ(ControlModule::Grid.GridCenterY, c.top + 100);
  Desk().OnMainScreenSize = nullptr;
}

// Every redraw while Control is held centres the overlay on the last recorded centre;
// the launch records it before its first redraw, so the overlay keeps the centre it
// was launched with instead of jumping to the screen's corner.
TEST_F(Launch, ControlHeldDuringTheLaunchDoesNotMoveTheOverlay) {
  Desk().OnMainScreenSize = [] { return QSize(1440, 900); };
  Desk().OnControlKey = [] { return true; };
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();
  ASSERT_TRUE(ControlModule::Pictures.o);
  const auto& o = *ControlModule::Pictures.o;
  EXPECT_EQ(o.Left() + o.Width() / 2, 855 + 348 / 2);
  EXPECT_EQ(o.Top() + o.Height() / 2, 338 + 224 / 2);
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
  Desk().OnMainScreenSize = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Screens, LaunchPlacement,
                         ::testing::Values(LaunchCase{1440, 900, 855, 338}, LaunchCase{1280, 800, 775, 288},
                                           LaunchCase{1025, 769, 647, 272}, LaunchCase{300, 200, 285, -12}),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) {
                           return "Screen" + std::to_string(info.param.screenWidth) + "x" +
                                  std::to_string(info.param.screenHeight);
                         });

TEST_F(Launch, OverlayShowsPicturesOfItsOwnSize) {
  Desk().OnMainScreenSize = [] { return QSize(1440, 900); };
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();
  auto& o = *ControlModule::Pictures.o;
  ASSERT_TRUE(o.Pict());
  ASSERT_TRUE(o.Mask());
  EXPECT_EQ(o.Pict(), ControlModule::Pictures.p);
  EXPECT_EQ(o.Mask(), ControlModule::Pictures.m);
  EXPECT_EQ(o.Pict()->Width(), o.Width());
  EXPECT_EQ(o.Pict()->Height(), o.Height());
  EXPECT_TRUE(o.Visible());
  EXPECT_FALSE(o.IgnoreMouseClicks());
  EXPECT_TRUE(o.AutoCaptureMouse());
  Desk().OnMainScreenSize = nullptr;
}

TEST_F(Launch, RelaunchReplacesTheOverlay) {
  ControlWindow::Instance();
  ControlModule::LaunchOverlay();
  std::weak_ptr<MyOverlay> first = ControlModule::Pictures.o;
  ControlModule::LaunchOverlay();
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(ControlModule::Pictures.o);
}

}  // namespace
