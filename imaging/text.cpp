// Bitmap-font text: glyph pixels are set in guv_tc, clear bits leave the image as it was.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "core/pixel_steps.h"
#include "imaging/bitmap_font.h"
#include "imaging/drawing.h"

int TextX = 0;
int TextY = 0;
int TextLeft = 0;
int guv_tc = 0;

namespace {

constexpr int kLinePitch = 16;
constexpr std::size_t kFormatBufferSize = 4096;

// Positions stop at the int range's end instead of wrapping round into the image.
int Clamped(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

void NewLine() {
  TextY = Clamped(std::int64_t{TextY} + kLinePitch);
  TextX = TextLeft;
}

// The rightmost set pixel of a glyph row (bit 7 is column 0).
int LastSetColumn(unsigned char row) {
  return kFontCellWidth - 1 - std::countr_zero(static_cast<unsigned>(row));
}

// The glyph's pixels that fall inside the current image; the cell is 8 x 14 at (x, top).
void PlotGlyph(const unsigned char* glyph, std::int64_t x, std::int64_t top) {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  if (x >= image.width || x + kFontCellWidth <= 0 || top >= image.height ||
      top + kFontCellHeight <= 0) {
    return;
  }
  for (int r = 0; r < kFontCellHeight; ++r) {
    for (int j = 0; j < kFontCellWidth; ++j) {
      if (glyph[r] & (0x80 >> j))
        PlotPixel(static_cast<int>(x + j), static_cast<int>(top + r), guv_tc);
    }
  }
}

}  // namespace

void DrawChar(char c) {
  if (c == '\n') {
    NewLine();
    return;
  }
  const unsigned code = static_cast<unsigned char>(c);
  if (code < kFontFirstCode || code >= kFontFirstCode + kFontGlyphCount) return;
  const unsigned char* glyph = BitmapFont[code - kFontFirstCode];
  PlotGlyph(glyph, TextX, std::int64_t{TextY} - kFontCellHeight);
  // The pen rests on the glyph's last set pixel, as setting each pixel in turn leaves it.
  for (int r = kFontCellHeight - 1; r >= 0; --r) {
    if (glyph[r] == 0) continue;
    const int j = LastSetColumn(glyph[r]);
    PenX = Clamped(std::int64_t{TextX} + j);
    PenY = Clamped(std::int64_t{TextY} - kFontCellHeight + r);
    break;
  }
  const std::int64_t next = std::int64_t{TextX} + kFontCellWidth;
  if (next > ImageSlotTable[CurrentImage].width - kFontCellWidth) {
    NewLine();
  } else {
    TextX = static_cast<int>(next);
  }
}

void DrawString(const char* text) {
  for (; *text; ++text) DrawChar(*text);
}

// Longer results are cut to the buffer (4095 characters), as vsnprintf does.
void GUV_DrawText(const char* format, ...) {
  char buffer[kFormatBufferSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  DrawString(buffer);
}
