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

// A padded row as one row of doubles per channel (red, green, blue), each indexed as
// PaddedColumn says and followed by kPlanarSlack black entries, so that a vector of that many
// may be read from any of its columns.
constexpr int kPlanarSlack = 8;
struct PlanarRow {
  const double* channel[3];
};

// The last few rows converted to lanes, and to planar rows, kept for the rows that follow; one
// per thread.
class SourceRows {
 public:
  explicit SourceRows(const SourcePixels& source);
  // Padded row y (PaddedColumn indexes it); valid until four other rows have been asked for.
  const PixelLanes* Lanes(int y);
  // The same as planar rows, kept alike.
  PlanarRow Planar(int y);
  // Row y's own words, or null outside the image.
  const std::uint32_t* Words(int y) const;

 private:
  // The kept row that holds y in the form `Fill` makes, converting it when none does.
  template <typename Value, typename Fill>
  const Value* Kept(int y, std::vector<Value>* black, Fill&& fill);
  template <typename Value>
  struct Entry {
    int y = -1;
    unsigned used = 0;
    std::vector<Value> values;
  };
  const SourcePixels& source_;
  std::size_t planarStride_;
  std::vector<PixelLanes> black_;
  std::vector<double> black_planar_;
  Entry<PixelLanes> lanes_[4];
  Entry<double> planar_[4];
  unsigned clock_ = 0;
};
