// Opening, closing and the values of the Input Box.
#include "boxes/input_box.h"

#include "boxes/box_window.h"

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

constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | SS_SIMPLE;
constexpr DWORD kFieldStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr char kBlankTitle[] = "                    ";

// count keeps its value after closing while the text pointers become null, so the window test
// keeps the getters and setters away from them.
bool IsItem(int index) {
  return InputBox.window && index >= 0 && index < InputBox.count;
}

int ClientWidth() {
  return InputBoxClientWidth(InputBox.labelWidth, InputBox.fieldWidth);
}

platform::HWND CreateItem(DWORD exStyle, const WCHAR* className, const WCHAR* text, DWORD style,
                          const RECT& r) {
  return CreateWindowEx(exStyle, className, text, style, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, InputBox.window, nullptr, nullptr, nullptr);
}

void ShowValue(int index) {
  SetWindowTextAnsi(InputBox.field[index], InputBox.text[index]);
}

}  // namespace

void GUV_OpenInputBox(int x, int y, int items) {
  if (InputBox.window) return;
  // A number out of range is adjusted, not refused: 0 opens one item and 50 opens 30. The SetFocus
  // below therefore has a first field to go to.
  InputBox.count = std::clamp(items, 1, kInputBoxMaxItems);
  InputBox.focused = nullptr;
  InputBox.window = CreateBoxWindow(u"guv_ib", u"InputBox", x, y, ClientWidth(),
                                    InputBoxClientHeight(InputBox.count));
  for (int i = 0; i < InputBox.count; ++i) {
    WCHAR wide[kTextUnits];
    NumberedText("Item %d", i, wide);
    InputBox.label[i] =
        CreateItem(0, u"STATIC", wide, kLabelStyle, InputBoxLabelRect(i, InputBox.labelWidth));
    // GUV_CloseInputBox releases this buffer. It starts as "0", so the getters have a value to
    // read before the user types one.
    InputBox.text[i] = new char[kInputBoxTextBytes];
    std::strcpy(InputBox.text[i], "0");
    AnsiToTextUnits(InputBox.text[i], wide);
    InputBox.field[i] = CreateItem(WS_EX_CLIENTEDGE, u"EDIT", wide, kFieldStyle,
                                   InputBoxFieldRect(i, InputBox.labelWidth, InputBox.fieldWidth));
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
  // count still matches the buffers allocated, because GUV_OpenInputBox returns early while a box
  // is open.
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
  // A Win32 SS_SIMPLE label does not clear its area before drawing, so blanks go first to cover
  // what a shorter title would leave of the old one.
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
  // gcvt takes no buffer size; the digit count is what bounds its output. What is read back is the
  // rounded value: 1.0 / 3 is stored as 0.3333333333.
  gcvt(value, 10, InputBox.text[index]);
  ShowValue(index);
}

// atoi stops at the first character that cannot belong to an integer: "3.7" gives 3, and "abc"
// gives 0, the same as a missing item.
int GUV_GetInputBoxInt(int index) {
  return IsItem(index) ? std::atoi(InputBox.text[index]) : 0;
}

double GUV_GetInputBoxDouble(int index) {
  return IsItem(index) ? std::atof(InputBox.text[index]) : 0.0;
}

// Returns 0 for an existing item and 1 otherwise, in which case a usable buffer receives an empty
// string.
int GUV_GetInputBoxText(int index, char* buffer, int size) {
  const int result = IsItem(index) ? 0 : 1;
  if (!buffer || size < 1) return result;
  const char* text = result == 0 ? InputBox.text[index] : "";
  // One byte is held back for the terminator, and the cut falls between whole characters: with
  // size 4, "12345" becomes "123".
  const int kept = AnsiWholeCharacterBytes(text, static_cast<int>(std::strlen(text)), size - 1);
  std::memcpy(buffer, text, static_cast<std::size_t>(kept));
  buffer[kept] = '\0';
  return result;
}

// With the box closed the widths are only stored, and the next opening uses them.
void GUV_ResizeInputBox(int isize, int esize) {
  InputBox.labelWidth = std::max(isize, 1);
  InputBox.fieldWidth = std::max(esize, 1);
  if (!InputBox.window) return;
  // Not a drag: the WM_SIZE layout then gives the field column what is left, which is
  // `esize` unless the platform held the window to a smaller size.
  InputBox.sizingEdge = 0;
  ResizeBoxClient(InputBox.window, ClientWidth(), InputBoxClientHeight(InputBox.count));
}
