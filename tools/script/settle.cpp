// Settling. The worker's rests are counted by the runtime (its idle loop and every wait for
// the user, a call of GUV_Wait being one rest however often it wakes) and, for the platform's
// modal loops on the worker (a message box, a popup menu), by the platform's own count of the
// worker's waits on an empty queue, taken only while the worker waits outside a counted rest.
// Each counted rest ends a whole round of what the worker does between rests (a polling
// program's pass between two GUV_Waits), and a round that begins after the queues have emptied
// has taken what was injected: so two rests after the queues are found empty, or one when the
// worker then sits in the wait of a counted rest (its round has yet to begin).
// The worker is woken so that a wait without a bound turns at once, once for each rest it
// counts: a wake-up inside GUV_Wait only makes it look at its empty queue again.
#include "tools/script/settle.h"

#include <chrono>
#include <thread>

#include "core/process_values.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "tools/script/inject.h"
#include "tools/script/program.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollInterval = std::chrono::microseconds(100);
// A condition reads the program's state under its locks: often enough to follow it, rarely
// enough to leave the program its time.
constexpr auto kConditionPollInterval = std::chrono::milliseconds(1);
constexpr std::uint64_t kRestsNeeded = 2;
constexpr std::uint64_t kRestsNeededFromARestWait = 1;
// The input given before the last settle that returned began; none given: a later settle
// would wait for nothing.
std::uint64_t SettledInput = UINT64_MAX;
const char* Shortfall = "";

struct WorkerRests {
  std::uint64_t runtime = 0;   // the runtime's count
  std::uint64_t platform = 0;  // the platform's count of the worker's queue waits
  bool inRestWait = false;     // in the wait of a counted rest all through the look
  bool inModalWait = false;    // in a platform wait outside one all through the look
};

struct Snapshot {
  bool quiet = false;  // queues empty, UI thread waiting
  bool workerGone = false;
  WorkerRests worker;
};

// The wait mark read before and after the rest tells where the worker's wait was: unchanged and
// odd, inside one counted rest's wait; unchanged and even, outside every one.
Snapshot Look() {
  Snapshot s;
  const std::uint64_t markBefore = WorkerRestWaitMark();
  s.worker.runtime = WorkerRestCount();
  const platform::DWORD ui = UiThreadId.load();
  const platform::DWORD worker = WorkerThreadId.load();
  bool uiWaiting = false;
  bool workerWaiting = false;
  for (const auto& queue : platform::inspect::Queues()) {
    // A woken UI thread has work: a Main Window dialogue's line input has a key to take.
    if (queue.thread == ui) uiWaiting = queue.waiting && !queue.woken;
    if (queue.thread == worker) {
      s.worker.platform = queue.rests;
      workerWaiting = queue.waiting;
    }
  }
  // A worker that has just started may have no queue yet; it counts all the same.
  s.workerGone = worker == 0 || ExitState.load() == 2;
  // A request the worker has yet to carry out (a show, which posts without waiting) is work too.
  s.quiet = platform::inspect::AllQueuesEmpty() && RequestChannel.code.load() == 0 &&
            (uiWaiting || ProgramEnded());
  const std::uint64_t markAfter = WorkerRestWaitMark();
  const bool oneWait = markBefore == markAfter;
  s.worker.inRestWait = oneWait && markBefore % 2 == 1;
  s.worker.inModalWait = oneWait && markBefore % 2 == 0 && workerWaiting;
  return s;
}

// The worker has rested enough since `base`: rounds of its own, or two platform waits while it
// sits in a modal loop.
bool Rested(const WorkerRests& base, const WorkerRests& now) {
  const std::uint64_t needed = base.inRestWait ? kRestsNeededFromARestWait : kRestsNeeded;
  return now.runtime - base.runtime >= needed ||
         (now.inModalWait && now.platform - base.platform >= kRestsNeeded);
}

// A wake-up at the start, then one each time the worker has rested once more since the last.
bool WakeDue(bool woken, const WorkerRests& last, const WorkerRests& now) {
  return !woken || now.runtime != last.runtime ||
         (now.inModalWait && now.platform != last.platform);
}

}  // namespace

bool Settle(int timeoutMs) {
  const std::uint64_t given = InputGiven();
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  bool counting = false;
  bool woken = false;
  WorkerRests base;
  WorkerRests wokenAt;
  while (Clock::now() < deadline) {
    const Snapshot s = Look();
    if (ProgramEnded()) return true;
    if (!s.quiet) {
      // Work that comes while the worker waits is new, and is counted afresh once it is done;
      // what the worker makes while it runs its round (output, requests) is that round's, and
      // the rest that ends the round, with the queues empty again, vouches for it.
      if (s.worker.inRestWait || s.worker.inModalWait) counting = false;
    } else if (s.workerGone) {
      return true;
    } else if (!counting) {
      counting = true;
      woken = false;
      base = s.worker;
    } else if (Rested(base, s.worker)) {
      SettledInput = given;
      return true;
    }
    if (counting && WakeDue(woken, wokenAt, s.worker)) {
      platform::WakeThread(WorkerThreadId.load());
      woken = true;
      wokenAt = s.worker;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  Shortfall = counting ? "the worker did not rest (use wait-state)"
                       : "the program did not take all of its input";
  return false;
}

const char* SettleShortfall() {
  return Shortfall;
}

bool SettleGivenInput(int timeoutMs) {
  return InputGiven() == SettledInput || Settle(timeoutMs);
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
