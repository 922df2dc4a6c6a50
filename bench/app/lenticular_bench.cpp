// The lenticular program's hot paths in the default session (default_session.h): a BETA frame
// (RenderFrame's render, 800 x 480) beside a plain copy of the frame's memory; the bicubic
// resampling of the 1600 x 600 pair into the 4800 x 480 work image against ImageMagick's
// `-filter Catrom -resize 4800x480!` of the same file (its core library, one thread, the file
// decoded beforehand on both sides); and the peak memory of a process that opens the session.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/resample_kernels.h"
#include "bench/app/default_session.h"
#include "bench/support/magick_peer.h"
#include "bench/support/peer_race.h"
#include "guvkit.h"

extern char** environ;

void UserSetup() {}
void UserMain() {}

namespace {

// The session of this process, opened once; the pair file goes when the program ends.
struct Session {
  std::string pair;
  Session() : pair(WritePairFile()) { OpenDefaultSession(pair); }
  ~Session() { RemovePairFile(pair); }
};

Session& TheSession() {
  static Session session;
  return session;
}

void RenderBetaFrame(benchmark::State& state) {
  TheSession();
  const ImageSlot& result = ImageSlotTable[kResultSlot];
  const std::size_t bytes = std::size_t{4} * result.width * result.height;
  std::vector<unsigned char> copy(bytes);
  RaceAgainstPeer(
      state, [] { RenderBeta(); },
      [&] {
        std::memcpy(copy.data(), PixelPointerTable[kResultSlot], bytes);
        benchmark::ClobberMemory();
      });
  if (state.counters.count("ours_ms") == 0) return;
  state.counters["frames_per_second"] = 1000 / state.counters["ours_ms"];
  state.counters["copies_per_second"] = 1000 / state.counters["peer_ms"];
  state.SetLabel("peer: a plain copy of the frame's memory");
}
BENCHMARK(RenderBetaFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

void BicubicResample(benchmark::State& state) {
  const Session& session = TheSession();
  const int workWidth = App.scale * App.pic_num * App.width;
  const peer::Image source = peer::Read(session.pair);
  std::vector<std::uint32_t> peerPixels(std::size_t{1} * workWidth * App.height);
  RaceAgainstPeer(
      state, [&] { ResampleBicubic(kPairWidth, kPairHeight, workWidth, App.height); },
      [&] { peer::Export(peer::ResizeCatrom(source, workWidth, App.height), peerPixels.data()); });
  state.SetLabel("peer: ImageMagick -filter Catrom -resize 4800x480!");
}
BENCHMARK(BicubicResample)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// The peak resident size in bytes that the session program run with `arguments` reports,
// 0 on failure.
long PeakResidentBytes(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), GUVKIT_SESSION_PROGRAM);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  pid_t child;
  const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string printed;
  char chunk[64];
  for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, got);
  close(output[0]);
  int status = 0;
  if (!spawned || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return 0;
  }
  return std::atol(printed.c_str());
}

void SessionPeakMemory(benchmark::State& state) {
  const Session& session = TheSession();
  long peak = 0, start = 0;
  for (auto _ : state) {
    start = PeakResidentBytes({});
    peak = PeakResidentBytes({session.pair});
  }
  if (peak == 0 || start == 0) {
    state.SkipWithError("the session program failed");
    return;
  }
  constexpr double kMegabyte = 1 << 20;
  const double pixels = static_cast<double>(SessionPixelBytes());
  state.counters["peak_rss_mb"] = static_cast<double>(peak) / kMegabyte;
  state.counters["start_rss_mb"] = static_cast<double>(start) / kMegabyte;
  state.counters["pixel_buffers_mb"] = pixels / kMegabyte;
  state.counters["session_over_pixel_buffers"] = static_cast<double>(peak - start) / pixels;
  state.counters["peak_over_pixel_buffers"] = static_cast<double>(peak) / pixels;
}
BENCHMARK(SessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
