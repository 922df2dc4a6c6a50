/*
 * Builds the window, the controls and the message loop that modal dialogs run on. A caller
 * registers its class, creates the popup, adds children to it and then runs the loop, which ends
 * once the caller's code sets the result that the loop watches. A DisabledOwner held around those
 * steps keeps the owner disabled until it goes out of scope.
 */
#include "platform/dialog/dialog_window.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"

namespace platform {

void RegisterDialogClass(const WCHAR* className, WNDPROC procedure) {
  static std::mutex lock;
  static std::set<std::u16string> registered;
  std::lock_guard guard(lock);
  // A name already in the set returns here, so a later call with another procedure leaves the
  // first one in place.
  if (!registered.insert(className).second) return;
  WNDCLASSEX wc;
  wc.lpfnWndProc = procedure;
  wc.lpszClassName = className;
  wc.hCursor = IDC_ARROW;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_BTNFACE + 1));
  RegisterClassEx(&wc);
}

HWND CreateCentredDialog(const WCHAR* className, const WCHAR* caption, int clientWidth,
                         int clientHeight) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRect(&outer, style, FALSE);
  const int w = outer.right - outer.left, h = outer.bottom - outer.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  return CreateWindowEx(WS_EX_TOPMOST, className, caption, style, x, y, w, h, nullptr, nullptr,
                        nullptr, nullptr);
}

HWND DialogChild(HWND dialog, const WCHAR* className, const WCHAR* text, DWORD style, RECT r,
                 int id) {
  HWND h =
      CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                     r.right - r.left, r.bottom - r.top, dialog,
                     reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
  SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return h;
}

bool IsInDialog(HWND hwnd, HWND dialog) {
  return hwnd == dialog || GetParent(hwnd) == dialog;
}

void RunDialogLoop(HWND dialog, const int& result,
                   const std::function<bool(const MSG&)>& intercept) {
  MSG msg;
  while (!result && IsWindow(dialog)) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // GetMessage has taken WM_QUIT off the queue; posting it again lets the loop outside this
      // one end too. The result stays 0.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (intercept && intercept(msg)) continue;
    if (IsInDialog(msg.hwnd, dialog) && IsDialogMessage(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

DisabledOwner::DisabledOwner(HWND owner)
    : owner_(owner && IsWindowEnabled(owner) ? owner : nullptr) {
  if (owner_) EnableWindow(owner_, FALSE);
}

DisabledOwner::~DisabledOwner() {
  if (owner_) EnableWindow(owner_, TRUE);
}

}  // namespace platform
