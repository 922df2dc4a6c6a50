// What the inline image and pixel calls of guvkit.h read: the image slot table, each slot's
// pixel memory, the current image and the selection stack. guvkit.h includes it; user programs
// read these at most and never change them. The framework keeps its windows and bitmaps for the
// slots elsewhere: nothing here is of the platform.
#pragma once

#include <cstddef>
#include <cstdint>

struct ImageSlot {
  int inUse;          // 0 free, 1 holds an image
  int depth;          // 32 or 8 bits per pixel
  int width;          // pixels, at least 1 (0 while the slot is free)
  int height;         // pixels, at least 1 (0 while the slot is free)
  int displayWidth;   // client area: width * zoom / 100
  int displayHeight;  // client area: height * zoom / 100
  int zoom;           // effective percent
  int limitMode;      // 1 limited to the screen, 0 free limits (FL)
  char* name;         // owned copy, ANSI code page
};
constexpr int kImageSlotCount = 256;
extern ImageSlot ImageSlotTable[kImageSlotCount];
// Slot n's first pixel byte; valid only while slot n is in use. Rows are top-down: 32-bit
// images hold width words per row, 8-bit images width bytes padded to a multiple of 4.
extern unsigned char* PixelPointerTable[kImageSlotCount];
extern int CurrentImage;

// The previous current images, most recent first, kSelectionDepth deep. A ring: a push or a
// pop moves the index of the top entry instead of shifting every entry, which matters because
// the renders select an image before nearly every pixel they read.
constexpr int kSelectionDepth = 8;
static_assert((kSelectionDepth & (kSelectionDepth - 1)) == 0, "the ring index wraps by masking");
struct SelectionRing {
  int entries[kSelectionDepth];
  unsigned top;  // where entry 0 is in `entries`

  // Entry `depth`, 0 the most recent.
  int At(int depth) const {
    return entries[(top + static_cast<unsigned>(depth)) % kSelectionDepth];
  }
  // The oldest entry is overwritten.
  void Push(int slot) {
    top = (top - 1) % kSelectionDepth;
    entries[top] = slot;
  }
  // The bottom entry is copied into the place that becomes the bottom, so an emptied stack
  // keeps giving back its last image.
  void Pop() {
    entries[top] = At(kSelectionDepth - 1);
    top = (top + 1) % kSelectionDepth;
  }
};
extern SelectionRing SelectionStack;

// The pixel path's own steps, for the inline calls of guvkit.h.
namespace guvkit_detail {

// Whether `slot` is within 0..255 and holds an image.
inline bool ImageSlotInUse(int slot) {
  return static_cast<unsigned>(slot) < static_cast<unsigned>(kImageSlotCount) &&
         ImageSlotTable[slot].inUse;
}

// Row stride in bytes of an image of `width` pixels at `depth` bits.
inline int ImageStride(int depth, int width) {
  return depth == 32 ? width * 4 : (width + 3) & ~3;
}

// Whether (x, y) lies inside the image. A free slot's width and height are 0, so that
// nothing is inside it and its released pixel memory is never reached.
inline bool ImageHolds(const ImageSlot& image, int x, int y) {
  return static_cast<unsigned>(x) < static_cast<unsigned>(image.width) &&
         static_cast<unsigned>(y) < static_cast<unsigned>(image.height);
}

// Pixel (x, y) of a 32-bit image, and of an 8-bit one; the point must be inside.
inline std::uint32_t* PixelWord(int slot, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(PixelPointerTable[slot]) +
         static_cast<std::size_t>(y) * static_cast<unsigned>(ImageSlotTable[slot].width) +
         static_cast<unsigned>(x);
}
inline unsigned char* PixelByte(int slot, int x, int y) {
  return PixelPointerTable[slot] +
         static_cast<std::size_t>(y) *
             static_cast<unsigned>(ImageStride(8, ImageSlotTable[slot].width)) +
         static_cast<unsigned>(x);
}

// Stores the colour at (x, y) of the current image when inside; the pen is not touched.
inline void PlotPixel(int x, int y, int colour) {
  const int slot = CurrentImage;
  const ImageSlot& image = ImageSlotTable[slot];
  if (!ImageHolds(image, x, y)) return;
  if (image.depth == 32) {
    *PixelWord(slot, x, y) = static_cast<std::uint32_t>(colour);
  } else {
    *PixelByte(slot, x, y) = static_cast<unsigned char>(colour);
  }
}

}  // namespace guvkit_detail
