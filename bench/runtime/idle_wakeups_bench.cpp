// Idle wake-ups: how often the threads of a program that has nothing to do are woken, counted
// as the context switches of all its threads (/proc/PID/task/*/status) over each second of an
// iteration. The program is the command after the benchmark's own arguments, started once and
// left two seconds to settle (start-up and the Main Window's drop-in animation); it runs in a
// temporary folder of its own, as its instance files would otherwise land in the current one.
// usage: idle_wakeups_bench [benchmark arguments] -- PROGRAM [ARGUMENTS...]
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

namespace {

std::vector<std::string> program;
pid_t child = -1;

// The context switches of every thread of process `pid` so far.
long ContextSwitches(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long total = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      long count = 0;
      if (std::sscanf(line.c_str(), "voluntary_ctxt_switches: %ld", &count) == 1 ||
          std::sscanf(line.c_str(), "nonvoluntary_ctxt_switches: %ld", &count) == 1)
        total += count;
    }
  }
  return total;
}

// Whether the program still runs; one that ended would count no wake-ups at all.
bool Running(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == 0;
}

void IdleWakeups(benchmark::State& state) {
  for (auto _ : state) {
    if (!Running(child)) {
      state.SkipWithError("the program is not running");
      break;
    }
    const long before = ContextSwitches(child);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    state.SetIterationTime(1.0);
    state.counters["wakeups"] += static_cast<double>(ContextSwitches(child) - before);
  }
  state.counters["wakeups"] =
      benchmark::Counter(state.counters["wakeups"], benchmark::Counter::kAvgIterations);
  state.SetLabel("wakeups = wake-ups per second, all threads");
}
BENCHMARK(IdleWakeups)->UseManualTime()->Iterations(5)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  int own = argc;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      own = i;
      break;
    }
  }
  for (int i = own + 1; i < argc; ++i) program.emplace_back(argv[i]);
  if (program.empty()) {
    std::fprintf(stderr, "usage: %s [benchmark arguments] -- PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 1;
  }
  program[0] = std::filesystem::absolute(program[0]).string();
  argc = own;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  char folder[] = "/tmp/idle_wakeupsXXXXXX";
  if (!mkdtemp(folder)) return 1;
  child = StartChild(program, {folder, "", {{"XDG_RUNTIME_DIR", std::string(folder)}}});
  if (child < 0) return 1;
  std::this_thread::sleep_for(std::chrono::seconds(2));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Kill(child);
  std::filesystem::remove_all(folder);
  return 0;
}
