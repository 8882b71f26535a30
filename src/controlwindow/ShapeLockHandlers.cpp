// The shape, whose presets bring the settings that go with a figure, and the aspect
// lock, which fixes the aspect at the grid's own proportion.
#include <cmath>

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

// The short side over the long side; a square gives 1. A grid without any extent has
// no proportion to keep, and the aspect is left free.
double ShortToLong(int width, int height) {
  const double ratio = height < width ? static_cast<double>(height) / width : static_cast<double>(width) / height;
  return std::isfinite(ratio) ? ratio : 0.0;
}

}  // namespace

void ControlWindow::CWShapeBttn_Action() {
  // The cycle goes by the words, not by the rows: it reaches the face also when the
  // list no longer offers it.
  const auto next = WordAfter(CWShape()->currentText(),
                              {LM::Text(LM::WordRectangle), LM::Text(LM::WordTriangleInside),
                               LM::Text(LM::WordTriangleOutside), LM::Text(LM::WordOval), LM::Text(LM::WordSpiral),
                               LM::Text(LM::WordFace), LM::Text(LM::WordLevinDental), LM::Text(LM::WordPriceTime)});
  WriteKit::SetText(CWShape(), next.value_or(LM::Text(LM::WordRectangle)));
}

void ControlWindow::CWShape_TextChanged() {
  // Each write runs that box's own handler before the next step.
  const QString shape = CWShape()->currentText();
  if (shape == LM::Text(LM::WordLevinDental)) {
    WriteKit::SetText(CWRatio(), LM::Text(LM::WordPhi));
    if (Val(CWLineCountH()->text()) > 2) WriteKit::SetText(CWLineCountH(), LM::Text(LM::Word2));
    WriteKit::SetText(CWAxisH(), LM::Text(LM::WordBottom));
    if (CWAxisV()->currentText() == LM::Text(LM::WordLeftRight)) WriteKit::SetText(CWAxisV(), LM::Text(LM::WordCenter));
  } else if (shape == LM::Text(LM::WordOval)) {
    WriteKit::SetText(CWBorderType(), LM::Text(LM::WordLightOnly));
  } else if (shape == LM::Text(LM::WordSpiral) || shape == LM::Text(LM::WordFace)) {
    WriteKit::SetText(CWRatio(), LM::Text(LM::WordPhi));
  }
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void ControlWindow::CWAspectLockBttn_Action() {
  const int width = CM::Grid.GridWidth;
  const int height = CM::Grid.GridHeight;
  if (CM::Grid.AspectLockStatus) {
    CM::Grid.AspectLockStatus = false;
    WriteKit::SetText(CWAspect(), LM::Text(LM::WordVariable2));
    CWAspectLockBttn()->SetPictureNamed(QStringLiteral("lxicon15lockopen"));
  } else {
    CM::Grid.AspectLockStatus = true;
    // Written as a typed number: the aspect box's handler fixes the aspect at it.
    WriteKit::SetText(CWAspect(), Format(ShortToLong(width, height), QStringLiteral("###.######")));
    CWAspectLockBttn()->SetPictureNamed(QStringLiteral("lxicon15lockclosed"));
  }
  // Whatever the aspect's resize did, the grid keeps the size it had at the click, and
  // the orientation follows its shape (a square counts as landscape); the orientation
  // handler resizes to match.
  CM::Grid.GridWidth = width;
  CM::Grid.GridHeight = height;
  WriteKit::SetText(CWOrientation(), width < height ? LM::Text(LM::WordPortrait) : LM::Text(LM::WordLandscape));
}
