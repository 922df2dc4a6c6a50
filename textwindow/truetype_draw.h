// The Image Window's TrueType "Draw" command: the window's image becomes current, the user
// picks a rectangle on it and types a line at the "Text>" prompt of the current Text Window.
// The rectangle's height becomes the font's cell height and half its width the character
// width; the line is drawn with the first cell's top-left corner at the rectangle's, running
// on to the right unclipped. A cancelled pick ends it before the prompt.
#pragma once

#include "platform/types.h"

void RunTrueTypeDraw(platform::HWND window);
