// The message box window: icon, wrapped text and a row of buttons, centred on the screen.
#include "platform/dialog/message_box.h"

#include "platform/dialog/dialog_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gui_font_measure.h"
#include "platform/gdi/system_colours.h"
#include "platform/window/window.h"

namespace platform {
namespace {

// Runs a modal box by pumping the thread's messages in a nested loop until an answer lands in a
// BoxState on MessageBox's stack. CreateBox sizes the window around its measured text and stores
// the state's address in the window's user data, where BoxProc finds it. Button clicks and the
// close box set the result through BoxProc, Enter and Esc set it in the loop itself. MessageBox
// alone destroys the box, after detaching the state.
constexpr int kMargin = 12;
constexpr int kIcon = 32;
constexpr int kButtonW = 75;
constexpr int kButtonH = 23;
constexpr int kMaxTextWidth = 420;

struct BoxState {
  // Zero means unanswered and keeps the modal loop running, so button ids must be non-zero.
  int result = 0;
  bool icon = false;
  bool cancel = false;  // a second button: Cancel, or No
  bool yesNo = false;
  int first() const { return yesNo ? IDYES : IDOK; }
  int second() const { return yesNo ? IDNO : IDCANCEL; }
};

void DrawErrorIcon(HDC dc, int x, int y) {
  HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
  // A disc, row by row, so that it needs no ellipse primitive.
  for (int row = 0; row < kIcon; ++row) {
    // Half the chord at the row's centre, rounded: row 0 has dy = -15.5, giving sqrt(256 - 240.25)
    // + 0.5, cut to 4, so 8 pixels are filled; row 15 fills all 32.
    double dy = row + 0.5 - kIcon / 2.0;
    int half = static_cast<int>(std::sqrt(std::max(0.0, kIcon * kIcon / 4.0 - dy * dy)) + 0.5);
    RECT r{x + kIcon / 2 - half, y + row, x + kIcon / 2 + half, y + row + 1};
    FillRect(dc, &r, red);
  }
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HGDIOBJ oldPen = SelectObject(dc, white);
  // LineTo leaves out its end point, so the unshifted strokes both cover columns and rows 10 to
  // 21. Three shifted passes thicken the one-pixel pen.
  for (int t = -1; t <= 1; ++t) {
    MoveToEx(dc, x + 10 + t, y + 10, nullptr);
    LineTo(dc, x + 22 + t, y + 22);
    MoveToEx(dc, x + 21 + t, y + 10, nullptr);
    LineTo(dc, x + 9 + t, y + 22);
  }
  SelectObject(dc, oldPen);
  DeleteObject(white);
  DeleteObject(red);
}

BoxState* StateOf(HWND hwnd) {
  return reinterpret_cast<BoxState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Null until CreateBox attaches the state and again during destruction, hence the checks below.
  BoxState* s = StateOf(hwnd);
  switch (msg) {
    case WM_COMMAND:
      if (s && (LOWORD(wParam) == s->first() || LOWORD(wParam) == s->second()))
        s->result = LOWORD(wParam);
      return 0;
    case WM_CLOSE:
      // Only records the answer; skipping DefWindowProc leaves the window alive for MessageBox to
      // destroy.
      if (s) s->result = s->cancel ? s->second() : s->first();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (s && s->icon) DrawErrorIcon(dc, kMargin, kMargin);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

HWND CreateBox(const std::u16string& text, const std::u16string& caption, BoxState* state) {
  SIZE t = gdi::GuiFontMeasure().Extent(text, kMaxTextWidth, DT_WORDBREAK | DT_NOPREFIX);
  int textLeft = kMargin + (state->icon ? kIcon + kMargin : 0);
  int buttons = state->cancel ? 2 : 1;
  int buttonsW = buttons * kButtonW + (buttons - 1) * 8;
  int bodyH = std::max<int>(t.cy, state->icon ? kIcon : 0);
  // With an icon, two buttons and text of 100 x 16: textLeft is 56, buttonsW 158, so the width is
  // max(168, 182, 160) = 182 and the height 12 + 32 + 12 + 23 + 12 = 91. The text is centred
  // beside the icon at y = 20.
  int clientW =
      std::max({textLeft + static_cast<int>(t.cx) + kMargin, buttonsW + 2 * kMargin, 160});
  int clientH = kMargin + bodyH + kMargin + kButtonH + kMargin;
  HWND box = CreateCentredDialog(kDialogClass, caption.c_str(), clientW, clientH);
  SetWindowLongPtr(box, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(state));
  int textTop = kMargin + (bodyH - static_cast<int>(t.cy)) / 2;
  DialogChild(
      box, u"STATIC", text.c_str(), SS_LEFT,
      {textLeft, textTop, textLeft + static_cast<int>(t.cx), textTop + static_cast<int>(t.cy)},
      kMessageBoxTextId);
  int bx = (clientW - buttonsW) / 2, by = clientH - kMargin - kButtonH;
  HWND ok = DialogChild(box, u"BUTTON", state->yesNo ? u"Yes" : u"OK", BS_DEFPUSHBUTTON,
                        {bx, by, bx + kButtonW, by + kButtonH}, state->first());
  if (state->cancel) {
    bx += kButtonW + 8;
    DialogChild(box, u"BUTTON", state->yesNo ? u"No" : u"Cancel", BS_PUSHBUTTON,
                {bx, by, bx + kButtonW, by + kButtonH}, state->second());
  }
  ShowWindow(box, SW_SHOW);
  SetActiveWindow(box);
  SetFocus(ok);
  return box;
}

}  // namespace

int MessageBox(HWND owner, const WCHAR* text, const WCHAR* caption, UINT type) {
  RegisterDialogClass(kDialogClass, BoxProc);
  BoxState state;
  // The second hex digit selects the icon, the lowest the buttons: 0x14 gives the error icon with
  // Yes and No. Other icon values draw none.
  state.icon = (type & 0xF0) == MB_ICONERROR;
  state.yesNo = (type & 0x0F) == MB_YESNO;
  state.cancel = (type & 0x0F) == MB_OKCANCEL || state.yesNo;
  // Remembered so that an owner that was already disabled stays disabled afterwards.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  HWND box = CreateBox(text ? text : u"", caption ? caption : u"Error", &state);
  MSG msg;
  while (!state.result && IsWindow(box)) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // GetMessage has consumed WM_QUIT, so it is posted again for the outer loop to end too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // Keys are addressed to the focused child, so they are caught here before dispatch instead of
    // in BoxProc.
    if (msg.message == WM_KEYDOWN && IsInDialog(msg.hwnd, box)) {
      if (msg.wParam == VK_RETURN) state.result = state.first();
      if (msg.wParam == VK_ESCAPE) state.result = state.cancel ? state.second() : state.first();
      if (state.result) break;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  // The state dies with this call, so messages sent during destruction must not reach it.
  SetWindowLongPtr(box, GWLP_USERDATA, 0);
  DestroyWindow(box);
  // Without an answer, as after WM_QUIT, the result is IDNO or IDCANCEL.
  return state.result ? state.result : state.second();
}

}  // namespace platform
