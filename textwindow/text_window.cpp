// The Text Window table: opening, closing, choosing the current window, and the back buffer
// with its colours.
#include "textwindow/text_window.h"

#include <algorithm>
#include <cstdio>

#include "core/ansi_text.h"
#include "core/colour_split.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "guvkit.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "textwindow/line_input.h"
#include "textwindow/text_log.h"

using namespace platform;

// A slot keeps its index for the whole run. Closing only clears `open` and releases the resources,
// so the old window handle and sizes stay behind; test `open` before using them.
TextWindowSlot TextWindowTable[kTextWindowCount];
std::atomic<int> CurrentTextWindow{0};

namespace {

// Used both to create the window and to compute its frame; if the two differed, the client area
// would not get the requested size.
constexpr DWORD kTextWindowStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

// Slot colours have red in the high byte, a COLORREF has it in the low one: 0xFF8000 becomes
// RGB(255, 128, 0), which is 0x000080FF.
COLORREF GdiColour(int rgb) {
  int r, g, b;
  SplitRgb(rgb, &r, &g, &b);
  return RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b));
}

// Applies the slot's colours to its back buffer.
void ApplyTextColours(TextWindowSlot& slot) {
  SetTextColor(slot.bufferDC, GdiColour(slot.textColour));
  SetBkColor(slot.bufferDC, GdiColour(slot.backColour));
}

// The window's context, the back buffer of the slot's size and its memory context, with the
// black brush and the OEM fixed font selected.
void CreateBackBuffer(TextWindowSlot& slot) {
  slot.windowDC = GetDC(slot.window);
  slot.bufferDC = CreateCompatibleDC(slot.windowDC);
  // Made from the window's context, because a new memory context holds a monochrome bitmap and
  // would give a monochrome buffer.
  slot.bufferBitmap = CreateCompatibleBitmap(slot.windowDC, slot.width, slot.height);
  SelectObject(slot.bufferDC, GetStockObject(BLACK_BRUSH));
  SelectObject(slot.bufferDC, GetStockObject(OEM_FIXED_FONT));
  // The bitmap that came with the context is kept, since ReleaseBackBuffer has to select it again
  // before deleting ours.
  slot.previousBitmap = static_cast<HBITMAP>(SelectObject(slot.bufferDC, slot.bufferBitmap));
}

// The order matters: a bitmap cannot be deleted while it is selected, and the window's context has
// to be released while the window still exists. The brush and font are stock objects and need no
// deletion.
void ReleaseBackBuffer(TextWindowSlot& slot) {
  SelectObject(slot.bufferDC, slot.previousBitmap);
  DeleteObject(slot.bufferBitmap);
  DeleteDC(slot.bufferDC);
  ReleaseDC(slot.window, slot.windowDC);
  slot.bufferDC = slot.windowDC = nullptr;
  slot.bufferBitmap = slot.previousBitmap = nullptr;
}

}  // namespace

// Recursive because a holder may call functions that lock again, as Paint does with
// FindTextWindow. The local static is built on first use, so it does not depend on start-up order.
platform::CheckedRecursiveMutex& TextWindowLock() {
  static platform::CheckedRecursiveMutex lock;
  return lock;
}

bool IsOpenTextWindow(int index) {
  UNDER_TEXT_WINDOW_LOCK();
  // The range tests come first, so the -1 of FindTextWindow gives false without reading outside
  // the table.
  return index >= 0 && index < kTextWindowCount && TextWindowTable[index].open;
}

HWND TextWindowHandle(int index) {
  TextWindowGuard guard(TextWindowLock());
  return IsOpenTextWindow(index) ? TextWindowTable[index].window : nullptr;
}

void ResizeTextWindow(int index, int width, int height) {
  TextWindowGuard guard(TextWindowLock());
  TextWindowSlot& slot = TextWindowTable[index];
  slot.width = width;
  slot.height = height;
  // The old handles go before CreateBackBuffer overwrites them, and the new size is stored first
  // because CreateBackBuffer reads it from the slot.
  ReleaseBackBuffer(slot);
  CreateBackBuffer(slot);
  PatBlt(slot.bufferDC, 0, 0, width, height, PATCOPY);
  slot.cursorX = slot.cursorY = 0;
  // A new memory context starts with default colours, so the slot's have to be set again. The
  // character size stays valid because the same font is selected.
  ApplyTextColours(slot);
}

// Returns 2 for an index outside the table, 1 when the window was already open and 0 when it was
// created. For 1 the window only comes to the front and becomes current; the place and size
// arguments are ignored.
int GUV_OpenTextWindow(int index, int x, int y, int width, int height) {
  if (index < 0 || index >= kTextWindowCount) return 2;
  TextWindowSlot& slot = TextWindowTable[index];
  if (slot.open) {
    SetForegroundWindow(slot.window);
    CurrentTextWindow = index;
    return 1;
  }
  if (x < 0) x = CW_USEDEFAULT;
  if (y < 0) y = CW_USEDEFAULT;
  if (width < 0) width = 400;
  if (height < 0) height = 300;
  {
    TextWindowGuard guard(TextWindowLock());
    slot.width = width;
    slot.height = height;
    slot.textColour = 0xFFFFFF;
    slot.backColour = 0;
  }
  CurrentTextWindow = index;

  // No window is larger than the coordinate range, so a larger request cannot overflow the
  // frame's arithmetic on its way to the platform, which holds it to its limits.
  RECT outer = {0, 0, std::min(width, kMaxWindowCoordinate),
                std::min(height, kMaxWindowCoordinate)};
  AdjustWindowRect(&outer, kTextWindowStyle, FALSE);
  char ansiTitle[32];
  std::snprintf(ansiTitle, sizeof ansiTitle, "TextWindow %d", index);
  WCHAR title[kTextUnits];
  AnsiToTextUnits(ansiTitle, title);
  // Creation sends messages to TextWindowProc, so the lock is not held here. `open` is still 0, so
  // a WM_SIZE sent now finds no slot and Resize leaves the missing back buffer alone.
  HWND window =
      CreateWindowEx(0, u"guv_twi", title, kTextWindowStyle, x, y, outer.right - outer.left,
                     outer.bottom - outer.top, MainWindowHandle, nullptr, nullptr, nullptr);
  RECT client;
  GetClientRect(window, &client);
  {
    TextWindowGuard guard(TextWindowLock());
    slot.window = window;
    // The platform holds a window to its limits; the buffer is what the window got.
    slot.width = client.right;
    slot.height = client.bottom;
    CreateBackBuffer(slot);
    slot.cursorX = slot.cursorY = 0;
    ApplyTextColours(slot);
    TEXTMETRIC metrics;
    // Measures the font that CreateBackBuffer selected, so it has to follow that call.
    GetTextMetrics(slot.bufferDC, &metrics);
    slot.charWidth = metrics.tmAveCharWidth;
    slot.charHeight = metrics.tmHeight;
    // Needs the colours set above: popping without a push then gives white on black again.
    textwindow::FillColourStacks(slot);
    // Set only after the window, buffer and metrics are in place, so whoever finds the slot open
    // under the lock finds it complete.
    slot.open = 1;
    slot.logState = 0;
  }
  RebuildSnapEdges();
  UpdateWindow(window);
  SetForegroundWindow(window);
  return 0;
}

void EnsureTextWindow() {
  if (HWND window = TextWindowHandle(CurrentTextWindow)) {
    SetForegroundWindow(window);
    return;
  }
  // Half of 400 x 300 is subtracted to centre the window: a full-screen width of 1920 gives x =
  // 760.
  GUV_OpenTextWindow(0, GetSystemMetrics(SM_CXFULLSCREEN) / 2 - 200,
                     GetSystemMetrics(SM_CYFULLSCREEN) / 2 - 150, 400, 300);
}

int CloseTextWindow(int index) {
  HWND window;
  {
    TextWindowGuard guard(TextWindowLock());
    if (!IsOpenTextWindow(index)) return 1;
    TextWindowSlot& slot = TextWindowTable[index];
    // Cleared before the search below, so that the window being closed cannot be chosen as the new
    // current one.
    slot.open = 0;
    if (index == CurrentTextWindow) {
      // The open window with the lowest index takes over. If none is left, CurrentTextWindow keeps
      // naming the closed slot.
      for (int i = 0; i < kTextWindowCount; ++i) {
        if (TextWindowTable[i].open) {
          CurrentTextWindow = i;
          break;
        }
      }
    }
    // LineInputWindow holds the index plus one, so that 0 can mean no input is running.
    if (LineInputWindow == index + 1) CancelLineInput();
    EndLog(slot);
    window = slot.window;
    ReleaseBackBuffer(slot);
  }
  // Destroying sends messages, so it happens after the lock is released, with the handle copied
  // out of the slot.
  DestroyWindow(window);
  return 0;
}

int SelectTextWindow(int index) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(index)) return 1;
  CurrentTextWindow = index;
  return 0;
}

int FindTextWindow(HWND window) {
  TextWindowGuard guard(TextWindowLock());
  for (int i = 0; i < kTextWindowCount; ++i) {
    // Closed slots keep their last handle, which the system may give to another window, so `open`
    // is tested too.
    if (TextWindowTable[i].open && TextWindowTable[i].window == window) return i;
  }
  return -1;
}

void PushTextColours(int back, int text) {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(CurrentTextWindow)) return;
  TextWindowSlot& slot = TextWindowTable[CurrentTextWindow];
  textwindow::PushColourPair(slot, back, text);
  // The stack functions change only the slot's fields; the buffer's context needs the new colours
  // as well.
  ApplyTextColours(slot);
}

void PopTextColours() {
  TextWindowGuard guard(TextWindowLock());
  if (!IsOpenTextWindow(CurrentTextWindow)) return;
  TextWindowSlot& slot = TextWindowTable[CurrentTextWindow];
  textwindow::PopColourPair(slot);
  ApplyTextColours(slot);
}

void PrintVersionBanner() {
  PushTextColours(0x808080, 0x00FF00);
  GUV_Printf("GUVKIT 7.3  2009/4/30\n");
  PopTextColours();
}
