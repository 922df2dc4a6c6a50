// Drawing primitives on the current image: lines, rectangles, circles, discs, the flood fill
// and bitmap-font text. Shapes are not clipped; each pixel is tested by the bounds rule and
// skipped when outside. Each XOR form inverts every pixel of its shape exactly once, so drawing
// it twice restores the image. The public forms (GUV_DrawLine, GUV_FillBox, GUV_DrawCircle,
// GUV_DrawText) are declared in guvkit.h. Nothing here repaints a window.
#pragma once

#include "guvkit.h"

void XorLine(int x1, int y1, int x2, int y2);
// Four lines in DrawColor; the pen ends at (x1, y1).
void DrawBox(int x1, int y1, int x2, int y2);
void XorBox(int x1, int y1, int x2, int y2);
void XorFillBox(int x1, int y1, int x2, int y2);
void XorCircle(int cx, int cy, int r);
// A disc of horizontal spans in DrawColor, with the circle outline drawn over it.
void FillCircle(int cx, int cy, int r);
void XorFillCircle(int cx, int cy, int r);
// Four-connected fill of the seed's region with DrawColor (its low byte on 8-bit images),
// with at most kFloodFillSeeds pending seeds: a region with more branches stays partly unfilled.
constexpr int kFloodFillSeeds = 4000;
void FloodFill(int x, int y);

// Text in the built-in 8 x 14 font, in guv_tc, at TextX with the cell on rows TextY - 14 to
// TextY - 1. Newline (10) moves to TextLeft, 16 rows lower; other bytes outside 0x20..0x7F
// are skipped without advancing.
void DrawChar(char c);
void DrawString(const char* text);
