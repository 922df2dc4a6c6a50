// Files dropped on windows: which windows take them.
#pragma once

#include "platform/types.h"

namespace platform {

// A window that accepts files receives WM_DROPFILES when files are dropped on it; drops on a
// window that does not are refused.
void DragAcceptFiles(HWND hwnd, BOOL accept);

}  // namespace platform
