// The key ring: order, capacity, emptiness, and one producer with one consumer.
#include <gtest/gtest.h>

#include <thread>

#include "textwindow/key_ring.h"

namespace {

using textwindow::KeyRing;

// Take answers 0 for an empty ring, so 0 cannot serve as a unit; the tests store only other
// values.
TEST(KeyRing, EmptyRingGivesZero) {
  KeyRing ring;
  EXPECT_EQ(ring.Take(), 0);
}

TEST(KeyRing, UnitsComeOutInOrder) {
  KeyRing ring;
  ring.Store(u'1');
  ring.Store(u'2');
  EXPECT_EQ(ring.Take(), u'1');
  ring.Store(u'3');
  EXPECT_EQ(ring.Take(), u'2');
  EXPECT_EQ(ring.Take(), u'3');
  EXPECT_EQ(ring.Take(), 0);
}

TEST(KeyRing, HoldsTwoHundredFiftySixAndDropsTheNext) {
  KeyRing ring;
  // The values are all different and none is 0, so a lost, repeated or misplaced unit shows when
  // they are taken.
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(ring.Store(static_cast<char16_t>(1000 + i))) << i;
  // The refused unit must not overwrite a waiting one: the 256 stored before still come out
  // complete.
  EXPECT_FALSE(ring.Store(u'x'));
  for (int i = 0; i < 256; ++i) EXPECT_EQ(ring.Take(), 1000 + i) << i;
  EXPECT_EQ(ring.Take(), 0);
}

TEST(KeyRing, WrapsAroundItsEnd) {
  KeyRing ring;
  // 200 units fit into the 256 places, but two rounds make 400, so the second round has to run
  // over the end.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 200; ++i) ring.Store(static_cast<char16_t>(i + 1));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ring.Take(), i + 1);
  }
}

TEST(KeyRing, NoUnitIsLostBetweenTwoThreads) {
  KeyRing ring;
  // Far more than the ring holds, so places are reused many times while both threads run.
  constexpr int kUnits = 20000;
  std::thread producer([&] {
    for (int i = 0; i < kUnits; ++i) {
      while (!ring.Store(static_cast<char16_t>(i % 60000 + 1))) std::this_thread::yield();
    }
  });
  int expected = 0;
  while (expected < kUnits) {
    char16_t unit = ring.Take();
    // Empty only means that the producer is behind, so the consumer tries again without counting.
    if (unit == 0) {
      std::this_thread::yield();
      continue;
    }
    ASSERT_EQ(unit, expected % 60000 + 1);
    ++expected;
  }
  producer.join();
  // Nothing may be left over, which would mean a unit had been stored twice.
  EXPECT_EQ(ring.Take(), 0);
}

}  // namespace
