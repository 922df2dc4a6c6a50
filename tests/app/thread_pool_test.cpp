// The computations' kept threads: every part of a call runs once, all of a call's parts run at
// the same time (they may wait for each other), and calls made while the threads are busy -
// from inside a part, or from two threads at once - still run every part.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/row_threads.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kDeadline = std::chrono::seconds(20);

// Runs `threads` parts that each count their own runs and wait until all have started; true
// when every part ran once and none waited past the deadline.
bool AllPartsMeet(int threads) {
  std::vector<std::atomic<int>> runs(static_cast<std::size_t>(threads));
  std::atomic<int> started{0};
  std::atomic<bool> late{false};
  RunOnThreads(threads, [&](int part) {
    ++runs[static_cast<std::size_t>(part)];
    ++started;
    const Clock::time_point end = Clock::now() + kDeadline;
    while (started.load() < threads) {
      if (Clock::now() > end) {
        late = true;
        return;
      }
      std::this_thread::yield();
    }
  });
  bool once = true;
  for (const std::atomic<int>& count : runs) once = once && count.load() == 1;
  return once && !late;
}

TEST(KeptThreads, RunEveryPartOnceAndTogether) {
  // Growing, shrinking and repeated counts reuse the threads kept from the calls before.
  for (const int threads : {1, 2, 8, 3, 8, 12, 2, 1, 5}) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    EXPECT_TRUE(AllPartsMeet(threads));
  }
}

TEST(KeptThreads, ServeCallsMadeWhileBusy) {
  std::atomic<int> inner_ok{0};
  RunOnThreads(3, [&](int) {
    if (AllPartsMeet(4)) ++inner_ok;
  });
  EXPECT_EQ(inner_ok.load(), 3) << "calls made from inside the parts";

  std::atomic<int> side_ok{0};
  std::vector<std::thread> callers;
  for (int i = 0; i < 2; ++i) {
    callers.emplace_back([&] {
      for (int round = 0; round < 20; ++round) {
        if (AllPartsMeet(2 + round % 4)) ++side_ok;
      }
    });
  }
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(side_ok.load(), 40) << "calls from two threads at once";
}

}  // namespace
