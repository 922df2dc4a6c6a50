// Device-independent bitmap rows: reading headers, colour tables and rows of 1 to 32 bits
// per pixel into bitmaps, and writing bitmaps out as 8-, 24- or 32-bit rows.
#pragma once

#include <memory>

#include "platform/gdi/objects.h"

namespace platform::gdi {

// A checked description of a DIB's rows.
struct DibLayout {
  int width = 0;
  int height = 0;  // rows, positive
  bool bottomUp = true;
  int bitCount = 0;
  int stride = 0;
  int colourCount = 0;  // entries read from the table
  const RGBQUAD* colours = nullptr;
  DWORD masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
};

// False for what the layer cannot read: compressed rows, odd bit counts, absurd sizes.
bool ReadLayout(const BITMAPINFO* info, DibLayout* layout);
// The colour table after the header (entries missing from it black).
void ReadColourTable(const BITMAPINFO* info, ColourTable* table);
// The header describing a bitmap as it lies in memory.
BITMAPINFOHEADER InfoHeaderOf(const Bitmap& bitmap);

// A top-down bitmap of `lines` rows of the DIB (memory order reversed for bottom-up DIBs):
// 8 bits with the DIB's colour table for 8-bit DIBs, 32 bits otherwise.
std::unique_ptr<Bitmap> DecodeRows(const DibLayout& layout, const BYTE* bits, int lines);

// Fills a new bitmap from top-down rows of `rowBytes` bytes at `bitCount` bits (CreateBitmap).
void FillFromRows(Bitmap* bitmap, const BYTE* rows, int rowBytes, int bitCount);
// Copies `source` into `destination`, stretched by nearest pixel when the sizes differ.
void CopyScaled(Bitmap& source, Bitmap* destination);

}  // namespace platform::gdi
