#pragma once

#include "menus/MenuTable.h"

// The menu commands themselves, one per entry or per kind of entry; bound by name in
// MenuCommands.cpp.
namespace MenuCommands {

// File menu
void ImageSave_Action(const MenuEntry&);
void ImageCopy_Action(const MenuEntry&);
void ImagePrint_Action(const MenuEntry&);
void SettingsSave_Action(const MenuEntry&);
void SettingsOpen_Action(const MenuEntry&);
void DefaultSave_Action(const MenuEntry&);
void Reset_Action(const MenuEntry&);
void DefaultDelete_Action(const MenuEntry&);
void DataWindowOpen_Action(const MenuEntry&);
void PaletteWindowOpen_Action(const MenuEntry&);
void CWMinimize_Action(const MenuEntry&);

// View menu: presets, cross-hair modes, border, orientation, aspect, toggles, zoom
void Preset_Action(const MenuEntry&);
void Diagonal_Action(const MenuEntry&);
void Diagonals0xxx1000v_Action(const MenuEntry&);
void Diagonals0xxx10002_Action(const MenuEntry&);
void Diagonals0xxx10003_Action(const MenuEntry&);
void Diagonals0xxx10004_Action(const MenuEntry&);
void Diagonals0xxx10005_Action(const MenuEntry&);
void BorderPixels0_Action(const MenuEntry&);
void BorderPixels50_Action(const MenuEntry&);
void BorderPixels100_Action(const MenuEntry&);
void BorderPixels150_Action(const MenuEntry&);
void BorderPixelsPhiGrid_Action(const MenuEntry&);
void BorderPixelsPhiBorder_Action(const MenuEntry&);
void OrientationLandscape_Action(const MenuEntry&);
void OrientationPortrait_Action(const MenuEntry&);
void AspectVariable_Action(const MenuEntry&);
void AspectRatioPhi_Action(const MenuEntry&);
void AspectRatio1_Action(const MenuEntry&);
void GridVisible_Action(const MenuEntry&);
void GridLock_Action(const MenuEntry&);
void ViewZoom_Action(const MenuEntry&);

// Help menu
void HelpAbout_Action(const MenuEntry&);
void HelpQuickStart_Action(const MenuEntry&);
void HelpOnline_Action(const MenuEntry&);
void HelpHomePage_Action(const MenuEntry&);
void ActSupportMenuItem_Action(const MenuEntry&);

}  // namespace MenuCommands
