// Timers: WM_TIMER when the queue holds nothing else, one at a time per timer, waits that end at
// a timer's due time, killing, thread timers with procedures, timers of other threads' windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/system/system.h"
#include "platform/window/window.h"
#include "tests/support/eventually.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::TestClass;
using testing::WindowThread;

constexpr UINT kNote = WM_USER + 5;

// Atomic because the window's own thread adds to it while the test's thread reads it in the
// cross-thread test.
std::atomic<int> gTimerMessages{0};

LRESULT TimerProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_TIMER) ++gTimerMessages;
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    // BeginPaint clears the update region. While one stands, PeekMessage keeps producing WM_PAINT,
    // and the loop in Drain would not end.
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

HWND MakeWindow() {
  return CreateWindowEx(0, TestClass(u"timers", TimerProc), u"", WS_VISIBLE | WS_CAPTION, 50, 50,
                        120, 90, nullptr, nullptr, nullptr, nullptr);
}

// Takes every message the queue holds now (painting what asks for it) and returns their numbers.
std::vector<UINT> Drain() {
  std::vector<UINT> seen;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    seen.push_back(msg.message);
    DispatchMessage(&msg);
  }
  return seen;
}

int Count(const std::vector<UINT>& messages, UINT message) {
  return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = MakeWindow();
    // Creating a visible window leaves messages behind, a paint among them. Taking them here lets
    // a test compare exact lists of what it caused itself.
    Drain();
  }
  void TearDown() override { DestroyWindow(window_); }
  HWND window_ = nullptr;
};

TEST_F(Timers, TimerMessageNamesTheWindowAndIdAndComesOnlyWhenDue) {
  ASSERT_EQ(SetTimer(window_, 7, 40, nullptr), 7u);
  MSG msg;
  // Asked right after the set, well inside the 40 ms, so a WM_TIMER here would have come early.
  EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  // The clock is read after SetTimer and counts whole milliseconds, so a full 40 ms interval can
  // show as 39.
  const DWORD start = GetTickCount();
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_GE(GetTickCount() - start, 39u);
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.hwnd, window_);
  EXPECT_EQ(msg.wParam, 7u);
  EXPECT_EQ(msg.lParam, 0);
  KillTimer(window_, 7);
}

TEST_F(Timers, AnOverdueTimerHasOneMessagePendingAfterPostedMessagesAndPaint) {
  SetTimer(window_, 1, 10, nullptr);
  // The timer is already overdue when the note is posted and the paint requested, so the order in
  // the list below comes from the kind of message and not from its age. Some six intervals of 10
  // ms pass, yet one WM_TIMER is expected: missed intervals do not pile up.
  Sleep(60);  // several intervals
  PostMessage(window_, kNote, 0, 0);
  InvalidateRect(window_, nullptr, FALSE);
  EXPECT_EQ(Drain(), (std::vector<UINT>{kNote, WM_PAINT, WM_TIMER}));
  KillTimer(window_, 1);
}

TEST_F(Timers, PeekingWithoutRemovingLeavesTheTimerDue) {
  SetTimer(window_, 2, 10, nullptr);
  Sleep(20);
  MSG msg;
  // PM_NOREMOVE must not restart the interval, or the Drain that follows would find no timer due.
  EXPECT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(Count(Drain(), WM_TIMER), 1);
  EXPECT_EQ(Count(Drain(), WM_TIMER), 0);  // restarted when taken
  KillTimer(window_, 2);
}

TEST_F(Timers, WaitEndsAtTheNextTimerInsteadOfItsTimeout) {
  SetTimer(window_, 3, 20, nullptr);
  // The 5000 ms is only a ceiling: true means the wait ended early because the timer came due,
  // false that the time ran out.
  EXPECT_TRUE(WaitMessageTimeout(5000));
  EXPECT_EQ(Count(Drain(), WM_TIMER), 1);
  KillTimer(window_, 3);
  // Without timers the wait runs out.
  EXPECT_FALSE(WaitMessageTimeout(30));
}

TEST_F(Timers, SettingAgainRestartsWithTheNewInterval) {
  SetTimer(window_, 4, 100000, nullptr);
  // The same window and id replace the running timer. Had the 100000 ms interval stayed in force,
  // the wait below would run out and return false.
  SetTimer(window_, 4, 10, nullptr);
  EXPECT_TRUE(WaitMessageTimeout(5000));
  EXPECT_EQ(Count(Drain(), WM_TIMER), 1);
  KillTimer(window_, 4);
}

TEST_F(Timers, KilledTimersAndTimersOfDestroyedWindowsSendNothing) {
  SetTimer(window_, 5, 10, nullptr);
  EXPECT_TRUE(KillTimer(window_, 5));
  // False because the line before already removed timer 5; id 6 was not set in this test at all.
  EXPECT_FALSE(KillTimer(window_, 5));
  EXPECT_FALSE(KillTimer(window_, 6));
  HWND other = MakeWindow();
  SetTimer(other, 1, 10, nullptr);
  DestroyWindow(other);
  // Long enough for both 10 ms timers, the killed one and the one of the destroyed window, to come
  // due if either were still running.
  Sleep(30);
  EXPECT_EQ(Count(Drain(), WM_TIMER), 0);
  EXPECT_FALSE(WaitMessageTimeout(30));  // nothing left to wake the thread
  EXPECT_EQ(SetTimer(other, 1, 10, nullptr), 0u);
}

std::vector<UINT_PTR> gProcCalls;

void RecordTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(message, WM_TIMER);
  gProcCalls.push_back(id);
}

// Without a window the requested id 9 is not used: the two calls ask for the same number and must
// still get two different timers.
TEST(ThreadTimers, GetIdsOfTheirOwnAndDispatchingCallsTheirProcedure) {
  gProcCalls.clear();
  const UINT_PTR first = SetTimer(nullptr, 9, 10, RecordTimer);
  const UINT_PTR second = SetTimer(nullptr, 9, 10, RecordTimer);
  EXPECT_NE(first, 0u);
  EXPECT_NE(second, 0u);
  EXPECT_NE(first, second);
  Sleep(20);
  Drain();
  // Which of two due timers is dispatched first is not part of the test, so the calls are compared
  // in sorted order.
  std::sort(gProcCalls.begin(), gProcCalls.end());
  EXPECT_EQ(gProcCalls, (std::vector<UINT_PTR>{std::min(first, second), std::max(first, second)}));
  EXPECT_TRUE(KillTimer(nullptr, first));
  EXPECT_TRUE(KillTimer(nullptr, second));
}

TEST(CrossThreadTimers, TimerSetOnAnotherThreadsWindowWakesThatThread) {
  WindowThread thread;
  HWND window = thread.Run([] { return MakeWindow(); });
  // Windows of earlier tests share TimerProc, so the count may not be zero here.
  gTimerMessages = 0;
  // The thread is blocked in GetMessage; only the timer can wake it.
  SetTimer(window, 1, 10, nullptr);
  EXPECT_TRUE(Eventually([] { return gTimerMessages.load() >= 3; }))
      << gTimerMessages.load() << " timer messages";
  // A window can be destroyed only by the thread that created it, so the cleanup runs there as a
  // job.
  thread.Run([&] {
    KillTimer(window, 1);
    return DestroyWindow(window);
  });
}

}  // namespace
}  // namespace platform
