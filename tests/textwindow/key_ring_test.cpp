// The key ring: order, capacity, emptiness, and one producer with one consumer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/eventually.h"
#include "textwindow/key_ring.h"

namespace {

using textwindow::KeyRing;

TEST(KeyRing, EmptyRingGivesZero) {
  KeyRing ring;
  // Zero means "nothing there", which is why the tests below store only units other than zero.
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
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(ring.Store(static_cast<char16_t>(1000 + i))) << i;
  // A full ring refuses the new unit and keeps the old ones: the loop below still gets 1000 to
  // 1255 in order.
  EXPECT_FALSE(ring.Store(u'x'));
  for (int i = 0; i < 256; ++i) EXPECT_EQ(ring.Take(), 1000 + i) << i;
  EXPECT_EQ(ring.Take(), 0);
}

TEST(KeyRing, WrapsAroundItsEnd) {
  KeyRing ring;
  // Each round stores 200 units in a ring of 256, so the second round, units 200 to 399, already
  // crosses the end.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 200; ++i) ring.Store(static_cast<char16_t>(i + 1));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(ring.Take(), i + 1);
  }
}

TEST(KeyRing, NoUnitIsLostBetweenTwoThreads) {
  KeyRing ring;
  constexpr int kUnits = 20000;
  std::atomic<bool> abandoned{false};
  std::thread producer([&] {
    for (int i = 0; i < kUnits && !abandoned; ++i) {
      // A full ring makes the producer yield and try the same unit again. Adding 1 keeps the units
      // off zero, which the consumer would take for an empty ring.
      while (!ring.Store(static_cast<char16_t>(i % 60000 + 1)) && !abandoned) {
        std::this_thread::yield();
      }
    }
  });
  int taken = 0;
  bool inOrder = true;
  const bool all = Eventually(
      [&] {
        // Drains what is there at each poll and stops at the first wrong unit; `taken` has then
        // already moved past it, hence the `taken - 1` in the message.
        for (char16_t unit = ring.Take(); unit != 0 && inOrder; unit = ring.Take()) {
          inOrder = unit == taken % 60000 + 1;
          ++taken;
        }
        return taken >= kUnits || !inOrder;
      },
      std::chrono::seconds(10), std::chrono::milliseconds(1));
  // Must come before the join: if the consumer gave up early, the producer would retry on a full
  // ring for ever.
  abandoned = true;
  producer.join();
  EXPECT_TRUE(inOrder) << "unit " << taken - 1 << " came out of order";
  EXPECT_TRUE(all) << taken << " of " << kUnits << " units came through";
  EXPECT_EQ(ring.Take(), 0);
}

}  // namespace
