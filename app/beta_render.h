// BETA: the slanted sub-pixel interlace computed from position maps (windows 3 to 7).
#pragma once

// dt and the maps from pitch, view_num, width and height; draws windows 3 to 7 and the weights.
void BuildBetaMaps();
// Window 2 from the maps in windows 3 to 7, the weights and the work image (window 1); shows
// window 2, which stays the current image.
void RenderBeta();
