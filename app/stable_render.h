// STABLE: BETA's slanted sub-pixel layout without maps, walking the lenses column by column.
#pragma once

// Window 2, cleared to black first, from the work image (scale 3). Shows window 2, which stays
// the current image.
void RenderStable();

// Writes `colour` along sub-pixel diagonal s of row group r of the current image: in row
// 3r + k, channel (s + k) mod 3 of pixel (s + k) div 3, keeping the pixel's other channels.
// Nothing for s below 0; pixels outside the image are ignored.
void PutSubpixelDiagonal(int s, int colour, int r);
