/*
 * Turns client sizes into framed windows and answers the messages that need nothing beyond a
 * BoxFrame. Creation and resizing both go through OuterSize with the same style, so a given client
 * size yields the same outer size either way.
 */
#include "boxes/box_window.h"

#include <cstdio>

#include "boxes/box_menu.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

constexpr DWORD kBoxStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;

SIZE OuterSize(int clientWidth, int clientHeight) {
  // The rectangle grows outwards from the client area, so left can go negative: with 4-pixel
  // borders, width 200 becomes -4 ... 204, or 208.
  RECT outer{0, 0, clientWidth, clientHeight};
  AdjustWindowRect(&outer, kBoxStyle, FALSE);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

HWND CreateBoxWindow(const WCHAR* className, const WCHAR* caption, int x, int y, int clientWidth,
                     int clientHeight) {
  const SIZE outer = OuterSize(clientWidth, clientHeight);
  return CreateWindowEx(0, className, caption, kBoxStyle, x, y, outer.cx, outer.cy,
                        MainWindowHandle, nullptr, nullptr, nullptr);
}

void ResizeBoxClient(HWND box, int clientWidth, int clientHeight) {
  const SIZE outer = OuterSize(clientWidth, clientHeight);
  SetWindowPos(box, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NumberedText(const char* format, int number, WCHAR (&wide)[kTextUnits]) {
  char text[32];
  // Longer text is cut to 31 characters and still terminated.
  std::snprintf(text, sizeof text, format, number);
  AnsiToTextUnits(text, wide);
}

std::optional<LRESULT> BoxFrameMessage(const BoxFrame& frame, HWND window, UINT message,
                                       LPARAM lParam) {
  switch (message) {
    case WM_MOVE:
      RebuildSnapEdges();
      return 0;
    case WM_MOVING:
      // For WM_MOVING, lParam is the address of the proposed window rectangle.
      SnapWindowRect(reinterpret_cast<RECT*>(lParam), window);
      return 0;
    case WM_NCRBUTTONDOWN:
      ShowOneEntryMenu(window, frame.destroyCommand, frame.destroyText);
      return 0;
    case WM_CLOSE:
      frame.close();
      return 0;
    // Zero counts as an answer, unlike nullopt, so the box's own procedure is not asked.
    case WM_DESTROY:
      return 0;
  }
  return std::nullopt;
}
