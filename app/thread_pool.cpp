#include "app/thread_pool.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// The kept threads wait for a call's number; thread i takes part when i < wanted. The pool is
// never destroyed: the program may end while a kept thread still waits, or works for a worker
// that was not stopped.
class KeptThreads {
 public:
  // False when another call holds the threads.
  bool TryRun(int threads, const std::function<void(int thread)>& work) {
    std::unique_lock<std::mutex> call(calling_, std::try_to_lock);
    if (!call.owns_lock()) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      while (static_cast<int>(workers_.size()) < threads - 1) {
        const int index = static_cast<int>(workers_.size()) + 1;
        workers_.emplace_back([this, index, seen = callNumber_] { Serve(index, seen); });
        workers_.back().detach();
      }
      work_ = &work;
      wanted_ = threads;
      unfinished_ = threads - 1;
      ++callNumber_;
    }
    started_.notify_all();
    work(0);
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [this] { return unfinished_ == 0; });
    work_ = nullptr;
    return true;
  }

 private:
  // `seen`: the last call before the thread was started.
  void Serve(int index, unsigned seen) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      started_.wait(lock, [&] { return callNumber_ != seen; });
      seen = callNumber_;
      if (index >= wanted_) continue;
      const std::function<void(int)>& work = *work_;
      lock.unlock();
      work(index);
      lock.lock();
      if (--unfinished_ == 0) finished_.notify_one();
    }
  }

  std::mutex calling_;
  std::mutex mutex_;  // guards everything below
  std::condition_variable started_, finished_;
  std::vector<std::thread> workers_;
  const std::function<void(int)>* work_ = nullptr;
  int wanted_ = 0, unfinished_ = 0;
  unsigned callNumber_ = 0;
};

// A forked child has none of its parent's threads: it keeps threads of its own.
KeptThreads& ThreadsOfThisProcess() {
  static std::mutex guard;
  static KeptThreads* threads = nullptr;
  static pid_t owner = 0;
  std::lock_guard<std::mutex> lock(guard);
  if (threads == nullptr || owner != getpid()) {
    threads = new KeptThreads;
    owner = getpid();
  }
  return *threads;
}

void RunOnNewThreads(int threads, const std::function<void(int thread)>& work) {
  std::vector<std::thread> helpers;
  for (int i = 1; i < threads; ++i) helpers.emplace_back(work, i);
  work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

void RunOnKeptThreads(int threads, const std::function<void(int thread)>& work) {
  if (threads <= 1) {
    work(0);
    return;
  }
  if (!ThreadsOfThisProcess().TryRun(threads, work)) RunOnNewThreads(threads, work);
}
