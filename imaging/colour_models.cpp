// The colour conversions. All arithmetic is integer; every division truncates toward zero.
#include "imaging/colour_models.h"

namespace {

struct Rgb {
  int r, g, b;
};

// The masks drop bits 24 to 31, so each component is 0..255 whatever the top byte holds.
Rgb Split(int colour) {
  return {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
}

// The hue of a colour with chroma d > 0; the first matching case wins, and where two
// components are equal every matching case gives the same hue.
int HueOf(const Rgb& c, int max, int min, int d) {
  // Each case adds an offset within a 60-degree sector to the sector's base: 0xFF8000 has d = 255
  // and gives 60 * 128 / 255 = 30.
  if (max == c.r && min == c.b) return 60 * (c.g - c.b) / d;
  if (max == c.g && min == c.b) return 60 + 60 * (c.g - c.r) / d;
  if (max == c.g && min == c.r) return 120 + 60 * (c.b - c.r) / d;
  if (max == c.b && min == c.r) return 180 + 60 * (c.b - c.g) / d;
  if (max == c.b && min == c.g) return 240 + 60 * (c.r - c.g) / d;
  // Blue is above the minimum here, since a tie with green matches the first case, and below red,
  // so the offset stays under 60 and the hue under 360.
  return 300 + 60 * (c.r - c.b) / d;  // max = R and min = G
}

// One fixed-point projection: (kr R + kg G + kb B + 32768) / 65536.
int Project(int colour, int kr, int kg, int kb) {
  const Rgb c = Split(colour);
  // The bias comes before a truncating division, so a sum of -65536 gives 0 and -98304 gives -1.
  return (kr * c.r + kg * c.g + kb * c.b + 32768) / 65536;
}

// `terms` is already scaled by 65536 and joins y before the one division, so the fractions of both
// chroma products count.
int ClampedChannel(int y, int terms) {
  const int value = (65536 * y + terms + 32768) / 65536;
  if (value < 0) return 0;
  if (value >= 255) return 255;
  return value;
}

int Combine(int r, int g, int b) {
  return (r << 16) + (g << 8) + b;
}

}  // namespace

void RgbToHsv(int colour, int* h, int* s, int* v) {
  const Rgb c = Split(colour);
  const int larger = c.r > c.g ? c.r : c.g;
  const int max = larger > c.b ? larger : c.b;
  const int smaller = c.r < c.g ? c.r : c.g;
  const int min = smaller < c.b ? smaller : c.b;
  // A grey has d = 0 and takes hue 0 without reaching HueOf, which divides by d.
  const int d = max - min;
  *s = d;
  *v = max;
  *h = d == 0 ? 0 : HueOf(c, max, min, d);
}

int GetHue(int colour) {
  int h, s, v;
  RgbToHsv(colour, &h, &s, &v);
  return h;
}

int GetSaturation(int colour) {
  int h, s, v;
  RgbToHsv(colour, &h, &s, &v);
  return s;
}

int GetValue(int colour) {
  int h, s, v;
  RgbToHsv(colour, &h, &s, &v);
  return v;
}

int HsvToRgb(int v, int s, int h) {
  int m = v - s;
  // With S above V the chroma is cut to V, so no channel starts below zero.
  if (m < 0) m = 0;
  const int d = v - m;
  int r, g, b;
  if (h < 60) {
    // V = 255, S = 255, H = 30 gives g = 255 * 30 / 60 = 127, so 0xFF8000 comes back as 0xFF7F00.
    r = v, g = m + d * h / 60, b = m;
  } else if (h < 120) {
    r = m + d * (120 - h) / 60, g = v, b = m;
  } else if (h < 180) {
    r = m, g = v, b = m + d * (h - 120) / 60;
  } else if (h < 240) {
    r = m, g = m + d * (240 - h) / 60, b = v;
  } else if (h < 300) {
    r = m + d * (h - 240) / 60, g = m, b = v;
  } else {
    r = v, g = m, b = m + d * (360 - h) / 60;
  }
  return r * 65536 + g * 256 + b;
}

int LumaY(int colour) {
  // The weights add up to 65536, so a grey keeps its value.
  return Project(colour, 19595, 38470, 7471);
}
int ChromaCr(int colour) {
  // The weights add up to 0, so greys give 0; red gives 128 and cyan -127.
  return Project(colour, 32768, -27460, -5308);
}
int ChromaCb(int colour) {
  return Project(colour, -11076, -21692, 32768);
}
int ChromaU(int colour) {
  return Project(colour, -9634, -18940, 28574);
}
int ChromaV(int colour) {
  return Project(colour, 40305, -33751, -6554);
}
int ChromaI(int colour) {
  return Project(colour, 39053, -18022, -21037);
}
int ChromaQ(int colour) {
  return Project(colour, 13533, -32565, 19032);
}

int YCrCbToRgb(int y, int cr, int cb) {
  // Red 0xFF0000 projects to Y 76, Cr 128, Cb -42 and returns as 0xFF0002.
  return Combine(ClampedChannel(y, 91881 * cr), ClampedChannel(y, -46793 * cr - 22544 * cb),
                 ClampedChannel(y, 116130 * cb));
}

int YuvToRgb(int y, int v, int u) {
  return Combine(ClampedChannel(y, 74711 * v), ClampedChannel(y, -38076 * v - 25952 * u),
                 ClampedChannel(y, 132973 * u));
}

int YiqToRgb(int y, int i, int q) {
  return Combine(ClampedChannel(y, 62187 * i + 42998 * q),
                 ClampedChannel(y, -17334 * i - 44872 * q),
                 ClampedChannel(y, -73859 * i + 118292 * q));
}
