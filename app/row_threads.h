// The computations' threads: rows split over a few threads, each row's result written by the
// one thread that took it, so the output is the same for any number of threads. Only the
// caller (the worker) touches the framework; the other threads read and write pixel memory.
#pragma once

#include <atomic>
#include <functional>

// How many threads a computation uses, this one included: one per core, unless set.
int RowThreads();
// 0 returns to the number of cores.
void SetRowThreads(int threads);
// The threads worth starting for about `operations` simple steps (a pixel's tap, a copied
// word): one per half a million of them, at most RowThreads(), since a thread costs
// more to start than a small image takes; the number set, when one is.
int ThreadsFor(double operations);

// Rows handed out one at a time to whoever asks first.
class RowDealer {
 public:
  explicit RowDealer(int count) : count_(count) {}
  // The next row, or -1 when every row is taken or Close was called.
  int Take() {
    const int row = next_.fetch_add(1, std::memory_order_relaxed);
    return row < count_ ? row : -1;
  }
  void Close() { next_.store(count_, std::memory_order_relaxed); }

 private:
  const int count_;
  std::atomic<int> next_{0};
};

// work(i) on threads - 1 kept threads and on this one (i = 0), back when all have returned.
void RunOnThreads(int threads, const std::function<void(int thread)>& work);

// body(row, thread) for each row in [0, count), on `threads` threads (thread 0 this one).
void ForEachRow(int threads, int count, const std::function<void(int row, int thread)>& body);
