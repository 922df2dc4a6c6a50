/*
 * Gives a test a real window to put controls in, feeds it keys and clicks through the input
 * functions, and keeps the WM_COMMAND messages that come back. The window procedure appends them
 * to a list shared by the whole process and guarded by a mutex; setup empties it before making the
 * window. Input takes effect when the queue is pumped: a click pumps by itself, while typed text
 * waits for the test to do so. Colours are counted in a capture of the whole window, not of a
 * single control.
 */
#include "control_window.h"

#include <algorithm>
#include <mutex>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/global_memory.h"
#include "platform/controls/controls.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"

namespace platform::testing {
namespace {

std::mutex gLock;
// Outside the fixture because the window procedure is a free function with no fixture to reach.
std::vector<Command> gCommands;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    std::lock_guard lock(gLock);
    // The low word of wParam is the control's id, the high word the notification code, and lParam
    // the control's window, null when no control sent the command.
    gCommands.push_back(
        {LOWORD(wParam), static_cast<WORD>(wParam >> 16), reinterpret_cast<HWND>(lParam)});
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

}  // namespace

void TypeText(const std::u16string& text) {
  for (char16_t unit : text) {
    // Lower-case letters get the virtual key of their capital, so 'q' is sent as 'Q'. Other units
    // go as key 0 and count by their text alone.
    const int vk = unit >= u'a' && unit <= u'z' ? unit - u'a' + 'A' : 0;
    input::KeyChanged(vk, true, std::u16string(1, unit));
    input::KeyChanged(vk, false);
  }
}

void SetClipboardText(const std::u16string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Drops the earlier contents, so no older format remains beside the new text.
  EmptyClipboard();
  // One unit more than the text, for the closing zero that CF_UNICODETEXT requires; the clipboard
  // also wants movable memory.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  std::copy_n(text.c_str(), text.size() + 1, static_cast<char16_t*>(GlobalLock(block)));
  GlobalUnlock(block);
  // On success the clipboard owns the block, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

void ControlWindow::SetUp() {
  {
    std::lock_guard lock(gLock);
    gCommands.clear();
  }
  // A class name can be registered once in a process, so the static runs this for the first test
  // and later ones reuse the result.
  static const bool registered = [] {
    WNDCLASSEX wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"control test";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    return RegisterClassEx(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  window_ = CreateWindowEx(0, u"control test", u"controls", WS_VISIBLE | WS_CAPTION, 40, 40, 260,
                           240, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window_);
  SetActiveWindow(window_);
  Pump();
}

void ControlWindow::TearDown() {
  DestroyWindow(window_);
  // Delivers what the destruction left queued, so it does not reach the next test.
  Pump();
}

HWND ControlWindow::Make(const WCHAR* cls, const WCHAR* title, DWORD style, DWORD exStyle, int id,
                         int width) {
  // For a child window the menu argument carries the control's id.
  HWND control = CreateWindowEx(exStyle, cls, title, WS_CHILD | WS_VISIBLE | style, 4, nextTop_,
                                width, 20, window_, reinterpret_cast<HMENU>(id), nullptr, nullptr);
  // 20 for the control and a gap of 4, so the tops are 4, 28, 52 and so on.
  nextTop_ += 24;
  return control;
}

HWND ControlWindow::MakeEdit(DWORD style, int id) {
  return Make(u"EDIT", u"", WS_TABSTOP | style, WS_EX_CLIENTEDGE, id, 120);
}

HWND ControlWindow::MakeButton(const WCHAR* title, int id, DWORD style) {
  return Make(u"BUTTON", title, style, 0, id, 80);
}

HWND ControlWindow::MakeLabel(const WCHAR* title) {
  return Make(u"STATIC", title, 0, 0, 0, 80);
}

void ControlWindow::Pump() {
  MSG msg;
  // Takes messages of any window of this thread and returns once the queue is empty, where
  // GetMessage would block.
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

void ControlWindow::PumpDialog() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // True means the message has been dealt with, so dispatching it too would handle the key
    // twice.
    if (IsDialogMessage(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

void ControlWindow::Click(int x, int y) {
  // The pointer has to be at the spot before the button goes down there.
  input::PointerMoved(x, y);
  input::ButtonChanged(input::Button::kLeft, true, x, y);
  input::ButtonChanged(input::Button::kLeft, false, x, y);
  Pump();
}

std::u16string ControlWindow::TextOf(HWND hwnd) {
  WCHAR text[1024];
  const int length = GetWindowText(hwnd, text, 1024);
  return std::u16string(text, static_cast<std::size_t>(length));
}

POINT ControlWindow::ClientOrigin(HWND hwnd) {
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  return origin;
}

int ControlWindow::CountColour(HWND control, COLORREF colour) const {
  const inspect::Capture capture = inspect::CaptureWindow(window_);
  RECT outer, area;
  GetWindowRect(window_, &outer);
  GetWindowRect(control, &area);
  // A COLORREF has red in its low byte and the capture has blue there, so the two are swapped:
  // 0x0080FF becomes 0xFF8000.
  const std::uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  int count = 0;
  // Both rectangles are in screen coordinates; subtracting the window's corner turns the control's
  // into positions in the capture.
  for (int y = area.top - outer.top; y < area.bottom - outer.top; ++y)
    for (int x = area.left - outer.left; x < area.right - outer.left; ++x)
      count += capture.pixels[static_cast<std::size_t>(y) * capture.width + x] == rgb;
  return count;
}

std::vector<Command> ControlWindow::Commands() const {
  // The copy is made under the lock, so the caller can walk it while more commands arrive.
  std::lock_guard lock(gLock);
  return gCommands;
}

std::vector<Command> ControlWindow::FocusCommands() const {
  std::vector<Command> focus;
  for (const Command& c : Commands())
    if (c.code == EN_SETFOCUS || c.code == EN_KILLFOCUS) focus.push_back(c);
  return focus;
}

}  // namespace platform::testing
