// The threading rules as checks: a checked mutex knows its holder, and a thread that waits for
// another while holding a shared table's lock is stopped where it does so.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/system/thread_rules.h"
#include "platform/window/window.h"
#include "tests/platform/window/window_thread.h"

namespace platform {
namespace {

TEST(CheckedMutex, KnowsWhetherTheCallingThreadHoldsIt) {
  CheckedRecursiveMutex mutex;
  EXPECT_FALSE(mutex.HeldByThisThread());
  {
    std::lock_guard outer(mutex);
    {
      std::lock_guard inner(mutex);
      EXPECT_EQ(LocksHeldByThisThread(), 1);
    }
    EXPECT_TRUE(mutex.HeldByThisThread());
    bool seenHeldElsewhere = true;
    std::thread([&] { seenHeldElsewhere = mutex.HeldByThisThread(); }).join();
    EXPECT_FALSE(seenHeldElsewhere);
  }
  EXPECT_FALSE(mutex.HeldByThisThread());
  EXPECT_EQ(LocksHeldByThisThread(), 0);
}

// Only builds with the checks have rules that stop a thread, so only they list these tests.
#if defined(GUVKIT_THREAD_CHECKS)
LRESULT AnswerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return message == WM_USER ? 7 : DefWindowProc(hwnd, message, wParam, lParam);
}

class BrokenRule : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  CheckedMutex table_;
};

TEST_F(BrokenRule, WaitingForMessagesWhileHoldingALockStops) {
  EXPECT_DEATH(
      {
        std::lock_guard guard(table_);
        WaitMessageTimeout(1);
      },
      "no shared table's lock is held across a wait");
}

TEST_F(BrokenRule, SendingToAnotherThreadWhileHoldingALockStops) {
  EXPECT_DEATH(
      {
        testing::WindowThread other;
        HWND window = other.Run([] {
          return CreateWindowEx(0, testing::TestClass(u"RuleAnswer", AnswerProc), u"", 0, 0, 0, 10,
                                10, nullptr, nullptr, nullptr, nullptr);
        });
        std::lock_guard guard(table_);
        SendMessage(window, WM_USER, 0, 0);
      },
      "no shared table's lock is held while sending to another thread");
}
#endif

}  // namespace
}  // namespace platform
