// Opening, closing and the values of the Input Box.
#include "boxes/input_box.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "guvkit.h"
#include "platform/controls/controls.h"
#include "platform/dialog/message_box.h"
#include "platform/window/window.h"

using namespace platform;

InputBoxState InputBox;

namespace {

constexpr DWORD kBoxStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_SIMPLE;
constexpr DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr char kBlankTitle[] = "                    ";

// Guards the item buffers too: they exist only while the box is open, whereas count survives
// closing.
bool IsItem(int index) {
  return InputBox.window && index >= 0 && index < InputBox.count;
}

RECT ClientRectFor(int count) {
  // The 12 is three gaps of 4: left of the label, between label and field, and right of the field.
  // Three items at the starting widths need 80 + 70 + 12 = 162 by 28 * 3 + 2 = 86.
  return {0, 0, InputBox.labelWidth + InputBox.fieldWidth + 12, kInputBoxRow * count + 2};
}

void ShowValue(int index) {
  SetWindowTextAnsi(InputBox.field[index], InputBox.text[index]);
}

}  // namespace

void GUV_OpenInputBox(int x, int y, int items) {
  if (InputBox.window) return;
  // A count out of range is brought into it, not refused: 0 opens one item and 50 opens 30.
  InputBox.count = std::clamp(items, 1, kInputBoxMaxItems);
  InputBox.focused = nullptr;
  RECT outer = ClientRectFor(InputBox.count);
  // Grows the client rectangle by the frame and caption; left and top become negative, so the
  // window size is taken from differences.
  AdjustWindowRect(&outer, kBoxStyle, FALSE);
  InputBox.window =
      CreateWindowEx(0, u"guv_ib", u"InputBox", kBoxStyle, x, y, outer.right - outer.left,
                     outer.bottom - outer.top, MainWindowHandle, nullptr, nullptr, nullptr);
  for (int i = 0; i < InputBox.count; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "Item %d", i);
    WCHAR wide[kTextUnits];
    AnsiToTextUnits(title, wide);
    InputBox.label[i] =
        CreateWindowEx(0, u"STATIC", wide, kLabelStyle, 4, kInputBoxRow * i + 7,
                       InputBox.labelWidth, 24, InputBox.window, nullptr, nullptr, nullptr);
    // Each open item owns its buffer until GUV_CloseInputBox frees it. The buffer and the field
    // both start as "0", so they agree before anything is typed.
    InputBox.text[i] = new char[kInputBoxTextBytes];
    std::strcpy(InputBox.text[i], "0");
    AnsiToTextUnits(InputBox.text[i], wide);
    InputBox.field[i] = CreateWindowEx(
        WS_EX_CLIENTEDGE, u"EDIT", wide, kFieldStyle, InputBox.labelWidth + 8, kInputBoxRow * i + 4,
        InputBox.fieldWidth, 24, InputBox.window, nullptr, nullptr, nullptr);
  }
  RebuildSnapEdges();
  UpdateWindow(InputBox.window);
  SetForegroundWindow(InputBox.window);
  SetFocus(InputBox.field[0]);
}

void GUV_CloseInputBox() {
  if (!InputBox.window) return;
  if (!DestroyWindow(InputBox.window)) {
    MessageBox(MainWindowHandle, u"DestroyWindow[IB] Error", u"GUVKIT Error!", MB_ICONERROR);
  }
  // Freed only after DestroyWindow: a focus loss reported while the window goes down makes Commit
  // write into these buffers.
  for (int i = 0; i < InputBox.count; ++i) {
    delete[] InputBox.text[i];
    InputBox.text[i] = nullptr;
  }
  InputBox.window = nullptr;
  InputBox.focused = nullptr;
  RebuildSnapEdges();
}

void GUV_SetInputBoxTitle(int index, const char* title) {
  if (!IsItem(index)) return;
  SetWindowTextAnsi(InputBox.label[index], kBlankTitle);
  SetWindowTextAnsi(InputBox.label[index], title ? title : "");
}

void GUV_SetInputBoxInt(int index, int value) {
  if (!IsItem(index)) return;
  std::snprintf(InputBox.text[index], kInputBoxTextBytes, "%d", value);
  ShowValue(index);
}

// 10 significant digits fit the buffer whatever the value ("-1.234567891e-300").
void GUV_SetInputBoxDouble(int index, double value) {
  if (!IsItem(index)) return;
  gcvt(value, 10, InputBox.text[index]);
  ShowValue(index);
}

// Parses the item buffer, not the field, so text still being typed does not count. Parsing stops
// at the first character that does not fit: "12ab" gives 12, and text without a leading number
// gives 0.
int GUV_GetInputBoxInt(int index) {
  return IsItem(index) ? std::atoi(InputBox.text[index]) : 0;
}

double GUV_GetInputBoxDouble(int index) {
  return IsItem(index) ? std::atof(InputBox.text[index]) : 0.0;
}

// The widths are stored even while the box is closed, and the next opening uses them.
void GUV_ResizeInputBox(int isize, int esize) {
  InputBox.labelWidth = std::max(isize, 1);
  InputBox.fieldWidth = std::max(esize, 1);
  if (!InputBox.window) return;
  RECT outer = ClientRectFor(InputBox.count);
  AdjustWindowRect(&outer, kBoxStyle, FALSE);
  // Not a drag: the WM_SIZE layout then gives the field column what is left, which is
  // `esize` unless the platform held the window to a smaller size.
  InputBox.sizingEdge = 0;
  // The resulting WM_SIZE recomputes the field width from the client width: for 100 and 50 the
  // client is 162 wide, and 162 - 100 - 12 gives 50 again.
  SetWindowPos(InputBox.window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
