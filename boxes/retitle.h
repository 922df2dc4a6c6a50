// Retitling an item of a box: the user is asked in the current Text Window, which is opened
// and brought forward first.
#pragma once

#include "platform/types.h"

// Prints "<index> '<title>' ->" with the title of `item` (empty for none, at most
// `titleBytes`, up to 512, ANSI bytes) and hands a non-empty typed line to setTitle(index, line).
void RetitleItem(int index, platform::HWND item, int titleBytes,
                 void (*setTitle)(int index, const char* title));
