// The Text Window procedure: painting from the back buffer, resizing, the right-click menu,
// the keyboard shortcuts and the window commands.
#include <cstdio>

#include "core/menu_items.h"
#include "core/point_picking_flag.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "platform/gdi/gdi.h"
#include "platform/menu/menu.h"
#include "platform/window/window.h"
#include "textwindow/command_mode.h"
#include "textwindow/line_input.h"
#include "textwindow/text_log.h"
#include "textwindow/text_window.h"
#include "textwindow/window_info.h"

using namespace platform;

namespace {

// BeginPaint and EndPaint run even when no slot matches; otherwise the area would stay invalid and
// WM_PAINT would keep coming.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  {
    TextWindowGuard guard(TextWindowLock());
    int i = FindTextWindow(window);
    if (i >= 0) {
      const TextWindowSlot& slot = TextWindowTable[i];
      const RECT& r = paint.rcPaint;
      // The class has CS_OWNDC, so the slot's context is the one BeginPaint prepared. Buffer and
      // client area share their origin, so the same coordinates serve for both.
      BitBlt(slot.windowDC, r.left, r.top, r.right - r.left, r.bottom - r.top, slot.bufferDC,
             r.left, r.top, SRCCOPY);
    }
  }
  EndPaint(window, &paint);
}

void Resize(HWND window, LPARAM size) {
  {
    TextWindowGuard guard(TextWindowLock());
    int i = FindTextWindow(window);
    // A window still being created or already closed has no open slot and no buffer to replace.
    if (i < 0) return;
    ResizeTextWindow(i, LOWORD(size), HIWORD(size));
  }
  RebuildSnapEdges();
  // The new buffer is blank, so the whole window is repainted. The background is not erased, as
  // the copy in Paint covers it and erasing would only flicker.
  InvalidateRect(window, nullptr, FALSE);
}

void ShowMenu(HWND window, int i) {
  // No menu while a line is being typed or a point picked, so its commands cannot cut into either.
  if (LineInputWindow != 0 || PointPickingActive != 0) return;
  int logState;
  {
    TextWindowGuard guard(TextWindowLock());
    // Copied out so that the lock is not held while the menu is open.
    logState = TextWindowTable[i].logState;
  }
  char copyText[64];
  // Instance 0 and window 12 give "GUVKIT012.LOG".
  std::snprintf(copyText, sizeof copyText, "&Copy GUVKIT%d%d.LOG\tCtrl+C", InstanceNo, i);
  HMENU menu = CreatePopupMenu();
  AddMenuItem(menu, 0, i == CurrentTextWindow ? kMenuChecked : kMenuEnabled, kTextCommandSelect,
              "&Select\tCtrl+S");
  AddMenuItem(menu, 1, kMenuEnabled, kTextCommandWindowInfo, "&Window Info.\tCtrl+W");
  AddMenuItem(menu, 2, kMenuEnabled, kTextCommandCommandMode, "Command");
  AddMenuSeparator(menu, 3);
  // State 1 checks "Start Log" and state 2 "Stop Log"; with no log neither is checked.
  AddMenuItem(menu, 4, logState == 1 ? kMenuChecked : kMenuEnabled, kTextCommandStartLog,
              "Start Log");
  AddMenuItem(menu, 5, logState == 2 ? kMenuChecked : kMenuEnabled, kTextCommandStopLog,
              "Stop Log");
  AddMenuItem(menu, 6, kMenuEnabled, kTextCommandCopyLog, copyText);
  AddMenuSeparator(menu, 7);
  AddMenuItem(menu, 8, kMenuEnabled, kTextCommandAbout, "&About GUVKIT\tCtrl+A");
  AddMenuSeparator(menu, 9);
  AddMenuItem(menu, 10, kMenuEnabled, kTextCommandDestroy, "&Destroy\tCtrl+Q");
  ShowPopupMenuAtCursor(menu, window);
}

void KeyDown(HWND window, int i, WPARAM key) {
  // A running line input gets every key first, so the shortcuts below do not act during typing.
  if (LineInputWindow != 0) {
    LineInputKeyDown(key);
    return;
  }
  // The high bit marks a key that is down, which makes the result negative.
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // Posted, not called, so the command runs after this key message is finished and takes the
  // WM_COMMAND path.
  auto command = [&](int id) { PostMessage(window, WM_COMMAND, id, 0); };
  auto toMainWindow = [&] { PostMessage(MainWindowHandle, WM_KEYDOWN, key, 0); };
  switch (key) {
    case 'A':
      if (ctrl) command(kTextCommandAbout);
      break;
    case 'C':
      // With Ctrl the key is this window's shortcut; alone it is passed on to the Main Window. S
      // works the same way, while X and Escape are passed on only without Ctrl.
      ctrl ? command(kTextCommandCopyLog) : toMainWindow();
      break;
    case 'Q':
      if (ctrl) command(kTextCommandDestroy);
      break;
    case 'S':
      ctrl ? command(kTextCommandSelect) : toMainWindow();
      break;
    case 'W':
      if (ctrl) command(kTextCommandWindowInfo);
      break;
    case 'X':
    case VK_ESCAPE:
      if (!ctrl) toMainWindow();
      break;
    case VK_SPACE:
      if (!ctrl) {
        // RunCommandMode takes no index, so this window is made current first.
        SelectTextWindow(i);
        RunCommandMode();
      }
      break;
  }
}

// A posted command can arrive after its window has closed, with `i` = -1. The functions that take
// `i` reject it with a result code, which is dropped here.
void Command(int i, int id) {
  switch (id) {
    case kTextCommandDestroy:
      CloseTextWindow(i);
      break;
    case kTextCommandAbout:
      PrintVersionBanner();
      break;
    case kTextCommandStartLog:
      StartLog(i);
      break;
    case kTextCommandStopLog:
      StopLog(i);
      break;
    case kTextCommandCommandMode:
      RunCommandMode();
      break;
    case kTextCommandCopyLog:
      CopyLogToClipboard(i);
      break;
    case kTextCommandWindowInfo:
      // ShowWindowInfo prints into the current window, so this one has to be selected before it.
      SelectTextWindow(i);
      ShowWindowInfo();
      break;
    case kTextCommandSelect:
      SelectTextWindow(i);
      break;
  }
}

}  // namespace

LRESULT TextWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
    // Nothing is cleaned up here, because CloseTextWindow releases the slot before destroying the
    // window. No quit message is posted, so the program outlives its Text Windows.
    case WM_DESTROY:
      return 0;
    case WM_MOVE:
      RebuildSnapEdges();
      return 0;
    case WM_SIZE:
      Resize(window, lParam);
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_CLOSE:
      // The default handling would destroy the window but leave its slot open with a dead handle.
      CloseTextWindow(FindTextWindow(window));
      return 0;
    case WM_MOVING:
      // lParam points to the rectangle being dragged, which can be changed in place to move the
      // window.
      SnapWindowRect(reinterpret_cast<RECT*>(lParam), window);
      return 0;
    case WM_CHAR:
      LineInputChar(wParam);
      return 0;
    case WM_KEYDOWN:
      KeyDown(window, FindTextWindow(window), wParam);
      return 0;
    case WM_RBUTTONDOWN: {
      int i = FindTextWindow(window);
      if (i >= 0) ShowMenu(window, i);
      return 0;
    }
    case WM_COMMAND:
      Command(FindTextWindow(window), LOWORD(wParam));
      return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}
