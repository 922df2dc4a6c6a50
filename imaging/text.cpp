// Bitmap-font text: glyph pixels are set in guv_tc, clear bits leave the image as it was.
#include <cstdarg>
#include <cstdio>

#include "imaging/bitmap_font.h"
#include "imaging/drawing.h"

int TextX = 0;
int TextY = 0;
int TextLeft = 0;
int guv_tc = 0;

namespace {

constexpr int kLinePitch = 16;
constexpr std::size_t kFormatBufferSize = 4096;

void NewLine() {
  TextY += kLinePitch;
  TextX = TextLeft;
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
  for (int r = 0; r < kFontCellHeight; ++r) {
    for (int j = 0; j < kFontCellWidth; ++j) {
      if (glyph[r] & (0x80 >> j)) GUV_SetPixel(TextX + j, TextY - kFontCellHeight + r, guv_tc);
    }
  }
  TextX += kFontCellWidth;
  if (TextX > ImageSlotTable[CurrentImage].width - kFontCellWidth) NewLine();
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
