// The pixel state of the process and the bulk pixel routines.
#include "imaging/pixels.h"

#include <cstring>

#include "imagewindow/image_slots.h"

int PenX = 0;
int PenY = 0;
int DrawColor = 0xFFFFFF;

namespace {

// The destination is packed without row padding: with w = 4, the pixel at i = 1, j = 2 goes to
// element 9.
template <typename Pixel>
void CopyPackedRows(Pixel* destination, int x0, int y0, int w, int h) {
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      const int x = x0 + i;
      const int y = y0 + j;
      destination[static_cast<std::size_t>(j) * w + i] =
          InsideCurrentImage(x, y) ? static_cast<Pixel>(GUV_GetPixel(x, y)) : 0;
    }
  }
}

}  // namespace

// The depth picks the element size, so the caller needs w * h words for a 32-bit image and w * h
// bytes otherwise.
void CopyImageArea(void* destination, int x0, int y0, int w, int h) {
  if (!SlotInUse(CurrentImage)) return;
  if (ImageSlotTable[CurrentImage].depth == 32) {
    CopyPackedRows(static_cast<std::uint32_t*>(destination), x0, y0, w, h);
  } else {
    CopyPackedRows(static_cast<unsigned char*>(destination), x0, y0, w, h);
  }
}

// Takes its slot from the argument, so the current image need not be the one cleared.
void ClearImage(int slot) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& image = ImageSlotTable[slot];
  std::memset(PixelPointerTable[slot], 0,
              static_cast<std::size_t>(ImageStride(image.depth, image.width)) * image.height);
}
