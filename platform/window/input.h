// The window layer's input routing: raw input in screen coordinates becomes messages for the
// owner thread of the window under the pointer, of the capture window or of the focus window.
//
// Backends do not call this: they report to their host (platform/backend/host.h), and the
// platform's host (platform_host.h) forwards here. The window layer's own tests call it
// directly.
#pragma once

#include <string>

#include "platform/backend/host.h"
#include "platform/types.h"

namespace platform::input {

using Button = MouseButton;

void PointerMoved(int x, int y);
void ButtonChanged(Button button, bool down, int x, int y);
// One notch is 120; negative toward the user.
void WheelTurned(int delta, int x, int y);
// `vk` is a virtual-key code (0 when the key has none); `text` is what the press types (it
// becomes WM_CHAR through TranslateMessage), empty for releases and for keys that type nothing.
void KeyChanged(int vk, bool down, const std::u16string& text = {});
// A desktop asked to close a top-level window (a window manager's Alt+F4 or task list): it
// closes as its close box would, and only if it has one.
void CloseRequested(HWND window);

}  // namespace platform::input
