/*
 * Gives a test a second thread with a message loop, and a way to wait until such threads are idle.
 * The constructor returns only once the new thread's queue accepts posts, since a job posted
 * earlier would be lost. Jobs then travel as thread messages that the loop runs between window
 * messages, and the destructor's last job ends the loop before the join.
 */
#include "window_thread.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/system/system.h"
#include "platform/window/inspect.h"
#include "tests/support/eventually.h"

namespace platform::testing {
namespace {

constexpr UINT kRunJob = WM_USER + 0x7000;

}  // namespace

WindowThread::WindowThread() {
  std::promise<DWORD> started;
  auto id = started.get_future();
  thread_ = std::thread([&started] {
    started.set_value(GetCurrentThreadId());
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
      // Only a message without a window is a job; a window message of the same number still goes
      // to its procedure.
      if (!msg.hwnd && msg.message == kRunJob) {
        auto* job = reinterpret_cast<std::function<void()>*>(msg.lParam);
        (*job)();
        delete job;
        continue;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  });
  id_ = id.get();
  // The queue exists once the thread has asked for its first message.
  EXPECT_TRUE(Eventually([&] { return PostThreadMessage(id_, WM_NULL, 0, 0); }))
      << "the window thread made no message queue";
}

WindowThread::~WindowThread() {
  // PostQuitMessage acts on the thread that calls it, so it has to run as a job.
  Post([] { PostQuitMessage(0); });
  thread_.join();
}

void WindowThread::Post(std::function<void()> job) {
  // The copy outlives this call; the loop deletes it after running it.
  auto* copy = new std::function<void()>(std::move(job));
  PostThreadMessage(id_, kRunJob, 0, reinterpret_cast<LPARAM>(copy));
}

const WCHAR* TestClass(const WCHAR* name, WNDPROC proc, UINT style) {
  WNDCLASSEX wc;
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = name;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  RegisterClassEx(&wc);
  return name;
}

void Settle() {
  const bool settled = Eventually(
      [] {
        if (!inspect::AllQueuesEmpty()) return false;
        // An empty queue is not enough, as a thread may still be handling its last message and
        // post more. The calling thread is passed over because it is busy here.
        for (const auto& q : inspect::Queues())
          if (q.thread != GetCurrentThreadId() && !q.waiting) return false;
        return inspect::AllQueuesEmpty();
      },
      std::chrono::seconds(10), std::chrono::milliseconds(1));
  EXPECT_TRUE(settled) << "the other threads kept working or their queues never emptied";
}

}  // namespace platform::testing
