// The worker's rest counter, apart from the worker's loop, so that the subsystems that wait for
// the user can count rests without pulling in the worker (and the user program's entries).
#include "core/worker_rests.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> WorkerRests{0};

}  // namespace

void NoteWorkerRest() {
  WorkerRests.fetch_add(1);
}

std::uint64_t WorkerRestCount() {
  return WorkerRests.load();
}
