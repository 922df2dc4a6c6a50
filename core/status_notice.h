// A user program's notice on the status line (GUV_ShowStatus): shown for a while, then the
// line shows again the text the notice covered. The UI thread owns the status line and its
// timer, so everything but GUV_ShowStatus itself runs there and needs no lock.
#pragma once

#include "platform/window/window.h"

// The Main Window's message that carries a notice, sent so that the text outlives the call:
// wParam the milliseconds, lParam the ANSI text.
constexpr platform::UINT kShowStatusNoticeMessage = platform::WM_USER + 0x100;
// The Main Window's timer that ends the notice.
constexpr platform::UINT_PTR kStatusNoticeTimer = 1;

// Shows `text` centred on the status line and starts the timer of `mainWindow` for `ms`
// (none for 0 or less: the notice stays). A notice that replaces another still showing
// covers what the first one covered.
void ShowStatusNotice(platform::HWND mainWindow, const char* text, int ms);
// When the timer falls due: the covered text comes back, unless the line shows something else
// by now (a framework text such as "Input text", which is left as it is).
void EndStatusNotice(platform::HWND mainWindow);
