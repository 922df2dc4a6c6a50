// The "STATIC" control: a line or block of text on the dialog colour.
#include "platform/controls/control_classes.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/window/window.h"

namespace platform::controls {
namespace {

UINT TextFormat(DWORD style) {
  // The low five bits hold one alignment kind as a number, not separate flags, so they are
  // compared as a whole.
  switch (style & 0x1F) {
    case SS_CENTER:
      return DT_CENTER | DT_WORDBREAK;
    case SS_RIGHT:
      return DT_RIGHT | DT_WORDBREAK;
    case SS_SIMPLE:
      return DT_LEFT | DT_SINGLELINE;
    default:
      return DT_LEFT | DT_WORDBREAK;
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, SystemColourBrush(COLOR_BTNFACE));
  WCHAR text[1024];
  // Text beyond the buffer is cut off; the call also selects the font and sets the text colour.
  const Caption caption = PrepareCaption(hwnd, dc, text, 1024);
  DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
  // DT_VCENTER works only together with DT_SINGLELINE, so a vertically centred control does not
  // wrap its text.
  UINT format = TextFormat(style) | ((style & SS_CENTERIMAGE) ? DT_VCENTER | DT_SINGLELINE : 0);
  DrawText(dc, text, caption.length, &r, format);
  SelectObject(dc, caption.oldFont);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_SETTEXT:
      // The default handling only stores the text; the helper also asks for the repaint that shows
      // it.
      return SetTextAndRepaint(hwnd, wParam, lParam);
    case WM_ERASEBKGND:
      // Paint covers the whole client area, so no separate erase is needed.
      return 1;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace platform::controls
