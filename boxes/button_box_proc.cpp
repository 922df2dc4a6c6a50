// The Button Box's window procedure: counting clicks and digit keys, the keys passed on to the
// Main Window, the button size from the client size, retitling and the one-entry menus.
#include <algorithm>

#include "boxes/box_menu.h"
#include "boxes/box_window.h"
#include "boxes/button_box.h"
#include "boxes/retitle.h"
#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "guvkit.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

constexpr int kCommandDestroy = 1050;
constexpr int kCommandRename = 1057;
constexpr int kTitleBytes = 512;

void OnCommand(HWND window, WPARAM wParam) {
  const int id = LOWORD(wParam);
  if ((wParam >> 16) == 0) {
    // A click leaves the focus on the box, so that the digit keys reach it.
    SetFocus(window);
    const int index = id - kButtonIdBase;
    if (index >= 0 && index < ButtonBox.count) ++ButtonBox.presses[index];
  }
  if (id == kCommandDestroy) GUV_CloseButtonBox();
  if (id == kCommandRename) RenameButtonBoxItem(ButtonBox.renameTarget);
}

int Digit(WPARAM key) {
  if (key >= '0' && key <= '9') return static_cast<int>(key - '0');
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<int>(key - VK_NUMPAD0);
  return -1;
}

void OnKey(HWND window, WPARAM key) {
  if (GetKeyState(VK_CONTROL) < 0) {
    if (key == 'Q') PostMessage(window, WM_CLOSE, 0, 0);
    return;
  }
  if (key == 'S' || key == 'C' || key == 'X' || key == VK_ESCAPE) {
    PostMessage(MainWindowHandle, WM_KEYDOWN, key, 0);
    return;
  }
  const int digit = Digit(key);
  if (digit >= 0 && digit < ButtonBox.count) ++ButtonBox.presses[digit];
}

void OnSize(int width, int height) {
  if (ButtonBox.nx < 1 || ButtonBox.ny < 1) return;
  ButtonBox.buttonWidth = std::max(1, width - 4 * ButtonBox.nx - 4) / ButtonBox.nx;
  ButtonBox.buttonHeight = std::max(1, height - 4 * ButtonBox.ny - 4) / ButtonBox.ny;
  for (int i = 0; i < ButtonBox.count; ++i) {
    const POINT at = ButtonBoxPlace(i);
    SetWindowPos(ButtonBox.button[i], nullptr, at.x, at.y, ButtonBox.buttonWidth,
                 ButtonBox.buttonHeight, SWP_NOZORDER);
  }
}

// Each button owns the gap to its left and above it; beyond the last column or row is the
// last one's.
int ButtonAt(LPARAM lParam) {
  const int column =
      std::clamp(GET_X_LPARAM(lParam) / (ButtonBox.buttonWidth + 4), 0, ButtonBox.nx - 1);
  const int row =
      std::clamp(GET_Y_LPARAM(lParam) / (ButtonBox.buttonHeight + 4), 0, ButtonBox.ny - 1);
  return row * ButtonBox.nx + column;
}

}  // namespace

void RenameButtonBoxItem(int index) {
  const bool isButton = ButtonBox.window && index >= 0 && index < ButtonBox.count;
  RetitleItem(index, isButton ? ButtonBox.button[index] : nullptr, kTitleBytes,
              GUV_SetButtonBoxTitle);
}

LRESULT ButtonBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static constexpr BoxFrame kFrame{GUV_CloseButtonBox, kCommandDestroy, "&Destroy\tCtrl+Q"};
  if (const auto answer = BoxFrameMessage(kFrame, window, message, lParam)) return *answer;
  switch (message) {
    case WM_SIZE:
      // During creation the buttons are not made yet; the opening places them itself.
      if (window == ButtonBox.window) OnSize(LOWORD(lParam), HIWORD(lParam));
      RebuildSnapEdges();
      return 0;
    case WM_KEYDOWN:
      OnKey(window, wParam);
      return 0;
    case WM_COMMAND:
      OnCommand(window, wParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      RenameButtonBoxItem(ButtonAt(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      ButtonBox.renameTarget = ButtonAt(lParam);
      ShowOneEntryMenu(window, kCommandRename, "Rename");
      return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}
