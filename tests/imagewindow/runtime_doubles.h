// What the runtime doubles record, for the tests to look at.
#pragma once

#include "platform/types.h"

extern int SnapRebuilds;
extern platform::HWND LastSnappedWindow;
