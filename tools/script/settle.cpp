// Settling. The worker's rests are counted by the runtime (its idle loop and every wait for
// the user) and, for the platform's modal loops on the worker (a message box, a popup menu),
// by the platform's own count of the worker's waits on an empty queue. A worker blocked in
// its idle wait is woken so that it turns its loop at once.
#include "tools/script/settle.h"

#include <chrono>
#include <thread>

#include "core/process_values.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "tools/script/program.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::microseconds(100);
// A condition reads the program's state under its locks: often enough to follow it, rarely
// enough to leave the program its time.
constexpr auto kConditionPollInterval = std::chrono::milliseconds(1);
constexpr std::uint64_t kRestsNeeded = 2;

struct WorkerRests {
  std::uint64_t runtime = 0;   // the runtime's count
  std::uint64_t platform = 0;  // the platform's count of the worker's queue waits
  bool waiting = false;        // in a platform wait right now
};

struct Snapshot {
  bool quiet = false;  // queues empty, UI thread waiting
  bool workerGone = false;
  WorkerRests worker;
};

Snapshot Look() {
  Snapshot s;
  const platform::DWORD ui = UiThreadId.load();
  const platform::DWORD worker = WorkerThreadId.load();
  bool uiWaiting = false;
  for (const auto& queue : platform::inspect::Queues()) {
    // A woken UI thread has work: a Main Window dialogue's line input has a key to take.
    if (queue.thread == ui) uiWaiting = queue.waiting && !queue.woken;
    if (queue.thread == worker) {
      s.worker.platform = queue.rests;
      s.worker.waiting = queue.waiting;
    }
  }
  s.worker.runtime = WorkerRestCount();
  // A worker that has just started may have no queue yet; it counts all the same.
  s.workerGone = worker == 0 || ExitState.load() == 2;
  // A request the worker has yet to carry out (a show, which posts without waiting) is work too.
  s.quiet = platform::inspect::AllQueuesEmpty() && RequestChannel.code.load() == 0 &&
            (uiWaiting || ProgramEnded());
  return s;
}

// The worker rested twice since `base`: two rounds of its own, or two platform waits while it
// sits in a modal loop.
bool RestedTwice(const WorkerRests& base, const WorkerRests& now) {
  return now.runtime - base.runtime >= kRestsNeeded ||
         (now.waiting && now.platform - base.platform >= kRestsNeeded);
}

}  // namespace

bool Settle(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool counting = false;
  WorkerRests base;
  while (Clock::now() < deadline) {
    const Snapshot s = Look();
    if (ProgramEnded()) return true;
    if (!s.quiet) {
      counting = false;
    } else if (s.workerGone) {
      return true;
    } else if (!counting) {
      counting = true;
      base = s.worker;
    } else if (RestedTwice(base, s.worker)) {
      return true;
    }
    if (counting) platform::WakeThread(WorkerThreadId.load());
    std::this_thread::sleep_for(kPollInterval);
  }
  return false;
}

bool PollUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kConditionPollInterval);
  }
  return true;
}

bool SettleUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return done();
    if (Settle(static_cast<int>(left)) && done()) return true;
    if (ProgramEnded()) return done();
    std::this_thread::sleep_for(kPollInterval);
  }
}
