// FindWindow sees top-level windows of other processes by class, for as long as they live.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/window/window.h"
#include "window_thread.h"

extern char** environ;

namespace platform {
namespace {

constexpr const char* kChildFlag = "GUVKIT_PRESENCE_CHILD";

// Run in the child process: creates the window, says so, and waits to be killed.
TEST(ClassPresenceChild, HoldWindow) {
  const char* ready = std::getenv(kChildFlag);
  if (!ready) GTEST_SKIP() << "runs only as the helper process of ClassPresence";
  CreateWindowEx(0, testing::TestClass(u"presence_probe", DefWindowProc), u"probe", WS_CAPTION, 0,
                 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  std::ofstream(ready) << "ready";
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(ClassPresence, AnotherProcessWindowIsFoundUntilItEnds) {
  EXPECT_EQ(FindWindow(u"presence_probe", nullptr), nullptr);
  std::string ready = ::testing::TempDir() + "presence_ready_" + std::to_string(getpid());
  std::remove(ready.c_str());
  std::string flag = std::string(kChildFlag) + "=" + ready;
  std::string filter = "--gtest_filter=ClassPresenceChild.HoldWindow";
  char* argv[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};
  char* envp[] = {flag.data(), nullptr};
  pid_t child;
  ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp), 0);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::ifstream(ready) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(FindWindow(u"presence_probe", nullptr), nullptr);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(FindWindow(u"presence_probe", nullptr), nullptr);
  std::remove(ready.c_str());
}

}  // namespace
}  // namespace platform
