// The "LISTBOX" control: a column of text rows with one selected row, scrolled to keep the
// selection in view, with a scroll bar while the rows outgrow it. It keeps its rows as given;
// the owner decides what they mean.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/controls/control_classes.h"
#include "platform/controls/list_scroll_bar.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/virtual_keys.h"
#include "platform/window/window.h"

namespace platform::controls {
namespace {

// Painting, hit testing and the count of visible rows share this height, so a press lands on the
// row drawn under the pointer.
constexpr int kRowHeight = 16;

// One per window, created in WM_CREATE, kept in GWLP_USERDATA and deleted in WM_NCDESTROY.
// `selected` is an index into `rows`, or -1 for no selection.
struct ListState {
  std::vector<std::u16string> rows;
  int selected = -1;
  int top = 0;
  // -1 means no drag; 0 is a valid grip, taken at the thumb's very top edge.
  int thumbGrip = -1;  // while the thumb is dragged: the pointer's distance below its top
};

// Null before WM_CREATE has stored the state and again after WM_NCDESTROY has cleared it.
ListState* StateOf(HWND hwnd) {
  return reinterpret_cast<ListState*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
}

// Counts whole rows only: a client 100 pixels high gives 100 / 16 = 6, although Paint also draws
// the cut-off seventh. The floor of 1 keeps paging moving in a very low window.
int VisibleRows(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return std::max(1, static_cast<int>((r.bottom - r.top) / kRowHeight));
}

ListScroll ScrollOf(HWND hwnd, const ListState& s) {
  return {static_cast<int>(s.rows.size()), VisibleRows(hwnd), s.top};
}

// The scroll bar's parts, or nothing when the rows fit.
bool ScrollBarOf(HWND hwnd, const ListState& s, ScrollBarParts* parts) {
  const ListScroll scroll = ScrollOf(hwnd, s);
  if (!NeedsScrollBar(scroll)) return false;
  RECT client;
  GetClientRect(hwnd, &client);
  *parts = LayOutScrollBar(client, scroll);
  return true;
}

// Callers may pass a `top` outside the range, such as -1 from a line up at the start. With 20 rows
// and 6 visible the last allowed top is 14, so the final page stays full. The selection is left
// where it is, even out of view.
void ScrollTo(HWND hwnd, ListState* s, int top) {
  const int most = std::max(0, static_cast<int>(s->rows.size()) - VisibleRows(hwnd));
  s->top = std::clamp(top, 0, most);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// A press on the scroll bar; false when `lParam` lies beside it.
bool PressScrollBar(HWND hwnd, ListState* s, LPARAM lParam) {
  ScrollBarParts parts;
  if (!ScrollBarOf(hwnd, *s, &parts)) return false;
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const int page = VisibleRows(hwnd);
  switch (HitScrollBar(parts, at)) {
    case ScrollBarHit::kNone:
      // The caller then treats the press as one on a row.
      return false;
    case ScrollBarHit::kLineUp:
      ScrollTo(hwnd, s, s->top - 1);
      break;
    case ScrollBarHit::kLineDown:
      ScrollTo(hwnd, s, s->top + 1);
      break;
    case ScrollBarHit::kPageUp:
      ScrollTo(hwnd, s, s->top - page);
      break;
    case ScrollBarHit::kPageDown:
      ScrollTo(hwnd, s, s->top + page);
      break;
    case ScrollBarHit::kThumb:
      // Keeping the grip lets the thumb follow the pointer without first jumping its top edge to
      // it.
      s->thumbGrip = at.y - parts.thumb.top;
      // With the capture, moves and the release still arrive when the pointer leaves the window.
      SetCapture(hwnd);
      break;
  }
  return true;
}

// Runs on every mouse move and does nothing unless a thumb drag is under way. Laying the bar out
// afresh is harmless, because TopForThumb uses the trough and the thumb's length, which do not
// depend on `top`. A pointer at y 50 with a grip of 5 asks for a thumb top of 45.
void DragThumb(HWND hwnd, ListState* s, LPARAM lParam) {
  ScrollBarParts parts;
  if (s->thumbGrip < 0 || !ScrollBarOf(hwnd, *s, &parts)) return;
  ScrollTo(hwnd, s, TopForThumb(parts, ScrollOf(hwnd, *s), GET_Y_LPARAM(lParam) - s->thumbGrip));
}

// Clamps `row`, so callers can step past either end, and scrolls only as far as needed to show it.
// With 6 visible rows and top 0, selecting row 9 sets top to 9 - 6 + 1 = 4, which makes it the
// last whole row.
void Select(HWND hwnd, ListState* s, int row, bool notify) {
  if (s->rows.empty()) return;
  row = std::clamp(row, 0, static_cast<int>(s->rows.size()) - 1);
  if (row < s->top) s->top = row;
  if (row >= s->top + VisibleRows(hwnd)) s->top = row - VisibleRows(hwnd) + 1;
  const bool changed = row != s->selected;
  s->selected = row;
  InvalidateRect(hwnd, nullptr, TRUE);
  // Sent last, so a parent that asks for the selection while handling it gets the new row.
  // Selecting the same row again sends nothing.
  if (changed && notify) NotifyParent(hwnd, LBN_SELCHANGE);
}

void Paint(HWND hwnd, const ListState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, SystemColourBrush(COLOR_WINDOW));
  // The rows come from the state, so PrepareCaption is called for its font and background mode;
  // the window text is not used.
  WCHAR unused[1];
  const Caption caption = PrepareCaption(hwnd, dc, unused, 1);
  ScrollBarParts bar;
  if (ScrollBarOf(hwnd, s, &bar)) {
    DrawScrollBar(dc, bar);
    // Row highlights and text now end where the bar begins.
    client.right = bar.bar.left;
  }
  for (int i = s.top; i < static_cast<int>(s.rows.size()); ++i) {
    RECT row{client.left, (i - s.top) * kRowHeight, client.right, (i - s.top + 1) * kRowHeight};
    // A row that is only partly in view at the bottom is still drawn.
    if (row.top >= client.bottom) break;
    const bool selected = i == s.selected;
    if (selected) FillRect(dc, &row, SystemColourBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, SystemColour(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // Done after the fill, so the highlight spans the full width and only the text is inset.
    row.left += 3;
    DrawText(dc, s.rows[i].c_str(), static_cast<int>(s.rows[i].size()), &row,
             DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // Puts the earlier font back before the device context is given up.
  SelectObject(dc, caption.oldFont);
  EndPaint(hwnd, &ps);
}

// Looks at y alone: with top 4, a press at y 40 gives 4 + 40 / 16 = row 6. Below the last row the
// result is -1.
int RowAt(const ListState& s, LPARAM lParam) {
  const int row = s.top + GET_Y_LPARAM(lParam) / kRowHeight;
  return row < static_cast<int>(s.rows.size()) ? row : -1;
}

// Targets may lie out of range, since Select clamps them. With nothing selected (-1), Up and Down
// both reach row 0, and Page Down with 6 visible rows reaches row 5. End on an empty list passes
// -1, but Select returns before using it.
LRESULT OnKey(HWND hwnd, ListState* s, WPARAM key) {
  const int page = VisibleRows(hwnd);
  switch (key) {
    case VK_UP:
      Select(hwnd, s, s->selected - 1, true);
      break;
    case VK_DOWN:
      Select(hwnd, s, s->selected + 1, true);
      break;
    case VK_PRIOR:
      Select(hwnd, s, s->selected - page, true);
      break;
    case VK_NEXT:
      Select(hwnd, s, s->selected + page, true);
      break;
    case VK_HOME:
      Select(hwnd, s, 0, true);
      break;
    case VK_END:
      Select(hwnd, s, static_cast<int>(s->rows.size()) - 1, true);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

// The first switch handles creation and destruction, where the state is made or freed; the null
// check after it lets the remaining cases use `s` freely.
LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ListState* s = StateOf(hwnd);
  switch (msg) {
    case WM_CREATE:
      SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(new ListState));
      return 0;
    case WM_NCDESTROY:
      delete s;
      // Messages that arrive after this find no state and go to DefWindowProc instead of the
      // deleted object.
      SetWindowLongPtr(hwnd, GWLP_USERDATA, 0);
      return DefWindowProc(hwnd, msg, wParam, lParam);
    default:
      break;
  }
  if (!s) return DefWindowProc(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *s);
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, because Paint fills the whole client area itself;
      // erasing first would only flicker.
      return 1;
    case WM_GETDLGCODE:
      // Without this a dialog would use the arrow keys to move between controls.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      return OnKey(hwnd, s, wParam);
    case WM_LBUTTONDOWN: {
      SetFocus(hwnd);
      // Must come before RowAt, which ignores x and would take a press on the bar for one on a
      // row.
      if (PressScrollBar(hwnd, s, lParam)) return 0;
      const int row = RowAt(*s, lParam);
      if (row >= 0) Select(hwnd, s, row, true);
      return 0;
    }
    // The second press of a quick pair on the scroll bar scrolls again.
    case WM_LBUTTONDBLCLK:
      if (PressScrollBar(hwnd, s, lParam)) return 0;
      // The first press of the pair has already made the selection, so only the notification
      // remains.
      if (RowAt(*s, lParam) >= 0) NotifyParent(hwnd, LBN_DBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      DragThumb(hwnd, s, lParam);
      return 0;
    case WM_LBUTTONUP:
      if (s->thumbGrip >= 0) {
        // Cleared before ReleaseCapture, which itself brings a WM_CAPTURECHANGED.
        s->thumbGrip = -1;
        ReleaseCapture();
      }
      return 0;
    // Ends the drag when the capture goes elsewhere; otherwise later moves would go on scrolling
    // with no button held.
    case WM_CAPTURECHANGED:
      s->thumbGrip = -1;
      return 0;
    case WM_MOUSEWHEEL:
      // A standard notch of 120 moves 120 / 40 = 3 rows. The cast to short keeps the sign, and a
      // positive delta, the wheel turned away from the user, scrolls up.
      ScrollTo(hwnd, s, s->top - static_cast<short>(HIWORD(wParam)) / 40);
      return 0;
    case LB_GETTOPINDEX:
      return s->top;
    case LB_ADDSTRING:
      s->rows.emplace_back(reinterpret_cast<const WCHAR*>(lParam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return static_cast<LRESULT>(s->rows.size()) - 1;
    case LB_RESETCONTENT:
      s->rows.clear();
      // Both positions refer to the rows just removed, so they are reset with them.
      s->selected = -1;
      s->top = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case LB_GETCOUNT:
      return static_cast<LRESULT>(s->rows.size());
    case LB_GETCURSEL:
      return s->selected;
    case LB_SETCURSEL:
      // An index of -1 is how the owner clears the selection; that path also returns LB_ERR, as
      // any index past the end does.
      if (static_cast<int>(wParam) < 0 || wParam >= s->rows.size()) {
        s->selected = -1;
        InvalidateRect(hwnd, nullptr, TRUE);
        return LB_ERR;
      }
      // No notification, since the change comes from the owner and not from the user.
      Select(hwnd, s, static_cast<int>(wParam), false);
      return s->selected;
    case LB_GETTEXTLEN:
      return wParam < s->rows.size() ? static_cast<LRESULT>(s->rows[wParam].size()) : LB_ERR;
    // The caller's buffer must hold the length given by LB_GETTEXTLEN plus one, as the terminator
    // is written after the text.
    case LB_GETTEXT: {
      if (wParam >= s->rows.size()) return LB_ERR;
      const std::u16string& row = s->rows[wParam];
      std::copy(row.begin(), row.end(), reinterpret_cast<WCHAR*>(lParam));
      reinterpret_cast<WCHAR*>(lParam)[row.size()] = 0;
      return static_cast<LRESULT>(row.size());
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

}  // namespace platform::controls
