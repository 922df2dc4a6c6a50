// The lenticular program's resampling and renders against their peers, each iteration running
// ours and then the peer's on the same pixels (peer_race.h): every kernel against OpenCV's
// resize with the matching interpolation (INTER_NEAREST, INTER_LINEAR, INTER_CUBIC) from the
// sample pair to the default work image (4800 x 480) and to the largest (19848 x 4676); the
// BETA, STABLE and PRINT renders of the default session against a plain gather of the same
// result from a table of source pixels. "one_core" runs pin both sides to the core they start
// on, with one thread each; "all_cores" let both use every core. RenderFull at the largest
// size has no peer: it reports its time.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/print_render.h"
#include "app/render_modes.h"
#include "app/resample_kernels.h"
#include "app/row_threads.h"
#include "app/stable_render.h"
#include "app/work_images.h"
#include "bench/app/default_session.h"
#include "bench/support/peer_race.h"
#include "guvkit.h"

void UserSetup() {}
void UserMain() {}

namespace {

// Both sides on one core, or both on all of them, for the life of the value.
class Cores {
 public:
  explicit Cores(bool one) : one_(one) {
    pthread_getaffinity_np(pthread_self(), sizeof saved_, &saved_);
    if (one_) {
      cpu_set_t single;
      CPU_ZERO(&single);
      CPU_SET(sched_getcpu(), &single);
      pthread_setaffinity_np(pthread_self(), sizeof single, &single);
    }
    SetRowThreads(one_ ? 1 : 0);
    cv::setNumThreads(one_ ? 1 : -1);
  }
  ~Cores() {
    pthread_setaffinity_np(pthread_self(), sizeof saved_, &saved_);
    SetRowThreads(0);
    cv::setNumThreads(-1);
  }

 private:
  bool one_;
  cpu_set_t saved_;
};

cv::Mat SourceAsBgr() {
  const ImageSlot& source = ImageSlotTable[kSourceSlot];
  const cv::Mat words(source.height, source.width, CV_8UC4, PixelPointerTable[kSourceSlot]);
  cv::Mat bgr;
  cv::cvtColor(words, bgr, cv::COLOR_BGRA2BGR);
  return bgr;
}

using Kernel = void (*)(int, int, int, int);
struct KernelCase {
  Kernel kernel;
  int interpolation;
};
const KernelCase kKernels[] = {{ResampleNearest, cv::INTER_NEAREST},
                               {ResampleBilinear, cv::INTER_LINEAR},
                               {ResampleBicubic, cv::INTER_CUBIC},
                               {ResampleBilinear01, cv::INTER_LINEAR},
                               {ResampleBilinear02, cv::INTER_LINEAR}};
const char* const kKernelNames[] = {"Nearest", "Bilinear_GUV", "Bicubic_GUV", "Bilinear01",
                                    "Bilinear02"};

// Arguments: kernel, destination width and height, one core (1) or all (0).
void Resample(benchmark::State& state) {
  OpenDefaultSessionOnce();
  const KernelCase& kernel = kKernels[state.range(0)];
  const int width = static_cast<int>(state.range(1));
  const int height = static_cast<int>(state.range(2));
  GUV_ResizeImage(kWorkSlot, width, height);
  const cv::Mat source = SourceAsBgr();
  cv::Mat peer;
  const Cores cores(state.range(3) == 1);
  RaceAgainstPeer(
      state, [&] { kernel.kernel(kPairWidth, kPairHeight, width, height); },
      [&] { cv::resize(source, peer, cv::Size(width, height), 0, 0, kernel.interpolation); });
  state.SetLabel(std::string(kKernelNames[state.range(0)]) +
                 (state.range(3) == 1 ? " one_core" : " all_cores"));
}
void ResampleCases(benchmark::internal::Benchmark* b) {
  for (int kernel = 0; kernel < 5; ++kernel) {
    for (const int one : {1, 0}) {
      b->Args({kernel, 4800, 480, one});
      b->Args({kernel, 19848, 4676, one});
    }
  }
}
BENCHMARK(Resample)->Apply(ResampleCases)->Unit(benchmark::kMillisecond)->UseManualTime();

// The work image as words of their own index + 1, a byte order per pass, so that three
// renders tell which work pixel each result channel comes from; 0 stays "outside" (and
// "not written", the result being cleared first).
std::vector<std::uint32_t> GatherTable(void (*render)()) {
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const std::size_t pixels = std::size_t{1} * work.width * work.height;
  const std::size_t results = std::size_t{1} * result.width * result.height;
  std::vector<std::uint32_t> saved(PixelPointerTable[kWorkSlot],
                                   PixelPointerTable[kWorkSlot] + 4 * pixels);
  auto* words = reinterpret_cast<std::uint32_t*>(PixelPointerTable[kWorkSlot]);
  const auto* out = reinterpret_cast<const std::uint32_t*>(PixelPointerTable[kResultSlot]);
  std::vector<std::uint32_t> table(3 * results, 0);
  // Pass p puts byte b of the index into channel (b + p) mod 3; channel c then holds byte
  // (c - p) mod 3 of its own source's index.
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < pixels; ++i) {
      const std::uint32_t index = static_cast<std::uint32_t>(i + 1);
      std::uint32_t word = 0;
      for (int b = 0; b < 3; ++b) {
        word |= ((index >> (8 * b)) & 0xFF) << (8 * (2 - (b + pass) % 3));
      }
      words[i] = word;
    }
    std::memset(PixelPointerTable[kResultSlot], 0, 4 * results);
    render();
    for (std::size_t p = 0; p < results; ++p) {
      for (int c = 0; c < 3; ++c) {
        const int b = ((c - pass) % 3 + 3) % 3;
        const std::uint32_t byte = (out[p] >> (8 * (2 - c))) & 0xFF;
        table[3 * p + c] |= byte << (8 * b);
      }
    }
  }
  std::memcpy(words, saved.data(), 4 * pixels);
  return table;
}

// The plain gather: each channel of each result pixel from its work pixel, 0 for none.
void Gather(const std::vector<std::uint32_t>& table, const std::uint32_t* padded_work,
            std::uint32_t* out, std::size_t results) {
  for (std::size_t p = 0; p < results; ++p) {
    const std::uint32_t* t = &table[3 * p];
    out[p] = (padded_work[t[0]] & 0xFF0000) | (padded_work[t[1]] & 0x00FF00) |
             (padded_work[t[2]] & 0x0000FF);
  }
}

// Arguments: render mode, one core (1) or all (0). Anti-aliasing off, so that every result
// channel is one work pixel's and a table gather gives the same bytes.
void Render(benchmark::State& state) {
  OpenDefaultSessionOnce();
  const int mode = static_cast<int>(state.range(0));
  void (*const renders[])() = {RenderBeta, RenderStable, RenderPrint};
  App.aa = false;
  App.render_mode = mode;
  App.scale = mode == kRenderPrint ? 1 : 3;
  RebuildWorkImages();
  RenderFull();
  const std::vector<std::uint32_t> table = GatherTable(renders[mode]);
  const ImageSlot& work = ImageSlotTable[kWorkSlot];
  const std::size_t results =
      std::size_t{1} * ImageSlotTable[kResultSlot].width * ImageSlotTable[kResultSlot].height;
  std::vector<std::uint32_t> padded(std::size_t{1} * work.width * work.height + 1, 0);
  std::memcpy(padded.data() + 1, PixelPointerTable[kWorkSlot], 4 * (padded.size() - 1));
  std::vector<std::uint32_t> peer(results);
  // PRINT leaves the last row as it was: black on both sides.
  std::memset(PixelPointerTable[kResultSlot], 0, 4 * results);
  renders[mode]();
  Gather(table, padded.data(), peer.data(), results);
  if (std::memcmp(peer.data(), PixelPointerTable[kResultSlot], 4 * results) != 0) {
    state.SkipWithError("the gather does not give the render's bytes");
    return;
  }
  {
    const Cores cores(state.range(1) == 1);
    RaceAgainstPeer(
        state, [&] { renders[mode](); },
        [&] {
          Gather(table, padded.data(), peer.data(), results);
          benchmark::ClobberMemory();
        });
  }
  if (state.counters.count("ours_ms") != 0) {
    state.counters["frames_per_second"] = 1000 / state.counters["ours_ms"];
  }
  const char* const names[] = {"BETA", "STABLE", "PRINT"};
  state.SetLabel(std::string(names[mode]) + (state.range(1) == 1 ? " one_core" : " all_cores") +
                 ", peer: a table gather of the same bytes");
  App.aa = true;
}
BENCHMARK(Render)
    ->ArgsProduct({{kRenderBeta, kRenderStable, kRenderPrint}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// RenderFull (maps and BETA, aa on) at the largest size on all cores, as a pitch step runs it.
void RenderFullLargest(benchmark::State& state) {
  OpenDefaultSessionOnce();
  App.aa = true;
  App.render_mode = static_cast<int>(state.range(0));
  App.scale = App.render_mode == kRenderPrint ? 1 : 3;
  GrowSessionToLargest();
  SetRowThreads(0);
  for (auto _ : state) RenderFull();
  const char* const names[] = {"BETA", "STABLE", "PRINT"};
  state.SetLabel(std::string(names[App.render_mode]) + " 3308 x 4676 all_cores");
  App = AppState{};
  RebuildWorkImages();
  GUV_ResizeImage(kResultSlot, App.width, App.height);
}
BENCHMARK(RenderFullLargest)
    ->Arg(kRenderBeta)
    ->Arg(kRenderStable)
    ->Arg(kRenderPrint)
    ->Unit(benchmark::kMillisecond);

}  // namespace
