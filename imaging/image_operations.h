// Whole-image operations of the Image Window's process menu: inversion, mirrors, rotations by
// 90 degrees, rescaling by a fixed factor, cutting to the clipboard and clipping out a new image.
// Each takes the slot and repaints its window when done; an out-of-range or free slot is left
// alone. Rotations and rescales re-create the image at its new size (GUV_ResizeImage), keeping
// name, position, zoom request, stretch mode and colour table; if that re-creation fails the image
// is gone, as GUV_ResizeImage leaves it.
#pragma once

// Red, green and blue of every 32-bit pixel, or every 8-bit index (i -> 255 - i).
void InvertImage(int slot);
// Pixel (x, y) takes the former (W - 1 - x, y), or (x, H - 1 - y).
void FlipHorizontal(int slot);
void FlipVertical(int slot);
// 90 degrees clockwise or counter-clockwise; the slot must be the current image (the commands
// select it first), since its pixels are copied out with CopyImageArea.
void RotateRight(int slot);
void RotateLeft(int slot);
// New size (W * F + 500) / 1000 by (H * F + 500) / 1000 for F in per mille; the content is
// stretched under the image's stretch mode (COLORONCOLOR keeps or drops pixels, HALFTONE
// averages).
void ScaleImage(int slot, int factor);
// Puts the image on the clipboard, then clears it (every pixel byte 0) whether or not the
// clipboard took it.
void CutImage(int slot);
// Copies the rectangle (x1, y1)-(x2, y2), corners included (x1 <= x2, y1 <= y2), into a new
// image of the slot's depth named "(x1,y1)-(x2,y2)" in the lowest slot that takes it, at the
// screen's top-left corner and zoom 100, with the source's colour table for 8 bits; shows it and
// leaves it current. Parts of the rectangle outside the source arrive black. Nothing happens
// when no slot takes the new image.
void ClipRectangleToNewImage(int slot, int x1, int y1, int x2, int y2);
// The user picks the rectangle on the image (which the pick makes current); a cancelled pick
// clips nothing.
void ClipToNewImage(int slot);
