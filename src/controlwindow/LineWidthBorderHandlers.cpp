// The arrows, wheels and buttons of the line-width and border rows. They only rewrite
// the field; the fields' own handlers apply the line width and the border.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "controlwindow/NumberRowSteps.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

constexpr int kWidestLine = 30;

// Inside its limit an arrow steps the field, whose handler applies the value. At the
// limit it changes nothing: the setting stays what the field shows (a typed line of 45
// stays 45), so that the overlay is laid out for the border in force and a settings
// file stores what reads back as the values in force.
void ArrowUp(DigitField* field, UpDownArrows* arrows, int& setting, int limit) {
  if (FieldValue::Size(field) >= limit) return;
  NumberRowSteps::Arrow(field, arrows, setting, +1, limit, FieldValue::Size);
}

void ArrowDown(DigitField* field, UpDownArrows* arrows, int& setting) {
  if (FieldValue::Size(field) <= 0) return;
  NumberRowSteps::Arrow(field, arrows, setting, -1, 0, FieldValue::Size);
}

// No limits: the wheel may take either value below 0 or past the arrows' limits.
void Wheel(DigitField* field, QWidget* wheeled, int dy) { NumberRowSteps::Wheel(field, wheeled, dy, FieldValue::Size); }

// A border wider than the main screen is tall is never reached by the arrows.
int BorderLimit() { return MainScreenSize().height(); }

}  // namespace

void ControlWindow::CWBrushArrow_Up() { ArrowUp(CWBrush(), CWBrushArrow(), CM::Grid.Brush, kWidestLine); }
void ControlWindow::CWBrushArrow_Down() { ArrowDown(CWBrush(), CWBrushArrow(), CM::Grid.Brush); }
void ControlWindow::CWBorderArrow_Up() { ArrowUp(CWBorder(), CWBorderArrow(), CM::Grid.Border, BorderLimit()); }
void ControlWindow::CWBorderArrow_Down() { ArrowDown(CWBorder(), CWBorderArrow(), CM::Grid.Border); }

bool ControlWindow::CWBrush_MouseWheel(int, int, int, int dy) {
  Wheel(CWBrush(), CWBrush(), dy);
  return false;
}

bool ControlWindow::CWBrushBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWBrush(), CWBrushBttn(), dy);
  return false;
}

bool ControlWindow::CWBorder_MouseWheel(int, int, int, int dy) {
  Wheel(CWBorder(), CWBorder(), dy);
  return false;
}

bool ControlWindow::CWBorderBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWBorder(), CWBorderBttn(), dy);
  return false;
}

bool ControlWindow::CWBorder_KeyDown(const QString&) { return false; }

void ControlWindow::CWBrushBttn_Action() {
  const QString text = CWBrush()->text();
  QString next = QStringLiteral("1");
  if (text == QLatin1String("1")) next = QStringLiteral("2");
  if (text == QLatin1String("2")) next = QStringLiteral("3");
  WriteKit::SetText(CWBrush(), next);
}

void ControlWindow::CWBorderBttn_Action() {
  static const char* const kCycle[][2] = {{"12", "40"}, {"40", "80"}, {"80", "120"}, {"120", "160"}, {"160", "200"}};
  const QString text = CWBorder()->text();
  QString next = QStringLiteral("12");
  for (const auto& row : kCycle)
    if (text == QLatin1String(row[0])) next = QString::fromLatin1(row[1]);
  WriteKit::SetText(CWBorder(), next);
  CM::Grid.OverlayWidth = CM::Grid.GridWidth + 2 * CM::Grid.Border;
  CM::Grid.OverlayHeight = CM::Grid.GridHeight + 2 * CM::Grid.Border;
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}
