// Threads on POSIX threads: a handle is a shared record of the thread's state, so that the
// handle can be closed while the thread runs (it then finishes detached) and the thread can
// end after its handle is gone.
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/system/system.h"

namespace platform {

// Shared by the handle and the running thread, and freed when the later of the two lets go.
// CreateThread fills start, param and id before the thread exists, so they are read without the
// lock; running and exitCode change under mutex.
struct ThreadState {
  ThreadStart start = nullptr;
  void* param = nullptr;
  DWORD id = 0;
  std::mutex mutex;
  std::condition_variable ended;
  // Waits test this flag and not exitCode, because a thread may itself return 259, the value of
  // STILL_ACTIVE.
  bool running = true;
  DWORD exitCode = STILL_ACTIVE;
};

struct HANDLE__ {
  std::shared_ptr<ThreadState> thread;
};

namespace {

std::atomic<DWORD> lastThreadId{0};
// 0 means no number yet; NextThreadId counts from 1.
thread_local DWORD currentThreadId = 0;

DWORD NextThreadId() {
  return lastThreadId.fetch_add(1, std::memory_order_relaxed) + 1;
}

void* RunThread(void* arg) {
  // The thread holds its own reference so that closing the handle early is harmless.
  std::shared_ptr<ThreadState> state(std::move(*static_cast<std::shared_ptr<ThreadState>*>(arg)));
  // Only the heap box that carried the reference through pthread_create is freed; the state lives
  // on in the local pointer.
  delete static_cast<std::shared_ptr<ThreadState>*>(arg);
  // Set before start runs, so that GetCurrentThreadId inside it gives the id CreateThread reports.
  currentThreadId = state->id;
  const DWORD code = state->start(state->param);
  {
    std::lock_guard lock(state->mutex);
    state->exitCode = code;
    state->running = false;
  }
  // The local reference keeps the condition variable alive here even if a woken waiter closes the
  // handle at once.
  state->ended.notify_all();
  return nullptr;
}

// Raises the request to the system minimum, then rounds up to whole pages: with 4096-byte pages
// and a minimum of 16384, 20000 becomes 20480.
std::size_t UsableStackSize(std::size_t requested) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t size = std::max<std::size_t>(requested, PTHREAD_STACK_MIN);
  return (size + page - 1) / page * page;
}

// Threads start detached because none is ever joined; waiting goes through ThreadState instead.
bool StartDetached(std::size_t stackSize, std::shared_ptr<ThreadState>* state) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  if (stackSize != 0) pthread_attr_setstacksize(&attr, UsableStackSize(stackSize));
  // pthread_create passes one plain pointer, so the reference travels in a heap box. RunThread
  // frees it on success; if no thread started, it is deleted here.
  auto* arg = new std::shared_ptr<ThreadState>(*state);
  pthread_t thread;
  const bool started = pthread_create(&thread, &attr, RunThread, arg) == 0;
  if (!started) delete arg;
  pthread_attr_destroy(&attr);
  return started;
}

}  // namespace

HANDLE CreateThread(void* security, std::size_t stackSize, ThreadStart start, void* param,
                    DWORD flags, DWORD* threadId) {
  (void)security;
  if (start == nullptr || flags != 0) return nullptr;
  auto state = std::make_shared<ThreadState>();
  state->start = start;
  state->param = param;
  state->id = NextThreadId();
  if (!StartDetached(stackSize, &state)) return nullptr;
  if (threadId != nullptr) *threadId = state->id;
  return new HANDLE__{std::move(state)};
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
  if (thread == nullptr || exitCode == nullptr) return FALSE;
  std::lock_guard lock(thread->thread->mutex);
  *exitCode = thread->thread->exitCode;
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD ms) {
  if (handle == nullptr) return WAIT_FAILED;
  // Borrowed from the handle, which must therefore stay open until the wait returns.
  ThreadState& state = *handle->thread;
  std::unique_lock lock(state.mutex);
  const auto ended = [&] { return !state.running; };
  if (ms == INFINITE) {
    state.ended.wait(lock, ended);
    return WAIT_OBJECT_0;
  }
  // The predicate covers spurious wakeups and a thread that ended before the call; with ms 0 this
  // is a poll.
  return state.ended.wait_for(lock, std::chrono::milliseconds(ms), ended) ? WAIT_OBJECT_0
                                                                          : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE handle) {
  if (handle == nullptr) return FALSE;
  delete handle;
  return TRUE;
}

DWORD GetCurrentThreadId() {
  // Threads not started by CreateThread, such as the main one, get their number on first asking.
  if (currentThreadId == 0) currentThreadId = NextThreadId();
  return currentThreadId;
}

}  // namespace platform
