// The lenticular program's hot paths in the default session (default_session.h): a BETA frame
// (RenderFrame's render, 800 x 480) beside a plain copy of the frame's memory; the bicubic
// resampling of the sample pair into the 4800 x 480 work image against ImageMagick's
// `-filter Catrom -resize 4800x480!` of the same file (its core library, one thread, the file
// decoded beforehand on both sides); the peak memory of a process that opens the session, and
// of one that grows it to the largest pictures, beside the session's pixel buffers; and
// the time from Start to the first rendered result in the real program, through its runner.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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

void RenderBetaFrame(benchmark::State& state) {
  OpenDefaultSessionOnce();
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
  OpenDefaultSessionOnce();
  const int workWidth = App.scale * App.pic_num * App.width;
  const peer::Image source = peer::Read(kSamplePair);
  std::vector<std::uint32_t> peerPixels(std::size_t{1} * workWidth * App.height);
  RaceAgainstPeer(
      state, [&] { ResampleBicubic(kPairWidth, kPairHeight, workWidth, App.height); },
      [&] { peer::Export(peer::ResizeCatrom(source, workWidth, App.height), peerPixels.data()); });
  state.SetLabel("peer: ImageMagick -filter Catrom -resize 4800x480!");
}
BENCHMARK(BicubicResample)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// What the program `arguments[0]` prints when it ends with status 0, run in `folder` (or
// here when null); nothing when it fails.
std::optional<std::string> OutputOf(std::vector<std::string> arguments, const char* folder) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  if (folder != nullptr) posix_spawn_file_actions_addchdir_np(&actions, folder);
  pid_t child;
  const bool spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  std::string printed;
  char chunk[256];
  for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;) printed.append(chunk, got);
  close(output[0]);
  int status = 0;
  if (!spawned || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return printed;
}

// The peak resident size and the pixel buffers' bytes that the session program run with
// `arguments` reports; zeros on failure.
struct SessionMemory {
  long peak = 0, pixels = 0;
};
SessionMemory MemoryOfSession(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), GUVKIT_SESSION_PROGRAM);
  const std::optional<std::string> printed = OutputOf(std::move(arguments), nullptr);
  SessionMemory memory;
  if (printed) std::sscanf(printed->c_str(), "%ld %ld", &memory.peak, &memory.pixels);
  return memory;
}

// Argument: the default session (0) or the largest (1).
void SessionPeakMemory(benchmark::State& state) {
  const bool largest = state.range(0) == 1;
  SessionMemory start, session;
  for (auto _ : state) {
    start = MemoryOfSession({});
    session = MemoryOfSession({largest ? "largest" : "session"});
  }
  if (session.peak == 0 || start.peak == 0 || session.pixels == 0) {
    state.SkipWithError("the session program failed");
    return;
  }
  constexpr double kMegabyte = 1 << 20;
  const double pixels = static_cast<double>(session.pixels);
  state.counters["peak_rss_mb"] = static_cast<double>(session.peak) / kMegabyte;
  state.counters["start_rss_mb"] = static_cast<double>(start.peak) / kMegabyte;
  state.counters["pixel_buffers_mb"] = pixels / kMegabyte;
  state.counters["session_over_pixel_buffers"] =
      static_cast<double>(session.peak - start.peak) / pixels;
  state.counters["peak_over_pixel_buffers"] = static_cast<double>(session.peak) / pixels;
  state.SetLabel(largest ? "largest session (3308 x 4676)" : "default session (800 x 480)");
}
BENCHMARK(SessionPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

namespace {

// The time a state file was last written.
double WrittenAt(const std::filesystem::path& file) {
  struct stat status;
  if (stat(file.c_str(), &status) != 0) return 0;
  return static_cast<double>(status.st_mtim.tv_sec) + 1e-9 * status.st_mtim.tv_nsec;
}

// The real program through its script runner: the sample pair dropped, then Start, until the
// program publishes the dt of its first render. The state files written before Start, after
// that and once more at once mark the times; the last two apart are the cost of writing one,
// taken off. File times come from the kernel's coarse clock (a few milliseconds).
void StartToFirstResult(benchmark::State& state) {
  char folderName[] = "/tmp/lenticular_start_XXXXXX";
  if (mkdtemp(folderName) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = folderName;
  char dt[32];
  const AppState defaults;
  *std::to_chars(dt, dt + sizeof dt - 1, defaults.pitch / defaults.view_num).ptr = 0;
  {
    std::ofstream script(folder / "start.script");
    script << "drop main " << kSamplePair << "\nsettle\nstate before.json\nstart\n"
           << "wait-state app.dt " << dt << "\nstate after.json\nstate again.json\n";
  }
  double seconds = 0;
  for (auto _ : state) {
    if (!OutputOf({GUVKIT_SCRIPT_RUNNER, "start.script"}, folderName)) {
      state.SkipWithError("the script runner failed");
      break;
    }
    const double before = WrittenAt(folder / "before.json");
    const double after = WrittenAt(folder / "after.json");
    const double again = WrittenAt(folder / "again.json");
    seconds += (after - before) - (again - after);
  }
  std::filesystem::remove_all(folder);
  if (state.iterations() == 0) return;
  state.counters["start_to_result_ms"] = 1000 * seconds / static_cast<double>(state.iterations());
}
BENCHMARK(StartToFirstResult)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
