#pragma once

// What the settings reader's fuzz target does with each input, shared with the unit
// test that replays the seed corpus: a program fresh from its start-up reads the bytes
// as a settings file, the way an open from the File menu offers them, and must then
// still give a user what a user relies on:
// - the main window, the overlay and the coordinates window's place each on a screen;
// - the overlay within its size limits, its picture and mask at its size;
// - its settings, written to a file and read by another fresh program, written again
//   as the very same bytes (a file saved at quit opens as it was at the next start).
// Each input meets a program of its own, so nothing one input leaves behind reaches
// the next, and a finding reproduces from its file alone.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "TestDesktop.h"
#include "app/ModuleState.h"
#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/SizeLimits.h"
#include "platform/ScreenAreas.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "windows/DataWindow.h"

namespace settings_reader_checks {

// The program as the start-up leaves it: every module state object new, the main
// window made and shown, the overlay launched. The desktop is the tests' quiet one,
// its messages going nowhere, so nothing waits for a person.
inline void LaunchFresh() {
  ResetModuleState();
  UseQuietDesktop().OnMessage = [](const QString&, Messages::Kind) {};
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance().show();
  WireModules();
  ControlModule::LaunchOverlay();
}

inline std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", " +
         std::to_string(r.y()) + ")";
}

// What a user would find wrong with the program as it stands; empty when nothing.
inline std::vector<std::string> Faults() {
  namespace CM = ControlModule;
  namespace OC = OptionControls;
  std::vector<std::string> faults;
  const MyOverlay* o = CM::Pictures.o.get();
  if (!o) return {"the overlay is gone"};

  const QRect overlay(o->Left(), o->Top(), o->Width(), o->Height());
  const long long side = SizeLimits().Side;
  const long long area = SizeLimits().Area;
  if (o->Width() < 1 || o->Height() < 1 || o->Width() > side || o->Height() > side ||
      static_cast<long long>(o->Width()) * o->Height() > area)
    faults.push_back("the overlay is " + Text(overlay) + ", past its size limits");
  for (const auto& [name, picture] : {std::pair{"picture", o->Pict()}, std::pair{"mask", o->Mask()}})
    if (picture && (picture->Width() != o->Width() || picture->Height() != o->Height()))
      faults.push_back(std::string("the overlay's ") + name + " is " + std::to_string(picture->Width()) + "x" +
                       std::to_string(picture->Height()) + " on an overlay of " + Text(overlay));

  const QRect mainWindow(OC::WindowPlace(), OC::WindowFrameSize().expandedTo(QSize(1, 1)));
  const QRect dataWindow(CM::Places.PositionDWLeft, CM::Places.PositionDWTop, DataWindow::kWidth, DataWindow::kHeight);
  for (const auto& [name, place] :
       {std::pair{"the overlay", overlay}, std::pair{"the main window", mainWindow},
        std::pair{"the coordinates window", dataWindow}})
    if (!OnSomeScreen(place)) faults.push_back(std::string(name) + " stands off every screen, " + Text(place));
  return faults;
}

// Reads the bytes into a fresh program and checks it; then writes its settings, reads
// them into another fresh program, checks that one and writes again. Returns what is
// wrong, each fault with the stage it was found at. The program is let go of at the
// end: no window outlives the input.
inline std::vector<std::string> CheckInput(const QByteArray& bytes) {
  namespace CM = ControlModule;
  std::vector<std::string> faults;
  const auto collect = [&faults](const char* stage) {
    for (const std::string& fault : Faults()) faults.push_back(std::string(stage) + ": " + fault);
  };
  LaunchFresh();
  CM::ReadSettingsBytes(bytes);
  collect("after the input");
  const QByteArray written = CM::EncodeSettings(CM::CaptureSettings());

  LaunchFresh();
  if (!CM::ReadSettingsBytes(written)) faults.push_back("the file written after the input is not read back");
  collect("after the file written from it");
  const QByteArray again = CM::EncodeSettings(CM::CaptureSettings());
  if (again != written) {
    qsizetype at = 0;
    while (at < written.size() && at < again.size() && written[at] == again[at]) ++at;
    faults.push_back("the file written after reading it back differs from the one read, from byte " +
                     std::to_string(at) + " of " + std::to_string(written.size()) + ": " +
                     written.mid(at, 24).toHex(' ').toStdString() + " became " +
                     again.mid(at, 24).toHex(' ').toStdString());
  }
  ResetModuleState();
  return faults;
}

}  // namespace settings_reader_checks
