// Whether the program's windows can be made for a setting: the work image (scale x pic_num x
// width by height), the result (width by height) and the maps (scale x width by height /
// scale) each within the pixels a bitmap holds and within what a window can show. A setting
// that fails is refused before anything is destroyed, with a word in the Text Window and
// on the status line (refusal_words.h).
#pragma once

#include <string>

// Why the windows cannot be made at width x height with `picNum` pictures and `scale`; empty
// when they can.
std::string WhyWindowsCannotBeMade(int width, int height, int picNum, int scale);
