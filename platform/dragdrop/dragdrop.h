// Files dropped on windows: which windows take them, and what WM_DROPFILES carries.
//
// A drop reaches the window under the drop point, or its nearest ancestor, that accepts
// files; a drop on a window tree where none does is refused. The message's wParam is an
// HDROP that belongs to the receiver until DragFinish. Thread-safe; every call checks its
// handle, so a finished or foreign drop fails instead of touching freed memory.
#pragma once

#include "platform/types.h"

namespace platform {

void DragAcceptFiles(HWND hwnd, BOOL accept);

// With `index` 0xFFFFFFFF: the number of files. Otherwise file `index`'s full path: with a
// null `buffer` the units it needs without the terminating zero; else at most `size` - 1 units
// and a zero are copied and the units copied returned. 0 for a bad handle or index.
UINT DragQueryFile(HDROP drop, UINT index, WCHAR* buffer, UINT size);
// The drop point in the client coordinates of the window that received the drop; TRUE when
// it lies in its client area, FALSE when not (or for a bad handle).
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop.
void DragFinish(HDROP drop);

}  // namespace platform
