// The File and Help menus' commands: image output, settings files, the secondary
// windows and the maker's web pages.
#include <QFile>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CommandList.h"
#include "platform/Links.h"
#include "overlay/MyOverlay.h"
#include "palette/PaletteWindow.h"
#include "platform/Messages.h"
#include "settings/ControlModule.h"
#include "settings/FactoryReset.h"
#include "settings/SettingsFiles.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"
#include "windows/SupportWindow.h"

namespace CM = ControlModule;

namespace MenuCommands {
namespace {

// A missing file is skipped quietly; one that stays says so.
void DeleteIfPresent(const QString& path) {
  if (path.isEmpty() || !QFile::exists(path)) return;
  if (!QFile::remove(path)) Messages::Show(QStringLiteral("The settings file %1 could not be deleted.").arg(path));
}

}  // namespace

void ImageSave_Action(const MenuEntry&) {
  if (CM::o) CM::o->ImageSave();
}

void ImageCopy_Action(const MenuEntry&) {
  if (CM::o) CM::o->ImageCopy();
}

void ImagePrint_Action(const MenuEntry&) {
  if (CM::o) CM::o->ImagePrint();
}

void SettingsSave_Action(const MenuEntry&) { CM::SaveSettingsSub(); }
void SettingsOpen_Action(const MenuEntry&) { CM::OpenSettingsSub(); }
void DefaultSave_Action(const MenuEntry&) { CM::SaveDefaultSub(); }

// Both end in a redraw of their own.
void Reset_Action(const MenuEntry&) {
  if (CM::DefaultSettings)
    CM::OpenDefaultSub();
  else
    CM::ResetAllSub();
}

void DefaultDelete_Action(const MenuEntry&) {
  DeleteIfPresent(CM::DefaultFilePath());
  DeleteIfPresent(CM::LastFilePath());
  OptionControls::WriteSaveLast(false);
  CM::DefaultSettings = false;
  CM::ResetAllSub();
  if (CM::o) CM::o->RedrawGrid();
}

void DataWindowOpen_Action(const MenuEntry&) { CM::DataWindowOpenSub(); }

// Ends with the palette shown and the grid hidden, whatever stood before; the
// palette's shown flag is the palette's own business.
void PaletteWindowOpen_Action(const MenuEntry&) {
  PaletteWindow* palette = SingleWindow<PaletteWindow>::Instance();
  palette->show();
  palette->raise();
  if (CM::o) CM::o->SetVisible(false);
}

// The window's minimise event carries the other windows along.
void CWMinimize_Action(const MenuEntry&) { ControlWindow::Instance().showMinimized(); }

void HelpAbout_Action(const MenuEntry&) {
  AboutBox* about = SingleWindow<AboutBox>::Instance();
  about->repaint();
  about->show();
  about->raise();
  CM::VisibleStatusAW = true;
}

void HelpQuickStart_Action(const MenuEntry&) { Links::Open(Links::QuickStart()); }
void HelpOnline_Action(const MenuEntry&) { Links::Open(Links::OnlineHelp()); }
void HelpHomePage_Action(const MenuEntry&) { Links::Open(Links::MakerHome()); }

void ActSupportMenuItem_Action(const MenuEntry&) {
  SupportWindow* support = SingleWindow<SupportWindow>::Instance();
  support->show();
  support->raise();
}

}  // namespace MenuCommands
