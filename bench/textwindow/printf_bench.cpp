// GUV_Printf throughput: lines of 40 characters into a 400 x 300 Text Window on the headless
// backend, each call with its pump and repaint. The peer formats and converts the same lines
// without drawing, so the ratio shows what drawing, scrolling and painting cost.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "guvkit.h"
#include "platform/backend/headless/headless.h"
#include "platform/text/codepage.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/window_classes.h"
#include "textwindow/text_window.h"

using namespace platform;

void UserSetup() {}
void UserMain() {}

namespace {

constexpr int kLines = 10000;
const char kLine[] = "%05d the quick brown fox jumps over it.\n";  // 40 characters with the number

void OpenBenchWindow() {
  static bool ready = false;
  if (!ready) {
    InstallBackend(CreateHeadlessBackend(), PlatformHost());
    RegisterTestWindowClasses();
    ready = true;
  }
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
}

void PrintLines(benchmark::State& state) {
  OpenBenchWindow();
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) GUV_Printf(kLine, i);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetLabel("items_per_second = lines per second");
  CloseTextWindow(0);
}
BENCHMARK(PrintLines)->Unit(benchmark::kMillisecond);

void FormatAndConvertOnly(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kLines; ++i) {
      char text[4096];
      char16_t wide[4096];
      int length = std::snprintf(text, sizeof text, kLine, i);
      benchmark::DoNotOptimize(MultiByteToWideChar(CP_ACP, 0, text, length, wide, 4096));
    }
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(FormatAndConvertOnly)->Unit(benchmark::kMillisecond);

}  // namespace
