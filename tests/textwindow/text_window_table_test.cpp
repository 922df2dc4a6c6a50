// The Text Window table: opening, closing, the current window, the colour stack, the menu.
#include <chrono>
#include <climits>
#include <thread>
#include <vector>

#include "core/process_values.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "tests/support/request_worker.h"
#include "tests/support/scoped_value.h"
#include "tests/textwindow/text_window_fixture.h"
#include "textwindow/text_log.h"

using namespace platform;
using namespace textwindow_test;

namespace {

using TextWindowTable_ = TextWindowTest;

TEST_F(TextWindowTable_, WindowHasItsTitleStyleAndOwner) {
  inspect::WindowInfo info;
  ASSERT_TRUE(inspect::Describe(Window(), &info));
  EXPECT_EQ(info.title, u"TextWindow 0");
  // The class name is what RegisterTestWindowClasses must have registered before the first window
  // opens.
  EXPECT_EQ(info.className, u"guv_twi");
  EXPECT_EQ(info.client.right - info.client.left, 400);
  EXPECT_EQ(info.client.bottom - info.client.top, 300);
  EXPECT_EQ(info.client.left - info.rect.left, 4);  // the frame of SM_CXFRAME
}

TEST_F(TextWindowTable_, OpeningAnOpenWindowOnlyMakesItCurrent) {
  // -1 asks for the default size, which is 400 x 300.
  GUV_OpenTextWindow(3, -1, -1, -1, -1);
  EXPECT_EQ(Slot(3).width, 400);
  EXPECT_EQ(Slot(3).height, 300);
  std::size_t windows = inspect::TopLevelWindows().size();
  SelectTextWindow(0);
  // Result 1 means already open: the position and size given are ignored, no second window
  // appears, and the window becomes current.
  EXPECT_EQ(GUV_OpenTextWindow(3, 10, 10, 50, 50), 1);
  EXPECT_EQ(CurrentTextWindow, 3);
  EXPECT_EQ(inspect::TopLevelWindows().size(), windows);
  EXPECT_EQ(Slot(3).width, 400);
}

TEST_F(TextWindowTable_, ClosingTheCurrentWindowMakesTheLowestOpenOneCurrent) {
  GUV_OpenTextWindow(5, -1, -1, 50, 50);
  GUV_OpenTextWindow(2, -1, -1, 50, 50);
  SelectTextWindow(0);
  EXPECT_EQ(CloseTextWindow(0), 0);
  // Windows 2 and 5 are open, and the lower number wins although 5 was opened first. Closing 5
  // next changes nothing, as it isn't current.
  EXPECT_EQ(CurrentTextWindow, 2);
  EXPECT_EQ(CloseTextWindow(5), 0);
  EXPECT_EQ(CurrentTextWindow, 2);
  EXPECT_EQ(CloseTextWindow(2), 0);
  EXPECT_EQ(CurrentTextWindow, 2);  // names a closed slot now
  EXPECT_EQ(CloseTextWindow(2), 1);
  EXPECT_EQ(SelectTextWindow(2), 1);
  // 256 is one past the last slot. Close and select treat it like a closed window and return 1,
  // while opening has its own result, 2.
  EXPECT_EQ(CloseTextWindow(256), 1);
  EXPECT_EQ(SelectTextWindow(256), 1);
  EXPECT_EQ(GUV_OpenTextWindow(256, 0, 0, 10, 10), 2);
}

TEST_F(TextWindowTable_, CloseBoxClosesTheWindow) {
  // The handle is kept because the slot can't be relied on for it once the window is closed.
  HWND window = Window();
  PostMessage(window, WM_CLOSE, 0, 0);
  PumpWorkerMessages();
  EXPECT_FALSE(Slot().open);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(FindTextWindow(window), -1);
}

TEST_F(TextWindowTable_, ColourStackActsOnTheCurrentWindow) {
  // The background comes first here, the text colour second; a TextRun lists them the other way
  // round.
  PushTextColours(0x0000FF, 0xFF0000);
  EXPECT_EQ(Slot().textColour, 0xFF0000);
  EXPECT_EQ(Slot().backColour, 0x0000FF);
  GUV_Printf("c");
  PopTextColours();
  GUV_Printf("w");
  EXPECT_EQ(Difference(CaptureClient(Window()),
                       Expected(400, 300, {{0, 0, u"c", 0xFF0000, 0x0000FF}, {8, 0, u"w"}})),
            "");
}

// The right-click menu as shown, read while it is open, then dismissed with Esc.
std::vector<inspect::MenuItemInfo> MenuOf(HWND window) {
  inspect::WindowInfo info;
  inspect::Describe(window, &info);
  int x = info.client.left + 20, y = info.client.top + 20;
  input::PointerMoved(x, y);
  input::ButtonChanged(input::Button::kRight, true, x, y);
  input::ButtonChanged(input::Button::kRight, false, x, y);
  std::vector<inspect::MenuItemInfo> items;
  // The menu runs its own loop inside the button message; Esc ends it once it has been read.
  std::thread reader([&] {
    // Looks for the menu up to 2000 times, 1 ms apart.
    for (int i = 0; i < 2000 && items.empty(); ++i) {
      auto menus = inspect::OpenPopupMenus();
      if (!menus.empty())
        items = menus.front();
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Esc is sent even when no menu was found; the caller then gets an empty list and fails on its
    // size.
    input::KeyChanged(VK_ESCAPE, true);
    input::KeyChanged(VK_ESCAPE, false);
  });
  // Stays inside the menu's loop until Esc arrives, so the reader has to be running already.
  // `items` may be used here only after the join.
  PumpWorkerMessages();
  reader.join();
  // Takes the messages still queued after the menu has closed, such as the release of Esc, so they
  // don't reach the next test step.
  PumpWorkerMessages();
  return items;
}

TEST_F(TextWindowTable_, MenuChecksSelectInTheCurrentWindowAndTheLogState) {
  // Opening window 1 makes it current, so "Select" is unchecked in window 0's menu and checked in
  // window 1's.
  GUV_OpenTextWindow(1, 500, 0, 200, 100);
  std::vector<inspect::MenuItemInfo> items = MenuOf(Window(0));
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0].text, u"&Select\tCtrl+S");
  EXPECT_FALSE(items[0].checked);  // window 1 is current
  EXPECT_EQ(items[6].text, u"&Copy GUVKIT00.LOG\tCtrl+C");
  EXPECT_TRUE(items[3].separator);
  EXPECT_EQ(items[10].id, 1006u);

  ASSERT_EQ(StartLog(1), 0);
  items = MenuOf(Window(1));
  ASSERT_EQ(items.size(), 11u);
  EXPECT_TRUE(items[0].checked);
  // Item 4 is checked while the log runs and item 5 while it is paused, never both. The menu is
  // opened anew after each change, since `items` is a copy of what was shown.
  EXPECT_TRUE(items[4].checked);
  EXPECT_FALSE(items[5].checked);
  StopLog(1);
  items = MenuOf(Window(1));
  ASSERT_EQ(items.size(), 11u);
  EXPECT_FALSE(items[4].checked);
  EXPECT_TRUE(items[5].checked);
}

TEST_F(TextWindowTable_, EnsureBringsTheCurrentWindowForwardOrOpensWindowZeroInTheMiddle) {
  GUV_OpenTextWindow(4, 0, 0, 50, 50);
  // Window 0 is in front while 4 is the current one, so this shows that the current window is
  // brought forward, not the one last in front.
  SetForegroundWindow(Window(0));
  std::size_t windows = inspect::TopLevelWindows().size();
  EnsureTextWindow();
  EXPECT_EQ(GetForegroundWindow(), Window(4));
  EXPECT_EQ(inspect::TopLevelWindows().size(), windows);

  CloseTextWindow(0);
  CloseTextWindow(4);
  // The current number is still 4 here, a closed slot; window 0 is opened nevertheless, not 4.
  EnsureTextWindow();
  ASSERT_TRUE(Slot(0).open);
  EXPECT_EQ(CurrentTextWindow, 0);
  inspect::WindowInfo info;
  ASSERT_TRUE(inspect::Describe(Window(0), &info));
  // The outer corner is placed half the client size, 200 and 150, from the middle; the frame isn't
  // taken into account.
  EXPECT_EQ(info.rect.left, GetSystemMetrics(SM_CXFULLSCREEN) / 2 - 200);
  EXPECT_EQ(info.rect.top, GetSystemMetrics(SM_CYFULLSCREEN) / 2 - 150);
  EXPECT_EQ(info.client.right - info.client.left, 400);
  EXPECT_EQ(info.client.bottom - info.client.top, 300);
}

// Request 9005 from the UI thread: the worker opens the window and owns it; asking again for an
// open window only brings it forward.
TEST_F(TextWindowTable_, OpenRequestRunsOnTheWorker) {
  // Makes the test's thread count as the UI thread, so that the request is handed to the worker.
  const ScopedValue ui(UiThreadId, GetCurrentThreadId());
  RequestWorker worker(PumpWorkerMessages, [] {
    // Windows lets a window be destroyed only by the thread that created it, so window 7 is closed
    // from the worker's side and not left to TearDown.
    CloseTextWindow(7);
    PumpWorkerMessages();
  });
  AskOpenTextWindow(7);
  // Checked with no wait: the request returns after the worker has opened the window.
  ASSERT_TRUE(Slot(7).open);
  EXPECT_EQ(Slot(7).width, 400);
  EXPECT_EQ(Slot(7).height, 300);
  EXPECT_EQ(CurrentTextWindow, 7);
  EXPECT_EQ(GetWindowThreadProcessId(Window(7), nullptr), WorkerThreadId.load());

  // Puts another window in front, so that the second request has something to change.
  SetForegroundWindow(Window(0));
  std::size_t windows = inspect::TopLevelWindows().size();
  AskOpenTextWindow(7);
  EXPECT_EQ(GetForegroundWindow(), Window(7));
  EXPECT_EQ(inspect::TopLevelWindows().size(), windows);
  worker.Finish();
}

// A window asked larger than any window may be gets the largest one, and its back buffer is
// what the window got, not what was asked.
TEST_F(TextWindowTable_, AHugeWindowIsHeldToTheLimits) {
  // 32768 is one more than a signed 16-bit number holds. With INT_MAX as both position and size,
  // adding the two would overflow an int, so the limits must apply before such a sum.
  for (const int size : {100000, 32768, INT_MAX}) {
    ASSERT_EQ(GUV_OpenTextWindow(5, INT_MAX, INT_MAX, size, size), 0);
    RECT client;
    GetClientRect(Slot(5).window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(Slot(5).width, client.right);
    EXPECT_EQ(Slot(5).height, client.bottom);
    EXPECT_LE(Slot(5).width, GetSystemMetrics(SM_CXMAXTRACK));
    EXPECT_LE(Slot(5).height, GetSystemMetrics(SM_CYMAXTRACK));
    GUV_Printf("still drawn\n");
    // Without this the next round would find window 5 open and get 1 instead of a new window.
    CloseTextWindow(5);
  }
}

}  // namespace
