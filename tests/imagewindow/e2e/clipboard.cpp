// A user program for the Image Window's clipboard and menus: at set-up it opens three images
// and leaves everything else to the script. Slot 0 is a lopsided 5 x 2 colour picture, slot 1
// the same size in 8 bits (indices 0 to 9, entry 3 red), slot 2 a 200 x 150 colour target.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "guvkit.h"

namespace {

constexpr int kPixels[2][5] = {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080},
                               {0x808080, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000}};

void PaintColourPicture() {
  GUV_CreateImage(0, "colour", 0, 0, 5, 2, 100);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) GUV_SetPixel(x, y, kPixels[y][x]);
  GUV_ShowImage(0);
}

void PaintIndexedPicture() {
  GUV_CreateImage8(1, "indexed", 0, 300, 5, 2, 100);
  unsigned char table[256][4];
  GUV_GetPalette(table);
  table[3][0] = 0, table[3][1] = 0, table[3][2] = 255;
  GUV_SetPalette(table, 256);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) GUV_SetPixel(x, y, y * 5 + x);
  GUV_ShowImage(1);
}

void PutLittleEndian(unsigned char* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// "lying.bmp" for the script: a BMP whose header claims 5 x 3 pixels of 24 bits while only two
// rows follow it, as a careless program could leave such a block on the clipboard.
void WriteLyingBitmap() {
  unsigned char file[14 + 40 + 2 * 16] = {'B', 'M'};
  unsigned char* header = file + 14;
  PutLittleEndian(header, 40, 4);
  PutLittleEndian(header + 4, 5, 4);
  PutLittleEndian(header + 8, 3, 4);
  PutLittleEndian(header + 12, 1, 2);
  PutLittleEndian(header + 14, 24, 2);
  std::memset(header + 40, 0xFF, 2 * 16);
  if (std::FILE* out = std::fopen("lying.bmp", "wb")) {
    std::fwrite(file, 1, sizeof file, out);
    std::fclose(out);
  }
}

}  // namespace

void UserSetup() {
  WriteLyingBitmap();
  PaintColourPicture();
  PaintIndexedPicture();
  GUV_CreateImage(2, "target", 400, 0, 200, 150, 100);
  GUV_ShowImage(2);
}

void UserMain() {}
