#include <benchmark/benchmark.h>

#include "PaintWatch.h"
#include "app/App.h"
#include "platform/base/LargeBlocks.h"

// Google Benchmark's main, with an application object for the code that needs one;
// headless unless a platform is chosen.
int main(int argc, char** argv) {
  GiveLargeBlocksBack();  // as the program's main does
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PaintWatch app(argc, argv);
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  // Windows the benchmarks made must go while the application object exists.
  ShutDown();
  return 0;
}
