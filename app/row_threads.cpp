/*
 * Takes thread counts from one shared setting, or else from the cores and the amount of work, and
 * deals rows to the kept threads through one counter.
 */
#include "app/row_threads.h"

#include <algorithm>
#include <thread>

#include "app/thread_pool.h"

namespace {

std::atomic<int> ChosenThreads{0};

}  // namespace

int RowThreads() {
  const int chosen = ChosenThreads.load(std::memory_order_relaxed);
  if (chosen > 0) return chosen;
  // hardware_concurrency() may return 0 when the count is unknown; the caller's thread still
  // counts.
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int ThreadsFor(double operations) {
  const int chosen = ChosenThreads.load(std::memory_order_relaxed);
  if (chosen > 0) return chosen;
  constexpr double kOperationsPerThread = 5e5;
  const double wanted = operations / kOperationsPerThread;
  // For example, 1.6e6 operations give 3.2, so 3 threads if RowThreads() allows as many.
  return wanted < 1 ? 1 : std::min(RowThreads(), static_cast<int>(wanted));
}

void SetRowThreads(int threads) {
  ChosenThreads.store(std::max(threads, 0), std::memory_order_relaxed);
}

void RunOnThreads(int threads, const std::function<void(int thread)>& work) {
  RunOnKeptThreads(threads, work);
}

void ForEachRow(int threads, int count, const std::function<void(int row, int thread)>& body) {
  RowDealer dealer(count);
  RunOnThreads(std::min(threads, count), [&](int thread) {
    for (int row; (row = dealer.Take()) >= 0;) body(row, thread);
  });
}
