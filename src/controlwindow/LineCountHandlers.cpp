// The two line-count rows. The field's text is the count: the arrows, the wheel and
// the icon button only rewrite it, and the field's handler stores it and redraws.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "controlwindow/NumberRowSteps.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;

namespace {

// The arrows keep the count between these; typed, loaded and wheeled counts are not
// bounded here (the figure drawers draw no more lines than can show).
constexpr int kTopCount = 100;
constexpr int kBottomCount = 0;

void StoreCount(const QLineEdit* field, int& setting) {
  setting = FieldValue::Count(field);
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ArrowUp(DigitField* field, UpDownArrows* arrows, int& setting) {
  NumberRowSteps::Arrow(field, arrows, setting, +1, kTopCount, FieldValue::Count);
}

void ArrowDown(DigitField* field, UpDownArrows* arrows, int& setting) {
  NumberRowSteps::Arrow(field, arrows, setting, -1, kBottomCount, FieldValue::Count);
}

void Wheel(DigitField* field, QWidget* wheeled, int dy) { NumberRowSteps::Wheel(field, wheeled, dy, FieldValue::Count); }

// The button's cycle of the most used counts; anything else comes back to it at 1.
QString NextCycleCount(const QString& text) {
  static const char* const kCycle[][2] = {{"1", "2"}, {"2", "3"},  {"3", "4"}, {"4", "5"},
                                          {"5", "6"}, {"6", "30"}, {"30", "0"}};
  for (const auto& row : kCycle)
    if (text == QLatin1String(row[0])) return QString::fromLatin1(row[1]);
  return QStringLiteral("1");
}

}  // namespace

void ControlWindow::CWLineCountH_TextChange() { StoreCount(CWLineCountH(), CM::Figure.LineCountH); }
void ControlWindow::CWLineCountV_TextChange() { StoreCount(CWLineCountV(), CM::Figure.LineCountV); }

void ControlWindow::CWLineArrowH_Up() { ArrowUp(CWLineCountH(), CWLineArrowH(), CM::Figure.LineCountH); }
void ControlWindow::CWLineArrowH_Down() { ArrowDown(CWLineCountH(), CWLineArrowH(), CM::Figure.LineCountH); }
void ControlWindow::CWLineArrowV_Up() { ArrowUp(CWLineCountV(), CWLineArrowV(), CM::Figure.LineCountV); }
void ControlWindow::CWLineArrowV_Down() { ArrowDown(CWLineCountV(), CWLineArrowV(), CM::Figure.LineCountV); }

bool ControlWindow::CWLineCountH_MouseWheel(int, int, int, int dy) {
  Wheel(CWLineCountH(), CWLineCountH(), dy);
  return false;
}

bool ControlWindow::CWLineCountV_MouseWheel(int, int, int, int dy) {
  Wheel(CWLineCountV(), CWLineCountV(), dy);
  return false;
}

bool ControlWindow::CWLineCountHBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWLineCountH(), CWLineCountHBttn(), dy);
  return false;
}

bool ControlWindow::CWLineCountVBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWLineCountV(), CWLineCountVBttn(), dy);
  return false;
}

void ControlWindow::CWLineCountHBttn_Action() {
  WriteKit::SetText(CWLineCountH(), NextCycleCount(CWLineCountH()->text()));
}

void ControlWindow::CWLineCountVBttn_Action() {
  WriteKit::SetText(CWLineCountV(), NextCycleCount(CWLineCountV()->text()));
}
