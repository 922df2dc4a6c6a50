// Drops from other programs into WM_DROPFILES (what the platform's host forwards a backend's
// FilesDropped to).
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform {

// `window` is the top-level window whose surface the files were dropped on, `point` the drop
// point on the screen, `paths` the file system's bytes (UTF-8). Posts WM_DROPFILES to the
// window that accepts them; nothing happens when none does. A path that is not valid UTF-8
// cannot be named in UTF-16 without becoming another path, so it is left out; a drop left with
// no path is not delivered.
void DeliverDroppedFiles(HWND window, POINT point, const std::vector<std::string>& paths);

// Whether DeliverDroppedFiles(window, point, ...) finds a window that takes files.
bool AcceptsDroppedFiles(HWND window, POINT point);

}  // namespace platform
