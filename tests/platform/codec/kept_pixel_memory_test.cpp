// Pictures decoded into the memory a freed picture kept (pixel_memory.h): a large buffer is
// handed on, and a decoder that takes it over writes every pixel, so that nothing of the
// picture before shows through - for each format whose decoder adds pixels without a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"

namespace {

using platform::codec::DecodePicture;
using platform::codec::Picture;
using platform::codec::SourceBitmap;

// Large enough for the buffer to be kept; odd, so that no row lines up with a block.
constexpr int kWidth = 1101;
constexpr int kHeight = 1001;

std::vector<std::uint32_t> Gradient(std::uint32_t seed) {
  std::vector<std::uint32_t> rgb(std::size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      rgb[std::size_t{1} * y * kWidth + x] =
          (seed * 0x9E3779B9u + x * 0x010203u + y * 0x030201u) & 0xFFFFFFu;
    }
  }
  return rgb;
}

std::vector<std::uint8_t> Encoded(const char* mime, const std::vector<std::uint32_t>& rgb) {
  const SourceBitmap bitmap{kWidth, kHeight, rgb, {}, {}};
  return *platform::codec::FindEncoder(mime)->encode(bitmap, {.jpegQuality = 90});
}

TEST(KeptPixelMemory, TheNextLargePictureTakesItAndOverwritesEveryPixel) {
  for (const char* mime : {"image/png", "image/jpeg", "image/tiff"}) {
    SCOPED_TRACE(mime);
    const std::vector<std::uint8_t> first = Encoded(mime, Gradient(1));
    const std::vector<std::uint8_t> second = Encoded(mime, Gradient(2));
    // The second picture as it decodes after its own kind, then after another picture.
    std::optional<Picture> alone = DecodePicture(second);
    ASSERT_TRUE(alone.has_value());
    const std::vector<std::uint32_t> expected(alone->pixels.begin(), alone->pixels.end());
    alone.reset();
    const std::uint32_t* kept = nullptr;
    {
      std::optional<Picture> before = DecodePicture(first);
      ASSERT_TRUE(before.has_value());
      kept = before->pixels.data();
    }
    const std::optional<Picture> after = DecodePicture(second);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->pixels.data(), kept) << "the freed picture's memory is handed on";
    EXPECT_TRUE(after->pixels == expected);
  }
}

}  // namespace
