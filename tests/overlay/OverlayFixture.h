#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/KeyState.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

// An overlay made the way the launch makes it, with the main window's controls and
// the coordinates window in place, then brought to a known grid.
class OverlayTest : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    ControlWindow::Instance();
    CM::Pictures.o = std::make_shared<MyOverlay>(500, 300, 348, 224, false, true);
    CM::Pictures.o->GridCenter();
    CM::Pictures.p = Picture::Create(348, 224);
    CM::Pictures.m = Picture::Create(348, 224, PictureUse::Mask);
    CM::Pictures.o->SetPict(CM::Pictures.p);
    CM::Pictures.o->SetMask(CM::Pictures.m);
    DataWindow* dw = DataWindow::Instance();
    dw->SetVisible(false);
    dw->Lists().DisplayChoice = LM::Text(LM::WordPixels);
    MakeGrid(324, 200, 0, 1);
  }

  void TearDown() override {
    if (CM::Pictures.o) CM::Pictures.o->RedrawTrace = nullptr;
    FreshStateTest::TearDown();
  }

  static ControlWindow& Cw() { return ControlWindow::Instance(); }
  static MyOverlay& O() { return *CM::Pictures.o; }

  // A grid of gw x gh inside a ring of `border`, drawn with pen `brush`, no aspect lock.
  static void MakeGrid(int gw, int gh, int border, int brush) {
    CM::Grid.Aspect = 0;
    CM::Grid.Brush = brush;
    CM::Grid.Border = border;
    CM::Grid.GridXYOrigin = border - static_cast<int>(std::floor(brush / 2.0));
    CM::Grid.GridWidth = gw;
    CM::Grid.GridHeight = gh;
    CM::Pictures.o->ApplySize(gw + 2 * border, gh + 2 * border);
    CM::Pictures.o->RecreateGrid();
    // Drawn now: what a test then draws or reads itself comes after it.
    CM::Pictures.o->FlushRender();
  }

  // White outside the picture, like a mask that hides everything there.
  static Color PixelOf(const PicturePtr& picture, int x, int y) {
    if (!picture->Image().valid(x, y)) return Color::FromHex(0xFFFFFF);
    return Color::FromHex(picture->Image().pixel(x, y) & 0xFFFFFFu);
  }
  static Color MaskAt(int x, int y) { return PixelOf(O().Mask(), x, y); }
  static Color PictAt(int x, int y) { return PixelOf(O().Pict(), x, y); }
  static bool MaskBlack(int x, int y) { return MaskAt(x, y) == Color::FromHex(0x000000); }

  // Makes the surfaces of the current pictures and clears them, as a redraw does
  // before its figures, without drawing anything else.
  static void FreshSurfaces() {
    CM::Pictures.pg = Surface(O().Pict());
    CM::Pictures.mg = Surface(O().Mask());
    CM::Pictures.pg.ForeColor = CM::Figure.GridColor;
    CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
    CM::Pictures.mg.ForeColor = Color::FromHex(0xFFFFFF);
    CM::Pictures.mg.FillRect(0, 0, CM::Pictures.mg.Width(), CM::Pictures.mg.Height());
  }
};
