// The Button Box: one window of nx x ny push buttons through which a user program takes
// commands by polling press counters. It lives on the worker thread; a click or a digit key
// adds to a counter, which the program reads and clears.
#pragma once

#include <atomic>

#include "boxes/button_presses.h"
#include "platform/types.h"

constexpr int kButtonIdBase = 3000;  // button i has the control id 3000 + i

struct ButtonBoxState {
  platform::HWND window = nullptr;  // null while the box is closed
  int nx = 0, ny = 0, count = 0;    // kept after the box closes
  int buttonWidth = 98;             // both sizes live for the whole process
  int buttonHeight = 26;
  platform::HWND button[kButtonBoxMaxButtons] = {};
  // Atomic because the script runner reads them from its own thread while the worker counts.
  std::atomic<int> presses[kButtonBoxMaxButtons] = {};
  int renameTarget = 0;  // the button the last right-click was on
};

extern ButtonBoxState ButtonBox;

// The top-left corner of button `index` in the client area, row by row.
platform::POINT ButtonBoxPlace(int index);
// Retitles button `index` from a line the user types into the current Text Window.
void RenameButtonBoxItem(int index);
platform::LRESULT ButtonBoxProc(platform::HWND window, platform::UINT message,
                                platform::WPARAM wParam, platform::LPARAM lParam);
