// The entry of the benchmarks that draw on a display (display_backend.h).
#include <benchmark/benchmark.h>

#include "bench/support/display_backend.h"

int main(int argc, char** argv) {
  if (!InstallBenchDisplay(&argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
