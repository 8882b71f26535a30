#pragma once

#include <algorithm>
#include <vector>

#include "TestDesktop.h"
#include "overlay/OverlayFixture.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/desktop/Screen.h"

// The overlay fixture with what the row handlers read besides: the modifier keys
// (none held unless a test holds them), the main screen's size, a colour picker
// that must not open, and a count of the redraws a step makes. The controls show
// their start-up values.
class RowHandlerTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    HoldKeys(false, false, false);
    Desk().OnMainScreenSize = [] { return QSize(1920, 1080); };
    Desk().OnPickColor = [](const QString&, const QColor&) -> std::optional<QColor> {
      ADD_FAILURE() << "the colour picker opened";
      return std::nullopt;
    };
    O().SetAlpha(1.0);
    O().RedrawTrace = &trace_;
  }

  static void HoldKeys(bool control, bool option, bool shift) {
    Desk().OnControlKey = [control] { return control; };
    Desk().OnOptionKey = [option] { return option; };
    Desk().OnShiftKey = [shift] { return shift; };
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
