// The colour split that every hand-over of a colour (0x00RRGGBB) to the graphics system goes
// through.
#pragma once

void SplitRgb(int colour, int* r, int* g, int* b);
