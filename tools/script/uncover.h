// Commands aimed at a named window act on the point of it that they name (a client point, the
// caption, a menu bar item). When another window lies over that point, the runner first brings
// the named window to the front, as a person would, so that nothing is clicked that the command
// did not name.
#pragma once

#include "platform/types.h"
#include "tools/script/command.h"

// Done when `at` (screen coordinates) shows `window`, or does once the window was brought to
// the front with the window layer's z-order call (what a window manager does when asked to
// raise a window; no click on anything) and the runner's log says so. Failed when a window
// that stays in front of every other (a message box, a popup menu) covers the point.
Outcome Uncover(platform::HWND window, platform::POINT at);
