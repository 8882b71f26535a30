// The two axis rows. The box's text, a word of the language in force, is the option;
// the icon button steps it through the words and the wheel over the button steps a
// position counter of its own and writes that position's word.
#include <array>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/WordRing.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

constexpr int kPositions = 5;

// Positions 1 to 5 in list order: top (left), bottom (right), both edges, centre, none.
struct AxisPosition {
  int axis;
  int symmetry;
};
constexpr std::array<AxisPosition, kPositions> kPositionValues = {{{0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 1}}};

// The words of positions 1 to 5, as they are now.
std::array<QString, kPositions> HorizontalWords() {
  return {LM::Text(LM::WordTop), LM::Text(LM::WordBottom), LM::Text(LM::WordTopBottom), LM::Text(LM::WordCenter),
          LM::Text(LM::WordNone)};
}
std::array<QString, kPositions> VerticalWords() {
  return {LM::Text(LM::WordLeft), LM::Text(LM::WordRight), LM::Text(LM::WordLeftRight), LM::Text(LM::WordCenter),
          LM::Text(LM::WordNone)};
}

// The box's text decides: the first equal word in the order first edge, second edge,
// both, none, centre; a text that is no word measures from the first edge.
void StoreAxis(const QString& text, const std::array<QString, kPositions>& words, int& axis, int& symmetry) {
  symmetry = 1;
  int value = 0;
  if (text == words[0]) {
    value = 0;
  } else if (text == words[1]) {
    value = 1;
  } else if (text == words[2]) {
    value = 2;
  } else if (text == words[4]) {
    value = 3;
  } else if (text == words[3]) {
    value = 2;
    symmetry = 2;
  }
  axis = value;
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

// A text that is no axis word is left alone.
void NextWord(OptionBox* box, const std::array<QString, kPositions>& words) {
  if (const auto next = WordAfter(box->currentText(), {words[0], words[1], words[2], words[3], words[4]}))
    WriteKit::SetText(box, *next);
}

// Negative deltas walk the list down, positive ones up, each wrapping at its end. The
// start value 0 steps down the list to 1 and up it, as if it stood at 1, to 5; a
// counter outside 0..5 steps as if it stood at 1.
int StepCounter(int now, int dy) {
  if (now < 0 || now > kPositions) now = 1;
  if (dy > 0) return now <= 1 ? kPositions : now - 1;
  return now >= kPositions ? 1 : now + 1;
}

void Wheel(OptionBox* box, IconButton* button, const std::array<QString, kPositions>& words, int& now, int& axis,
           int& symmetry, int dy) {
  if (dy == 0) return;
  symmetry = 1;
  now = StepCounter(now, dy);
  const AxisPosition& position = kPositionValues[now - 1];
  WriteKit::SetText(box, words[now - 1]);
  if (position.symmetry == 2) symmetry = 2;
  button->update();
  axis = position.axis;
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

}  // namespace

void ControlWindow::CWAxisH_TextChanged() {
  StoreAxis(CWAxisH()->currentText(), HorizontalWords(), CM::Figure.AxisH, CM::Figure.SymmetryH);
}

void ControlWindow::CWAxisV_TextChanged() {
  StoreAxis(CWAxisV()->currentText(), VerticalWords(), CM::Figure.AxisV, CM::Figure.SymmetryV);
}

void ControlWindow::CWAxisHBttn_Action() { NextWord(CWAxisH(), HorizontalWords()); }
void ControlWindow::CWAxisVBttn_Action() { NextWord(CWAxisV(), VerticalWords()); }

bool ControlWindow::CWAxisHBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWAxisH(), CWAxisHBttn(), HorizontalWords(), CM::Counters.AxisHNow, CM::Figure.AxisH, CM::Figure.SymmetryH, dy);
  return false;
}

bool ControlWindow::CWAxisVBttn_MouseWheel(int, int, int, int dy) {
  Wheel(CWAxisV(), CWAxisVBttn(), VerticalWords(), CM::Counters.AxisVNow, CM::Figure.AxisV, CM::Figure.SymmetryV, dy);
  return false;
}
