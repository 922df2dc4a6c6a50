// A program that animates without pumping: GUV_ShowImage of an 800 x 480 image in a loop that
// never comes back to its queue, on the headless backend or (--x11) on the X display. The
// presents per second should be the display's frame rate, however many calls a frame brings;
// presents per call shows how many calls one present stands for.
#include <benchmark/benchmark.h>

#include "bench/support/display_backend.h"
#include "guvkit.h"

void UserSetup() {}
void UserMain() {}

namespace {

constexpr int kSlot = 0;
constexpr int kCalls = 1000;

void ShowImageWithoutPumping(benchmark::State& state) {
  GUV_CreateImage(kSlot, "animation", 0, 0, 800, 480, 100);
  long calls = 0;
  WaitForLastPresent();
  const long presentsBefore = PresentsSoFar();
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      // A picture of its own each call, so that every present shows a new one.
      GUV_SetPixel(i % 800, 0, i);
      GUV_ShowImage(kSlot);
    }
    calls += kCalls;
  }
  WaitForLastPresent();
  const double presents = static_cast<double>(PresentsSoFar() - presentsBefore);
  state.SetItemsProcessed(calls);
  state.counters["presents"] = benchmark::Counter(presents, benchmark::Counter::kIsRate);
  state.counters["presents_per_call"] = presents / static_cast<double>(calls);
  state.SetLabel("items_per_second = calls per second");
  GUV_DestroyImage(kSlot);
}
BENCHMARK(ShowImageWithoutPumping)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
