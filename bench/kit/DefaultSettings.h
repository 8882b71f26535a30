#pragma once

// The default settings file that a launch with this process's XDG_DATA_HOME reads,
// written by the program's own writer, for the benchmarks' writers of settings files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>

#include "app/App.h"
#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/OverlayLaunch.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"

namespace kit {

// The program's state as a launch without settings files leaves it. Needs the
// application object.
inline void Launched() {
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance();
  WireModules();
  ControlModule::LaunchOverlay();
}

// Writes the record where the program looks for its default settings, then lets the
// program's windows go (ShutDown). The file's path; empty when it could not be written.
inline QString WriteDefaultSettings(const ControlModule::SettingsRecord& record) {
  const QString path = ControlModule::DefaultFilePath();
  const QByteArray bytes = ControlModule::EncodeSettings(record);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
  file.close();
  ShutDown();
  return written && ControlModule::DecodeSettings(bytes) ? path : QString();
}

// Writes the state a launch without settings files leaves, as `edit` changes it, with
// the main window where a launch centres it.
inline QString WriteDefaultSettings(const std::function<void(ControlModule::SettingsRecord&)>& edit) {
  Launched();
  ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
  // The placeholders: the main window stands where a launch centres it.
  record.WindowLeft = 1.0;
  record.WindowTop = 2.0;
  edit(record);
  return WriteDefaultSettings(record);
}

}  // namespace kit
