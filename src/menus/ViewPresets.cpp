#include "menus/ViewPresets.h"

#include <optional>

#include "controlwindow/OptionControls.h"
#include "menus/MenuTable.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "overlay/RedrawHold.h"
#include "settings/ControlModule.h"
#include "windows/DataWindow.h"

namespace ViewPresets {
namespace {

namespace CM = ControlModule;
namespace OC = OptionControls;

// The show-and-hide procedure decides by the window's own visibility, and a preset
// must never show it. A window hidden with its shown flag set (the main window is
// minimised) is closed by clearing the flag alone, so restoring the main window does
// not bring it back.
void CloseCoordinatesWindow() {
  if (DataWindow::Exists() && DataWindow::Instance()->Visible()) {
    // Hiding gives back the border the window widened; the writes that follow start
    // from it.
    CM::DataWindowOpenSub();
  } else {
    CM::Places.VisibleStatusDW = false;
  }
}

}  // namespace

void Run(const ViewPreset& row) {
  // Hidden while the handlers below redraw on the way, so the figure shows once,
  // drawn from the final settings. The overlay lives from launch to quit; before the
  // launch only the controls are written.
  MyOverlay* o = CM::Pictures.o.get();
  if (o) o->SetVisible(false);
  // Every handler below redraws, and the closing resize redraws after them all: theirs
  // are sketched, each leaving the next what it would have left, and the resize draws
  // the figure once.
  std::optional<RedrawSketch> sketch(std::in_place, CM::Pictures.o);

  if (row.ClosesCoordinates && CM::Places.VisibleStatusDW) CloseCoordinatesWindow();

  if (row.Orientation != kFromBox) CM::Grid.Orientation = row.Orientation;
  CM::Grid.OverlayWidth = row.Width;
  CM::Grid.OverlayHeight = row.Height;
  CM::Figure.Ratio = row.Ratio;

  for (std::size_t k = 0; k < kWriteOrder.size(); ++k) {
    const PresetCell& cell = row.Writes[k];
    if (cell.Writes()) OC::Write(kWriteOrder[k], cell.Text());
  }

  OC::WriteSaveLast(false);

  if (!o) {
    CM::Grid.GridWidth = row.Width;
    CM::Grid.GridHeight = row.Height;
    CM::Grid.OverlayWidth = row.Width;
    CM::Grid.OverlayHeight = row.Height;
    return;
  }
  // The overlay takes the row's size around the border in force; the module's sizes
  // follow it.
  o->ApplySize(row.Width, row.Height);
  o->SetVisible(true);
  o->Show(0);
  sketch.reset();
  // Takes the border off the overlay's size for the grid and, under a fixed aspect,
  // the grid's height from its width; then draws the figure anew.
  o->ResizeGrid(0, 0);
}

QStringList EntryNames() {
  QStringList names;
  for (const MenuEntry& entry : MenuTable::Entries())
    if (entry.Preset) names << QLatin1String(entry.Name);
  return names;
}

bool Run(const QString& entryName) {
  const MenuEntry* entry = MenuTable::Find(entryName);
  if (!entry || !entry->Preset) return false;
  Run(*entry->Preset);
  return true;
}

}  // namespace ViewPresets
