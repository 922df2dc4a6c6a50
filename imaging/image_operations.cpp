// The whole-image operations. Inversion, mirrors and rescaling are single calls of the
// graphics system on the image's memory context; rotations move the pixels themselves.
#include "imaging/image_operations.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_slots.h"
#include "imaging/pixels.h"
#include "imaging/point_pickers.h"
#include "platform/gdi/gdi.h"

using namespace platform;

namespace {

// A negative extent makes StretchBlt write backwards from the given origin: with w = 100 the
// destination starts at column 99 and runs left, so source column 0 lands on 99 and column 99 on
// 0. The vertical case does the same with rows.
void Mirror(int slot, bool horizontal) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  const int w = image.width;
  const int h = image.height;
  if (horizontal) {
    StretchBlt(handles.memoryDC, w - 1, 0, -w, h, handles.memoryDC, 0, 0, w, h, SRCCOPY);
  } else {
    StretchBlt(handles.memoryDC, 0, h - 1, w, -h, handles.memoryDC, 0, 0, w, h, SRCCOPY);
  }
  RepaintImage(slot);
}

// Copies the image out, re-creates it h wide and w high, and fills every new pixel (x, y)
// from the old packed copy at source(x, y, w, h), an index into that copy.
template <typename Pixel, typename Source>
void Rotate(int slot, Source source) {
  // Both sizes are taken by value before the resize, which changes the slot's entry; the source
  // functions need the old ones.
  const int w = ImageSlotTable[slot].width;
  const int h = ImageSlotTable[slot].height;
  std::vector<Pixel> copy(static_cast<std::size_t>(w) * h);
  CopyImageArea(copy.data(), 0, 0, w, h);
  if (GUV_ResizeImage(slot, h, w) != 0) return;
  const ImageSlot& rotated = ImageSlotTable[slot];
  // The copy is packed, but rows in the image's memory may be padded, so each destination row is
  // found by its byte stride.
  const std::size_t stride = ImageStride(rotated.depth, rotated.width);
  for (int y = 0; y < w; ++y) {
    Pixel* row = reinterpret_cast<Pixel*>(PixelPointerTable[slot] + y * stride);
    for (int x = 0; x < h; ++x) row[x] = copy[source(x, y, w, h)];
  }
  RepaintImage(CurrentImage);
}

template <typename Source>
void RotateEitherDepth(int slot, Source source) {
  // CopyImageArea reads the current image whatever the slot, so any other slot would be filled
  // with the wrong pixels.
  if (!SlotInUse(slot) || slot != CurrentImage) return;
  if (ImageSlotTable[slot].depth == 32) {
    Rotate<std::uint32_t>(slot, source);
  } else {
    Rotate<unsigned char>(slot, source);
  }
}

// Widens before multiplying, so the index is not computed in int.
std::size_t Packed(int x, int y, int w) {
  return static_cast<std::size_t>(y) * w + x;
}

}  // namespace

void InvertImage(int slot) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  // InvertRect leaves out the right and bottom edges, so width and height, not width - 1 and
  // height - 1, cover the whole image.
  const RECT whole = {0, 0, image.width, image.height};
  InvertRect(handles.memoryDC, &whole);
  RepaintImage(slot);
}

void FlipHorizontal(int slot) {
  Mirror(slot, true);
}
void FlipVertical(int slot) {
  Mirror(slot, false);
}

void RotateRight(int slot) {
  // For a 3 x 2 image the new (0, 0) reads index 3, the old bottom-left pixel, and the new (1, 0)
  // reads index 0, the old top-left.
  RotateEitherDepth(slot, [](int x, int y, int w, int h) { return Packed(y, h - 1 - x, w); });
}

void RotateLeft(int slot) {
  // For a 3 x 2 image the new (0, 0) reads index 2, the old top-right pixel.
  RotateEitherDepth(slot, [](int x, int y, int w, int) { return Packed(w - 1 - y, x, w); });
}

void ScaleImage(int slot, int factor) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& image = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  const int w = image.width;
  const int h = image.height;
  // The content is saved off screen first, because the resize re-creates the image and the stretch
  // needs the old pixels as its source.
  HDC copyDC = CreateCompatibleDC(handles.memoryDC);
  HBITMAP copy = CreateCompatibleBitmap(handles.memoryDC, w, h);
  HGDIOBJ previous = SelectObject(copyDC, copy);
  BitBlt(copyDC, 0, 0, w, h, handles.memoryDC, 0, 0, SRCCOPY);
  // Adding 500 rounds to the nearest pixel: 5 at factor 707 gives 4035 / 1000 = 4. At factor 500 a
  // side of 1 stays 1 instead of vanishing.
  const int scaledW = (w * factor + 500) / 1000;
  const int scaledH = (h * factor + 500) / 1000;
  if (GUV_ResizeImage(slot, scaledW, scaledH) == 0) {
    StretchBlt(ImageSlotHandleTable[slot].memoryDC, 0, 0, scaledW, scaledH, copyDC, 0, 0, w, h,
               SRCCOPY);
    RepaintImage(slot);
  }
  // Runs after a failed resize too. The bitmap must be deselected before DeleteObject can free it.
  SelectObject(copyDC, previous);
  DeleteObject(copy);
  DeleteDC(copyDC);
}

void CutImage(int slot) {
  if (!SlotInUse(slot)) return;
  CopyImageToClipboard(slot);
  ClearImage(slot);
  RepaintImage(slot);
}

namespace {

// The lowest slot in which the new image can be made; -1 when none takes it.
int CreateInLowestSlot(const char* name, int width, int height, int depth) {
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    if (CreateImageSlot(slot, name, 0, 0, width, height, 100, depth, kLimitScreen) == 0)
      return slot;
  }
  return -1;
}

}  // namespace

void ClipRectangleToNewImage(int slot, int x1, int y1, int x2, int y2) {
  if (!SlotInUse(slot)) return;
  const ImageSlot& source = ImageSlotTable[slot];
  const ImageSlotHandles& handles = ImageSlotHandleTable[slot];
  char name[64];
  // Four ints of up to 11 characters, 7 of punctuation and the terminator make 52, so the name
  // fits.
  std::snprintf(name, sizeof name, "(%d,%d)-(%d,%d)", x1, y1, x2, y2);
  const int w = x2 - x1 + 1;
  const int h = y2 - y1 + 1;
  const int clipped = CreateInLowestSlot(name, w, h, source.depth);
  if (clipped < 0) return;
  const ImageSlotHandles& clip = ImageSlotHandleTable[clipped];
  // The colour table is set before the blit, since GDI matches colours between differing tables
  // and could otherwise change the indices.
  if (source.depth == 8) {
    RGBQUAD table[256];
    GetDIBColorTable(handles.memoryDC, 0, 256, table);
    SetDIBColorTable(clip.memoryDC, 0, 256, table);
  }
  BitBlt(clip.memoryDC, 0, 0, w, h, handles.memoryDC, x1, y1, SRCCOPY);
  GUV_ShowImage(CurrentImage);
}

void ClipToNewImage(int slot) {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  // A pick ended by Stop also counts as kPicked, so the clip then runs with the points as they
  // stand.
  if (PickRectangle(slot, &x1, &y1, &x2, &y2) != kPicked) return;
  ClipRectangleToNewImage(slot, x1, y1, x2, y2);
}
