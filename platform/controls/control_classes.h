// The window procedures of the system control classes.
#pragma once

#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace platform::controls {

// WM_COMMAND to the control's parent with the control's id and the notification `code`.
void NotifyParent(HWND control, WORD code);

// WM_SETTEXT for controls: the text changes and the control is drawn again.
LRESULT SetTextAndRepaint(HWND hwnd, WPARAM wParam, LPARAM lParam);

// Readies `dc` for drawing a control's text the way every control draws it: the control's
// font (WM_GETFONT, DEFAULT_GUI_FONT when it was given none), a transparent background and
// the text colour of its enabled state. The window text is read into `text` (at most
// `capacity` units, terminator included); `length` is its length and `oldFont` what the
// caller selects back when done.
struct Caption {
  int length = 0;
  HGDIOBJ oldFont = nullptr;
};
Caption PrepareCaption(HWND hwnd, HDC dc, WCHAR* text, int capacity);

// The one-pixel edge of a raised (or, `sunken`, pressed) surface along the inside of `r`.
void DrawEdge3D(HDC dc, RECT r, bool sunken);

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
