#include "settings/FactoryReset.h"

#include "controlwindow/ControlWindow.h"
#include "overlay/CrossHairModes.h"
#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "platform/Screen.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace ControlModule {
namespace {

constexpr int kFactoryWidth = 324;
constexpr int kFactoryHeight = 200;
// The phi that the presets and the reset store; the ratio box's own phi is finer.
constexpr double kFactoryRatio = 1.61803398874989;

void FactorySizes() {
  GridWidth = kFactoryWidth;
  GridHeight = kFactoryHeight;
  if (o) o->ApplySize(kFactoryWidth, kFactoryHeight);
  OverlayWidth = kFactoryWidth;
  OverlayHeight = kFactoryHeight;
}

}  // namespace

void ResetAllSub() {
  namespace LM = LanguageModule;
  ControlWindow& cw = ControlWindow::Instance();

  const QSize screen = MainScreenSize();
  const int top = Int((screen.height() - cw.Height()) / 2.0);
  const int left = Int((screen.width() - cw.Width()) / 2.0);
  cw.move(left, top);

  AxisH = 2;
  AxisV = 2;
  Border = 0;
  BorderType = LM::WordLightOnly;
  Brush = 1;
  ProgressionH = 1;
  ProgressionV = 1;
  GridColor = Color::FromRgb(255, 0, 0);
  GridWidth = kFactoryWidth;
  GridHeight = kFactoryHeight;
  GridXYOrigin = 0;
  Handle = 12;
  LineCountH = 2;
  LineCountV = 2;
  if (o) {
    o->ApplySize(kFactoryWidth, kFactoryHeight);
    o->SetAlpha(1.0);
  }
  Orientation = 0;
  OverlayWidth = kFactoryWidth;
  OverlayHeight = kFactoryHeight;
  Ratio = kFactoryRatio;

  // Each write runs the control's handler, which turns the text into the setting.
  WriteKit::SetText(cw.CWAspect(), LM::WordVariable2);
  WriteKit::SetText(cw.CWAxisH(), LM::WordTopBottom);
  WriteKit::SetText(cw.CWAxisV(), LM::WordLeftRight);
  WriteKit::SetText(cw.CWBorder(), QStringLiteral("0"));
  WriteKit::SetText(cw.CWBrush(), QStringLiteral("1"));
  WriteKit::SetText(cw.CWProgressionH(), LM::WordInward);
  WriteKit::SetText(cw.CWProgressionV(), LM::WordInward);
  WriteKit::SetText(cw.CWGridWidth(), QString::number(kFactoryWidth));
  WriteKit::SetText(cw.CWGridHeight(), QString::number(kFactoryHeight));
  WriteKit::SetText(cw.CWLineCountH(), QStringLiteral("2"));
  WriteKit::SetText(cw.CWLineCountV(), QStringLiteral("2"));
  WriteKit::SetText(cw.CWOrientation(), LM::WordLandscape);
  WriteKit::SetText(cw.CWRatio(), LM::WordPhi);
  WriteKit::SetText(cw.CWShape(), LM::WordRectangle);
  WriteKit::SetValue(cw.CWTransparency(), 100);
  WriteKit::SetText(cw.CWBorderType(), LM::WordLineLight);

  // The swatch paints itself from the grid colour, inside its frame.
  cw.CWColor()->update();
  // Read by nothing; kept for the size-mode button's menu.
  cw.CWAppWidthBttn()->setProperty("MenuValue", 1);

  WriteKit::SetText(cw.CWGridTitle(), QString());
  WriteKit::SetText(cw.CWGridFooter(), QString());
  WriteKit::SetValue(cw.CWSaveLast(), false);

  // Only the name: the main window keeps its size, and the size-mode cycle goes on
  // from Basic.
  CWHeight = QStringLiteral("Basic");
  CWCrossHair = QStringLiteral("None");
  // The cross-hair button shows the mode that its next press selects.
  cw.CWCrossBttn()->SetPictureNamed(CrossHairButtonIcon(CrossHairPosition(CWCrossHair)));

  Border = 0;
  WriteKit::SetText(cw.CWBorder(), QStringLiteral("0"));
  FactorySizes();

  if (o) {
    o->GridCenter();
    o->SetVisible(true);
    o->Show(0);
  }
  cw.setVisible(true);
  cw.show();
  cw.raise();
  if (o) o->ResizeGrid(0, 0);
}

}  // namespace ControlModule
