#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <vector>

#include "RecordingClipboard.h"
#include "TestDesktop.h"
#include "controlwindow/RowHandlerFixture.h"
#include "platform/widgets/PictureCanvas.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Messages.h"
#include "settings/SettingsFileFormat.h"

// The overlay and main window of the row-handler fixture, with the clipboard and the
// message box caught, and the palette window reached by name.
class PaletteTest : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    ClipboardRecorder::Install(&clipboard);
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages.push_back(text); };
    Desk().OnReapplyLanguage = [this] { ++reapplied; };
  }

  static PaletteWindow& W() { return *SingleWindow<PaletteWindow>::Instance(); }
  static QLabel* Label(const char* name) { return W().Control<QLabel>(name); }
  static QLineEdit* Field(const char* name) { return W().Control<QLineEdit>(name); }
  static QSlider* Slider(const char* name) { return W().Control<QSlider>(name); }
  static PictureCanvas* Canvas(const char* name) { return W().Control<PictureCanvas>(name); }

  // What a canvas shows at (x, y).
  static Color Shown(const char* canvas, int x, int y) {
    const PicturePtr& picture = Canvas(canvas)->Shown();
    if (!picture || !picture->Image().valid(x, y)) return Color::FromHex(0xABCDEF);
    return Color::FromHex(picture->Image().pixel(x, y) & 0xFFFFFFu);
  }

  static void SetSliders(int hue1, int hue2, int saturation, int value) {
    WriteKit::SetValue(W().SliderColor1(), hue1);
    WriteKit::SetValue(W().SliderColor2(), hue2);
    WriteKit::SetValue(W().SliderSaturation(), saturation);
    WriteKit::SetValue(W().SliderLuminosity(), value);
  }

  // Lets a closed window go (closing deletes it later).
  static void DeliverDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  ClipboardRecord clipboard;
  std::vector<QString> messages;
  int reapplied = 0;
};

// The hexcone model in its other textbook form, f(n) = v - v s max(0, min(k, 4 - k, 1))
// with k = (n + 6h) mod 6, rounded half away from zero; the expected colours come
// from here, not from the code under test.
namespace reference {

inline Color Hsv(double h, double s, double v) {
  if (h >= 1) h -= 1;
  auto part = [&](double n) {
    const double k = std::fmod(n + h * 6, 6.0);
    const double x = v - v * s * std::max(0.0, std::min({k, 4 - k, 1.0}));
    return static_cast<int>(std::round(x * 255));
  };
  return Color::FromRgb(part(5), part(3), part(1));
}

struct HsvOf {
  double h = 0, s = 0, v = 0;
};

inline HsvOf Read(Color c) {
  const double r = c.Red / 255.0, g = c.Green / 255.0, b = c.Blue / 255.0;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  HsvOf out;
  out.v = hi;
  if (hi == 0) return out;
  out.s = (hi - lo) / hi;
  if (hi == lo) return out;
  const double d = hi - lo;
  double h = hi == r ? (g - b) / d : hi == g ? 2 + (b - r) / d : 4 + (r - g) / d;
  h /= 6;
  if (h < 0) h += 1;
  out.h = h;
  return out;
}

}  // namespace reference
