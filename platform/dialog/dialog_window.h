// What the platform's modal dialogs (message boxes, file dialogs) share: a captioned popup
// centred on the screen above every other window, and its controls in the GUI font.
#pragma once

#include "platform/window/window.h"

namespace platform {

HWND CreateCentredDialog(const WCHAR* className, const WCHAR* caption, int clientWidth,
                         int clientHeight);
HWND DialogChild(HWND dialog, const WCHAR* className, const WCHAR* text, DWORD style, RECT r,
                 int id);
// The dialog itself or one of its controls.
bool IsInDialog(HWND hwnd, HWND dialog);

}  // namespace platform
