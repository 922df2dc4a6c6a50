// The Input Box: one window of labelled one-line fields through which a user program takes
// typed parameters. It lives on the worker thread, which creates it and pumps its messages;
// the values the program reads are the item buffers, which a field updates only when the user
// leaves it or presses Enter.
#pragma once

#include "boxes/input_box_layout.h"
#include "platform/types.h"

constexpr int kInputBoxMaxItems = 30;
constexpr int kInputBoxTextBytes = 256;

struct InputBoxState {
  platform::HWND window = nullptr;  // null while the box is closed
  int count = 0;                    // kept after the box closes
  int labelWidth = 80;              // ISIZE: both widths live for the whole process
  int fieldWidth = 70;              // ESIZE
  platform::HWND label[kInputBoxMaxItems] = {};
  platform::HWND field[kInputBoxMaxItems] = {};
  char* text[kInputBoxMaxItems] = {};  // each item's value, ANSI, owned while the box is open
  platform::HWND focused = nullptr;    // the field that last had the focus
  int sizingEdge = 0;                  // the WMSZ_ edge of the last frame drag
  int renameTarget = 0;                // the item the last right-click was on
};

extern InputBoxState InputBox;

// Retitles item `index` from a line the user types into the current Text Window.
void RenameInputBoxItem(int index);
platform::LRESULT InputBoxProc(platform::HWND window, platform::UINT message,
                               platform::WPARAM wParam, platform::LPARAM lParam);
