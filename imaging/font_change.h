// The Image Window's TrueType "Font Change" command: the font chooser, opened on TrueTypeFont's
// description with the window as its owner, replaces the font's face, style and effects. After
// Cancel the same description makes the font again. The chosen colour is not used, and the cell
// size (TrueTypeFontHeight, TrueTypeFontWidth) stays until the next "Draw".
#pragma once

#include "platform/types.h"

void RunFontChange(platform::HWND window);
