// Fuzz target of the settings reader: every input is offered, as a settings file, to a
// program fresh from its start-up, and what a user relies on is checked after it
// (SettingsReaderChecks.h). A fault aborts with its description, so the fuzzer keeps
// the input. Build with LX_FUZZ=ON (clang), run as
//   settings_reader_fuzz -max_total_time=60 <copy of fuzz/corpus>
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SettingsReaderChecks.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A settings folder of our own, empty: the launch finds no last settings there.
  static auto* dataHome = new QTemporaryDir();
  qputenv("XDG_DATA_HOME", dataHome->path().toLocal8Bit());
  // Never deleted: every input's windows are gone before the next input, and the
  // application stays for the process's last moment.
  static auto* application = new QApplication(*argc, *argv);
  (void)application;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> faults = settings_reader_checks::CheckInput(
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (faults.empty()) return 0;
  for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}
