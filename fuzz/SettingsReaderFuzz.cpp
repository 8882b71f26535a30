// Fuzz target of the settings reader: every input is offered to the program as a
// settings file, the way an open from the File menu offers it, into a launched
// program with its main window and overlay. Build with LX_FUZZ=ON (clang), run as
//   settings_reader_fuzz -max_total_time=60 <copy of fuzz/corpus>
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/App.h"
#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/OverlayLaunch.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A settings folder of our own: the launch looks there for the last settings.
  static auto* dataHome = new QTemporaryDir();
  qputenv("XDG_DATA_HOME", dataHome->path().toLocal8Bit());
  static auto* application = new QApplication(*argc, *argv);
  (void)application;
  FileDialogs::SetSaveDialog([](const QString&, const QString&, const QString&) { return QString(); });
  FileDialogs::SetOpenDialog([](const QString&) { return QString(); });
  Messages::SetSink([](const QString&) {});
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance().show();
  WireModules();
  ControlModule::LaunchOverlay();
  // The overlay must go while Qt is still there, not among the static destructors.
  std::atexit([] { ShutDown(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ControlModule::ReadSettingsBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  return 0;
}
