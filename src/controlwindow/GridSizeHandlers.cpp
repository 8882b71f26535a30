// The arrows, wheels and buttons of the grid-size rows. They only rewrite a size
// field; the field's own handler sizes the overlay and re-creates the grid. While the
// aspect is fixed, the height row's arrows and button step the width, from which the
// re-creation derives the height. Control keeps the grid's centre, Option keeps its
// far edge, Shift turns a wheel step into a one-pixel move.
#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/KeyState.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

enum class Step { Down, Up };

// The arrows and buttons stop at 0; the up arrows have no upper bound (the overlay
// keeps its sides within the largest picture).
void StepField(DigitField* field, int n, Step step, QWidget* repainted) {
  if (step == Step::Down) {
    if (n <= 0) return;
    WriteKit::SetText(field, Format(n - 1, QStringLiteral("####")));
  } else {
    WriteKit::SetText(field, Format(n + 1, QStringLiteral("#####")));
  }
  repainted->update();
}

// Whether the height row steps the height itself: only under the free-aspect word.
bool AspectFree() { return ControlWindow::Instance().CWAspect()->currentText() == LM::Text(LM::WordVariable2); }

// After an arrow step: without Control the centre is recorded at the new size; with
// Option the overlay shifts one pixel against the step so that its far edge stays,
// unless Control keeps the centre instead.
void AfterArrow(Step step, bool horizontal) {
  if (!CM::Pictures.o) return;
  MyOverlay& o = *CM::Pictures.o;
  const bool keepCentre = KeyState::ControlKeyDown();
  if (!keepCentre) o.GridCenter();
  if (!KeyState::OptionKeyDown()) return;
  const int shift = keepCentre ? 0 : step == Step::Down ? 1 : -1;
  if (horizontal) {
    o.SetLeft(o.Left() + shift);
  } else {
    o.SetTop(o.Top() + shift);
  }
  o.RedrawGrid();
}

void WidthArrow(Step step) {
  ControlWindow& cw = ControlWindow::Instance();
  StepField(cw.CWGridWidth(), FieldValue::Size(cw.CWGridWidth()), step, cw.CWGridWidthArrow());
  AfterArrow(step, true);
}

void HeightArrow(Step step) {
  ControlWindow& cw = ControlWindow::Instance();
  if (AspectFree()) {
    StepField(cw.CWGridHeight(), FieldValue::Size(cw.CWGridHeight()), step, cw.CWGridHeightArrow());
  } else {
    StepField(cw.CWGridWidth(), FieldValue::Size(cw.CWGridWidth()), step, cw.CWGridHeightArrow());
  }
  AfterArrow(step, false);
}

// One step per wheel event, toward the user lowering the size. With Shift the overlay
// moves a pixel instead: the width row left (toward the user) or right, the height
// row down (toward the user) or up; not while Control keeps its centre.
void SizeWheel(DigitField* field, QWidget* wheeled, bool horizontal, int dy) {
  if (dy == 0) return;
  const int n = FieldValue::Size(field);
  if (KeyState::ShiftKeyDown()) {
    if (!CM::Pictures.o) return;
    MyOverlay& o = *CM::Pictures.o;
    const int step = KeyState::ControlKeyDown() ? 0 : 1;
    if (horizontal) {
      o.SetLeft(o.Left() + (dy > 0 ? -step : step));
    } else {
      o.SetTop(o.Top() + (dy > 0 ? step : -step));
    }
    o.RedrawGrid();
    return;
  }
  WriteKit::SetText(field, Format(dy > 0 ? n - 1 : n + 1, QStringLiteral("####")));
  wheeled->update();
}

}  // namespace

bool ControlWindow::CWGridWidth_KeyDown(const QString&) { return false; }
bool ControlWindow::CWGridHeight_KeyDown(const QString&) { return false; }

void ControlWindow::CWGridWidthArrow_Down() { WidthArrow(Step::Down); }
void ControlWindow::CWGridWidthArrow_Up() { WidthArrow(Step::Up); }
void ControlWindow::CWGridHeightArrow_Down() { HeightArrow(Step::Down); }
void ControlWindow::CWGridHeightArrow_Up() { HeightArrow(Step::Up); }

void ControlWindow::CWGridWidthBttn_Action() {
  StepField(CWGridWidth(), FieldValue::Size(CWGridWidth()), Step::Down, CWGridWidthBttn());
}

void ControlWindow::CWGridHeightBttn_Action() {
  DigitField* field = AspectFree() ? CWGridHeight() : CWGridWidth();
  StepField(field, FieldValue::Size(field), Step::Down, CWGridHeightBttn());
}

bool ControlWindow::CWGridWidth_MouseWheel(int, int, int, int dy) {
  SizeWheel(CWGridWidth(), CWGridWidth(), true, dy);
  return true;
}

bool ControlWindow::CWGridHeight_MouseWheel(int, int, int, int dy) {
  SizeWheel(CWGridHeight(), CWGridHeight(), false, dy);
  return true;
}

bool ControlWindow::CWGridWidthBttn_MouseWheel(int, int, int, int dy) {
  SizeWheel(CWGridWidth(), CWGridWidthBttn(), true, dy);
  return false;
}

bool ControlWindow::CWGridHeightBttn_MouseWheel(int, int, int, int dy) {
  SizeWheel(CWGridHeight(), CWGridHeightBttn(), false, dy);
  return false;
}
