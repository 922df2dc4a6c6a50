// The millisecond clock's arithmetic: floor, then the low 32 bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/clock.h"

namespace {

constexpr double kNanosecondTicks = 1e-6;  // ms per tick at a frequency of 10^9

TEST(ClockTest, RoundsDown) {
  EXPECT_EQ(MsFromTicks(0, kNanosecondTicks), 0);
  EXPECT_EQ(MsFromTicks(999'999, kNanosecondTicks), 0);
  EXPECT_EQ(MsFromTicks(1'000'000, kNanosecondTicks), 1);
  EXPECT_EQ(MsFromTicks(1'999'999, kNanosecondTicks), 1);
  EXPECT_EQ(MsFromTicks(3, 1000.0 / 3.0), 1000);
}

TEST(ClockTest, DifferencesSurviveTheWrap) {
  const std::int64_t wrapMs = std::int64_t{1} << 32;
  const int before = MsFromTicks((wrapMs - 4) * 1'000'000, kNanosecondTicks);
  const int after = MsFromTicks((wrapMs + 6) * 1'000'000, kNanosecondTicks);
  EXPECT_EQ(after, 6);
  EXPECT_EQ(static_cast<unsigned>(after - before), 10u);
}

}  // namespace
