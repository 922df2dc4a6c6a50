// ImageMagick's core library as the peer of the picture benchmarks, called in the same
// process on the same bytes and files. It is limited to one thread, as our codecs and kernels
// run on one, so that a ratio compares the work and not the number of cores. (MagickCore and
// not MagickWand: the wand library exports a function DrawColor, the name of our drawing
// colour.)
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct _Image;

namespace peer {

struct ImageDeleter {
  void operator()(_Image* image) const;
};
// One picture held by ImageMagick; empty when the library failed.
using Image = std::unique_ptr<_Image, ImageDeleter>;

Image Decode(std::span<const std::uint8_t> file);
Image Read(const std::string& path);
// From width x height 0x00RRGGBB words, as an 8-bit RGB picture.
Image Import(const std::uint32_t* pixels, int width, int height);

// The picture as 0x00RRGGBB words (their top bytes left as they are), the layout of ours.
void Export(const Image& image, std::uint32_t* out);
// The file of `format` ("PNG24", "JPEG") at `quality` in ImageMagick's sense (PNG: zlib level
// times ten plus the filter; JPEG: the quality), JPEG with 2x2 chroma sampling as libjpeg's
// defaults have it; its size in bytes, 0 when the library failed.
std::size_t EncodedSize(const Image& image, const char* format, int quality);
// Resized to width x height with the Catmull-Rom filter (`-filter Catrom -resize WxH!`).
Image ResizeCatrom(const Image& image, int width, int height);

}  // namespace peer
