// What the platform's modal dialogs (message boxes, file and colour dialogs) share: their
// class, a captioned popup centred on the screen above every other window, and its controls in
// the GUI font.
#pragma once

#include <functional>

#include "platform/window/window.h"

namespace platform {

// Registers the dialog class `className` (arrow cursor, button-face background) the first time
// it is asked for.
void RegisterDialogClass(const WCHAR* className, WNDPROC procedure);
HWND CreateCentredDialog(const WCHAR* className, const WCHAR* caption, int clientWidth,
                         int clientHeight);
HWND DialogChild(HWND dialog, const WCHAR* className, const WCHAR* text, DWORD style, RECT r,
                 int id);
// The dialog itself or one of its controls.
bool IsInDialog(HWND hwnd, HWND dialog);
// The modal loop: the thread's messages until `result` is set or the dialog is gone, the
// dialog's own through its keys (Tab, Enter for IDOK, Esc for IDCANCEL). `intercept`, when
// given, sees each message first and returns true for one it has handled itself.
void RunDialogLoop(HWND dialog, const int& result,
                   const std::function<bool(const MSG&)>& intercept = {});

}  // namespace platform
