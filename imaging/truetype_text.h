// TrueType text: characters of the ANSI code page drawn with TrueTypeFont into the current
// image's memory context, in guv_tttc, from TextX with the cell's top at
// TextY - TrueTypeFontHeight + 1. The font, its cell size and guv_tttc are in
// core/process_values.h; TextX, TextY and TextLeft are shared with the bitmap font (guvkit.h).
// Nothing here repaints a window.
#pragma once

// Character codes: below 256 one byte of the code page; 256 and above a double-byte character,
// lead byte code >> 8 and trail byte code & 255. Codes below 32 are the control codes.
constexpr int kTrueTypeItalicOn = 1;
constexpr int kTrueTypeItalicOff = 2;
constexpr int kTrueTypeBold = 3;
constexpr int kTrueTypeNormalWeight = 4;
constexpr int kTrueTypeUnderlineOn = 5;
constexpr int kTrueTypeUnderlineOff = 6;
constexpr int kTrueTypeNewLine = 10;

// Draws one character and advances TextX by its A + B + C widths (the plain width for a font
// without ABC widths), or carries out one control code; other codes below 32 do nothing.
void DrawTrueTypeChar(int code);
// Walks a NUL-terminated string: a byte 0x81..0x9F or 0xE0..0xFC leads a double-byte
// character with the next byte; a lead byte followed by the terminator ends the walk there.
void DrawTrueTypeString(const char* text);
// TrueTypeFontWidth = width / 2 and TrueTypeFontHeight = height, and the font takes them as
// its average character width and cell height. 1 when the new font cannot be made, else 0.
int SetTrueTypeFontSize(int width, int height);
