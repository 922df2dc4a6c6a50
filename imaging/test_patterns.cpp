// The test patterns, written row by row from the top, left to right, one GUV_SetPixel each
// (the grey pattern one line per column).
#include "imaging/test_patterns.h"

#include <cmath>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/colour_models.h"
#include "platform/gdi/gdi.h"

namespace {

// Calls colourAt(x, y, w, h) for every pixel of the current image and repaints its window.
template <typename ColourAt>
void FillCurrentImage(ColourAt colourAt) {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  if (!image.inUse) return;
  const int w = image.width;
  const int h = image.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) GUV_SetPixel(x, y, colourAt(x, y, w, h));
  }
  RepaintImage(CurrentImage);
}

// The colour-plane patterns: the inverse conversion from the luminance and two chroma values,
// the vertical one first.
template <typename Inverse>
void FillColourPlane(Inverse inverse) {
  FillCurrentImage([inverse](int x, int y, int w, int h) {
    const int u = 255 * (x - w / 2) / w;
    const int v = 255 * (y - h / 2) / h;
    const int luma = static_cast<int>(std::sqrt(5.0 * (u * u + v * v)));
    return inverse(luma, -v, u);
  });
}

}  // namespace

void TestPatternRgb() {
  FillCurrentImage([](int x, int y, int w, int h) {
    const int r = 255 * x / w;
    const int g = 255 * y / h;
    const int b = 255 - 255 * (x + y) / (w + h);
    return (r << 16) + (g << 8) + b;
  });
}

void TestPatternHsv() {
  FillCurrentImage([](int x, int y, int w, int h) {
    const int hue = 359 * x / w;
    const int half = h / 2;
    if (y < half) return HsvToRgb(255, 255 * y / half, hue);
    const int value = half == 0 ? 255 : 255 - 255 * (y - half) / half;
    return HsvToRgb(value, 255, hue);
  });
}

void TestPatternYCrCb() {
  FillColourPlane(YCrCbToRgb);
}
void TestPatternYuv() {
  FillColourPlane(YuvToRgb);
}
void TestPatternYiq() {
  FillColourPlane(YiqToRgb);
}

void TestPatternGrey() {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  if (!image.inUse) return;
  if (image.depth == 8) {
    platform::RGBQUAD ramp[256];
    FillGreyRamp(ramp);
    GUV_SetPalette(ramp, 256);
  }
  const int w = image.width;
  const int h = image.height;
  for (int x = 0; x < w; ++x) {
    const int g = 255 * x / w;
    GUV_DrawLine(g * 0x010101, x, 0, x, h / 2 - 1);
    GUV_DrawLine((255 - g) * 0x010101, x, h / 2, x, h - 1);
  }
  RepaintImage(CurrentImage);
}
