// The grid-colour and transparency rows. The colour is a setting; the transparency is
// the slider's value, which the overlay shows as its alpha.
#include <array>

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "overlay/RedrawHold.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The fixed colours of the click ring, in its order; the wheel ring is the same nine.
constexpr std::array<Color, 9> kRing = {Color::FromHex(0xFF0000), Color::FromHex(0xFFCC00), Color::FromHex(0x00FF00),
                                        Color::FromHex(0x00FFFF), Color::FromHex(0x0000FF), Color::FromHex(0xFF00FF),
                                        Color::FromHex(0xFFFFFF), Color::FromHex(0x888888), Color::FromHex(0x000000)};

// The picker always opens at this colour, whatever the grid shows.
constexpr Color kPickerStart = Color::FromHex(0xFFCC00);

// Makes c the grid colour, which redraws the grid, and shows it in the swatch.
void ApplyGridColor(Color c) {
  if (CM::Pictures.o) {
    CM::Pictures.o->SetGridColor(c);
  } else {
    CM::Figure.GridColor = c;
  }
  ControlWindow::Instance().CWColor()->update();
}

// The click ring runs through the fixed colours and then the user's own colour. The
// fixed rows are tested first, so a held colour equal to one of them is that colour.
Color NextInClickRing(Color current) {
  for (std::size_t i = 0; i + 1 < kRing.size(); ++i)
    if (current == kRing[i]) return kRing[i + 1];
  if (current == kRing.back()) return CM::Figure.GridColorHold;
  if (current == CM::Figure.GridColorHold) return kRing.front();
  return kRing[1];
}

// Positions 1 to 9 of the wheel ring. The start value 0 steps forward to 1 and back,
// as if it stood at 1, to 9; a position outside 0..9 steps as if it stood at 1.
int StepRing(int now, bool forward) {
  const int last = static_cast<int>(kRing.size());
  if (now < 0 || now > last) now = 1;
  if (forward) return now >= last ? 1 : now + 1;
  return now <= 1 ? last : now - 1;
}

// A ring step: the colour's own redraw, then one more. The first is sketched (it leaves
// the second what it would have left, and records nothing), so the grid is drawn once.
void ApplyRingColor(Color c) {
  {
    const RedrawSketch sketch(CM::Pictures.o);
    ApplyGridColor(c);
  }
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ApplyTransparency(const QSlider* slider) {
  if (!CM::Pictures.o) return;
  CM::Pictures.o->SetAlpha(slider->value() / 100.0);
  CM::Pictures.o->RedrawGrid();
}

}  // namespace

bool ControlWindow::CWColor_MouseDown(int, int) {
  const std::optional<QColor> picked =
      ColorPicker::Pick(QStringLiteral("Select a Text Color"), kPickerStart.ToQColor(), this);
  if (!picked) return false;
  ApplyGridColor(Color::FromQColor(*picked));
  // The user's own colour joins the click ring.
  CM::Figure.GridColorHold = CM::Figure.GridColor;
  return false;
}

void ControlWindow::CWColorBttn_Action() {
  ApplyRingColor(NextInClickRing(CM::Figure.GridColor));
}

bool ControlWindow::CWColorBttn_MouseWheel(int, int, int, int dy) {
  if (dy == 0) return true;
  CM::Counters.GridColorNow = StepRing(CM::Counters.GridColorNow, dy > 0);
  ApplyRingColor(kRing[static_cast<std::size_t>(CM::Counters.GridColorNow - 1)]);
  return true;
}

void ControlWindow::CWTransparency_ValueChanged() { ApplyTransparency(CWTransparency()); }
void ControlWindow::CWTransparency_MouseDrag(int, int) { ApplyTransparency(CWTransparency()); }

void ControlWindow::CWTransparencyBttn_Action() {
  static const int kSteps[][2] = {{100, 67}, {67, 33}, {33, 16}, {16, 8}, {8, 0}, {0, 100}};
  const int value = CWTransparency()->value();
  int next = 100;
  for (const auto& row : kSteps)
    if (value == row[0]) next = row[1];
  WriteKit::SetValue(CWTransparency(), next);
}

// Five per step, wrapping at the ends; the slider keeps the value within its range.
bool ControlWindow::CWTransparencyBttn_MouseWheel(int, int, int, int dy) {
  if (dy == 0) return false;
  const int value = CWTransparency()->value();
  int next;
  if (dy > 0) {
    next = value > 99 ? 0 : value + 5;
  } else {
    next = value < 1 ? 100 : value - 5;
  }
  WriteKit::SetValue(CWTransparency(), next);
  return false;
}
