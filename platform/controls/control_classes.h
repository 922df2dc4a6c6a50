// The window procedures of the system control classes.
#pragma once

#include "platform/controls/controls.h"
#include "platform/window/window.h"

namespace platform::controls {

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
