#pragma once

#include <algorithm>
#include <vector>

#include "overlay/OverlayFixture.h"
#include "platform/ColorPicker.h"
#include "platform/Screen.h"

// The overlay fixture with what the row handlers read besides: the modifier keys
// (none held unless a test holds them), the main screen's size, the colour picker,
// and a count of the redraws a step makes.
class RowHandlerTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    HoldKeys(false, false, false);
    SetMainScreenSizeSource([] { return QSize(1920, 1080); });
    ColorPicker::SetSource([](const QString&, const QColor&) -> std::optional<QColor> {
      ADD_FAILURE() << "the colour picker opened";
      return std::nullopt;
    });
    CM::AxisHNow = 0;
    CM::AxisVNow = 0;
    CM::GridColorNow = 0;
    CM::GridColorHold = Color::FromHex(0xFF0000);
    WriteKit::SetQuietly(Cw().CWLineCountH(), QStringLiteral("1"));
    WriteKit::SetQuietly(Cw().CWLineCountV(), QStringLiteral("1"));
    WriteKit::SetQuietly(Cw().CWAxisH(), LM::WordTop);
    WriteKit::SetQuietly(Cw().CWAxisV(), LM::WordLeft);
    WriteKit::SetQuietly(Cw().CWAspect(), LM::WordVariable2);
    WriteKit::SetQuietly(Cw().CWBrush(), QStringLiteral("1"));
    WriteKit::SetQuietly(Cw().CWBorder(), QStringLiteral("0"));
    WriteKit::SetQuietly(Cw().CWTransparency(), 100);
    O().SetAlpha(1.0);
    O().RedrawTrace = &trace_;
  }

  void TearDown() override {
    SetMainScreenSizeSource({});
    ColorPicker::SetSource({});
    OverlayTest::TearDown();
  }

  static void HoldKeys(bool control, bool option, bool shift) {
    KeyState::ControlKeyDown = [control] { return control; };
    KeyState::OptionKeyDown = [option] { return option; };
    KeyState::ShiftKeyDown = [shift] { return shift; };
  }

  // Redraws since the last call.
  int Redraws() {
    const auto n = std::count(trace_.begin(), trace_.end(), QStringLiteral("RedrawGrid"));
    trace_.clear();
    return static_cast<int>(n);
  }

 private:
  std::vector<QString> trace_;
};
