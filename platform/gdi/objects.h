// The graphics layer's private records behind the handles of gdi.h: bitmaps (with the
// surface state of window surfaces), brushes, pens, and the conversions from handles.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/gdi.h"

namespace platform::gdi {

using ColourTable = std::array<RGBQUAD, 256>;

// What the window layer and the backend share about a window surface: the lock every
// access takes and the damage collected since the last presentation (surface coordinates).
struct SurfaceState {
  std::mutex lock;
  RECT damage;
  // Set while the presenter waits for the lock. A mutex does not take turns: a thread drawing
  // without pause takes it again before the waiting presenter wakes, and could keep its output
  // off the display for many frames. Drawing first waits until the presenter has the lock.
  std::atomic<bool> presenterWaiting{false};
};

// A bitmap of 8 or 32 bits per pixel. Bottom-up bitmaps keep their bottom row first in memory.
// A plain bitmap (no DIB section, no window surface: nobody else sees its memory) may also have
// its rows rotated, so that moving the whole picture up moves no pixels: row y then lives where
// row (y + firstRow) % height would. Every access goes through Row().
struct Bitmap final : BitmapObject {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 32;
  int stride = 0;  // bytes per row, a multiple of 4
  bool bottomUp = false;
  bool isSection = false;
  bool isStock = false;  // the default bitmap of new memory contexts: draws nothing
  std::vector<BYTE> storage;
  ColourTable colours{};  // 8-bit bitmaps only
  HDC selectedInto = nullptr;
  std::unique_ptr<SurfaceState> surface;  // window surfaces only
  int firstRow = 0;                       // 0 unless CanRotateRows()

  BYTE* Memory() { return storage.data(); }
  BYTE* Row(int y) {
    int r = y + firstRow;
    if (r >= height) r -= height;
    return storage.data() + static_cast<std::ptrdiff_t>(bottomUp ? height - 1 - r : r) * stride;
  }
  bool CanRotateRows() const { return !isSection && !isStock && !surface; }
  std::uint32_t* Row32(int y) { return reinterpret_cast<std::uint32_t*>(Row(y)); }
};

struct Brush final : BrushObject {
  UINT style = BS_SOLID;
  COLORREF colour = 0;
  bool isStock = false;
};

struct Pen final : PenObject {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
  bool isStock = false;
};

// Bitmaps above this many pixels (1 GiB at 32 bits) are refused.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 28;

// Bytes per row of a DIB: rows are padded to 4 bytes.
constexpr int DibStride(int width, int bitsPerPixel) {
  return static_cast<int>(((static_cast<std::int64_t>(width) * bitsPerPixel + 31) / 32) * 4);
}

// A new black bitmap (index 0 for 8 bits), or null when the size is unreasonable or memory
// runs out. 8-bit bitmaps start with a grey ramp.
Bitmap* NewBitmap(int width, int height, int bitsPerPixel, bool bottomUp);

// A brush handle that is a system colour index + 1 rather than an object.
inline bool IsSystemColourBrush(const void* h) {
  return reinterpret_cast<std::uintptr_t>(h) - 1 < 64;
}
// A handle that points at an object (not null, not a system colour index).
inline bool IsObject(const void* h) {
  return reinterpret_cast<std::uintptr_t>(h) >= 64 + 1;
}

inline Bitmap* AsBitmap(HGDIOBJ h) {
  return IsObject(h) && h->objectType == OBJ_BITMAP ? static_cast<Bitmap*>(h) : nullptr;
}
inline Brush* AsBrush(HGDIOBJ h) {
  return IsObject(h) && h->objectType == OBJ_BRUSH ? static_cast<Brush*>(h) : nullptr;
}
inline Pen* AsPen(HGDIOBJ h) {
  return IsObject(h) && h->objectType == OBJ_PEN ? static_cast<Pen*>(h) : nullptr;
}

// The shared 1 x 1 bitmap that new memory contexts hold.
Bitmap* DefaultBitmap();

// 0x00BBGGRR <-> 0x00RRGGBB.
constexpr std::uint32_t ToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF ToColorRef(std::uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}
constexpr std::uint32_t QuadToPixel(const RGBQUAD& q) {
  return (static_cast<std::uint32_t>(q.rgbRed) << 16) | (q.rgbGreen << 8) | q.rgbBlue;
}

}  // namespace platform::gdi
