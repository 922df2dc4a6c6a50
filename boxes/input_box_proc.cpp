// The Input Box's window procedure: committing fields, the locked height and the column that a
// frame drag widens, retitling items, and the one-entry menus.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "boxes/box_menu.h"
#include "boxes/box_window.h"
#include "boxes/input_box.h"
#include "boxes/retitle.h"
#include "core/ansi_text.h"
#include "core/snap.h"
#include "guvkit.h"
#include "platform/controls/controls.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

constexpr int kCommandDestroy = 1023;
constexpr int kCommandRename = 1056;

// Fields are created without a control id, so they are told apart by handle. A null handle is
// turned away first, as unused array entries are null as well.
int ItemOfField(HWND field) {
  for (int i = 0; i < InputBox.count; ++i)
    if (field && InputBox.field[i] == field) return i;
  return -1;
}

// Copies what the field shows into its item buffer, which is what the value getters read. Controls
// that are not fields, and items without a buffer, are ignored.
void Commit(HWND field) {
  const int i = ItemOfField(field);
  if (i < 0 || !InputBox.text[i]) return;
  GetWindowTextAnsi(field, InputBox.text[i], kInputBoxTextBytes);
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
  const WORD id = LOWORD(wParam);
  const WORD code = static_cast<WORD>(wParam >> 16);
  const auto control = reinterpret_cast<HWND>(lParam);
  if (code == EN_KILLFOCUS) Commit(control);
  // Enter arrives as IDOK without a control handle, so the field to commit comes from the
  // remembered focus.
  if (id == IDOK && !control) Commit(InputBox.focused);
  if (code == EN_SETFOCUS && ItemOfField(control) >= 0) InputBox.focused = control;
  if (id == kCommandDestroy) GUV_CloseInputBox();
  if (id == kCommandRename) RenameInputBoxItem(InputBox.renameTarget);
}

// The height is locked; a drag on a left edge gives the width to the labels, any other to the
// fields.
void OnSize(int clientWidth) {
  const int edge = InputBox.sizingEdge;
  if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT) {
    InputBox.labelWidth = std::max(InputBoxOtherWidth(clientWidth, InputBox.fieldWidth), 1);
  } else {
    InputBox.fieldWidth = std::max(InputBoxOtherWidth(clientWidth, InputBox.labelWidth), 1);
  }
  for (int i = 0; i < InputBox.count; ++i) {
    const RECT label = InputBoxLabelRect(i, InputBox.labelWidth);
    const RECT field = InputBoxFieldRect(i, InputBox.labelWidth, InputBox.fieldWidth);
    SetWindowPos(InputBox.label[i], nullptr, label.left, label.top, label.right - label.left,
                 label.bottom - label.top, SWP_NOZORDER);
    SetWindowPos(InputBox.field[i], nullptr, field.left, field.top, field.right - field.left,
                 field.bottom - field.top, SWP_NOZORDER);
  }
}

void OnActivate() {
  if (InputBox.count < 1) return;
  SetFocus(InputBox.focused ? InputBox.focused : InputBox.field[0]);
  char text[kInputBoxTextBytes];
  GetWindowTextAnsi(InputBox.field[0], text, kInputBoxTextBytes);
  // The length is in ANSI bytes, never fewer than the characters in the field, so the selection
  // reaches the end of double-byte text too.
  PostMessage(InputBox.field[0], EM_SETSEL, 0, static_cast<LPARAM>(std::strlen(text)));
}

// y 60 falls in item 60 / 28 = 2. The result is not limited to count, so users of the index check
// it.
int ItemAt(LPARAM lParam) {
  return GET_Y_LPARAM(lParam) / kInputBoxRow;
}

}  // namespace

void RenameInputBoxItem(int index) {
  const bool isItem = InputBox.window && index >= 0 && index < InputBox.count;
  RetitleItem(index, isItem ? InputBox.label[index] : nullptr, kInputBoxTextBytes,
              GUV_SetInputBoxTitle);
}

LRESULT InputBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static constexpr BoxFrame kFrame{GUV_CloseInputBox, kCommandDestroy, "Destroy"};
  if (const auto answer = BoxFrameMessage(kFrame, window, message, lParam)) return *answer;
  switch (message) {
    case WM_SIZING: {
      auto* proposed = reinterpret_cast<RECT*>(lParam);
      RECT current;
      GetWindowRect(window, &current);
      proposed->top = current.top;
      proposed->bottom = current.bottom;
      InputBox.sizingEdge = static_cast<int>(wParam);
      return 0;
    }
    case WM_SIZE:
      // During creation the items are not made yet; the opening lays them out itself.
      if (window == InputBox.window) OnSize(LOWORD(lParam));
      RebuildSnapEdges();
      return 0;
    case WM_ACTIVATE:
      if (window == InputBox.window) OnActivate();
      return 0;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      RenameInputBoxItem(ItemAt(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      InputBox.renameTarget = ItemAt(lParam);
      ShowOneEntryMenu(window, kCommandRename, "Rename");
      return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}
