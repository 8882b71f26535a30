#include "controlwindow/FactoryReset.h"

#include "controlwindow/OptionControls.h"
#include "controlwindow/SettingsApply.h"
#include "overlay/OverlayPictures.h"
#include "settings/CrossHairModes.h"
#include "overlay/MyOverlay.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SizeModes.h"
#include "texts/LanguageModule.h"

namespace ControlModule {
namespace {

namespace LM = LanguageModule;
namespace OC = OptionControls;
using OC::Option;

constexpr int kFactoryWidth = 324;
constexpr int kFactoryHeight = 200;
// The phi that the presets and the reset store; the ratio box's own phi is finer.
constexpr double kFactoryRatio = 1.61803398874989;

// What the reset writes into each option control; its handler makes the setting.
QString FactoryText(Option id) {
  switch (id) {
    case Option::CWAspect:
      return LM::Text(LM::WordVariable2);
    case Option::CWAxisH:
      return LM::Text(LM::WordTopBottom);
    case Option::CWAxisV:
      return LM::Text(LM::WordLeftRight);
    case Option::CWBorder: return QStringLiteral("0");
    case Option::CWBorderType:
      return LM::Text(LM::WordLineLight);
    case Option::CWBrush: return QStringLiteral("1");
    case Option::CWProgressionH:
      return LM::Text(LM::WordInward);
    case Option::CWProgressionV:
      return LM::Text(LM::WordInward);
    case Option::CWGridWidth: return QString::number(kFactoryWidth);
    case Option::CWGridHeight: return QString::number(kFactoryHeight);
    case Option::CWLineCountH: return QStringLiteral("2");
    case Option::CWLineCountV: return QStringLiteral("2");
    case Option::CWOrientation:
      return LM::Text(LM::WordLandscape);
    case Option::CWRatio:
      return LM::Text(LM::WordPhi);
    case Option::CWShape:
      return LM::Text(LM::WordRectangle);
  }
  return {};
}

void FactorySizes() {
  Grid.GridWidth = kFactoryWidth;
  Grid.GridHeight = kFactoryHeight;
  if (Pictures.o) Pictures.o->ApplySize(kFactoryWidth, kFactoryHeight);
  Grid.OverlayWidth = kFactoryWidth;
  Grid.OverlayHeight = kFactoryHeight;
}

}  // namespace

void ResetAllSub() {
  OC::PlaceWindow(MainWindowCentredPosition());
  // Centred at the size it keeps, which a small screen may not hold below the title bar.
  OC::StandWindowWhole();

  Figure.AxisH = 2;
  Figure.AxisV = 2;
  Grid.Border = 0;
  Figure.BorderType = LM::Text(LM::WordLightOnly);
  Grid.Brush = 1;
  Figure.ProgressionH = 1;
  Figure.ProgressionV = 1;
  Figure.GridColor = Color::FromRgb(255, 0, 0);
  Grid.GridXYOrigin = 0;
  Grid.Handle = 12;
  Figure.LineCountH = 2;
  Figure.LineCountV = 2;
  FactorySizes();
  if (Pictures.o) Pictures.o->SetAlpha(1.0);
  Grid.Orientation = 0;
  Figure.Ratio = kFactoryRatio;

  // Each write runs the control's handler, which turns the text into the setting. The
  // border type goes in the table's order with the others: of the writes after it
  // only a shape's presets could change it, and the rectangle has none.
  for (const OC::OptionControl& c : OC::Table()) OC::Write(c.Id, FactoryText(c.Id));
  OC::WriteTransparency(100);

  // The swatch paints itself from the grid colour, inside its frame.
  OC::RepaintSwatch();
  // Read by nothing; kept for the size-mode button's menu.
  OC::SetSizeModeMenuValue(1);

  OC::WriteTitle(QString());
  OC::WriteFooter(QString());
  OC::WriteSaveLast(false);

  // Only the name: the main window keeps its size, and the size-mode cycle goes on
  // from the first mode.
  Figure.CWHeight = QLatin1String(kFirstSizeMode);
  Figure.CWCrossHair = QLatin1String(kNoCrossHair);
  OC::ShowCrossHairMode();

  Grid.Border = 0;
  OC::Write(Option::CWBorder, QStringLiteral("0"));
  FactorySizes();

  if (Pictures.o) {
    Pictures.o->GridCenter();
    Pictures.o->SetVisible(true);
    Pictures.o->Show(0);
  }
  OC::ShowWindow();
  if (Pictures.o) Pictures.o->ResizeGrid(0, 0);
}

}  // namespace ControlModule
