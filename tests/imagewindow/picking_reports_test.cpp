// The Image Window's reports to a running point pick: pointer positions in image pixels, only
// from the picked image's window, nothing while no pick runs.
#include <gtest/gtest.h>

#include "core/pumps.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/picking_reports.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

class PickingReports : public ImageWindows {
 protected:
  void SetUp() override {
    // The base set-up registers the window class, which the two windows below need. Picking is
    // switched on last, once the slot is chosen and the pending flags are clear.
    ImageWindows::SetUp();
    ASSERT_EQ(GUV_CreateImage(0, "picked", 0, 0, 300, 200, 100), 0);
    ASSERT_EQ(GUV_CreateImage(1, "other", 400, 0, 300, 200, 100), 0);
    PickSlot = 0;
    ClickPending = MovePending = CancelPending = ClickShift = 0;
    PointPickingActive = 1;
  }
  void TearDown() override {
    // Picking ends before the base class destroys the windows and pumps messages, so nothing is
    // reported during clean-up.
    PointPickingActive = 0;
    PickSlot = -1;
    ImageWindows::TearDown();
  }
  static LRESULT Send(int slot, UINT msg, int x, int y, WPARAM wParam = 0) {
    // The position is in client pixels, x in the low word and y in the high word. wParam carries
    // the MK_ flags, so the default means no button and no Shift.
    return SendMessage(ImageSlotHandleTable[slot].window, msg, wParam, MAKELPARAM(x, y));
  }
};

TEST_F(PickingReports, ClientPointsBecomeImagePointsAtTheZoom) {
  struct Case {
    int zoom, x, y, imageX, imageY;
  };
  // The image point is the client point x 100 / zoom, rounded down: at 200 % 101 gives 50, at 150
  // % 100 gives 66, and at 50 % 49 gives 98.
  const Case cases[] = {
      {100, 17, 23, 17, 23},
      {200, 101, 51, 50, 25},
      {150, 100, 2, 66, 1},
      {50, 49, 31, 98, 62},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(GUV_SetZoom(0, c.zoom), 0);
    ASSERT_EQ(ImageSlotTable[0].zoom, c.zoom);
    Send(0, WM_MOUSEMOVE, c.x, c.y);
    EXPECT_EQ(MovePending, 1);
    EXPECT_EQ(MoveX, c.imageX) << "zoom " << c.zoom;
    EXPECT_EQ(MoveY, c.imageY) << "zoom " << c.zoom;
    Send(0, WM_LBUTTONDOWN, c.x, c.y);
    EXPECT_EQ(ClickPending, 1);
    EXPECT_EQ(ClickX, c.imageX) << "zoom " << c.zoom;
    EXPECT_EQ(ClickY, c.imageY) << "zoom " << c.zoom;
    // Cleared so that a 1 in the next case must come from its own messages.
    MovePending = ClickPending = 0;
  }
}

TEST_F(PickingReports, ClicksRecordShiftAndTheOtherButtonsCancel) {
  Send(0, WM_LBUTTONDOWN, 5, 6, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(ClickShift, 1);
  // A plain click must overwrite the Shift state of the one before, even though that click is
  // still pending.
  Send(0, WM_LBUTTONDOWN, 5, 6, MK_LBUTTON);
  EXPECT_EQ(ClickShift, 0);
  Send(0, WM_RBUTTONDOWN, 5, 6);
  EXPECT_EQ(CancelPending, 1);
  CancelPending = 0;
  Send(0, WM_MBUTTONDOWN, 5, 6);
  EXPECT_EQ(CancelPending, 1);
}

TEST_F(PickingReports, OtherWindowsAndAnIdlePickerReportNothing) {
  // The value 7 differs from the 20 and 30 sent below, so an unwanted report would show in the
  // coordinates as well as in the flags.
  MoveX = MoveY = 7;
  for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN}) {
    Send(1, msg, 20, 30);
  }
  // Without a pick the other two buttons open the menus.
  PointPickingActive = 0;
  for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN}) Send(0, msg, 20, 30);
  EXPECT_EQ(MovePending + ClickPending + CancelPending, 0);
  EXPECT_EQ(MoveX, 7);
  EXPECT_EQ(MoveY, 7);
}

}  // namespace
