// The worker's rest counter, apart from the worker's loop, so that the subsystems that wait for
// the user can count rests without pulling in the worker (and the user program's entries).
#include "core/worker_rests.h"

#include <atomic>

#include "platform/window/window.h"

namespace {

std::atomic<std::uint64_t> WorkerRests{0};
std::atomic<std::uint64_t> RestWaitMark{0};

}  // namespace

void NoteWorkerRest() {
  WorkerRests.fetch_add(1);
}

std::uint64_t WorkerRestCount() {
  return WorkerRests.load();
}

platform::BOOL WaitInWorkerRest(platform::DWORD ms) {
  RestWaitMark.fetch_add(1);
  const platform::BOOL woken = platform::WaitMessageTimeout(ms);
  RestWaitMark.fetch_add(1);
  return woken;
}

std::uint64_t WorkerRestWaitMark() {
  return RestWaitMark.load();
}
