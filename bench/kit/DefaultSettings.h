#pragma once

// The default settings file that a launch with this process's XDG_DATA_HOME reads,
// written by the program's own writer, for the benchmarks' writers of settings files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "app/App.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"

namespace kit {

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

}  // namespace kit
