// Registration of the system control classes, once per process.
#include <mutex>

#include "platform/controls/control_classes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"

namespace platform {

// The text is stored before the repaint is requested, so the next WM_PAINT reads the new one.
LRESULT controls::SetTextAndRepaint(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  LRESULT r = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
  InvalidateRect(hwnd, nullptr, TRUE);
  return r;
}

// Packs the control's id into the low word and the code into the high word of WM_COMMAND.
// SendMessage returns only after the parent has handled it, so callers should have their state up
// to date first.
void controls::NotifyParent(HWND control, WORD code) {
  const WPARAM wParam =
      static_cast<WPARAM>(GetDlgCtrlID(control) & 0xFFFF) | (static_cast<WPARAM>(code) << 16);
  SendMessage(GetParent(control), WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));
}

// The caller must select `oldFont` back into `dc` before ending its paint. A window without a font
// of its own gets the default GUI font.
controls::Caption controls::PrepareCaption(HWND hwnd, HDC dc, WCHAR* text, int capacity) {
  Caption caption;
  caption.length = GetWindowText(hwnd, text, capacity);
  HFONT font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  caption.oldFont =
      SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, SystemColour(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  return caption;
}

void EnsureSystemClasses() {
  static std::once_flag once;
  // Threads arriving during the first call wait until it finishes, so the classes are registered
  // when this returns.
  std::call_once(once, [] {
    WNDCLASSEX wc;
    wc.style = 0;
    wc.hCursor = IDC_ARROW;
    wc.lpfnWndProc = controls::StaticProc;
    wc.lpszClassName = u"STATIC";
    RegisterClassEx(&wc);
    // `wc` is reused, so this style carries over to the three classes below; STATIC is registered
    // before it and gets no double-click messages.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = controls::EditProc;
    wc.lpszClassName = u"EDIT";
    RegisterClassEx(&wc);
    wc.lpfnWndProc = controls::ButtonProc;
    wc.lpszClassName = u"BUTTON";
    RegisterClassEx(&wc);
    wc.lpfnWndProc = controls::ListProc;
    wc.lpszClassName = u"LISTBOX";
    RegisterClassEx(&wc);
  });
}

}  // namespace platform
