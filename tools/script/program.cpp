// Running GuvkitMain beside the script.
#include "tools/script/program.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/guvkit_main.h"

namespace {

// Runs GuvkitMain on a detached thread and reports its end to other threads. The lock covers both
// Ended and ExitCode, so whoever sees Ended true also reads the final code.
std::mutex ProgramLock;
std::condition_variable ProgramChanged;
bool Ended = false;
int ExitCode = 0;

}  // namespace

void StartProgram() {
  // Set before the thread exists, so GuvkitMain starts with it in place.
  SkipDropInAnimation = true;
  std::thread([] {
    const int code = GuvkitMain();
    std::lock_guard lock(ProgramLock);
    Ended = true;
    ExitCode = code;
    ProgramChanged.notify_all();
  }).detach();
}

bool ProgramEnded() {
  std::lock_guard lock(ProgramLock);
  return Ended;
}

bool WaitForProgramEnd(int timeoutMs) {
  std::unique_lock lock(ProgramLock);
  // The predicate makes this return at once if the program ended before the wait began.
  return ProgramChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return Ended; });
}

int ProgramExitCode() {
  std::lock_guard lock(ProgramLock);
  return ExitCode;
}
