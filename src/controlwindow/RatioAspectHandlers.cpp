// The line ratio and the aspect: each box holds a word or a typed number, and its
// handler turns the text into ControlModule::Figure.Ratio or ControlModule::Grid.Aspect.
#include <cmath>
#include <limits>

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

// Width of the main window in icon mode, where the aspect box cannot be seen.
constexpr int kIconModeWidth = 28;

struct RatioWord {
  LM::Word Word;
  double Value;
};

struct AspectWord {
  LM::Word Word;
  float Value;
};

// The line ratio of a ratio box text: the value of a ratio word, else the text read as
// a number, inverted when below 1.
double RatioOfText(const QString& text, double previous) {
  // Tested in this order; the first equal word gives its value.
  static const RatioWord kRatios[] = {
      {LM::WordPhi, 1.618033988749895},
      {LM::WordPhiSquared, 2.618033988749895},
      {LM::WordSqRootPhi, 1.272019649514069},
      {LM::WordMarquardtRatio, 1.1739849967053284},
      // Marks the Fibonacci series; the grid-point labels recognise it by this exact value.
      {LM::WordFibonacciSeries, 1.1235},
      {LM::WordSqRoot2, 1.4142135623730951},
      {LM::WordSqRoot3, 1.7320508075688772},
      {LM::WordSqRoot5, 2.23606797749979},
      {LM::Word1, 1.0},
      {LM::Word2, 2.0},
      {LM::Word3, 3.0},
  };
  for (const RatioWord& r : kRatios) {
    if (text == LM::Text(r.Word)) return r.Value;
  }
  // A typed ratio below 1 is the same progression read the other way round. Zero
  // (also any text that is no number, and the User word itself), a negative value or
  // one whose inverse overflows has no ratio the drawers could use.
  double v = Val(text);
  if (!(v > 0) || !std::isfinite(v)) return previous;
  if (v < 1) v = 1 / v;
  return std::isfinite(v) ? v : previous;
}

// The aspect of an aspect box text, worked in single precision and widened.
double AspectOfText(const QString& text) {
  // Short side over long side, each the single nearest to the fraction.
  static const AspectWord kAspects[] = {
      {LM::WordVariable2, 0.0f},           {LM::Word1Phi, 0.618034f},           {LM::Word11, 1.0f},
      {LM::WordDigital4x3, 3.0f / 4.0f},   {LM::WordDigital16x9, 9.0f / 16.0f}, {LM::WordDigital16x10, 10.0f / 16.0f},
      {LM::WordPhoto4x6, 4.0f / 6.0f},     {LM::WordPhoto5x7, 5.0f / 7.0f},     {LM::WordPhoto8x10, 8.0f / 10.0f},
      {LM::WordPhoto11x14, 11.0f / 14.0f}, {LM::WordPaper3x5, 3.0f / 5.0f},     {LM::WordPaper85x11, 8.5f / 11.0f},
      {LM::WordPaper85x14, 8.5f / 14.0f},  {LM::WordPaper11x17, 11.0f / 17.0f}, {LM::WordPaperA4, 210.0f / 297.0f},
  };
  for (const AspectWord& a : kAspects) {
    if (text == LM::Text(a.Word)) return static_cast<double>(a.Value);
  }
  // A typed aspect is held in single precision like the words. One that no single can
  // hold is not finite there and counts as free; a height it asks for beyond the
  // largest overlay is limited by the resize.
  const double v = Val(text);
  if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()))) return 0.0;
  return static_cast<double>(static_cast<float>(v));
}

}  // namespace

void ControlWindow::CWRatioBttn_Action() {
  const auto next = WordAfter(CWRatio()->currentText(),
                              {LM::Text(LM::WordPhi), LM::Text(LM::WordSqRootPhi), LM::Text(LM::WordMarquardtRatio),
                               LM::Text(LM::WordPhiSquared), LM::Text(LM::WordFibonacciSeries), LM::Text(LM::Word1)});
  WriteKit::SetText(CWRatio(), next.value_or(LM::Text(LM::WordPhi)));
}

void ControlWindow::CWRatio_TextChanged() {
  CM::Figure.Ratio = RatioOfText(CWRatio()->currentText(), CM::Figure.Ratio);
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWAspectBttn_Action() {
  const auto next = WordAfter(
      CWAspect()->currentText(),
      {LM::Text(LM::WordVariable2), LM::Text(LM::Word1Phi), LM::Text(LM::WordDigital4x3), LM::Text(LM::WordDigital16x9),
       LM::Text(LM::WordPhoto5x7), LM::Text(LM::WordPhoto8x10), LM::Text(LM::WordPaper85x11), LM::Text(LM::Word11)});
  WriteKit::SetText(CWAspect(), next.value_or(LM::Text(LM::WordVariable2)));
  // In icon mode the box cannot be seen: the overlay's indicator line shows the new
  // aspect instead, so draw it once more.
  if (Width() == kIconModeWidth && CM::Pictures.o) {
    CM::Pictures.o->RedrawGrid();
    CM::Pictures.o->Update();
  }
}

void ControlWindow::CWAspect_TextChanged() {
  CM::Grid.Aspect = AspectOfText(CWAspect()->currentText());
  if (!CM::Pictures.o) return;
  // The grid keeps its width; a fixed aspect gives it the height that goes with the
  // orientation.
  CM::Pictures.o->ResizeGrid(0, 0);
  CM::Pictures.o->RedrawGrid();
}
