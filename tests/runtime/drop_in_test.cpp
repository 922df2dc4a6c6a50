// The Main Window's drop-in animation: the steps it moves by and the time it takes.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/clock.h"
#include "platform/backend/headless/headless.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "runtime/guvkit_main.h"
#include "runtime/main_window.h"
#include "tests/support/scoped_value.h"

// The user program entries the framework library needs (the Main Window's unit starts the
// worker); no test here starts the program.
void UserSetup() {}
void UserMain() {}

namespace {

// Global because a window procedure is a plain function that gets no fixture: RecordingProc
// appends to it and the tests read it after DropIn returns.
std::vector<int> Tops;

platform::LRESULT RecordingProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                platform::LPARAM lParam) {
  if (msg == platform::WM_MOVE) {
    // The outer frame's top is read from the window, since WM_MOVE itself carries the client
    // area's position.
    platform::RECT rect;
    platform::GetWindowRect(hwnd, &rect);
    Tops.push_back(rect.top);
  }
  return platform::DefWindowProc(hwnd, msg, wParam, lParam);
}

class DropInTest : public testing::Test {
 protected:
  void SetUp() override {
    // The backend belongs to the process, so a later test in the same process finds it installed.
    if (!platform::HasBackend())
      platform::InstallBackend(platform::CreateHeadlessBackend(), platform::PlatformHost());
    StartMillisecondClock();
    platform::WNDCLASSEX wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"drop_in_test";
    platform::RegisterClassEx(&wc);
    window_ = platform::CreateWindowEx(0, u"drop_in_test", u"", platform::WS_CAPTION, 100, 200, 248,
                                       83, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // Drops whatever moves the creation reported, leaving only those of DropIn.
    Tops.clear();
  }
  void TearDown() override { platform::DestroyWindow(window_); }

  platform::HWND window_ = nullptr;
};

TEST_F(DropInTest, FallsFiftyFivePixelsInTwentyEightStepsOverAboutOneSecond) {
  // The runs add up to +55, -21, +21, -6 and +6: the top goes from 200 to 255, bounces to 234,
  // returns, bounces to 249 and rests at 255.
  const int offsets[] = {1,  2,  3, 4, 5, 6, 7, 8, 9,  10, -6, -5, -4, -3,
                         -2, -1, 1, 2, 3, 4, 5, 6, -3, -2, -1, 1,  2,  3};
  std::vector<int> expected;
  int top = 200;
  for (int offset : offsets) expected.push_back(top += offset);
  const int start = NowMs();
  DropIn(window_);
  const int elapsed = NowMs() - start;
  EXPECT_EQ(Tops, expected);
  EXPECT_EQ(Tops.back(), 255);
  std::printf("drop-in: %d ms\n", elapsed);
  // At least 1060 ms. There is no upper bound, because waits may overrun on a loaded machine.
  EXPECT_GE(elapsed, 28 * 20 + 500) << "each step waits 20 ms and the end 500 ms";
}

TEST_F(DropInTest, UnderTheScriptRunnerItIsOneMove) {
  const ScopedValue skipped(SkipDropInAnimation, true);
  DropIn(window_);
  // The single move ends where the full animation does, 200 + 55.
  EXPECT_EQ(Tops, std::vector<int>{255});
}

}  // namespace
