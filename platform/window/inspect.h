// A read-only look into the window layer for the script runner and tests: which windows
// exist, where their parts are, what they show, and whether the queues have come to rest.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::inspect {

struct WindowInfo {
  HWND hwnd = nullptr;
  std::u16string className;
  std::u16string title;
  RECT rect;    // outer rectangle, screen coordinates
  RECT client;  // client area, screen coordinates
  bool visible = false;
  DWORD thread = 0;  // owner thread
  HWND owner = nullptr;
  int id = 0;  // control id of a child
  bool enabled = true;
  bool acceptsFiles = false;  // DragAcceptFiles
};

// Top-level windows, front first (popup menus and message boxes included).
std::vector<WindowInfo> TopLevelWindows();
std::vector<WindowInfo> Children(HWND parent);
bool Describe(HWND hwnd, WindowInfo* info);

// Screen rectangles of the parts drawn by the layer; empty rectangles for absent parts.
struct NonClientParts {
  RECT caption;
  RECT closeBox;
  RECT menuBar;
};
NonClientParts NonClient(HWND hwnd);

struct MenuItemInfo {
  std::u16string text;  // as inserted, with '&' and the tab part
  RECT rect;            // screen coordinates; empty while the menu is not shown
  bool separator = false;
  bool greyed = false;
  bool checked = false;
  bool hasSubmenu = false;
  UINT id = 0;
};
// The menu bar of a window, and the popup menus now shown, outermost first.
std::vector<MenuItemInfo> MenuBarItems(HWND hwnd);
std::vector<std::vector<MenuItemInfo>> OpenPopupMenus();

// The message box in front, if any: its window, caption, text and buttons.
struct MessageBoxInfo {
  HWND hwnd = nullptr;
  std::u16string caption;
  std::u16string text;
  std::vector<std::pair<int, RECT>> buttons;  // command id (IDOK, ...) and screen rectangle
};
bool FrontMessageBox(MessageBoxInfo* info);

// The file dialog in front, if any: what it shows and where its controls are.
struct FileDialogInfo {
  HWND hwnd = nullptr;
  std::u16string title;
  std::u16string folder;
  std::u16string name;                  // the name field
  std::u16string filter;                // the chosen filter's description
  std::vector<std::u16string> entries;  // "..", folders ending in '/', then files
  HWND nameField = nullptr;
  std::vector<std::pair<int, RECT>> controls;  // control id and screen rectangle
};
bool FrontFileDialog(FileDialogInfo* info);

// Pixels 0x00RRGGBB, top-down.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
// A window's whole outer surface; the screen composed of the visible surfaces, black behind.
Capture CaptureWindow(HWND hwnd);
Capture CaptureScreen();

// Quiescence. A thread is at rest while it waits on its empty queue (GetMessage, WaitMessage,
// WaitMessageTimeout, or PeekMessage finding nothing). `rests` counts those moments.
struct QueueState {
  DWORD thread = 0;
  bool pending = false;  // posted, sent or input messages, or windows waiting to be painted
  bool waiting = false;  // blocked in a wait right now
  bool woken = false;    // woken without a message, and not yet back from the wait
  std::uint64_t rests = 0;
};
std::vector<QueueState> Queues();
// True when no queue holds anything and no SendMessage is in flight.
bool AllQueuesEmpty();
// Drops delivered to a window and not yet finished with DragFinish. A receiver that waits for
// other threads while it handles a drop looks at rest meanwhile; this tells it is not done.
int UnfinishedDrops();

}  // namespace platform::inspect
