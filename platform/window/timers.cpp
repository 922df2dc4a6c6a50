// SetTimer and KillTimer: timers live in the queue of the thread that gets their WM_TIMER, so
// that its waits can end at the next one's due time (message_queue.cpp).
#include <algorithm>
#include <atomic>

#include "platform/system/system.h"
#include "platform/window/window.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

// Thread timers get ids of their own, apart from any a window chooses.
std::atomic<UINT_PTR> nextThreadTimerId{1};

std::shared_ptr<ThreadQueue> QueueFor(HWND hwnd) {
  if (!hwnd) return CurrentQueue();
  std::lock_guard lock(WindowLock());
  Window* w = Find(hwnd);
  return w ? w->queue : nullptr;
}

auto FindTimer(ThreadQueue& q, HWND hwnd, UINT_PTR id) {
  return std::find_if(q.timers.begin(), q.timers.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

Clock::time_point NextTimerDue(const ThreadQueue& q) {
  Clock::time_point next = Clock::time_point::max();
  for (const Timer& t : q.timers) next = std::min(next, t.due);
  return next;
}

bool TakeTimerMessage(ThreadQueue& q, HWND hwnd, bool remove, MSG* msg) {
  for (;;) {
    Timer due;
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      const Clock::time_point now = Clock::now();
      auto it = std::find_if(q.timers.begin(), q.timers.end(), [&](const Timer& t) {
        return t.due <= now && (!hwnd || t.hwnd == hwnd);
      });
      if (it == q.timers.end()) return false;
      due = *it;
      if (remove) it->due = now + it->elapse;
    }
    // A destroyed window's timers go with it: checked here, outside the queue's mutex, since
    // the window lock is taken before a queue's mutex everywhere else.
    if (due.hwnd && !IsWindow(due.hwnd)) {
      std::lock_guard<std::mutex> lock(q.mutex);
      auto it = FindTimer(q, due.hwnd, due.id);
      if (it != q.timers.end()) q.timers.erase(it);
      continue;
    }
    *msg = MSG{};
    msg->hwnd = due.hwnd;
    msg->message = WM_TIMER;
    msg->wParam = due.id;
    msg->lParam = reinterpret_cast<LPARAM>(due.proc);
    msg->time = GetTickCount();
    return true;
  }
}

}  // namespace wm

using namespace wm;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  std::shared_ptr<ThreadQueue> q = QueueFor(hwnd);
  if (!q) return 0;
  if (!hwnd) id = nextThreadTimerId.fetch_add(1);
  const std::chrono::milliseconds interval{std::max(elapse, USER_TIMER_MINIMUM)};
  std::lock_guard<std::mutex> lock(q->mutex);
  auto it = FindTimer(*q, hwnd, id);
  if (it == q->timers.end())
    it = q->timers.insert(q->timers.end(), Timer{hwnd, id, {}, nullptr, {}});
  it->elapse = interval;
  it->proc = proc;
  it->due = Clock::now() + interval;
  // A thread waiting right now has to learn of the earlier end of its wait.
  q->wake.notify_all();
  return id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  std::shared_ptr<ThreadQueue> q = QueueFor(hwnd);
  if (!q) return FALSE;
  std::lock_guard<std::mutex> lock(q->mutex);
  auto it = FindTimer(*q, hwnd, id);
  if (it == q->timers.end()) return FALSE;
  q->timers.erase(it);
  return TRUE;
}

}  // namespace platform
