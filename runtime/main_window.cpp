// The Main Window's creation, its drop-in animation, its locked size and its snapping. The
// commands it answers are in main_window_commands.cpp.
#include "runtime/main_window.h"

#include "core/clock.h"
#include "core/menu_items.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "core/status_notice.h"
#include "platform/gdi/gdi.h"
#include "platform/menu/menu.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/guvkit_main.h"
#include "runtime/main_window_drop.h"
#include "runtime/worker.h"

namespace {

// The thick frame would let the user drag the borders; the WM_SIZING case below is what holds the
// size.
constexpr platform::DWORD kMainWindowStyle =
    platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_THICKFRAME;
constexpr int kClientWidth = 240;
constexpr int kClientExtraHeight = 32;  // below the menu bar
// CreateMainWindow starts the window this far above its resting place and DropIn makes up the
// distance, so the steps' total and this value must change together.
constexpr int kDropHeight = 55;

// Vertical offsets of the drop-in animation; they add up to kDropHeight.
constexpr int kDropSteps[] = {1,  2,  3, 4, 5, 6, 7, 8, 9,  10, -6, -5, -4, -3,
                              -2, -1, 1, 2, 3, 4, 5, 6, -3, -2, -1, 1,  2,  3};
constexpr int kDropStepMs = 20;
constexpr int kDropPauseMs = 500;

// Waits without pumping messages: the Main Window does not react meanwhile.
void WaitSince(int t, int ms) {
  while (static_cast<unsigned>(NowMs() - t) < static_cast<unsigned>(ms)) platform::Sleep(1);
}

// Moves relative to where the window is now; a negative offset lifts it. The flags make
// SetWindowPos ignore the zero size and the null insert-after handle.
void MoveDown(platform::HWND hwnd, int offset) {
  platform::RECT rect;
  platform::GetWindowRect(hwnd, &rect);
  platform::SetWindowPos(hwnd, nullptr, rect.left, rect.top + offset, 0, 0,
                         platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_SHOWWINDOW);
}

// For a child window the menu argument carries the control's id, hence the cast. The control ends
// 26 pixels down, within the 32 of the client area.
void CreateStatusControl(platform::HWND hwnd) {
  StatusControl = platform::CreateWindowEx(
      0, u"STATIC", u"Ready", platform::WS_CHILD | platform::WS_VISIBLE, 0, 6, 234, 20, hwnd,
      reinterpret_cast<platform::HMENU>(static_cast<std::intptr_t>(kStatusControlId)), nullptr,
      nullptr);
}

void ReadScreenDepth(platform::HWND hwnd) {
  platform::HDC dc = platform::GetDC(hwnd);
  ScreenBitsPerPixel = platform::GetDeviceCaps(dc, platform::BITSPIXEL);
  platform::ReleaseDC(hwnd, dc);
}

}  // namespace

bool SkipDropInAnimation = false;

// Both paths end 55 pixels lower. The steps fall 55, rise 21, fall 21, rise 6 and fall 6. With the
// final rest the animation takes at least 28 * 20 + 500 = 1060 ms.
void DropIn(platform::HWND hwnd) {
  if (SkipDropInAnimation) {
    MoveDown(hwnd, kDropHeight);
    return;
  }
  int t = NowMs();
  for (int offset : kDropSteps) {
    MoveDown(hwnd, offset);
    WaitSince(t, kDropStepMs);
    // Timing restarts at each step, so a late step delays those after it instead of shortening
    // them.
    t = NowMs();
  }
  WaitSince(t, kDropPauseMs);
}

namespace {

// Runs inside CreateWindowEx, so CreateMainWindow returns only after the animation. The worker
// starts last, when the status control, the screen depth and MainWindowHandle are already set.
void OnCreate(platform::HWND hwnd) {
  CreateStatusControl(hwnd);
  DropIn(hwnd);
  ReadScreenDepth(hwnd);
  MainWindowHandle = hwnd;
  StartWorkerThread();
}

}  // namespace

// The second argument is the position in the bar, the fourth the id that comes back in WM_COMMAND;
// the ids don't follow the positions.
platform::HMENU CreateMainMenuBar() {
  platform::HMENU menu = platform::CreateMenu();
  AddMenuItem(menu, 0, kMenuEnabled, kCommandStart, "Start(&S)");
  AddMenuItem(menu, 1, kMenuEnabled, kCommandStop, "Stop(&C)");
  AddMenuItem(menu, 2, kMenuEnabled, kCommandExit, "Exit(&X)");
  return menu;
}

platform::HWND CreateMainWindow(const platform::WCHAR* className, platform::HMENU menuBar) {
  // AdjustWindowRect is told there is no menu, so the menu bar's height is added to the client
  // height here.
  platform::RECT rect{0, 0, kClientWidth,
                      platform::GetSystemMetrics(platform::SM_CYMENU) + kClientExtraHeight};
  platform::AdjustWindowRect(&rect, kMainWindowStyle, platform::FALSE);
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  const platform::SIZE screen = UsableScreenSize();
  const int x = (screen.cx - w) / 2;
  // On a usable height of 1040, a window 90 high starts at 895; after the drop its top is at 950
  // and its bottom at 1040.
  const int y = screen.cy - h - kDropHeight;
  return platform::CreateWindowEx(0, className, kVersionBanner, kMainWindowStyle, x, y, w, h,
                                  nullptr, menuBar, nullptr, nullptr);
}

platform::LRESULT MainWindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                 platform::LPARAM lParam) {
  switch (msg) {
    case platform::WM_CREATE:
      OnCreate(hwnd);
      return 0;
    case platform::WM_DESTROY:
      platform::PostQuitMessage(0);
      return 0;
    case platform::WM_MOVE:
      RebuildSnapEdges();
      return 0;
    case platform::WM_SIZING:
      // Overwrites the rectangle proposed by the drag with the window's present one, so pulling a
      // border changes nothing.
      platform::GetWindowRect(hwnd, reinterpret_cast<platform::RECT*>(lParam));
      return 0;
    case platform::WM_MOVING:
      // lParam points to the drag's own rectangle, so the snap works on the position the window is
      // about to take.
      SnapWindowRect(reinterpret_cast<platform::RECT*>(lParam), hwnd);
      return 0;
    case platform::WM_COMMAND:
      // The low word is the command id; menu commands and OnMainWindowCommand share the same
      // numbers.
      OnMainWindowCommand(hwnd, platform::LOWORD(wParam));
      return 0;
    case platform::WM_KEYDOWN:
      OnMainWindowKey(hwnd, static_cast<int>(wParam));
      return 0;
    case platform::WM_CLOSE:
      // A desktop's close (a window manager's Alt+F4, a task list): the program ends as Exit
      // ends it, so that a running program is stopped and the logs are complete.
      OnMainWindowCommand(hwnd, kCommandExit);
      return 0;
    case platform::WM_RBUTTONDOWN:
    case platform::WM_NCRBUTTONDOWN:
      ShowMainWindowMenu(hwnd);
      return 0;
    case platform::WM_DROPFILES:
      // Ownership of the drop handle passes on here: OnMainWindowDrop ends it with DragFinish, so
      // it must not be used afterwards.
      OnMainWindowDrop(reinterpret_cast<platform::HDROP>(wParam));
      return 0;
    case kShowStatusNoticeMessage:
      // The text travels as a bare pointer in lParam, so it must stay alive until this message has
      // been handled.
      ShowStatusNotice(hwnd, reinterpret_cast<const char*>(lParam), static_cast<int>(wParam));
      return 0;
    case platform::WM_TIMER:
      // Ticks of timers with another id are swallowed without effect.
      if (wParam == kStatusNoticeTimer) EndStatusNotice(hwnd);
      return 0;
    default:
      return platform::DefWindowProc(hwnd, msg, wParam, lParam);
  }
}
