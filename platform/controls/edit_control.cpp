// The "EDIT" control, one line: a blinking caret, a selection, mouse placement and dragging, the
// editing keys, the clipboard's text, and horizontal scrolling that keeps the caret in view when
// the text is wider than the field (ES_AUTOHSCROLL; without it the text may not grow wider).
//
// The text lives in the window's own text, so GetWindowText and SetWindowText work as on any
// window; the control keeps only where the caret, the selection and the view are. Positions
// count UTF-16 units and never split a surrogate pair, so a double-byte character of the code
// page is one character to the caret.
#include <algorithm>
#include <string>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/global_memory.h"
#include "platform/controls/control_classes.h"
#include "platform/controls/control_states.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"

namespace platform::controls {
namespace {

constexpr int kMargin = 1;             // between the client edge and the text
constexpr std::size_t kLimit = 32767;  // the single-line field's text limit, in units

// The caret blinks on the control's own timer, half a period shown and half hidden, at the
// rate people know from the desktop's default.
constexpr UINT_PTR kBlinkTimer = 1;
constexpr UINT kBlinkHalfPeriodMs = 530;

struct State {
  std::size_t caret = 0;
  std::size_t anchor = 0;  // the other end of the selection; equal to caret when none
  int scroll = 0;          // pixels of text hidden to the left
  bool focused = false;
  bool caretShown = false;  // the blink's phase while focused
  bool dragging = false;
};

State Get(HWND hwnd) {
  return StatesOf<State>().Get(hwnd);
}

void Put(HWND hwnd, const State& s) {
  StatesOf<State>().Put(hwnd, s);
}

std::u16string Text(HWND hwnd) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, u'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

DWORD Style(HWND hwnd) {
  return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE));
}

bool IsLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// The character boundary before or after `at`.
std::size_t Previous(const std::u16string& text, std::size_t at) {
  if (at == 0) return 0;
  --at;
  if (at > 0 && IsLowSurrogate(text[at])) --at;
  return at;
}

std::size_t Next(const std::u16string& text, std::size_t at) {
  if (at >= text.size()) return text.size();
  ++at;
  if (at < text.size() && IsLowSurrogate(text[at])) ++at;
  return at;
}

std::size_t OnBoundary(const std::u16string& text, std::size_t at) {
  at = std::min(at, text.size());
  if (at > 0 && at < text.size() && IsLowSurrogate(text[at])) --at;
  return at;
}

// A memory context with the control's font, for measuring.
class Measure {
 public:
  explicit Measure(HWND hwnd) : window_(hwnd), dc_(GetDC(hwnd)) {
    HFONT font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
    old_ = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  }
  ~Measure() {
    SelectObject(dc_, old_);
    ReleaseDC(window_, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  int Width(const std::u16string& text, std::size_t units) const {
    SIZE size{0, 0};
    if (units > 0) GetTextExtentPoint32(dc_, text.data(), static_cast<int>(units), &size);
    return size.cx;
  }
  int Height() const {
    TEXTMETRIC metrics;
    GetTextMetrics(dc_, &metrics);
    return metrics.tmHeight;
  }
  // The boundary nearest to `x` pixels from the text's start.
  std::size_t Hit(const std::u16string& text, int x) const {
    std::size_t at = 0;
    int left = 0;
    while (at < text.size()) {
      const std::size_t next = Next(text, at);
      const int right = Width(text, next);
      if (x < (left + right + 1) / 2) break;
      at = next;
      left = right;
    }
    return at;
  }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ old_;
};

int ViewWidth(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return std::max<int>(0, r.right - 2 * kMargin);
}

// Scrolls the least that brings the caret into view, and back as far as the text allows.
void KeepCaretInView(HWND hwnd, const std::u16string& text, State* s) {
  if (!(Style(hwnd) & ES_AUTOHSCROLL)) {
    s->scroll = 0;
    return;
  }
  const Measure measure(hwnd);
  const int caretX = measure.Width(text, s->caret);
  const int view = ViewWidth(hwnd);
  if (caretX < s->scroll) s->scroll = std::max(0, caretX - view / 3);
  if (caretX > s->scroll + view - 1) s->scroll = caretX - view + 1;
  s->scroll = std::clamp(s->scroll, 0, std::max(0, measure.Width(text, text.size()) - view + 1));
}

// Wherever the caret goes or the text changes, the caret shows at once and a whole half
// period passes before it hides, so that it never vanishes under the person's eyes.
void RestartBlink(HWND hwnd, State* s) {
  if (!s->focused) return;
  s->caretShown = true;
  SetTimer(hwnd, kBlinkTimer, kBlinkHalfPeriodMs, nullptr);
}

// Any key shows the caret, even one the field does nothing with.
void WakeCaret(HWND hwnd) {
  State s = Get(hwnd);
  const bool wasShown = s.caretShown;
  RestartBlink(hwnd, &s);
  Put(hwnd, s);
  if (s.caretShown != wasShown) InvalidateRect(hwnd, nullptr, TRUE);
}

void Blink(HWND hwnd) {
  State s = Get(hwnd);
  if (!s.focused) return;
  s.caretShown = !s.caretShown;
  Put(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void Show(HWND hwnd, const std::u16string& text, State s) {
  KeepCaretInView(hwnd, text, &s);
  RestartBlink(hwnd, &s);
  Put(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Replaces the selection by `insert`, the way typing and pasting do. Refused past the limit,
// and, without ES_AUTOHSCROLL, when the text would no longer fit the field.
bool ReplaceSelection(HWND hwnd, const std::u16string& insert) {
  State s = Get(hwnd);
  std::u16string text = Text(hwnd);
  const std::size_t from = std::min(s.caret, s.anchor);
  const std::size_t to = std::max(s.caret, s.anchor);
  std::u16string changed = text.substr(0, from) + insert + text.substr(to);
  if (changed.size() > kLimit) return false;
  if (!(Style(hwnd) & ES_AUTOHSCROLL) &&
      Measure(hwnd).Width(changed, changed.size()) > ViewWidth(hwnd) && !insert.empty())
    return false;
  DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(changed.c_str()));
  s.caret = s.anchor = from + insert.size();
  Show(hwnd, changed, s);
  NotifyParent(hwnd, EN_CHANGE);
  return true;
}

std::u16string Selected(HWND hwnd) {
  const State s = Get(hwnd);
  const std::size_t from = std::min(s.caret, s.anchor);
  const std::size_t to = std::max(s.caret, s.anchor);
  return Text(hwnd).substr(from, to - from);
}

void Copy(HWND hwnd) {
  const std::u16string text = Selected(hwnd);
  if (text.empty() || !OpenClipboard(hwnd)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(text.c_str(), text.size() + 1, static_cast<char16_t*>(GlobalLock(block)));
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
  }
  CloseClipboard();
}

// The clipboard's text up to its first line break: a one-line field takes one line.
void Paste(HWND hwnd) {
  if (!OpenClipboard(hwnd)) return;
  std::u16string line;
  HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
  if (const auto* units = static_cast<const char16_t*>(GlobalLock(block))) {
    const std::size_t count = GlobalSize(block) / sizeof(char16_t);
    for (std::size_t i = 0; i < count && units[i] && units[i] != u'\r' && units[i] != u'\n'; ++i)
      line.push_back(units[i]);
    GlobalUnlock(block);
  }
  CloseClipboard();
  if (!line.empty()) ReplaceSelection(hwnd, line);
}

void MoveCaret(HWND hwnd, std::size_t to, bool extend) {
  State s = Get(hwnd);
  s.caret = to;
  if (!extend) s.anchor = to;
  Show(hwnd, Text(hwnd), s);
}

// Left and Right without Shift end a selection at its own side first.
void Arrow(HWND hwnd, bool right, bool shift) {
  const State s = Get(hwnd);
  const std::u16string text = Text(hwnd);
  if (!shift && s.caret != s.anchor) {
    MoveCaret(hwnd, right ? std::max(s.caret, s.anchor) : std::min(s.caret, s.anchor), false);
    return;
  }
  MoveCaret(hwnd, right ? Next(text, s.caret) : Previous(text, s.caret), shift);
}

// Delete and Backspace take the selection, or else the character after or before the caret.
void DeleteBeside(HWND hwnd, bool after) {
  State s = Get(hwnd);
  if (s.caret == s.anchor) {
    const std::u16string text = Text(hwnd);
    s.anchor = after ? Next(text, s.caret) : Previous(text, s.caret);
    Put(hwnd, s);
  }
  ReplaceSelection(hwnd, u"");
}

void SelectRange(HWND hwnd, WPARAM start, LPARAM end) {
  const std::u16string text = Text(hwnd);
  State s = Get(hwnd);
  const auto from = static_cast<std::intptr_t>(start);
  const auto to = static_cast<std::intptr_t>(end);
  if (from == -1) {
    s.anchor = s.caret;  // no selection; the caret stays
  } else {
    const auto at = [&](std::intptr_t v) {
      return v < 0 ? text.size() : OnBoundary(text, static_cast<std::size_t>(v));
    };
    s.anchor = at(from);
    s.caret = at(to);
  }
  Show(hwnd, text, s);
}

bool KeyDown(HWND hwnd, WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const std::u16string text = Text(hwnd);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
      Arrow(hwnd, key == VK_RIGHT, shift);
      return true;
    case VK_HOME:
      MoveCaret(hwnd, 0, shift);
      return true;
    case VK_END:
      MoveCaret(hwnd, text.size(), shift);
      return true;
    case VK_DELETE:
      if (shift) {
        Copy(hwnd);
        ReplaceSelection(hwnd, u"");
      } else {
        DeleteBeside(hwnd, true);
      }
      return true;
    case VK_INSERT:
      if (ctrl) Copy(hwnd);
      if (shift) Paste(hwnd);
      return true;
  }
  if (!ctrl) return false;
  switch (key) {
    case 'A':
      SelectRange(hwnd, 0, -1);
      return true;
    case 'C':
      Copy(hwnd);
      return true;
    case 'X':
      Copy(hwnd);
      ReplaceSelection(hwnd, u"");
      return true;
    case 'V':
      Paste(hwnd);
      return true;
  }
  return false;
}

void Char(HWND hwnd, WPARAM unit) {
  if (unit == u'\b') {
    DeleteBeside(hwnd, false);
  } else if (unit >= 0x20 && unit != 0x7F && GetKeyState(VK_CONTROL) >= 0) {
    ReplaceSelection(hwnd, std::u16string(1, static_cast<char16_t>(unit)));
  }
}

std::size_t HitAt(HWND hwnd, LPARAM lParam) {
  const std::u16string text = Text(hwnd);
  return Measure(hwnd).Hit(text, GET_X_LPARAM(lParam) - kMargin + Get(hwnd).scroll);
}

// A double click selects the word under the pointer: the run of characters of one kind,
// blank or not, around it.
void SelectWord(HWND hwnd, LPARAM lParam) {
  const std::u16string text = Text(hwnd);
  const std::size_t at = HitAt(hwnd, lParam);
  if (text.empty()) return;
  const std::size_t probe = std::min(at, text.size() - 1);
  const bool blank = text[probe] == u' ';
  std::size_t from = probe, to = probe;
  while (from > 0 && (text[from - 1] == u' ') == blank) --from;
  while (to < text.size() && (text[to] == u' ') == blank) ++to;
  State s = Get(hwnd);
  s.anchor = from;
  s.caret = to;
  Show(hwnd, text, s);
}

void Paint(HWND hwnd) {
  const State s = Get(hwnd);
  const std::u16string text = Text(hwnd);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  const bool enabled = IsWindowEnabled(hwnd);
  FillRect(dc, &r, SystemColourBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  const Measure measure(hwnd);
  HFONT font = reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ oldFont =
      SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  const int height = measure.Height();
  const int top = std::max(0, (static_cast<int>(r.bottom) - height) / 2);
  const int x = kMargin - s.scroll;
  IntersectClipRect(dc, kMargin, 0, r.right - kMargin, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, SystemColour(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  TextOut(dc, x, top, text.data(), static_cast<int>(text.size()));
  const std::size_t from = std::min(s.caret, s.anchor);
  const std::size_t to = std::max(s.caret, s.anchor);
  if (s.focused && from != to) {
    const int left = x + measure.Width(text, from);
    RECT band{left, top, x + measure.Width(text, to), top + height};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, SystemColour(COLOR_HIGHLIGHT));
    SetTextColor(dc, SystemColour(COLOR_HIGHLIGHTTEXT));
    ExtTextOut(dc, left, top, ETO_OPAQUE | ETO_CLIPPED, &band, text.data() + from,
               static_cast<int>(to - from), nullptr);
  }
  if (s.focused && s.caretShown) {
    const int caretX = x + measure.Width(text, s.caret);
    RECT caret{caretX, top, caretX + 1, top + height};
    FillRect(dc, &caret, SystemColourBrush(COLOR_WINDOWTEXT));
  }
  SelectObject(dc, oldFont);
  EndPaint(hwnd, &ps);
}

void Focus(HWND hwnd, bool focused) {
  State s = Get(hwnd);
  s.focused = focused;
  s.dragging = false;
  if (focused) {
    RestartBlink(hwnd, &s);
  } else {
    s.caretShown = false;
    KillTimer(hwnd, kBlinkTimer);
  }
  Put(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT Mouse(HWND hwnd, UINT msg, LPARAM lParam) {
  switch (msg) {
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      SetCapture(hwnd);
      MoveCaret(hwnd, HitAt(hwnd, lParam), GetKeyState(VK_SHIFT) < 0);
      State s = Get(hwnd);
      s.dragging = true;
      Put(hwnd, s);
      break;
    }
    case WM_LBUTTONDBLCLK:
      // The focus may have moved on between the two clicks (Tab): the second takes it back.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      SelectWord(hwnd, lParam);
      break;
    case WM_MOUSEMOVE:
      if (Get(hwnd).dragging) MoveCaret(hwnd, HitAt(hwnd, lParam), true);
      break;
    case WM_LBUTTONUP: {
      State s = Get(hwnd);
      s.dragging = false;
      Put(hwnd, s);
      if (GetCapture() == hwnd) ReleaseCapture();
      break;
    }
  }
  return 0;
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Focus(hwnd, msg == WM_SETFOCUS);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return Mouse(hwnd, msg, lParam);
    case WM_KEYDOWN:
      WakeCaret(hwnd);
      if (KeyDown(hwnd, wParam)) return 0;
      break;
    case WM_CHAR:
      Char(hwnd, wParam);
      return 0;
    case WM_TIMER:
      if (wParam == kBlinkTimer) Blink(hwnd);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
      State s = Get(hwnd);
      s.caret = s.anchor = 0;
      s.scroll = 0;
      RestartBlink(hwnd, &s);
      Put(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return r;
    }
    case EM_SETSEL:
      SelectRange(hwnd, wParam, lParam);
      return 0;
    case EM_GETSEL: {
      const State s = Get(hwnd);
      const auto from = static_cast<DWORD>(std::min(s.caret, s.anchor));
      const auto to = static_cast<DWORD>(std::max(s.caret, s.anchor));
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = from;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = to;
      return static_cast<LRESULT>((from & 0xFFFF) | ((to & 0xFFFF) << 16));
    }
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, reinterpret_cast<const WCHAR*>(lParam));
      return 0;
    case WM_COPY:
      Copy(hwnd);
      return 0;
    case WM_CUT:
      Copy(hwnd);
      ReplaceSelection(hwnd, u"");
      return 0;
    case WM_PASTE:
      Paste(hwnd);
      return 0;
    case WM_CLEAR:
      ReplaceSelection(hwnd, u"");
      return 0;
    case WM_SIZE: {
      Show(hwnd, Text(hwnd), Get(hwnd));
      return 0;
    }
    case WM_NCDESTROY:
      StatesOf<State>().Erase(hwnd);
      return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace platform::controls
