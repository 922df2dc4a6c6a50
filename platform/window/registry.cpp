// The registry of classes, windows and thread queues, and the geometry every part shares.
#include "platform/system/system.h"
#include "platform/system/thread_rules.h"
#include "platform/window/window_state.h"

namespace platform::wm {
namespace {

struct Registry {
  // Recursive, because functions such as FindShared and QueueOf lock it again when their caller
  // already holds it.
  CheckedRecursiveMutex lock;
  std::unordered_map<std::uintptr_t, std::shared_ptr<Window>> windows;
  std::unordered_map<std::u16string, std::shared_ptr<WindowClass>> classes;
  std::vector<HWND> zOrder;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
};

Registry& R() {
  static Registry* registry = new Registry;  // never destroyed: threads may outlive main()
  return *registry;
}

// Ends the thread's queue with the thread: nothing can be delivered to it any more, so
// senders waiting on it are released with a result of 0.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    if (!queue) return;
    {
      // Unregistering comes first, so QueueOf stops handing the queue out. Threads that already
      // hold a shared pointer to it learn of its end from the alive flag below.
      std::lock_guard wmLock(R().lock);
      R().queues.erase(queue->thread);
    }
    std::deque<std::shared_ptr<SentMessage>> orphans;
    {
      std::lock_guard<std::mutex> lock(queue->mutex);
      // Changed under the same lock as the swap, so a sender that checks the flag under this mutex
      // either has its message among the orphans or finds the queue dead.
      queue->alive = false;
      orphans.swap(queue->sent);
    }
    // Completed after both locks are released, so waking senders do not run into them.
    for (auto& s : orphans) CompleteSent(*s, 0);
    ReleaseThreadWindows(queue->thread);
  }
};

// Empty until the thread first calls CurrentQueue; a thread that never does has nothing to clean
// up at its end.
thread_local QueueHolder tQueue;

}  // namespace

CheckedRecursiveMutex& WindowLock() {
  return R().lock;
}

// The records handed out by reference or pointer are only ever touched under the lock.
#define UNDER_WINDOW_LOCK() \
  THREAD_RULE(R().lock.HeldByThisThread(), "window records are reached only under WindowLock()")

std::unordered_map<std::uintptr_t, std::shared_ptr<Window>>& AllWindows() {
  UNDER_WINDOW_LOCK();
  return R().windows;
}

// The plain pointer is good only while the lock is held. Code that needs the record for longer
// takes FindShared, whose result keeps it alive even after it leaves the registry.
Window* Find(HWND hwnd) {
  UNDER_WINDOW_LOCK();
  auto it = R().windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == R().windows.end() ? nullptr : it->second.get();
}

std::shared_ptr<Window> FindShared(HWND hwnd) {
  std::lock_guard lock(R().lock);
  auto it = R().windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
  return it == R().windows.end() ? nullptr : it->second;
}

std::shared_ptr<WindowClass> FindClass(const std::u16string& name) {
  UNDER_WINDOW_LOCK();
  auto it = R().classes.find(name);
  return it == R().classes.end() ? nullptr : it->second;
}

std::unordered_map<std::u16string, std::shared_ptr<WindowClass>>& Classes() {
  UNDER_WINDOW_LOCK();
  return R().classes;
}

std::vector<HWND>& ZOrder() {
  UNDER_WINDOW_LOCK();
  return R().zOrder;
}

// Creates and registers the queue on a thread's first call. Later calls read only the thread's own
// holder and take no lock.
std::shared_ptr<ThreadQueue> CurrentQueue() {
  if (!tQueue.queue) {
    auto q = std::make_shared<ThreadQueue>();
    q->thread = GetCurrentThreadId();
    std::lock_guard lock(R().lock);
    R().queues[q->thread] = q;
    tQueue.queue = q;
  }
  return tQueue.queue;
}

// Null for a thread that never made a queue or whose queue has ended.
std::shared_ptr<ThreadQueue> QueueOf(DWORD thread) {
  std::lock_guard lock(R().lock);
  auto it = R().queues.find(thread);
  return it == R().queues.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<ThreadQueue>> AllQueues() {
  std::lock_guard lock(R().lock);
  std::vector<std::shared_ptr<ThreadQueue>> all;
  for (auto& [id, q] : R().queues) all.push_back(q);
  return all;
}

// --- Geometry ------------------------------------------------------------------------------

int FrameWidth(DWORD style, DWORD exStyle) {
  int frame = 0;
  // The first matching style decides, and the client edge adds to it: a sizable window has 4, or 6
  // with the edge, and a fixed captioned one has 3.
  if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_CAPTION) == WS_CAPTION)
    frame = 3;
  else if (style & WS_BORDER)
    frame = 1;
  if (exStyle & WS_EX_CLIENTEDGE) frame += 2;
  return frame;
}

int CaptionHeight(DWORD style) {
  // WS_CAPTION consists of two bits, one of them WS_BORDER, so the whole mask is compared; a plain
  // bordered window would otherwise get a caption.
  return (style & WS_CAPTION) == WS_CAPTION ? GetSystemMetrics(SM_CYCAPTION) : 0;
}

int MenuBarHeight(const Window* w) {
  return (w->menu && !(w->style & WS_CHILD)) ? GetSystemMetrics(SM_CYMENU) : 0;
}

Window* ParentOf(Window* w) {
  // Only child windows have a parent here. If the parent is no longer registered, the child is
  // treated as a top-level window.
  return (w->style & WS_CHILD) ? Find(w->parent) : nullptr;
}

Window* TopLevelOf(Window* w) {
  if (!w) return nullptr;
  while (Window* p = ParentOf(w)) w = p;
  return w;
}

RECT ScreenRect(Window* w) {
  Window* p = ParentOf(w);
  if (!p) return w->rect;
  RECT pc = ClientScreenRect(p);
  // A child's rectangle is relative to its parent's client area. With a sizable, captioned parent
  // with a menu bar at (100, 50), that area starts at (104, 97), so a child at (10, 10) lies at
  // (114, 107).
  return Offset(w->rect, pc.left, pc.top);
}

RECT NonClientInsets(DWORD style, DWORD exStyle, int menuBar) {
  const int frame = FrameWidth(style, exStyle);
  return {frame, frame + CaptionHeight(style) + menuBar, frame, frame};
}

RECT ClientScreenRect(Window* w) {
  RECT r = ScreenRect(w);
  const RECT inset = NonClientInsets(w->style, w->exStyle, MenuBarHeight(w));
  r.left += inset.left;
  r.right -= inset.right;
  r.top += inset.top;
  r.bottom -= inset.bottom;
  // A window smaller than its own frame gets an empty client area, not a negative one: 6 pixels
  // wide with a frame of 4 would give left 4 and right 2, so right becomes 4.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT ClientRect(Window* w) {
  RECT c = ClientScreenRect(w);
  return {0, 0, c.right - c.left, c.bottom - c.top};
}

}  // namespace platform::wm
