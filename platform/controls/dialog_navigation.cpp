// IsDialogMessage: the keyboard of a window that holds controls, as a dialog box has it. Tab and
// Shift+Tab move the focus among the WS_TABSTOP controls in the order they were made (a field
// reached this way has its whole text selected), Enter presses the focused push button or
// else becomes the command IDOK with no control, Escape the command IDCANCEL. Every other
// message for the window or its controls is translated and dispatched here.
#include <algorithm>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace platform {
namespace {

bool IsWithin(HWND dialog, HWND hwnd) {
  for (HWND w = hwnd; w; w = GetParent(w))
    if (w == dialog) return true;
  return false;
}

// The children that take the focus by Tab, in the order they were made.
std::vector<HWND> TabStops(HWND dialog) {
  std::vector<HWND> stops;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    const auto style = static_cast<DWORD>(GetWindowLongPtr(c, GWL_STYLE));
    if ((style & WS_TABSTOP) && IsWindowVisible(c) && IsWindowEnabled(c)) stops.push_back(c);
  }
  std::reverse(stops.begin(), stops.end());  // the newest child comes first among siblings
  return stops;
}

// The control of the dialog that holds `focus` (the focus may sit in a control's own child).
HWND DialogChildOf(HWND dialog, HWND focus) {
  for (HWND w = focus; w && w != dialog; w = GetParent(w))
    if (GetParent(w) == dialog) return w;
  return nullptr;
}

void MoveFocus(HWND dialog, bool backwards) {
  const std::vector<HWND> stops = TabStops(dialog);
  if (stops.empty()) return;
  const HWND current = DialogChildOf(dialog, GetFocus());
  auto it = std::find(stops.begin(), stops.end(), current);
  std::size_t next;
  if (it == stops.end()) {
    next = backwards ? stops.size() - 1 : 0;
  } else {
    const auto at = static_cast<std::size_t>(it - stops.begin());
    next = backwards ? (at + stops.size() - 1) % stops.size() : (at + 1) % stops.size();
  }
  SetFocus(stops[next]);
  if (SendMessage(stops[next], WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessage(stops[next], EM_SETSEL, 0, -1);
}

void Command(HWND dialog, int id, WORD code, HWND control) {
  const WPARAM wParam = static_cast<WPARAM>(id & 0xFFFF) | (static_cast<WPARAM>(code) << 16);
  SendMessage(dialog, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

void Enter(HWND dialog) {
  const HWND focus = DialogChildOf(dialog, GetFocus());
  if (focus &&
      (SendMessage(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
    Command(dialog, GetDlgCtrlID(focus), BN_CLICKED, focus);
    return;
  }
  Command(dialog, IDOK, 0, nullptr);
}

bool IsDialogKey(WPARAM key) {
  return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

// Whether the control under the message takes the key itself.
bool ControlWants(const MSG* msg) {
  const LRESULT code =
      SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
  if (code & DLGC_WANTALLKEYS) return true;
  return msg->wParam == VK_TAB && (code & DLGC_WANTTAB);
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!dialog || !msg || !IsWindow(dialog) || !IsWithin(dialog, msg->hwnd)) return FALSE;
  const bool key = msg->message == WM_KEYDOWN || msg->message == WM_CHAR;
  if (key && IsDialogKey(msg->wParam) && !ControlWants(msg)) {
    // The key's character, which the backend queued with it, is dropped with the key.
    if (msg->message == WM_CHAR) return TRUE;
    MSG character;
    if (TranslateMessage(msg)) PeekMessage(&character, msg->hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
    if (msg->wParam == VK_TAB) MoveFocus(dialog, GetKeyState(VK_SHIFT) < 0);
    if (msg->wParam == VK_RETURN) Enter(dialog);
    if (msg->wParam == VK_ESCAPE) Command(dialog, IDCANCEL, 0, nullptr);
    return TRUE;
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

}  // namespace platform
