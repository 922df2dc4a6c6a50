// A stand-in image for pixel and drawing tests and benchmarks: fills one slot-table record and
// points it at a buffer owned here, as the creation routine would, without windows or graphics
// objects.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pixel_steps.h"
#include "guvkit.h"

class FakeImage {
 public:
  FakeImage(int width, int height, int depth = 32, int slot = 7)
      : slot_(slot), pixels_(static_cast<std::size_t>(ImageStride(depth, width)) * height) {
    ImageSlot& image = ImageSlotTable[slot];
    image = {};
    image.inUse = 1;
    image.depth = depth;
    image.width = width;
    image.height = height;
    image.zoom = 100;
    PixelPointerTable[slot] = pixels_.data();
    CurrentImage = slot;
  }
  ~FakeImage() {
    Free();
    PixelPointerTable[slot_] = nullptr;
    CurrentImage = 0;
  }
  FakeImage(const FakeImage&) = delete;
  FakeImage& operator=(const FakeImage&) = delete;

  int slot() const { return slot_; }
  // The slot as GUV_DestroyImage leaves it (free, no extent), with the pixels kept here, and
  // back in use.
  void Free() {
    ImageSlot& image = ImageSlotTable[slot_];
    image.inUse = image.width = image.height = 0;
  }
  void Reuse(int width, int height) {
    ImageSlot& image = ImageSlotTable[slot_];
    image.inUse = 1;
    image.width = width;
    image.height = height;
  }
  std::vector<unsigned char>& bytes() { return pixels_; }
  // Every pixel value in row order, read through GUV_GetPixel.
  std::vector<int> Snapshot() const {
    const ImageSlot& image = ImageSlotTable[slot_];
    std::vector<int> values;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) values.push_back(GUV_GetPixel(x, y));
    }
    return values;
  }
  // The number of pixels that differ from `value`.
  int CountOtherThan(int value) const {
    int count = 0;
    for (int v : Snapshot()) count += v != value;
    return count;
  }
  // A pattern without symmetry, so that lost or doubled inversions show.
  void FillLopsided() {
    const ImageSlot& image = ImageSlotTable[slot_];
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) GUV_SetPixel(x, y, (x * 7919 + y * 104729) & 0xFFFFFF);
    }
  }

 private:
  int slot_;
  std::vector<unsigned char> pixels_;
};
