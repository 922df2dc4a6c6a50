// What the Main Window does for the user: the commands of its menu bar and right-click menu,
// and its keys. Start, Stop and Exit are the run-control protocol.
#include "core/menu_items.h"
#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "platform/menu/menu.h"
#include "platform/window/window.h"
#include "runtime/main_window.h"
#include "runtime/main_window_hand_commands.h"
#include "runtime/run_control.h"
#include "runtime/subsystem_calls.h"

namespace {

// GetKeyState sets the high bit of its 16-bit result while the key is down, which makes the value
// negative.
bool CtrlHeld() {
  return platform::GetKeyState(platform::VK_CONTROL) < 0;
}

void PostCommand(platform::HWND hwnd, int id) {
  platform::PostMessage(hwnd, platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0);
}

platform::HMENU BuildMainWindowMenu() {
  // The menu is built anew for each opening, so the greying shows the state of that moment. Stop
  // and Exit stay enabled throughout, since they must work while the user program runs or a line
  // is being typed.
  const int s = (Running.load() == 1 || LineInputRunning()) ? kMenuGreyed : kMenuEnabled;
  platform::HMENU menu = platform::CreatePopupMenu();
  AddMenuItem(menu, 0, s, kCommandPaste, "Paste\tCtrl+V");
  AddMenuSeparator(menu, 1);
  AddMenuItem(menu, 2, s, kCommandStart, "Start");
  AddMenuItem(menu, 3, kMenuEnabled, kCommandStop, "Stop");
  AddMenuItem(menu, 4, kMenuEnabled, kCommandExit, "E&xit");
  AddMenuSeparator(menu, 5);
  AddMenuItem(menu, 6, s, kCommandImageWindow, "Image Window");
  AddMenuItem(menu, 7, s, kCommandTextWindow, "Text Window");
  AddMenuItem(menu, 8, s, kCommandInputBox, "Input Box");
  AddMenuItem(menu, 9, s, kCommandButtonBox, "Button Box");
  AddMenuSeparator(menu, 10);
  AddMenuItem(menu, 11, s, kCommandWindowInfo, "&Window Info.\tCtrl+W");
  return menu;
}

}  // namespace

// Menu bar, right-click menu and shortcuts all arrive here with the same ids. Greying holds back
// the right-click menu alone: Ctrl+V still posts its command during a run, so a handler that must
// not run then has to check for itself, as PasteAsNewImage does. Unknown ids are ignored.
void OnMainWindowCommand(platform::HWND hwnd, int id) {
  (void)hwnd;
  switch (id) {
    case kCommandStart:
      StartUserProgram();
      break;
    case kCommandStop:
      StopUserProgram();
      break;
    case kCommandExit:
      ExitProgram();
      break;
    case kCommandPaste:
      PasteAsNewImage();
      break;
    case kCommandImageWindow:
      CreateImageWindowByHand();
      break;
    case kCommandTextWindow:
      OpenTextWindowByHand();
      break;
    case kCommandInputBox:
      OpenInputBoxByHand();
      break;
    case kCommandButtonBox:
      OpenButtonBoxByHand();
      break;
    case kCommandWindowInfo:
      ShowWindowInfoByHand();
      break;
    default:
      break;
  }
}

// Shortcuts post their command, so that it runs after the key message.
void OnMainWindowKey(platform::HWND hwnd, int vk) {
  // With Ctrl held the plain letters are not looked at, so Ctrl+C does not stop the program and
  // Ctrl+S does not start it.
  if (CtrlHeld()) {
    if (vk == 'V') PostCommand(hwnd, kCommandPaste);
    if (vk == 'W') PostCommand(hwnd, kCommandWindowInfo);
    return;
  }
  // Virtual key codes of letters equal their capital letters, so the test holds with or without
  // Shift.
  if (vk == 'S') PostCommand(hwnd, kCommandStart);
  if (vk == 'C') PostCommand(hwnd, kCommandStop);
  if (vk == 'X' || vk == platform::VK_ESCAPE) PostCommand(hwnd, kCommandExit);
}

void ShowMainWindowMenu(platform::HWND hwnd) {
  // While a point is being picked, the right click opens no menu.
  if (PointPickingActive != 0) return;
  ShowPopupMenuAtCursor(BuildMainWindowMenu(), hwnd);
}
