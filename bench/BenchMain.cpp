// The benchmarks run on the offscreen platform with a fixed 1024x768 screen and the
// program's resources registered. Figures that are not Google Benchmark timings (processor
// use, tick accuracy) are printed by their own benchmarks as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "resources/Resources.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) {
    std::string platform = std::string("offscreen:configfile=") + MOLVAP_BENCH_SCREEN_CONFIG;
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  }
  QApplication app(argc, argv);
  RegisterResources();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
