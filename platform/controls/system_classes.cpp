// Registration of the system control classes, once per process.
#include <mutex>

#include "platform/controls/control_classes.h"

namespace platform {

LRESULT controls::SetTextAndRepaint(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  LRESULT r = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return r;
}

void EnsureSystemClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    WNDCLASSEX wc;
    wc.style = 0;
    wc.hCursor = IDC_ARROW;
    wc.lpfnWndProc = controls::StaticProc;
    wc.lpszClassName = u"STATIC";
    RegisterClassEx(&wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = controls::ButtonProc;
    wc.lpszClassName = u"BUTTON";
    RegisterClassEx(&wc);
  });
}

}  // namespace platform
