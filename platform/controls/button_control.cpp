// The "BUTTON" control as a push button: pressed while the left button is held over it, and a
// BN_CLICKED notification to its parent when released over it (or on Space or Enter).
#include "platform/controls/control_classes.h"
#include "platform/controls/control_states.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/rect.h"

namespace platform::controls {
namespace {

// `tracking` lasts from press to release, while `pressed` follows whether the pointer is over the
// button in between.
struct State {
  bool tracking = false;
  bool pressed = false;
  bool focused = false;
};

// Stores the state before invalidating, because Paint reads it back from the table.
void Update(HWND hwnd, const State& s) {
  StatesOf<State>().Put(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Paint(HWND hwnd) {
  State s = StatesOf<State>().Get(hwnd);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, SystemColourBrush(COLOR_BTNFACE));
  FrameRect(dc, &r, SystemColourBrush(s.focused ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  DrawEdge3D(dc, inner, s.pressed);
  WCHAR text[512];
  const Caption caption = PrepareCaption(hwnd, dc, text, 512);
  const int n = caption.length;
  // The pressed caption moves one pixel right and down along with the sunken edge.
  RECT t =
      s.pressed ? RECT{inner.left + 1, inner.top + 1, inner.right + 1, inner.bottom + 1} : inner;
  DWORD style = static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
  if (style & BS_MULTILINE) {
    // DT_VCENTER works only on single lines, so wrapped text is measured first and centred by
    // hand: 16 pixels of text in a height of 40 start 12 lower.
    RECT measure = t;
    int h = DrawText(dc, text, n, &measure, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    t.top += ((t.bottom - t.top) - h) / 2;
    DrawText(dc, text, n, &t, DT_CENTER | DT_WORDBREAK);
  } else {
    DrawText(dc, text, n, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc, caption.oldFont);
  EndPaint(hwnd, &ps);
}

// The coordinates are taken as signed, since under capture the pointer can be left of or above the
// client area.
bool Inside(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  return Contains(r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so erasing first would only add flicker.
      return 1;
    case WM_LBUTTONDOWN:
    // The second press of a double click arrives as its own message; handled alike, two quick
    // clicks notify twice.
    case WM_LBUTTONDBLCLK: {
      SetFocus(hwnd);
      // Capture keeps the moves and the release coming here once the pointer leaves the button.
      SetCapture(hwnd);
      State s = StatesOf<State>().Get(hwnd);
      s.tracking = s.pressed = true;
      Update(hwnd, s);
      return 0;
    }
    case WM_MOUSEMOVE: {
      State s = StatesOf<State>().Get(hwnd);
      // Repaints only when the pointer crosses the edge, not on each move.
      if (s.tracking && s.pressed != Inside(hwnd, lParam)) {
        s.pressed = !s.pressed;
        Update(hwnd, s);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      State s = StatesOf<State>().Get(hwnd);
      if (!s.tracking) return 0;
      s.tracking = s.pressed = false;
      Update(hwnd, s);
      if (GetCapture() == hwnd) ReleaseCapture();
      // Comes last, with the state already stored, because the parent's handler may do anything,
      // even destroy this window.
      if (Inside(hwnd, lParam)) NotifyParent(hwnd, BN_CLICKED);
      return 0;
    }
    case WM_GETDLGCODE:
      // IsDialogMessage looks for these two push button bits to decide whether Enter clicks the
      // focused control.
      return DLGC_BUTTON |
             ((GetWindowLongPtr(hwnd, GWL_STYLE) & BS_DEFPUSHBUTTON) ? DLGC_DEFPUSHBUTTON
                                                                     : DLGC_UNDEFPUSHBUTTON);
    case WM_KEYDOWN:
      // IsDialogMessage takes Enter before it gets here and sends the click itself; Space does
      // arrive this way.
      if (wParam == VK_SPACE || wParam == VK_RETURN) NotifyParent(hwnd, BN_CLICKED);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      State s = StatesOf<State>().Get(hwnd);
      s.focused = msg == WM_SETFOCUS;
      Update(hwnd, s);
      return 0;
    }
    case WM_SETTEXT:
      return SetTextAndRepaint(hwnd, wParam, lParam);
    case WM_NCDESTROY:
      // Without this the entry would outlive the window, and a later window with the same handle
      // would inherit it.
      StatesOf<State>().Erase(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace platform::controls
