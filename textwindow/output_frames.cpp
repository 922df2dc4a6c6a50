// The output frames and the flusher: a thread that sleeps until a frame's deadline when output
// was left unpainted, and not at all otherwise.
//
// The flusher copies the back buffer onto the window from its own thread: under TextWindowLock,
// which every use of the back buffer and every invalidation by output hold, through a context of
// its own (the window's CS_OWNDC context belongs to the owner's paint). It validates the window
// after the copy, within the lock, so no line can come between them, and a capture that waits
// for the window to be valid sees the copy.
#include "textwindow/output_frames.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "textwindow/text_window.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kFrame{kDisplayFrameMs};

std::atomic<Clock::rep> lastOutputPaint{0};

bool FrameOver(Clock::time_point now) {
  return now - Clock::time_point(Clock::duration(lastOutputPaint.load())) >= kFrame;
}

void NoteOutputPaint(Clock::time_point now) {
  lastOutputPaint = now.time_since_epoch().count();
}

void ShowBackBuffer(int index) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(index)) return;
  const TextWindowSlot& slot = TextWindowTable[index];
  if (!GetUpdateRect(slot.window, nullptr, FALSE)) return;
  HDC dc = GetDCEx(slot.window, nullptr, DCX_CACHE);
  BitBlt(dc, 0, 0, slot.width, slot.height, slot.bufferDC, 0, 0, SRCCOPY);
  ReleaseDC(slot.window, dc);
  ValidateRect(slot.window, nullptr);
  NoteOutputPaint(Clock::now());
}

class OutputFlusher {
 public:
  OutputFlusher() {
    std::thread([this] { Run(); }).detach();
  }

  void Schedule(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_[index]) return;
    waiting_[index] = true;
    if (deadline_ == Clock::time_point::max()) deadline_ = Clock::now() + kFrame;
    wake_.notify_one();
  }

 private:
  [[noreturn]] void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (deadline_ == Clock::time_point::max()) {
        wake_.wait(lock);
        continue;
      }
      if (wake_.wait_until(lock, deadline_) != std::cv_status::timeout) continue;
      const std::array<bool, kTextWindowCount> due = waiting_;
      waiting_.fill(false);
      deadline_ = Clock::time_point::max();
      lock.unlock();
      for (int i = 0; i < kTextWindowCount; ++i)
        if (due[i]) ShowBackBuffer(i);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::array<bool, kTextWindowCount> waiting_{};
  Clock::time_point deadline_ = Clock::time_point::max();
};

}  // namespace

bool TakeOutputFrame() {
  const Clock::time_point now = Clock::now();
  if (!FrameOver(now)) return false;
  NoteOutputPaint(now);
  return true;
}

void ShowOutputByDeadline(int index) {
  // Never destroyed: output may come from any thread until the process ends.
  static auto* flusher = new OutputFlusher;
  flusher->Schedule(index);
}
