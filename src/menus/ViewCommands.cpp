// The View menu's commands but the presets' own steps: cross-hair modes, borders,
// orientation, aspect, the grid's lock and visibility, and the zoom dialog.
#include <QAction>
#include <cmath>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "menus/CommandList.h"
#include "menus/GoldenMatte.h"
#include "menus/ViewPresets.h"
#include "overlay/CrossHairModes.h"
#include "overlay/MyOverlay.h"
#include "platform/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/ZoomWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;
using OptionControls::Option;

namespace MenuCommands {
namespace {

void Redraw() {
  if (CM::o) CM::o->RedrawGrid();
}

// Stores the entry's mode and lets the cross-hair button show the mode after it.
void ChooseMode(const MenuEntry& entry) {
  ChooseCrossHairMode(CrossHairPosition(QLatin1String(entry.CrossHair)));
  OptionControls::ShowCrossHairMode();
}

// A root-n rectangle cut into n strips of equal width.
void RootRectangle(const MenuEntry& entry, int n) {
  ChooseMode(entry);
  // The line-ratio list's "1" reads the same in every language.
  OptionControls::Write(Option::CWRatio, QStringLiteral("1"));
  OptionControls::Write(Option::CWLineCountV, QString::number(n));
  OptionControls::Write(Option::CWAspect, Format(1.0 / std::sqrt(static_cast<double>(n)), QStringLiteral("0.00000")));
  OptionControls::WriteIndicator(false);
  Redraw();
}

void FixedBorder(int b) {
  if (CM::o) CM::o->BorderSize(b);
}

void Orientation(int orientation, const QString& word) {
  CM::Orientation = orientation;
  OptionControls::Write(Option::CWOrientation, word);
  if (CM::o) CM::o->ResizeGrid(0, 0);
}

void SetItemText(const char* name, const QString& text) {
  if (QAction* item = CWMenu::Instance().Item(QLatin1String(name))) item->setText(text);
}

}  // namespace

void Preset_Action(const MenuEntry& entry) { ViewPresets::Run(QLatin1String(entry.Name)); }

void Diagonal_Action(const MenuEntry& entry) {
  ChooseMode(entry);
  Redraw();
}

void Diagonals0xxx1000v_Action(const MenuEntry& entry) {
  ChooseMode(entry);
  OptionControls::WriteIndicator(false);
  Redraw();
}

void Diagonals0xxx10002_Action(const MenuEntry& entry) { RootRectangle(entry, 2); }
void Diagonals0xxx10003_Action(const MenuEntry& entry) { RootRectangle(entry, 3); }
void Diagonals0xxx10004_Action(const MenuEntry& entry) { RootRectangle(entry, 4); }
void Diagonals0xxx10005_Action(const MenuEntry& entry) { RootRectangle(entry, 5); }

void BorderPixels0_Action(const MenuEntry&) { FixedBorder(0); }
void BorderPixels50_Action(const MenuEntry&) { FixedBorder(50); }
void BorderPixels100_Action(const MenuEntry&) { FixedBorder(100); }
void BorderPixels150_Action(const MenuEntry&) { FixedBorder(150); }

void BorderPixelsPhiGrid_Action(const MenuEntry&) {
  if (!CM::o) return;
  if (const std::optional<int> border = GoldenMatte::OutFromGrid(CM::GridWidth, CM::GridHeight))
    CM::o->BorderSize(*border);
}

void BorderPixelsPhiBorder_Action(const MenuEntry&) {
  if (!CM::o) return;
  MyOverlay& o = *CM::o;
  const long long b0 = CM::Border;
  const long long outerH = CM::GridHeight + 2 * b0;
  const long long outerW = CM::GridWidth + 2 * b0;
  if (outerH > kFieldLimit || outerW > kFieldLimit) return;
  const std::optional<int> chosen = GoldenMatte::InFromBorder(static_cast<int>(outerW), static_cast<int>(outerH));
  if (!chosen) return;
  const long long bc = *chosen;
  const QString pattern = QStringLiteral("#####");
  o.SetVisible(false);
  // The border field moves the overlay by the border's change so that the grid stays;
  // the size fields then give back the outer size, and the move is undone below.
  OptionControls::Write(Option::CWBorder, Format(static_cast<double>(bc), pattern));
  OptionControls::Write(Option::CWGridHeight, Format(static_cast<double>(outerH - 2 * bc), pattern));
  OptionControls::Write(Option::CWGridWidth, Format(static_cast<double>(outerW - 2 * bc), pattern));
  const int shift = static_cast<int>(b0 - bc);
  o.Move(o.Left() - shift, o.Top() - shift);
  o.SetVisible(true);
  o.RecreateGrid();
}

void OrientationLandscape_Action(const MenuEntry&) { Orientation(0, LM::Text(LM::WordLandscape)); }
void OrientationPortrait_Action(const MenuEntry&) { Orientation(1, LM::Text(LM::WordPortrait)); }

void AspectVariable_Action(const MenuEntry&) { OptionControls::Write(Option::CWAspect, LM::Text(LM::WordVariable2)); }
void AspectRatioPhi_Action(const MenuEntry&) { OptionControls::Write(Option::CWAspect, LM::Text(LM::Word1Phi)); }
void AspectRatio1_Action(const MenuEntry&) { OptionControls::Write(Option::CWAspect, LM::Text(LM::Word11)); }

// Decides from whether the grid shows now, not from the last pick, so that a grid
// hidden or shown by anything else still follows the first pick.
void GridVisible_Action(const MenuEntry&) {
  const bool shown = CM::o && CM::o->Visible();
  CM::GridVisibleStatus = !shown;
  SetItemText("GridVisible", QLatin1String(shown ? MenuTable::kShowGridText : MenuTable::kHideGridText));
  if (!CM::o) return;
  if (shown) {
    CM::o->SetVisible(false);
  } else {
    CM::o->SetVisible(true);
    CM::o->RedrawGrid();
  }
}

void GridLock_Action(const MenuEntry&) {
  CM::GridLockStatus = !CM::GridLockStatus;
  const bool locked = CM::GridLockStatus;
  SetItemText("GridLock", locked ? LM::Text(LM::WordUnlockActivate) : LM::Text(LM::WordLockDeactivate));
  ControlWindow::Instance().CWGridLockBttn()->SetPictureNamed(locked ? QStringLiteral("lxicon15lockclosed")
                                                                     : QStringLiteral("lxicon15lockopen"));
  if (CM::o) CM::o->SetIgnoreMouseClicks(locked);
}

void ViewZoom_Action(const MenuEntry&) {
  ZoomWindow* zoom = SingleWindow<ZoomWindow>::Instance();
  zoom->show();
  zoom->raise();
}

}  // namespace MenuCommands
