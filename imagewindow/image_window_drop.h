// Files dropped on an Image Window: the first one is drawn into its image, unless a point pick
// runs.
#pragma once

#include "platform/types.h"

// The Image Window's WM_DROPFILES: the first dropped file drawn into the window's image at
// (0, 0), over what it shows; the current image stays what it was. The other files are left
// alone. Finishes the drop and brings the window to the front.
void OnImageWindowDrop(platform::HWND hwnd, platform::HDROP drop);
