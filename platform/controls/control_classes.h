// The window procedures of the system control classes.
#pragma once

#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace platform::controls {

// WM_SETTEXT for controls: the text changes and the control is drawn again.
LRESULT SetTextAndRepaint(HWND hwnd, WPARAM wParam, LPARAM lParam);

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
