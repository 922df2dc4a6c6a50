// GUV_Printf throughput: 10 000 lines of 40 characters into a 400 x 300 Text Window, each call
// with its pump, on the headless backend or (--x11) on the X display; an iteration's time ends
// when its last line is on the display. The peer formats and converts the same lines without
// drawing, so the ratio shows what drawing, scrolling and presenting cost. The lines per second
// of the printing thread's processor time tell what a core of its own would give, on a machine
// where other work competes for the processors. On X11, output_x11.sh sets the lines per
// second against xterm's on the same server. PrintLines/1 logs every line as well: against
// PrintLines/0 it shows what the log costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "bench/support/display_backend.h"
#include "core/process_values.h"
#include "guvkit.h"
#include "platform/text/codepage.h"
#include "textwindow/log_text.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"

using namespace platform;

void UserSetup() {}
void UserMain() {}

namespace {

constexpr int kLines = 10000;
const char kLine[] = "%05d the quick brown fox jumps over it.\n";  // 40 characters with the number

// Processor time of the calling thread: what printing costs, however busy the machine is.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Argument 1: with the window's log on, written into the current folder (and removed after).
void PrintLines(benchmark::State& state) {
  GUV_OpenTextWindow(0, 0, 0, 400, 300);
  const bool logged = state.range(0) == 1;
  if (logged) StartLog(0);
  WaitForLastPresent();
  const long presentsBefore = PresentsSoFar();
  double printingSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double printingBefore = ThreadSeconds();
    for (int i = 0; i < kLines; ++i) GUV_Printf(kLine, i);
    printingSeconds += ThreadSeconds() - printingBefore;
    const std::chrono::duration<double> took = WaitForLastPresent() - start;
    state.SetIterationTime(took.count());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines_per_printing_cpu_second"] =
      static_cast<double>(state.iterations() * kLines) / printingSeconds;
  // One a display frame: a handful for the 10 000 lines, not one a line.
  state.counters["presents_per_10000_lines"] = benchmark::Counter(
      static_cast<double>(PresentsSoFar() - presentsBefore), benchmark::Counter::kAvgIterations);
  state.SetLabel(logged ? "logged; items_per_second = lines per second"
                        : "items_per_second = lines per second");
  CloseTextWindow(0);
  if (logged) std::remove(textwindow::LogFilePath(StartDirectoryPath, InstanceNo, 0).c_str());
}
BENCHMARK(PrintLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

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
