// A user program written only against guvkit.h: on Start it makes one image of each depth and
// draws into them with the public calls. The end-to-end test saves both slots through the
// script runner and checks their pixels.
#include "guvkit.h"

namespace {

constexpr int kBackground = 0x102030;

// 32-bit slot 0, 64 x 48: a background, a diagonal line, a circle, a pixel and a letter.
void PaintColourImage() {
  GUV_CreateImage(0, "colour", 0, 0, 64, 48, 100);
  GUV_FillBox(0, 0, 63, 47, kBackground, kBackground);
  GUV_DrawLine(0xFF0000, 0, 0, 63, 47);
  GUV_DrawCircle(0x00FF00, 32, 24, 10);
  GUV_SetPixel(5, 40, 0x0000FF);
  TextX = TextLeft = 2;
  TextY = 20;
  guv_tc = 0xFFFF00;
  GUV_DrawText("%c", 'A');
  GUV_ShowImage(0);
}

// 8-bit slot 1, 30 x 20 (rows padded to 32 bytes): its own colours for a few indices.
void PaintIndexedImage() {
  GUV_CreateImage8(1, "indexed", 200, 0, 30, 20, 100);
  unsigned char table[256][4] = {};
  for (int i = 0; i < 256; ++i)
    table[i][0] = table[i][1] = table[i][2] = static_cast<unsigned char>(i);
  const unsigned char red[4] = {0, 0, 255, 0};
  const unsigned char teal[4] = {128, 128, 0, 0};
  for (int b = 0; b < 4; ++b) table[7][b] = red[b], table[200][b] = teal[b];
  GUV_SetPalette(table, 256);
  GUV_FillBox(0, 0, 29, 19, 7, 7);
  GUV_FillBox(2, 2, 10, 10, 200, 9);
  GUV_SetPixel(29, 19, 0x123456);  // stores the low byte, 0x56
  GUV_ShowImage(1);
}

}  // namespace

void UserSetup() {}

void UserMain() {
  PaintColourImage();
  PaintIndexedImage();
}
