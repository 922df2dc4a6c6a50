// The source strip (window 0) as the kernels read it: rows of words, or rows of channel lanes
// (red, green, blue and a zero, as doubles), each row with a black entry at either end that
// stands for every column outside the image. A row outside the image is black.
#pragma once

#include <cstdint>
#include <vector>

// Four doubles that the compiler keeps in one vector register where it has them, stored as
// PixelLanes so that they are aligned alike in every file, whichever instructions each is
// built for.
typedef double ChannelLanes __attribute__((vector_size(32)));
struct alignas(32) PixelLanes {
  ChannelLanes v;
};

// The source's pixels as GUV_GetPixel gives them: a 32-bit image's own rows, an 8-bit image's
// indexes widened to words.
struct SourcePixels {
  const std::uint32_t* words = nullptr;
  int width = 0, height = 0;
  std::vector<std::uint32_t> widened;
};
// False when `slot` holds no image.
bool ReadSourcePixels(int slot, SourcePixels* source);

// Where column x lies in a padded row of an image `width` wide.
inline int PaddedColumn(int x, int width) {
  if (x < 0) return 0;
  return x < width ? x + 1 : width + 1;
}

// The last few rows converted to lanes, kept for the rows that follow; one per thread.
class SourceRows {
 public:
  explicit SourceRows(const SourcePixels& source);
  // Padded row y (PaddedColumn indexes it); valid until four other rows have been asked for.
  const PixelLanes* Lanes(int y);
  // Row y's own words, or null outside the image.
  const std::uint32_t* Words(int y) const;

 private:
  struct Entry {
    int y = -1;
    unsigned used = 0;
    std::vector<PixelLanes> lanes;
  };
  const SourcePixels& source_;
  std::vector<PixelLanes> black_;
  Entry entries_[4];
  unsigned clock_ = 0;
};
