// A thread that owns windows and pumps its queue, for tests that need two threads.
#pragma once

#include <functional>
#include <future>
#include <thread>

#include "platform/window/window.h"

namespace platform::testing {

class WindowThread {
 public:
  WindowThread();
  ~WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  // Runs `f` on the thread (between messages) and returns its result.
  template <typename F>
  auto Run(F f) -> decltype(f()) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto result = task.get_future();
    Post([&task] { task(); });
    return result.get();
  }
  DWORD Id() const { return id_; }

 private:
  void Post(std::function<void()> job);
  std::thread thread_;
  DWORD id_ = 0;
};

// Registers a class with the given procedure once; returns its name.
const WCHAR* TestClass(const WCHAR* name, WNDPROC proc, UINT style = 0);

// Waits until every queue is empty and `threads` have each come to rest (test synchronisation).
void Settle();

}  // namespace platform::testing
