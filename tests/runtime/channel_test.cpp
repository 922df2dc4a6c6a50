// The request channel between a poster and a worker thread, and the pumps' care for WM_QUIT.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/process_values.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "tests/support/request_worker.h"

namespace {

class ChannelTest : public testing::Test {
 protected:
  void SetUp() override { UiThreadId = platform::GetCurrentThreadId(); }
  void TearDown() override {
    ExitState = 0;
    UiThreadId = 0;
  }
};

TEST_F(ChannelTest, CreateOutOfRangeReportsFourAndLeavesTheChannelIdle) {
  RequestWorker worker;
  EXPECT_EQ(AskCreateImage(256, "256", 10, 10, 32), 4);
  EXPECT_EQ(RequestChannel.code.load(), 0);
  EXPECT_EQ(RequestChannel.done.load(), 1);
  EXPECT_EQ(RequestChannel.x.load(), -1);
  EXPECT_EQ(RequestChannel.zoom.load(), 100);
}

TEST_F(ChannelTest, ShowDoesNotWaitAndTheNextPosterWaitsForIt) {
  RequestWorker worker;
  for (int i = 0; i < 100; ++i) {
    AskShowImage(i % 256);
    AskOpenButtonBox(2, 13);  // waits for the show to be taken, then for itself
    EXPECT_EQ(RequestChannel.width.load(), 2);
    EXPECT_EQ(RequestChannel.height.load(), 13);
  }
  EXPECT_EQ(RequestChannel.code.load(), 0);
}

TEST_F(ChannelTest, PostersGiveUpOnceExitIsUnderWay) {
  ExitState = 1;  // no worker takes requests any more
  EXPECT_EQ(AskCreateImage(0, "000", 10, 10, 32), kRequestAbandoned);
  AskOpenInputBox(5);  // returns instead of waiting for ever
  EXPECT_EQ(RequestChannel.code.load(), 0);
}

TEST(PumpTest, QuitSurvivesNestedPumps) {
  const platform::DWORD self = platform::GetCurrentThreadId();
  for (void (*pump)() : {PumpMessages, PumpWorkerMessages}) {
    platform::PostThreadMessage(self, platform::WM_USER, 0, 0);
    platform::PostQuitMessage(7);
    pump();
    pump();
    platform::MSG msg;
    ASSERT_EQ(platform::GetMessage(&msg, nullptr, 0, 0), 0) << "WM_QUIT was lost";
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(platform::PeekMessage(&msg, nullptr, 0, 0, platform::PM_NOREMOVE));
  }
}

}  // namespace
