// The Image Window's "Pixel" tool: the user picks a point on the window's image, which becomes
// current, and its value is printed in every colour model (imaging/pixel_report.h) into the
// current Text Window, which is brought to the front or opened first. A cancelled pick prints
// nothing.
#pragma once

#include "platform/types.h"

void RunPixelTool(platform::HWND window);
