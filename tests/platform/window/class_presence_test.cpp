// FindWindow sees top-level windows of other processes by class, for as long as they live.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/window/window.h"
#include "tests/support/child_process.h"
#include "tests/support/eventually.h"

namespace platform {
namespace {

TEST(ClassPresence, AnotherProcessWindowIsFoundUntilItEnds) {
  // Establishes that no earlier window of this class is around to satisfy the later check.
  EXPECT_EQ(FindWindow(u"presence_probe", nullptr), nullptr);
  std::string ready = ::testing::TempDir() + "presence_ready_" + std::to_string(getpid());
  // A stale file would end the wait below before the child has its window.
  std::remove(ready.c_str());
  const pid_t child = StartChild({PRESENCE_HOLDER, ready});
  ASSERT_GT(child, 0);
  EXPECT_TRUE(Eventually([&] { return std::ifstream(ready).good(); }, std::chrono::seconds(20)))
      << "the holder never said it was ready";
  EXPECT_NE(FindWindow(u"presence_probe", nullptr), nullptr);
  Kill(child);
  // Checked without polling, so the window must already be gone from FindWindow's view when Kill
  // returns.
  EXPECT_EQ(FindWindow(u"presence_probe", nullptr), nullptr);
  std::remove(ready.c_str());
}

}  // namespace
}  // namespace platform
