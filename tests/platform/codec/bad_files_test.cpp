// Truncated, corrupted and absurdly sized files of every format fail cleanly: no crash, no
// sanitizer report, no picture.
#include <gtest/gtest.h>

#include <functional>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "tests/platform/codec/claimed_sizes.h"

namespace {

using codec_test::Encoded;
using codec_test::IconOf;
using codec_test::SetBmpSize;
using codec_test::SetGifSize;
using codec_test::SetJpegSize;
using codec_test::SetPngSize;
using codec_test::SetTiffSize;
using platform::codec::DecodePicture;
using Bytes = std::vector<std::uint8_t>;

struct Sample {
  const char* name;
  Bytes file;
};

// The base files the tests below damage; the names identify them in failure messages. The icon
// wraps the same PNG, so PNG data is also reached through the icon directory.
std::vector<Sample> ValidFiles() {
  return {{"bmp24", Encoded("image/bmp", false)},      {"bmp8", Encoded("image/bmp", true)},
          {"png", Encoded("image/png", false)},        {"png8", Encoded("image/png", true)},
          {"jpeg", Encoded("image/jpeg", false)},      {"gif", Encoded("image/gif", true)},
          {"tiff", Encoded("image/tiff", false)},      {"tiff8", Encoded("image/tiff", true)},
          {"ico", IconOf(Encoded("image/png", false))}};
}

// Without this check the tests that expect failure could pass merely because a sample was never
// readable.
TEST(BadFiles, TheValidSamplesDecode) {
  for (const Sample& sample : ValidFiles()) {
    EXPECT_TRUE(DecodePicture(sample.file).has_value()) << sample.name;
  }
}

// Every prefix is survived; none of at most half the file gives a picture. (A file may lose
// a trailer libraries do not need, so longer prefixes may still decode.)
TEST(BadFiles, TruncatedFilesFail) {
  for (const Sample& sample : ValidFiles()) {
    for (std::size_t size = 0; size < sample.file.size(); ++size) {
      const auto picture = DecodePicture(std::span(sample.file).first(size));
      // For a 101-byte file the half is 50, so cuts to 0 through 50 bytes must fail, while cuts to
      // 51 through 100 need only return.
      if (size <= sample.file.size() / 2) {
        EXPECT_FALSE(picture.has_value()) << sample.name << " cut to " << size;
      }
    }
  }
}

// Each byte in turn inverted, and runs of bytes zeroed or set: whatever comes out is a whole
// picture of the size it claims.
TEST(BadFiles, CorruptedFilesAreSurvived) {
  for (const Sample& sample : ValidFiles()) {
    const std::function<void(Bytes&, std::size_t)> damages[] = {
        [](Bytes& b, std::size_t at) { b[at] ^= 0xFF; },
        [](Bytes& b, std::size_t at) {
          // The end is clamped to the file's size, so damage starting at the last byte writes one
          // byte instead of four.
          std::fill(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 4)), 0);
        },
        [](Bytes& b, std::size_t at) {
          std::fill(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 4)), 0xFF);
        },
    };
    for (const auto& damage : damages) {
      for (std::size_t at = 0; at < sample.file.size(); ++at) {
        // A fresh copy for each position keeps the damage from piling up.
        Bytes file = sample.file;
        damage(file, at);
        const auto picture = DecodePicture(file);
        if (!picture) continue;
        // Both sides are widened before multiplying, so a large claimed size cannot overflow int
        // and match by accident.
        ASSERT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) *
                                              static_cast<std::size_t>(picture->height))
            << sample.name << " at " << at;
      }
    }
  }
}

// Pairs a valid file with the function that knows where its format keeps the size.
struct SizeCase {
  const char* name;
  Bytes file;
  void (*resize)(Bytes&, std::uint32_t, std::uint32_t);
};

TEST(BadFiles, AbsurdAndEmptySizesAreRefused) {
  const SizeCase cases[] = {{"png", Encoded("image/png", false), SetPngSize},
                            {"bmp", Encoded("image/bmp", false), SetBmpSize},
                            {"bmp8", Encoded("image/bmp", true), SetBmpSize},
                            {"gif", Encoded("image/gif", true), SetGifSize},
                            {"jpeg", Encoded("image/jpeg", false), SetJpegSize},
                            {"tiff", Encoded("image/tiff", false), SetTiffSize}};
  // Over the 2^28-pixel limit, each side alone within the format's field; at the limit but
  // without the data; nothing at all.
  const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
      {65535, 65535}, {16385, 16384}, {16384, 16384}, {0, 7}, {9, 0}};
  for (const SizeCase& c : cases) {
    // 16385 x 16384 is 268451840, just 16384 pixels over 2^28, while 16384 x 16384 is exactly 2^28
    // and has to fail for lack of data.
    for (const auto& [width, height] : sizes) {
      Bytes file = c.file;
      c.resize(file, width, height);
      EXPECT_FALSE(DecodePicture(file).has_value()) << c.name << " " << width << " x " << height;
    }
  }
}

TEST(BadFiles, EmptyAndUnknownInputsFail) {
  // The empty input, bare or partial signatures that select a format but hold no picture, and text
  // that matches none.
  const Bytes inputs[] = {{},
                          {'B'},
                          {'B', 'M'},
                          {0x89, 'P', 'N', 'G'},
                          {0xFF, 0xD8, 0xFF},
                          {'G', 'I', 'F', '8', '9', 'a'},
                          {'I', 'I', 42, 0},
                          {0, 0, 1, 0},
                          {'h', 'e', 'l', 'l', 'o'}};
  for (const Bytes& input : inputs) EXPECT_FALSE(DecodePicture(input).has_value()) << input.size();
}

}  // namespace
