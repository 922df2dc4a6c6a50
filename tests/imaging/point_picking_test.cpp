// The pickers' frame, on a thread that owns an Image Window while a second thread plays the
// user: files dropped on the Main Window are refused during a pick and taken again after it
// (unless the user program runs), the status line returns to the screen's depth, Stop ends a
// pick with what it has, and closing the picked image ends the pick as cancelled.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/process_values.h"
#include "core/pumps.h"
#include "core/worker_rests.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/picking_reports.h"
#include "imaging/point_pickers.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/system/system.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tests/imagewindow/image_window_env.h"
#include "tests/support/eventually.h"
#include "tests/support/status_line.h"

using namespace platform;

namespace {

// What the user does once the pick rests, and what the test looks at meanwhile.
struct Step {
  std::function<void()> look;
  UINT msg;  // posted to the picked window; 0 for none
  int x, y;
};

bool AcceptsFiles(HWND window) {
  inspect::WindowInfo info;
  return inspect::Describe(window, &info) && info.acceptsFiles;
}

class Picking : public ImageWindows {
 protected:
  void SetUp() override {
    ImageWindows::SetUp();
    MainWindowHandle = CreateWindowEx(0, u"STATIC", u"main", WS_CAPTION, 1500, 0, 300, 100, nullptr,
                                      nullptr, nullptr, nullptr);
    StatusControl = CreateWindowEx(0, u"STATIC", u"Ready", WS_CHILD | WS_VISIBLE, 0, 6, 234, 20,
                                   MainWindowHandle, nullptr, nullptr, nullptr);
    DragAcceptFiles(MainWindowHandle, TRUE);
    savedDepth_ = ScreenBitsPerPixel;
    ScreenBitsPerPixel = 24;
    ASSERT_EQ(GUV_CreateImage(0, "picked", 0, 0, 200, 150, 100), 0);
    window_ = ImageSlotHandleTable[0].window;
    PumpMessages();
  }
  void TearDown() override {
    ScreenBitsPerPixel = savedDepth_;
    Running = 0;
    StopRequested = 0;
    ImageWindows::TearDown();
    DestroyWindow(MainWindowHandle);
    MainWindowHandle = StatusControl = nullptr;
  }

  // Runs `pick` here while another thread plays `steps`: each waits until the pick has come to
  // rest, looks, and posts its message. The pick rests once every time it runs out of input.
  int PickWhile(const std::function<int()>& pick, const std::vector<Step>& steps) {
    const std::uint64_t start = WorkerRestCount();
    const HWND window = window_;
    std::thread user([&steps, start, window] {
      std::uint64_t rested = start;
      for (const Step& step : steps) {
        if (!Eventually([&] { return WorkerRestCount() > rested; })) {
          ADD_FAILURE() << "the pick did not come to rest before step " << &step - steps.data();
          return;
        }
        rested = WorkerRestCount();
        if (step.look) step.look();
        if (step.msg != 0) PostMessage(window, step.msg, 0, MAKELPARAM(step.x, step.y));
      }
    });
    const int result = pick();
    user.join();
    return result;
  }

  HWND window_ = nullptr;
  int savedDepth_ = 0;
};

TEST_F(Picking, TheMainWindowRefusesDropsOnlyWhileAPickRuns) {
  bool refusedMeanwhile = false, pickingMeanwhile = false;
  int x = -1, y = -1;
  const int result = PickWhile([&] { return PickPoint(0, &x, &y); },
                               {{[&] {
                                   refusedMeanwhile = !AcceptsFiles(MainWindowHandle);
                                   pickingMeanwhile = PointPickingActive.load() == 1;
                                 },
                                 WM_LBUTTONDOWN, 12, 34}});
  EXPECT_EQ(result, kPicked);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  EXPECT_TRUE(refusedMeanwhile);
  EXPECT_TRUE(pickingMeanwhile);
  EXPECT_TRUE(AcceptsFiles(MainWindowHandle));
  EXPECT_EQ(PointPickingActive.load(), 0);
  EXPECT_EQ(PickSlot, -1);
  EXPECT_EQ(StatusLineText(), "24-bit color");
}

TEST_F(Picking, APickDuringTheUserProgramLeavesDropsRefused) {
  Running = 1;
  DragAcceptFiles(MainWindowHandle, FALSE);
  int x = 0, y = 0;
  EXPECT_EQ(PickWhile([&] { return PickPoint(0, &x, &y); }, {{nullptr, WM_LBUTTONDOWN, 1, 2}}),
            kPicked);
  EXPECT_FALSE(AcceptsFiles(MainWindowHandle));
}

TEST_F(Picking, StopEndsAPickWithTheFirstPointAndClosingTheImageCancelsIt) {
  const DWORD picker = GetCurrentThreadId();
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  const Step stop{[picker] {
                    StopRequested = 1;
                    WakeThread(picker);
                  },
                  0, 0, 0};
  EXPECT_EQ(PickWhile([&] { return PickLine(0, &x1, &y1, &x2, &y2); },
                      {{nullptr, WM_LBUTTONDOWN, 40, 30}, stop}),
            kPicked);
  EXPECT_EQ((std::vector{x1, y1, x2, y2}), (std::vector{40, 30, 40, 30}));
  EXPECT_EQ(PickWhile([&] { return PickRectangle(0, &x1, &y1, &x2, &y2); },
                      {{nullptr, WM_LBUTTONDOWN, 40, 30}, {nullptr, WM_CLOSE, 0, 0}}),
            kPickCancelled);
  EXPECT_FALSE(ImageSlotTable[0].inUse);
  EXPECT_EQ(PointPickingActive.load(), 0);
  EXPECT_TRUE(AcceptsFiles(MainWindowHandle));
}

}  // namespace
