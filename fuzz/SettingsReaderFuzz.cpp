// Fuzz target of the settings reader: one program, launched once and put back at its
// start before each input, reads every input as a settings file and writes its
// settings back; what it must then give is checked in SettingsReaderChecks.h. A fault
// aborts with its description, so the fuzzer keeps the input. Build with LX_FUZZ=ON
// (clang), run as scripts/test does (LX_FUZZ=1):
//   settings_reader_fuzz -max_total_time=60 -max_len=5678 -len_control=0 <copy of fuzz/corpus>
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SettingsReaderChecks.h"

namespace {

// Made once the application stands; never deleted, like the application: the process
// ends with them.
settings_reader_checks::Session* session = nullptr;

}  // namespace

// AddressSanitizer's settings for this target, which ASAN_OPTIONS may still override:
// fresh memory is not filled, freed memory waits in a quarantine of 32 MB rather than
// 256 before it is handed out again, and no allocation keeps the stack that made it.
// A settings file read redraws the overlay dozens of times, each redraw laying out its
// texts anew, and filling, recycling and recording those allocations took half of each
// input's time. A finding that needs the stack of an allocation replays with
// ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
  return "max_malloc_fill_size=0:quarantine_size_mb=32:malloc_context_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // A settings folder of our own, empty: the launch finds no last settings there.
  static auto* dataHome = new QTemporaryDir();
  qputenv("XDG_DATA_HOME", dataHome->path().toLocal8Bit());
  static auto* application = new QApplication(*argc, *argv);
  (void)application;
  session = new settings_reader_checks::Session();
  // The overlay is never let go of: at the process's end Qt takes part of itself down
  // before the module state's destructors run, and a window closed then crashes. Held
  // here, it stays reachable, so no leak is reported either.
  std::atexit([] {
    [[maybe_unused]] static auto* kept = new ControlModule::OverlayPictures(std::move(ControlModule::Pictures));
    const settings_reader_checks::Session::Counts& n = session->Tally();
    std::fprintf(stderr,
                 "settings reader fuzz: %lld inputs, %lld read as settings files, %lld of them written back as read; "
                 "%lld resets read the start's file, %lld launched anew\n",
                 n.Inputs, n.Read, n.WrittenAsRead, session->ReadResets(), session->Relaunches());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const long long relaunches = session->Relaunches();
  const std::vector<std::string> faults =
      session->Check(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  // A launch anew costs a thousand inputs: a reset that needs it is worth mending.
  if (session->Relaunches() != relaunches && session->Relaunches() <= 10)
    std::fprintf(stderr, "settings reader fuzz: the start's settings did not bring the start back (%lld times):%s\n",
                 session->Relaunches(), session->LastRelaunch().c_str());
  if (faults.empty()) return 0;
  for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}
