// Colour models: integer HSV both ways, the fixed-point projections (luminance and the chroma
// pairs Cr/Cb, u/v, I/Q) and the inverse conversions from Y and a chroma pair back to RGB.
// Colours are 0x00RRGGBB; R, G, B are its three bytes.
#pragma once

// H in degrees 0..359; S = max - min of R, G, B (the chroma); V = max.
void RgbToHsv(int colour, int* h, int* s, int* v);
int GetHue(int colour);
int GetSaturation(int colour);
int GetValue(int colour);
// Not clamped: V, S in 0..255 and H in 0..359 give a colour; other values carry into the
// neighbouring bytes.
int HsvToRgb(int v, int s, int h);

// (multipliers times R, G, B + 32768) / 65536, truncated toward zero.
int LumaY(int colour);
int ChromaCr(int colour);
int ChromaCb(int colour);
int ChromaU(int colour);
int ChromaV(int colour);
int ChromaI(int colour);
int ChromaQ(int colour);

// Back to 0x00RRGGBB, each channel clamped to 0..255.
int YCrCbToRgb(int y, int cr, int cb);
int YuvToRgb(int y, int v, int u);
int YiqToRgb(int y, int i, int q);
