// The built-in 8 x 14 bitmap font of the drawing primitives: one glyph per character code
// 0x20..0x7F. Byte r of a glyph is pixel row r, top first; bit 7 is the leftmost pixel. Rows 0
// and 1 are empty, capitals and digits sit on rows 2 to 10, descenders reach row 13.
#pragma once

constexpr int kFontFirstCode = 0x20;
constexpr int kFontGlyphCount = 96;
constexpr int kFontCellWidth = 8;
constexpr int kFontCellHeight = 14;

extern const unsigned char BitmapFont[kFontGlyphCount][kFontCellHeight];
