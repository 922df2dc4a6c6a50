// What the Main Window does for the user: the commands of its menu bar and right-click menu,
// and its keys. Start, Stop and Exit are the run-control protocol; the by-hand creation
// commands belong to the subsystems whose windows they create.
#include "core/menu_items.h"
#include "core/point_picking_flag.h"
#include "guvkit.h"
#include "platform/menu/menu.h"
#include "platform/window/window.h"
#include "runtime/main_window.h"
#include "runtime/run_control.h"
#include "runtime/subsystem_calls.h"

namespace {

bool CtrlHeld() {
  return platform::GetKeyState(platform::VK_CONTROL) < 0;
}

void PostCommand(platform::HWND hwnd, int id) {
  platform::PostMessage(hwnd, platform::WM_COMMAND, static_cast<platform::WPARAM>(id), 0);
}

constexpr int kHandCommands[] = {kCommandPaste,    kCommandImageWindow, kCommandTextWindow,
                                 kCommandInputBox, kCommandWindowInfo,  kCommandButtonBox};

// The by-hand creation commands are offered once a subsystem runs each of them.
bool HandCommandsAvailable() {
  for (int id : kHandCommands) {
    if (FindHandCommand(id) == nullptr) return false;
  }
  return true;
}

void RunHandCommand(int id) {
  if (const HandCommandEntry* entry = FindHandCommand(id)) entry->run();
}

platform::HMENU BuildMainWindowMenu() {
  const int s = (Running.load() == 1 || LineInputRunning()) ? kMenuGreyed : kMenuEnabled;
  // The by-hand commands stay greyed while their subsystems are not part of the program.
  const int hand = HandCommandsAvailable() ? s : kMenuGreyed;
  platform::HMENU menu = platform::CreatePopupMenu();
  AddMenuItem(menu, 0, hand, kCommandPaste, "Paste\tCtrl+V");
  AddMenuSeparator(menu, 1);
  AddMenuItem(menu, 2, s, kCommandStart, "Start");
  AddMenuItem(menu, 3, kMenuEnabled, kCommandStop, "Stop");
  AddMenuItem(menu, 4, kMenuEnabled, kCommandExit, "E&xit");
  AddMenuSeparator(menu, 5);
  AddMenuItem(menu, 6, hand, kCommandImageWindow, "Image Window");
  AddMenuItem(menu, 7, hand, kCommandTextWindow, "Text Window");
  AddMenuItem(menu, 8, hand, kCommandInputBox, "Input Box");
  AddMenuItem(menu, 9, hand, kCommandButtonBox, "Button Box");
  AddMenuSeparator(menu, 10);
  AddMenuItem(menu, 11, hand, kCommandWindowInfo, "&Window Info.\tCtrl+W");
  return menu;
}

}  // namespace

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
    case kCommandImageWindow:
    case kCommandTextWindow:
    case kCommandInputBox:
    case kCommandWindowInfo:
    case kCommandButtonBox:
      RunHandCommand(id);
      break;
    default:
      break;
  }
}

// Shortcuts post their command, so that it runs after the key message.
void OnMainWindowKey(platform::HWND hwnd, int vk) {
  if (CtrlHeld()) {
    if (vk == 'V') PostCommand(hwnd, kCommandPaste);
    if (vk == 'W') PostCommand(hwnd, kCommandWindowInfo);
    return;
  }
  if (vk == 'S') PostCommand(hwnd, kCommandStart);
  if (vk == 'C') PostCommand(hwnd, kCommandStop);
  if (vk == 'X' || vk == platform::VK_ESCAPE) PostCommand(hwnd, kCommandExit);
}

void ShowMainWindowMenu(platform::HWND hwnd) {
  if (PointPickingActive != 0) return;
  ShowPopupMenuAtCursor(BuildMainWindowMenu(), hwnd);
}
