// The clocks agree with each other and never run backwards.
#include <gtest/gtest.h>

#include "platform/system/system.h"

namespace platform {
namespace {

// Checks the nanosecond counter and the tick count against Sleep, and that the counter calls
// report failure for a null argument.
TEST(Clock, PerformanceCounterCountsNanosecondsAndDoesNotGoBack) {
  LARGE_INTEGER frequency{};
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_EQ(frequency.QuadPart, 1'000'000'000);
  LARGE_INTEGER before{}, after{};
  ASSERT_TRUE(QueryPerformanceCounter(&before));
  Sleep(2);
  ASSERT_TRUE(QueryPerformanceCounter(&after));
  EXPECT_GE(after.QuadPart - before.QuadPart, 2'000'000);
}

TEST(Clock, SleepLastsAtLeastItsTimeOnTheTickCount) {
  const DWORD start = GetTickCount();
  Sleep(20);
  // The difference is taken in unsigned arithmetic, so it stays right if the count wraps; 19
  // leaves one tick for rounding.
  EXPECT_GE(static_cast<DWORD>(GetTickCount() - start), 19u);
  Sleep(0);
}

TEST(Clock, NullArgumentsFail) {
  EXPECT_FALSE(QueryPerformanceCounter(nullptr));
  EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
}

}  // namespace
}  // namespace platform
