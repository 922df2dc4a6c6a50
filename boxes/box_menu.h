// The boxes' right-click menus, each of one entry.
#pragma once

#include "platform/types.h"

// Pops up a menu of the one entry at the cursor; its command comes back to `owner`.
void ShowOneEntryMenu(platform::HWND owner, int id, const char* text);
