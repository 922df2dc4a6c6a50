// After Stop the program runs on until "break" or Exit, and its control loop keeps resting
// 333 ms a pass as before Stop, so a program that only waits keeps no core busy. Measured on
// the script runner's process (the whole program runs in it): its CPU time over a 5 s sleep of
// the script after Stop stays below 2 % of one core. CPU time, not wall time, so a loaded
// machine, which only stretches the sleep, does not change what is measured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kDeadline = std::chrono::seconds(120);
constexpr int kRestMs = 5000;
// 2 % of one core over the rest.
constexpr double kMostCpuMs = 0.02 * kRestMs;

// The user and system time of process `pid`, all its threads, in milliseconds; -1 when it
// cannot be read.
double CpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << in.rdbuf();
  const std::string stat = text.str();
  // The fields after the command's name, which may hold blanks and parentheses: state, ppid,
  // ... utime is the 12th of them, stime the 13th.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 1));
  std::string skipped;
  for (int i = 0; i < 11; ++i) fields >> skipped;
  long long user = 0, system = 0;
  if (!(fields >> user >> system)) return -1;
  return 1000.0 * static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Waits for the runner to write `file`; false when it ends or the deadline passes first.
bool AppearsWhileRunning(const fs::path& file, pid_t runner) {
  const auto deadline = Clock::now() + kDeadline;
  while (!fs::exists(file)) {
    if (Clock::now() >= deadline || waitpid(runner, nullptr, WNOHANG) != 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(StoppedRestTest, AStoppedRunRestsAtItsPace) {
  const fs::path folder = fs::path(STOPPED_REST_RUN_FOLDER);
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The second sleep leaves the test its time to read the CPU time before Exit's work begins.
  const std::string script = std::string("drop main ") + SAMPLE_PAIR_FILE +
                             "\nsettle\nstart\nsettle\nstop\nwait-state stopRequested 1\n"
                             "expect-state running 1\nstate stopped.json\nsleep " +
                             std::to_string(kRestMs) +
                             "\nstate rested.json\nsleep 5000\nexit\nexpect-exit 0\n";
  std::ofstream(folder / "rest.script", std::ios::binary) << script;
  const pid_t runner = StartChild(
      {LENTICULAR_SCRIPT_RUNNER, "--timeout", "120", (folder / "rest.script").string()},
      {folder.string(), (folder / "rest.err").string(), {{"XDG_RUNTIME_DIR", folder.string()}}});
  ASSERT_GT(runner, 0);

  ASSERT_TRUE(AppearsWhileRunning(folder / "stopped.json", runner))
      << "the runner never reached the stopped run; see " << (folder / "rest.err");
  const double stopped = CpuMs(runner);
  ASSERT_TRUE(AppearsWhileRunning(folder / "rested.json", runner))
      << "the runner never came out of its sleep; see " << (folder / "rest.err");
  const double rested = CpuMs(runner);
  ASSERT_GE(stopped, 0);
  ASSERT_GE(rested, 0);
  EXPECT_LT(rested - stopped, kMostCpuMs)
      << "the stopped program kept a core busy while it waited: " << rested - stopped
      << " ms of CPU time over a " << kRestMs << " ms rest";
  EXPECT_EQ(WaitFor(runner, kDeadline), 0) << "see " << (folder / "rest.err");
}

}  // namespace
