// Per-thread message queues: posting, sending across threads, retrieval and waiting.
//
// Retrieval order: messages sent from other threads are delivered first (inside the call),
// then posted messages and input in arrival order, then WM_QUIT, then WM_PAINT, then WM_TIMER
// of a timer that is due. A thread blocked in SendMessage keeps delivering messages sent to it,
// so two threads sending to each other never deadlock.
//
// Nothing here presents: drawing onto a surface hands it to the presenter (presenter.cpp),
// which shows it at most once a display frame whichever thread drew and whether or not that
// thread comes back to its queue.
#include <algorithm>

#include "platform/system/system.h"
#include "platform/window/window_state.h"

namespace platform {
namespace wm {
namespace {

bool HasWork(const ThreadQueue& q) {
  return !q.posted.empty() || !q.sent.empty() || q.quit || q.woken || q.paintFlag ||
         NextTimerDue(q) <= Clock::now();
}

// The kinds of message a PeekMessage with these flags retrieves.
struct Kinds {
  bool input = true;
  bool posted = true;
  bool paint = true;
};

Kinds KindsOf(UINT remove) {
  constexpr UINT kAnyKind = PM_QS_INPUT | PM_QS_POSTMESSAGE | PM_QS_PAINT | PM_QS_SENDMESSAGE;
  if ((remove & kAnyKind) == 0) return Kinds{};
  return Kinds{(remove & PM_QS_INPUT) == PM_QS_INPUT,
               (remove & PM_QS_POSTMESSAGE) == PM_QS_POSTMESSAGE,
               (remove & PM_QS_PAINT) == PM_QS_PAINT};
}

bool InRange(UINT message, UINT lo, UINT hi) {
  return (lo == 0 && hi == 0) || (message >= lo && message <= hi);
}

// The calling thread's next window needing paint (non-client parts are painted on the spot).
HWND NextPaint(DWORD thread, HWND filter) {
  // Collected under the lock but painted after it is released, so that PaintNonClient does not run
  // while WindowLock() is held.
  std::vector<HWND> nonClient;
  HWND found = nullptr;
  {
    std::lock_guard lock(WindowLock());
    for (auto& [id, w] : AllWindows()) {
      if (w->thread != thread || !w->created || w->destroying) continue;
      if (!w->visible) continue;
      // Comes before the filter test, so frames are painted even for windows the caller did not
      // ask about.
      if (!(w->style & WS_CHILD) && w->nonClientDirty) nonClient.push_back(w->handle);
      if (IsEmpty(w->update)) continue;
      if (filter && w->handle != filter) continue;
      // Parents before their children, so that a parent's erase never covers a child.
      if (!found) {
        found = w->handle;
      } else {
        Window* f = Find(found);
        // Climbs from the current choice and switches to `w` if it is one of its ancestors. If a
        // grandchild was found first and its top-level window comes up later, the top-level window
        // wins; unrelated windows leave the choice alone.
        for (Window* p = f ? Find(f->parent) : nullptr; p; p = Find(p->parent)) {
          if (p->handle == w->handle) {
            found = w->handle;
            break;
          }
        }
      }
    }
  }
  for (HWND h : nonClient) PaintNonClient(h);
  return found;
}

// Some window of `thread` has an update region or, at the top level, a frame to draw on its
// surface.
bool ThreadHasPaint(DWORD thread) {
  std::lock_guard lock(WindowLock());
  for (auto& [id, w] : AllWindows()) {
    if (w->thread != thread || !w->created || w->destroying || !w->visible) continue;
    if (!IsEmpty(w->update)) return true;
    if (!(w->style & WS_CHILD) && w->nonClientDirty && w->surface) return true;
  }
  return false;
}

// The key state travels with each input message and takes effect when that message is retrieved,
// so GetKeyState answers for that moment and not for now. Each WM_KEYDOWN replaces `pendingText`,
// even with nothing, so text that was not translated is dropped.
void ApplyInput(ThreadQueue& q, const QueuedMessage& m) {
  if (m.keys) q.keys = *m.keys;
  if (m.msg.message == WM_KEYDOWN) q.pendingText = m.text;
}

// Gives a key its window as the thread's focus is now (under both locks). A key that no window
// of the thread can take is dropped, peeked at or not, so that it cannot keep the queue
// looking busy (its key state still counts); false then, with `it` on the next message.
bool BindToFocus(ThreadQueue& q, std::deque<QueuedMessage>::iterator* it) {
  QueuedMessage& m = **it;
  m.msg.hwnd = KeyTarget(q);
  if (m.msg.hwnd) return true;
  ApplyInput(q, m);
  *it = q.posted.erase(*it);
  return false;
}

// The presses for which PeekMessage activates the window. Client double-clicks are included
// because the second press arrives as one in place of a plain button-down message.
bool IsButtonDown(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

// Rests until the queue has something to retrieve or `ms` pass (INFINITE: no bound). Nothing
// wakes the thread meanwhile but its queue: a message, a wake-up, or its next timer falling due.
bool RestUntilWork(ThreadQueue& q, DWORD ms) {
  THREAD_RULE(LocksHeldByThisThread() == 0, "no shared table's lock is held across a wait");
  const Clock::time_point end =
      ms == INFINITE ? Clock::time_point::max() : Clock::now() + std::chrono::milliseconds(ms);
  std::unique_lock<std::mutex> lock(q.mutex);
  q.waiting = true;
  ++q.rests;
  bool woke = true;
  while (!HasWork(q)) {
    const Clock::time_point until = std::min(end, NextTimerDue(q));
    if (until == Clock::time_point::max()) {
      q.wake.wait(lock);
    } else if (q.wake.wait_until(lock, until) == std::cv_status::timeout && until == end &&
               !HasWork(q)) {
      woke = false;
      break;
    }
  }
  q.waiting = false;
  q.woken = false;
  return woke;
}

}  // namespace

// A queue that is no longer alive drops the message silently, so the posting functions still
// return TRUE in that case.
void PostToQueue(ThreadQueue& q, QueuedMessage m) {
  std::lock_guard<std::mutex> lock(q.mutex);
  if (!q.alive) return;
  // Pointer moves are coalesced, as on the desktop: only the latest position matters.
  if (m.input && m.msg.message == WM_MOUSEMOVE && !q.posted.empty()) {
    // Only the last entry is considered, which keeps moves in order with clicks and keys: move,
    // move, press, move leaves three messages. The new move replaces the old one whole, with its
    // time and key state.
    QueuedMessage& last = q.posted.back();
    if (last.input && last.msg.message == WM_MOUSEMOVE && last.msg.hwnd == m.msg.hwnd) {
      last = std::move(m);
      q.wake.notify_all();
      return;
    }
  }
  q.posted.push_back(std::move(m));
  q.wake.notify_all();
}

LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  THREAD_RULE(!WindowLock().HeldByThisThread(),
              "no window procedure is called while WindowLock() is held");
  // The shared pointer keeps the Window, and the procedure stored in it, alive through the call
  // even if the procedure destroys the window.
  std::shared_ptr<Window> w = FindShared(hwnd);
  if (!w || !w->proc) return 0;
  THREAD_RULE(w->thread == GetCurrentThreadId(), "window procedures run on the owner thread");
  return w->proc(hwnd, msg, wParam, lParam);
}

void CompleteSent(SentMessage& s, LRESULT result) {
  std::shared_ptr<ThreadQueue> sender = s.sender.lock();
  if (!sender) return;
  // The sender tests `done` under its own queue's mutex, so the result is stored and announced
  // under that one. If the sender's queue is gone, there is nobody left to answer.
  std::lock_guard<std::mutex> lock(sender->mutex);
  s.result = result;
  s.done = true;
  sender->wake.notify_all();
}

// Takes one message at a time and releases the mutex before running the procedure, which may
// itself post, send or retrieve on this queue.
bool DeliverSentMessages(ThreadQueue& q) {
  bool any = false;
  for (;;) {
    std::shared_ptr<SentMessage> s;
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      if (q.sent.empty()) break;
      s = q.sent.front();
      q.sent.pop_front();
      // A count and not a flag, because a procedure that sends to another thread can be made to
      // deliver further messages while it waits. InSendMessage and the queue inspection read it.
      ++q.inSendDelivery;
    }
    any = true;
    LRESULT result = CallProc(s->hwnd, s->message, s->wParam, s->lParam);
    {
      std::lock_guard<std::mutex> lock(q.mutex);
      --q.inSendDelivery;
    }
    CompleteSent(*s, result);
  }
  return any;
}

// Only raises a flag; WM_PAINT itself is made up by PeekMessage when nothing else is left to
// retrieve.
void MarkPaintPending(Window* w) {
  if (!w->queue) return;
  std::lock_guard<std::mutex> lock(w->queue->mutex);
  w->queue->paintFlag = true;
  w->queue->wake.notify_all();
}

}  // namespace wm

using namespace wm;

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> q;
  // Without a window, the message goes to the calling thread's own queue.
  if (!hwnd) {
    q = CurrentQueue();
  } else {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    q = w->queue;
  }
  if (!q) return FALSE;
  QueuedMessage m;
  m.msg.hwnd = hwnd;
  m.msg.message = msg;
  m.msg.wParam = wParam;
  m.msg.lParam = lParam;
  m.msg.time = GetTickCount();
  GetCursorPos(&m.msg.pt);
  PostToQueue(*q, std::move(m));
  return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> q = QueueOf(threadId);
  if (!q) return FALSE;
  QueuedMessage m;
  m.msg.message = msg;
  m.msg.wParam = wParam;
  m.msg.lParam = lParam;
  m.msg.time = GetTickCount();
  PostToQueue(*q, std::move(m));
  return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<ThreadQueue> target;
  {
    std::lock_guard lock(WindowLock());
    Window* w = Find(hwnd);
    if (!w) return 0;
    target = w->queue;
  }
  std::shared_ptr<ThreadQueue> self = CurrentQueue();
  // Within one thread the procedure is called directly, ahead of anything already queued.
  if (target == self || !target) return CallProc(hwnd, msg, wParam, lParam);

  // Shared between both threads: the receiver fills in the result and this thread reads it,
  // whichever of them lets go last.
  auto s = std::make_shared<SentMessage>();
  s->hwnd = hwnd;
  s->message = msg;
  s->wParam = wParam;
  s->lParam = lParam;
  s->sender = self;
  {
    std::lock_guard<std::mutex> lock(target->mutex);
    if (!target->alive) return 0;
    target->sent.push_back(s);
    target->wake.notify_all();
  }
  THREAD_RULE(LocksHeldByThisThread() == 0,
              "no shared table's lock is held while sending to another thread");
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(self->mutex);
      // Sleeps on this thread's own queue, which is woken both by the answer and by messages sent
      // here meanwhile. The latter are delivered below with the mutex released, then the wait
      // resumes.
      self->wake.wait(lock, [&] { return s->done || !self->sent.empty(); });
      if (s->done) return s->result;
    }
    DeliverSentMessages(*self);
  }
}

BOOL InSendMessage() {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  return q->inSendDelivery > 0;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  DeliverSentMessages(*q);
  const Kinds kinds = KindsOf(remove);

  bool found = false;
  bool activate = false;
  {
    // The window lock first, as everywhere: a key's window is the thread's focus window now.
    std::lock_guard windows(WindowLock());
    std::lock_guard<std::mutex> lock(q->mutex);
    for (auto it = q->posted.begin(); it != q->posted.end();) {
      if (!(it->input ? kinds.input : kinds.posted)) {
        ++it;
        continue;
      }
      if (it->toFocus && !BindToFocus(*q, &it)) continue;
      if ((hwnd && it->msg.hwnd != hwnd) || !InRange(it->msg.message, filterMin, filterMax)) {
        ++it;
        continue;
      }
      *msg = it->msg;
      if (remove & PM_REMOVE) {
        if (it->input) {
          ApplyInput(*q, *it);
          activate = IsButtonDown(it->msg.message);
        }
        q->posted.erase(it);
      }
      found = true;
      break;
    }
    if (!found && kinds.posted && q->quit && (filterMin == 0 || filterMin <= WM_QUIT) &&
        (filterMax == 0 || filterMax >= WM_QUIT)) {
      *msg = MSG{};
      msg->message = WM_QUIT;
      msg->wParam = static_cast<WPARAM>(q->quitCode);
      if (remove & PM_REMOVE) q->quit = false;
      found = true;
    }
  }
  if (found) {
    q->lastMessage = *msg;
    if (activate) ActivateOnClick(msg->hwnd);
    return TRUE;
  }

  // A caller that leaves paint out (output coalescing its repaints) keeps the paint pending.
  // The flag is taken down before the windows are looked at, so that a window another thread
  // marks meanwhile raises it again and wakes the next wait; it stays up while one is found.
  const bool paint = kinds.paint && InRange(WM_PAINT, filterMin, filterMax);
  if (paint) {
    {
      std::lock_guard<std::mutex> lock(q->mutex);
      q->paintFlag = false;
    }
    if (HWND window = NextPaint(q->thread, hwnd)) {
      std::lock_guard<std::mutex> lock(q->mutex);
      q->paintFlag = true;
      *msg = MSG{};
      msg->hwnd = window;
      msg->message = WM_PAINT;
      return TRUE;
    }
  }
  if (kinds.posted && InRange(WM_TIMER, filterMin, filterMax) &&
      TakeTimerMessage(*q, hwnd, (remove & PM_REMOVE) != 0, msg)) {
    q->lastMessage = *msg;
    return TRUE;
  }
  if (paint) {
    // A window the filter left out still waits for its paint: the flag stays up for it, or
    // the thread would sleep past it.
    const bool waiting = ThreadHasPaint(q->thread);
    std::lock_guard<std::mutex> lock(q->mutex);
    if (waiting) q->paintFlag = true;
    ++q->rests;
  }
  return FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  while (!PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) RestUntilWork(*q, INFINITE);
  return msg->message != WM_QUIT;
}

BOOL WaitMessage() {
  RestUntilWork(*CurrentQueue(), INFINITE);
  return TRUE;
}

BOOL WaitMessageTimeout(DWORD ms) {
  return RestUntilWork(*CurrentQueue(), ms) ? TRUE : FALSE;
}

void WakeThread(DWORD threadId) {
  std::shared_ptr<ThreadQueue> q = QueueOf(threadId);
  if (!q) return;
  std::lock_guard<std::mutex> lock(q->mutex);
  q->woken = true;
  q->wake.notify_all();
}

BOOL TranslateMessage(const MSG* msg) {
  if (msg->message != WM_KEYDOWN) return FALSE;
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  std::u16string text;
  // Swapping empties the stored text, so translating the same key press a second time adds no
  // characters.
  text.swap(q->pendingText);
  if (text.empty()) return FALSE;
  // The characters go to the front: they belong before any key that was pressed after this one.
  std::lock_guard<std::mutex> lock(q->mutex);
  // Pushing to the front reverses the order, so the text is walked backwards: for "ab", first b
  // and then a is pushed, and a is retrieved first.
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    QueuedMessage m;
    m.msg = *msg;
    m.msg.message = WM_CHAR;
    m.msg.wParam = *it;
    q->posted.push_front(std::move(m));
  }
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  return CallProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
  std::shared_ptr<ThreadQueue> q = CurrentQueue();
  std::lock_guard<std::mutex> lock(q->mutex);
  // Kept as a flag and not posted, so that messages already in the queue, and those still
  // arriving, are retrieved before WM_QUIT.
  q->quit = true;
  q->quitCode = exitCode;
  q->wake.notify_all();
}

DWORD GetMessageTime() {
  return CurrentQueue()->lastMessage.time;
}

POINT GetMessagePos() {
  return CurrentQueue()->lastMessage.pt;
}

short GetKeyState(int vk) {
  const KeyStates& keys = CurrentQueue()->keys;
  BYTE k = keys[static_cast<BYTE>(vk)];
  // A held key gives a negative value and bit 0 is the toggle state: 0x81 becomes 0xFF81, while
  // 0x01, toggled but not held, becomes 1.
  return static_cast<short>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

}  // namespace platform
