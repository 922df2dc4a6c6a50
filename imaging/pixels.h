// Pixel access for the framework's own drawing: writes without the pen, inversion, reads that
// tell outside from inside, rectangle copies and clearing. All act on the current image and
// follow the bounds rule of guvkit.h: nothing outside the image (or in a free slot) is touched.
#pragma once

#include <cstdint>

#include "core/pixel_steps.h"
#include "guvkit.h"

// The colour of the Image Window's drawing commands, the flood fill, DrawBox and FillCircle.
extern int DrawColor;

inline bool InsideCurrentImage(int x, int y) {
  return ImageHolds(ImageSlotTable[CurrentImage], x, y);
}

// As GUV_GetPixel, but -1 when outside, a value no colour or index can take (a 32-bit
// pixel can still hold 0xFFFFFFFF if a caller stored it: test InsideCurrentImage to be sure).
inline int ReadPixel(int x, int y) {
  if (!InsideCurrentImage(x, y)) return -1;
  return GUV_GetPixel(x, y);
}

// Inverts red, green and blue (32-bit; the top byte stays) or the index (8-bit: i -> 255 - i).
// Twice restores the pixel, which rubber bands rely on. The pen is not touched.
inline void XorPlotPixel(int x, int y) {
  const int slot = CurrentImage;
  const ImageSlot& image = ImageSlotTable[slot];
  if (!ImageHolds(image, x, y)) return;
  if (image.depth == 32) {
    *PixelWord(slot, x, y) ^= 0x00FFFFFFu;
  } else {
    unsigned char* p = PixelByte(slot, x, y);
    *p = static_cast<unsigned char>(~*p);
  }
}

// XorPlotPixel that moves the pen to (x, y).
inline void XorPixel(int x, int y) {
  PenX = x;
  PenY = y;
  XorPlotPixel(x, y);
}

// Copies the w x h rectangle at (x0, y0) of the current image into `destination`, packed
// (w words or w bytes per row by depth); pixels outside the image arrive as 0. Nothing is
// written when the current slot is free.
void CopyImageArea(void* destination, int x0, int y0, int w, int h);

// Every byte of the slot's pixel memory becomes 0; a free or out-of-range slot is left alone.
void ClearImage(int slot);
