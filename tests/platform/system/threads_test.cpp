// Thread handles: exit codes, STILL_ACTIVE while running, waits, ids, closing early.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>

#include "platform/system/system.h"
#include "tests/support/eventually.h"

namespace platform {
namespace {

// How long a thread that was let go may take to end before the test fails instead of hanging.
constexpr DWORD kEndsWithinMs = 60'000;

// A thread body that blocks until the test lets it go, then returns its code.
struct Gate {
  // Atomic because the test thread sets it while the gated thread polls it.
  std::atomic<bool> open{false};
  std::atomic<DWORD> seenId{0};
  // A plain field, so it has to be set before the thread is created.
  DWORD code = 0;
};

// Stores its id before it waits, so the id is known even while the gate is shut. The Gate is used
// through a bare pointer and must outlive the thread.
DWORD WaitAtGate(void* param) {
  auto* gate = static_cast<Gate*>(param);
  gate->seenId = GetCurrentThreadId();
  while (!gate->open) Sleep(1);
  return gate->code;
}

TEST(Threads, ExitCodeIsStillActiveUntilTheThreadReturns) {
  Gate gate;
  gate.code = 42;
  HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  // A zero timeout polls without blocking; the shut gate guarantees that the thread is still
  // running.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  gate.open = true;
  EXPECT_EQ(WaitForSingleObject(thread, kEndsWithinMs), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Threads, ExitCodesComeFromTheEntry) {
  // 258 and 260 are the neighbours of STILL_ACTIVE (259), which is left out because returning it
  // would look like a running thread. 0xFFFFFFFF checks that all 32 bits survive.
  for (DWORD expected : {0u, 1u, 258u, 260u, 0xFFFFFFFFu}) {
    Gate gate;
    gate.code = expected;
    // Opened in advance, so the body returns its code without waiting.
    gate.open = true;
    HANDLE thread = CreateThread(nullptr, 64 * 1024, WaitAtGate, &gate, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, kEndsWithinMs), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread, &code);
    EXPECT_EQ(code, expected);
    CloseHandle(thread);
  }
}

TEST(Threads, TimedWaitEndsWhenTheThreadEnds) {
  Gate gate;
  HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, 5), WAIT_TIMEOUT);
  gate.open = true;
  EXPECT_EQ(WaitForSingleObject(thread, kEndsWithinMs), WAIT_OBJECT_0);
  CloseHandle(thread);
}

TEST(Threads, IdsAreNonZeroUniqueAndReportedToTheCreator) {
  const DWORD mine = GetCurrentThreadId();
  EXPECT_NE(mine, 0u);
  EXPECT_EQ(GetCurrentThreadId(), mine);
  // Sized once: a Gate holds atomics and cannot be moved, so this vector could not grow.
  std::vector<Gate> gates(4);
  std::set<DWORD> ids = {mine};
  for (Gate& gate : gates) {
    gate.open = true;
    DWORD id = 0;
    HANDLE thread = CreateThread(nullptr, 0, WaitAtGate, &gate, 0, &id);
    EXPECT_EQ(WaitForSingleObject(thread, kEndsWithinMs), WAIT_OBJECT_0);
    CloseHandle(thread);
    // Read after the wait, when the thread has stored its id for certain.
    EXPECT_EQ(gate.seenId, id);
    ids.insert(id);
  }
  // The creator's id plus four. Each thread has ended before the next starts, so an id taken up
  // again at once would fail here.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.count(0), 0u);
}

TEST(Threads, ClosingTheHandleOfARunningThreadLetsItFinish) {
  // Static because the lambda captures nothing, and because the thread may outlive this function
  // if a check fails.
  static Gate gate;
  static std::atomic<bool> finished{false};
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](void*) -> DWORD {
        WaitAtGate(&gate);
        finished = true;
        return 0;
      },
      nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(CloseHandle(thread));
  gate.open = true;
  // With the handle closed there is nothing left to wait on, so the flag is polled instead.
  EXPECT_TRUE(Eventually([] { return finished.load(); })) << "the thread never finished";
}

TEST(Threads, BadArgumentsFail) {
  Gate gate;
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  // Entry and gate are valid here, which leaves the flag 0x4 as the reason for the refusal.
  EXPECT_EQ(CreateThread(nullptr, 0, WaitAtGate, &gate, 0x4, nullptr), nullptr);
  DWORD code = 0;
  EXPECT_FALSE(GetExitCodeThread(nullptr, &code));
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_FALSE(CloseHandle(nullptr));
}

}  // namespace
}  // namespace platform
