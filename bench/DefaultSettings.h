#pragma once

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

// Writes the default settings file that a benchmark starts the program with, where the
// program looks for it (the settings folder under XDG_DATA_HOME), by the program's own
// writer: the state a launch without settings files leaves, as `edit` changes it.
// Answers the file's path, or an empty one when it could not be written. Needs the
// application object; makes the program's windows and lets them go again.
inline QString WriteDefaultSettings(const std::function<void(ControlModule::SettingsRecord&)>& edit) {
  namespace CM = ControlModule;
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance();
  WireModules();
  CM::LaunchOverlay();

  CM::SettingsRecord record = CM::CaptureSettings();
  // The placeholders: the main window stands where a launch centres it.
  record.WindowLeft = 1.0;
  record.WindowTop = 2.0;
  edit(record);

  const QString path = CM::DefaultFilePath();
  const QByteArray bytes = CM::EncodeSettings(record);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
  file.close();
  ShutDown();
  return written && CM::DecodeSettings(bytes) ? path : QString();
}
