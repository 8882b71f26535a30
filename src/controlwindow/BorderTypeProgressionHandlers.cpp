// The border type, the two progressions and the orientation: each box's text is the
// option; its buttons only step the text, and the box's handler does the rest.
#include <algorithm>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/WordRing.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// 1 inward, 2 outward, 0 for any other text (drawn like inward).
int ProgressionOf(const QString& text) {
  if (text == LM::Text(LM::WordInward)) return 1;
  if (text == LM::Text(LM::WordOutward)) return 2;
  return 0;
}

QString NextProgression(const QString& text) {
  return WordAfter(text, {LM::Text(LM::WordInward), LM::Text(LM::WordOutward)}).value_or(LM::Text(LM::WordInward));
}

// The change of a side when width and height are exchanged, kept within the range the
// resize can take.
int SideChange(int from, int to) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(to) - from, -kIntLimit, kIntLimit));
}

// Exchanges the grid's sides and resizes the overlay by the same amounts.
void ExchangeSides() {
  const int w = CM::Grid.GridWidth;
  const int h = CM::Grid.GridHeight;
  CM::Grid.GridWidth = h;
  CM::Grid.GridHeight = w;
  if (CM::Pictures.o) CM::Pictures.o->ResizeGrid(SideChange(w, h), SideChange(h, w));
}

}  // namespace

void ControlWindow::CWBorderTypeBttn_Action() {
  const auto next = WordAfter(CWBorderType()->currentText(),
                              {LM::Text(LM::WordLineLight), LM::Text(LM::WordLightOnly), LM::Text(LM::WordLineDark),
                               LM::Text(LM::WordDarkOnly), LM::Text(LM::WordLineOnly), LM::Text(LM::WordNoBorder)});
  WriteKit::SetText(CWBorderType(), next.value_or(LM::Text(LM::WordLineLight)));
}

void ControlWindow::CWBorderType_TextChanged() {
  // Stored as typed: the frame drawer draws no frame for a text that is no border word.
  CM::Figure.BorderType = CWBorderType()->currentText();
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWProgressionHBttn_Action() {
  WriteKit::SetText(CWProgressionH(), NextProgression(CWProgressionH()->currentText()));
}

void ControlWindow::CWProgressionVBttn_Action() {
  WriteKit::SetText(CWProgressionV(), NextProgression(CWProgressionV()->currentText()));
}

void ControlWindow::CWProgressionH_TextChanged() {
  CM::Figure.ProgressionH = ProgressionOf(CWProgressionH()->currentText());
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWProgressionV_TextChanged() {
  CM::Figure.ProgressionV = ProgressionOf(CWProgressionV()->currentText());
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWOrientationBttn_Action() {
  // A text that is neither word is left alone, and nothing runs.
  if (const auto next =
          WordAfter(CWOrientation()->currentText(), {LM::Text(LM::WordLandscape), LM::Text(LM::WordPortrait)}))
    WriteKit::SetText(CWOrientation(), *next);
}

void ControlWindow::CWOrientation_TextChanged() {
  // Any text but the portrait word counts as landscape.
  CM::Grid.Orientation = CWOrientation()->currentText() == LM::Text(LM::WordPortrait) ? 1 : 0;
  // Landscape wants the width not below the height, portrait the reverse; each
  // exchange resizes before the sides are looked at again.
  if (CM::Grid.GridWidth < CM::Grid.GridHeight && CM::Grid.Orientation == 0) ExchangeSides();
  if (CM::Grid.GridHeight < CM::Grid.GridWidth && CM::Grid.Orientation == 1) ExchangeSides();
  // Under a fixed aspect this also takes the height from the width in the new orientation.
  if (CM::Pictures.o) CM::Pictures.o->ResizeGrid(0, 0);
}
