// Settle's contract on a stand-in program: a worker that takes a press in one of its windows and
// reads what it took only between its rests, as a polling program reads its Button Box between
// GUV_Waits, and a UI thread. Settle returns only once the worker has read every press given so
// far: also when the press reaches the worker late, through a UI thread that passes it on only
// after the worker has rested a few times, or from another thread's queue that holds it as long.
#include "tools/script/settle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "core/clock.h"
#include "core/process_values.h"
#include "core/pumps.h"
#include "core/worker_rests.h"
#include "guvkit.h"
#include "platform/system/system.h"
#include "platform/window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 30000;
constexpr int kPollMs = 100;
constexpr platform::UINT kPress = platform::WM_USER + 1;
constexpr platform::UINT kPassOn = platform::WM_USER + 2;
// Rests a late press waits for: more than settle needs, so that a settle that does not wait for
// the thread holding it returns first.
constexpr std::uint64_t kRestsBeforePassingOn = 3;

std::atomic<int> PressesTaken{0};
std::atomic<platform::HWND> PressWindow{nullptr};

platform::LRESULT PressProc(platform::HWND h, platform::UINT m, platform::WPARAM w,
                            platform::LPARAM l) {
  if (m == kPress) {
    ++PressesTaken;
    return 0;
  }
  return platform::DefWindowProc(h, m, w, l);
}

platform::HWND MakePressWindow() {
  static const bool registered = [] {
    platform::WNDCLASSEX wc;
    wc.style = 0;
    wc.lpfnWndProc = PressProc;
    wc.lpszClassName = u"settle_press";
    return platform::RegisterClassEx(&wc) != 0;
  }();
  EXPECT_TRUE(registered);
  return platform::CreateWindowEx(0, u"settle_press", u"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
}

// Waits until the worker has rested `rests` more times than `from`; a failure at the deadline.
void AwaitWorkerRests(std::uint64_t from, std::uint64_t rests) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(kTimeoutMs);
  while (WorkerRestCount() < from + rests) {
    if (Clock::now() > deadline) {
      ADD_FAILURE() << "the worker did not rest " << rests << " times";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Posts the press to the worker once the worker has rested enough after `kPassOn` arrived.
void PassOnLate() {
  AwaitWorkerRests(WorkerRestCount(), kRestsBeforePassingOn);
  platform::PostMessage(PressWindow.load(), kPress, 0, 0);
}

// The worker's ways of waiting: each round reads what its window took before it rests.
enum class Worker {
  kPolling,   // GUV_Wait between reads, as a polling user program
  kIdle,      // the idle loop's rest: a wait without a bound, one rest per turn
  kModal,     // a modal loop's GetMessage, no counted rest at all
  kRestless,  // pumps and never rests
};

class StandInProgram {
 public:
  explicit StandInProgram(Worker kind) {
    StartMillisecondClock();  // GUV_Wait's clock, as start-up sets it
    PressesTaken = 0;
    StopRequested = 0;
    ui_ = std::thread([this] { RunUi(); });
    worker_ = std::thread([this, kind] { RunWorker(kind); });
    while (WorkerThreadId.load() == 0 || UiThreadId.load() == 0 || PressWindow.load() == nullptr)
      std::this_thread::yield();
  }
  ~StandInProgram() {
    stop_ = true;
    StopRequested = 1;
    platform::PostMessage(PressWindow.load(), platform::WM_NULL, 0, 0);
    worker_.join();
    platform::PostThreadMessage(UiThreadId.load(), platform::WM_QUIT, 0, 0);
    ui_.join();
    StopRequested = 0;
    WorkerThreadId = 0;
    UiThreadId = 0;
    PressWindow = nullptr;
  }
  StandInProgram(const StandInProgram&) = delete;
  StandInProgram& operator=(const StandInProgram&) = delete;

  int Read() const { return read_.load(); }

 private:
  void RunUi() {
    platform::MSG msg;
    platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_NOREMOVE);
    UiThreadId = platform::GetCurrentThreadId();
    while (platform::GetMessage(&msg, nullptr, 0, 0) > 0) {
      if (msg.message == kPassOn) PassOnLate();
    }
  }

  void RunWorker(Worker kind) {
    const platform::HWND window = MakePressWindow();
    WorkerThreadId = platform::GetCurrentThreadId();
    PressWindow = window;
    while (!stop_) {
      read_ = PressesTaken.load();
      switch (kind) {
        case Worker::kPolling:
          GUV_Wait(kPollMs);
          break;
        case Worker::kIdle:
          PumpWorkerMessages();
          NoteWorkerRest();
          if (!stop_) WaitInWorkerRest(platform::INFINITE);
          break;
        case Worker::kModal: {
          platform::MSG msg;
          if (platform::GetMessage(&msg, nullptr, 0, 0) > 0) platform::DispatchMessage(&msg);
          break;
        }
        case Worker::kRestless:
          PumpWorkerMessages();
          std::this_thread::yield();
          break;
      }
    }
    platform::DestroyWindow(window);
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> read_{0};
  std::thread ui_;
  std::thread worker_;
};

// The thread that holds a press in its queue until the worker has rested, then passes it on.
class HoldingThread {
 public:
  HoldingThread() {
    thread_ = std::thread([this] {
      platform::MSG msg;
      platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_NOREMOVE);
      id_ = platform::GetCurrentThreadId();
      while (!stop_) {
        if (held_ && WorkerRestCount() >= heldFrom_ + kRestsBeforePassingOn &&
            platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_REMOVE)) {
          held_ = false;
          platform::PostMessage(PressWindow.load(), kPress, 0, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    while (id_.load() == 0) std::this_thread::yield();
  }
  ~HoldingThread() {
    stop_ = true;
    thread_.join();
  }
  HoldingThread(const HoldingThread&) = delete;
  HoldingThread& operator=(const HoldingThread&) = delete;

  void Hold() {
    heldFrom_ = WorkerRestCount();
    held_ = true;
    platform::PostThreadMessage(id_.load(), kPassOn, 0, 0);
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> held_{false};
  std::atomic<std::uint64_t> heldFrom_{0};
  std::atomic<platform::DWORD> id_{0};
  std::thread thread_;
};

// The way a press travels to the worker's window.
struct Route {
  const char* name;
  void (*send)(HoldingThread* holder);
};

void PrintTo(const Route& route, std::ostream* os) {
  *os << route.name;
}

class SettleTest : public testing::TestWithParam<Route> {};

// Three presses one after another: each has been read when settle returns.
TEST_P(SettleTest, ReturnsOnlyOnceAPollingProgramHasReadThePress) {
  StandInProgram program(Worker::kPolling);
  HoldingThread holder;
  for (int press = 1; press <= 3; ++press) {
    GetParam().send(&holder);
    ASSERT_TRUE(Settle(kTimeoutMs)) << "settle timed out";
    EXPECT_EQ(program.Read(), press)
        << "settle returned before the program had read press " << press;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SettleTest,
    testing::Values(Route{"StraightToTheWorker",
                          [](HoldingThread*) {
                            platform::PostMessage(PressWindow.load(), kPress, 0, 0);
                          }},
                    Route{"ThroughAUiThreadThatPassesItOnLate",
                          [](HoldingThread*) {
                            platform::PostThreadMessage(UiThreadId.load(), kPassOn, 0, 0);
                          }},
                    Route{"HeldInAnotherThreadsQueue", [](HoldingThread* h) { h->Hold(); }}),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

TEST(SettleWorkerTest, AnIdleWorkerIsWokenUntilItHasReadThePress) {
  StandInProgram program(Worker::kIdle);
  platform::PostMessage(PressWindow.load(), kPress, 0, 0);
  ASSERT_TRUE(Settle(kTimeoutMs)) << "settle timed out";
  EXPECT_EQ(program.Read(), 1);
}

// A modal loop counts no rest of the runtime's: its own waits on the empty queue are its rests.
TEST(SettleWorkerTest, AWorkerInAModalLoopIsAtRest) {
  StandInProgram program(Worker::kModal);
  platform::PostMessage(PressWindow.load(), kPress, 0, 0);
  ASSERT_TRUE(Settle(kTimeoutMs)) << "settle timed out";
  EXPECT_EQ(PressesTaken.load(), 1);
}

TEST(SettleWorkerTest, AWorkerThatNeverRestsIsNotSettled) {
  StandInProgram program(Worker::kRestless);
  platform::PostMessage(PressWindow.load(), kPress, 0, 0);
  EXPECT_FALSE(Settle(300));
}

}  // namespace

// The user program's entries, which nothing here starts: the stand-in's threads are the program.
void UserSetup() {}
void UserMain() {}
