// The Image Window's two popup menus, built fresh each time one opens (the caller destroys
// them): the edit menu, whose zoom items carry a check mark when the image's zoom is exactly
// theirs, and the process menu, whose "Information..." submenu depends on the image's depth.
#pragma once

#include "platform/types.h"

platform::HMENU BuildEditMenu(platform::HWND window);
platform::HMENU BuildProcessMenu(int slot);
