// The window layer's input routing: raw input in screen coordinates becomes messages for the
// owner thread of the window under the pointer, of the capture window or of the focus window.
//
// Backends do not call this: they report to their host (platform/backend/host.h), and the
// platform's host (platform_host.h) forwards here. The window layer's own tests call it
// directly.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/host.h"
#include "platform/types.h"

namespace platform::input {

using Button = MouseButton;

void PointerMoved(int x, int y);
void ButtonChanged(Button button, bool down, int x, int y);
// One notch is 120; negative toward the user.
void WheelTurned(int delta, int x, int y);
// The same, delivered by a display to the top-level surface `surface` at (x, y) in its own
// coordinates, at `screen` on the screen: the window is the surface's (or one of its
// children), wherever the layer believed the windows to lie.
void PointerMovedOn(HWND surface, int x, int y, POINT screen);
void ButtonChangedOn(HWND surface, Button button, bool down, int x, int y, POINT screen);
void WheelTurnedOn(HWND surface, int delta, int x, int y, POINT screen);
// `vk` is a virtual-key code (0 when the key has none); `text` is what the press types (it
// becomes WM_CHAR through TranslateMessage), empty for releases and for keys that type nothing.
void KeyChanged(int vk, bool down, const std::u16string& text = {});
// A desktop asked to close a top-level window (a window manager's Alt+F4 or task list): it
// closes as its close box would, if it has one; a top-level window of no owner (a program's
// main window) without one is sent WM_CLOSE, which its procedure may take as it likes.
void CloseRequested(HWND window);
// Whether a desktop's close means something to the top-level window (under WindowLock()).
bool TakesDesktopClose(HWND window);

// What a display's window manager did: the top-level window now lies at `outer` (screen
// coordinates), moved or sized by it; the keyboard focus came to it or left it; the display
// stacks these top-level windows in this order, front first.
void SurfacePlaced(HWND window, RECT outer);
void SurfaceFocused(HWND window, bool focused);
void SurfacesStacked(const std::vector<HWND>& frontFirst);

}  // namespace platform::input
