// The settings reads of SettingsReadRedrawsTest, made by the program as it is but for
// its redraws, each drawn when asked for (EveryRedrawHolds.cpp):
//   every_redraw_reads FOLDER OUT
// reads the files of FOLDER in turn (settings_reads_in_turn::ReadInTurn) and writes what
// each read left to the file OUT.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "app/App.h"
#include "app/Wiring.h"
#include "controlwindow/SettingsReadsInTurn.h"
#include "platform/widgets/KitStyle.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: every_redraw_reads FOLDER OUT\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A settings folder of its own, as each unit-test process has.
  QTemporaryDir dataHome;
  if (!dataHome.isValid()) return 1;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  QApplication app(argc, argv);
  // As the unit tests' own start-up (tests/TestMain.cpp).
  InstallKitStyle();
  WireModules();
  const std::vector<QByteArray> files = settings_reads_in_turn::FilesIn(QString::fromLocal8Bit(argv[1]));
  const bool saved = settings_reads_in_turn::Save(QString::fromLocal8Bit(argv[2]), settings_reads_in_turn::ReadInTurn(files));
  ShutDown();
  if (!saved) std::fprintf(stderr, "every_redraw_reads: could not write %s\n", argv[2]);
  return saved ? 0 : 1;
}
