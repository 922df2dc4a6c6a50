// Truncated, corrupted and absurdly sized files of every format fail cleanly: no crash, no
// sanitizer report, no picture.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"

namespace {

using platform::codec::DecodePicture;
using platform::codec::FindEncoder;
using Bytes = std::vector<std::uint8_t>;

// Builds a 9 by 7 sample with the project's own encoder. Indexed samples fill indices and colours
// and leave rgb empty; the others do the reverse. An encoder that returns nothing makes value()
// throw, which fails the calling test.
Bytes Encoded(const char* mime, bool indexed) {
  std::vector<std::uint32_t> rgb(9 * 7), colours(256);
  std::vector<std::uint8_t> indices(9 * 7);
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // The multiplier gives each pixel a different colour and still fits 24 bits: pixel 1 is
    // 0x030507 and pixel 62, the last, is 0xBB37B2.
    rgb[i] = static_cast<std::uint32_t>(i * 0x030507);
    indices[i] = static_cast<std::uint8_t>(i);
  }
  for (std::size_t i = 0; i < 256; ++i) colours[i] = static_cast<std::uint32_t>(i * 0x010101);
  platform::codec::SourceBitmap bitmap{9, 7, {}, {}, {}};
  if (indexed) {
    bitmap.indices = indices, bitmap.colours = colours;
  } else {
    bitmap.rgb = rgb;
  }
  return FindEncoder(mime)->encode(bitmap, {}).value();
}

// An icon whose one entry is a PNG file.
Bytes IconOf(const Bytes& png) {
  // Six bytes of icon header (type 1, one entry), then the start of the 16-byte entry: 9 by 7, one
  // plane, 32 bits.
  Bytes out{0, 0, 1, 0, 1, 0, 9, 7, 0, 0, 1, 0, 32, 0};
  // The entry ends with the image's length and its offset, both little-endian. The offset is 22
  // because the PNG follows the 6-byte header and the single 16-byte entry.
  for (const std::uint32_t value : {static_cast<std::uint32_t>(png.size()), 22u}) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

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

// Overwrites bytes in place, highest first; the range must already exist. 16385 in two bytes
// becomes 0x40, 0x01, and in PutLittleEndian 0x01, 0x40.
void PutBigEndian(Bytes& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}
void PutLittleEndian(Bytes& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The sizes a header claims, rewritten; a PNG's header keeps a correct checksum so that the
// size itself is what gets refused.
void SetPngSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  PutBigEndian(b, 16, width, 4);
  PutBigEndian(b, 20, height, 4);
  // The checksum covers the chunk's 4-byte type at offset 12 and its 13 data bytes, 17 in all, and
  // is stored right after them at 29. It must be computed after both sizes are written.
  PutBigEndian(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)), 4);
}
void SetBmpSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  // The 14-byte file header and the info header's own 4-byte size field come before the width.
  PutLittleEndian(b, 18, width, 4);
  PutLittleEndian(b, 22, height, 4);
}
void SetGifSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  PutLittleEndian(b, 6, width, 2);
  PutLittleEndian(b, 8, height, 2);
  // The frame too, whose descriptor follows the global table.
  const std::size_t frame = 13 + 3 * (std::size_t{2} << (b[10] & 7));
  // The low three bits of byte 10 give the table's length: 7 means 256 colours, so the frame
  // starts at 13 + 768 = 781. Its separator, left and top take five bytes before the width.
  PutLittleEndian(b, frame + 5, width, 2);
  PutLittleEndian(b, frame + 7, height, 2);
}
void SetJpegSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  // Searches past the two-byte start marker for the baseline frame header FF C0. Height comes
  // before width there, after the marker, a two-byte length and the precision byte. The loop bound
  // keeps the last byte written, i + 8, inside the file.
  for (std::size_t i = 2; i + 9 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      PutBigEndian(b, i + 5, height, 2);
      PutBigEndian(b, i + 7, width, 2);
      return;
    }
  }
  // FAIL returns from this helper only; the calling test is marked failed but goes on.
  FAIL() << "no frame header";
}
void SetTiffSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  // The header's little-endian offset leads to the first directory: a two-byte count, then entries
  // of 12 bytes each. The top byte is widened before its shift so that it cannot run into an int's
  // sign bit.
  const std::size_t directory = b[4] | b[5] << 8 | b[6] << 16 | std::size_t{b[7]} << 24;
  const std::size_t count = b[directory] | b[directory + 1] << 8;
  for (std::size_t e = 0; e < count; ++e) {
    const std::size_t entry = directory + 2 + 12 * e;
    const unsigned tag = b[entry] | b[entry + 1] << 8;
    // Tag 256 is the image width and 257 its length; other entries stay as encoded.
    if (tag != 256 && tag != 257) continue;
    // The type is rewritten along with the value, so that all four bytes stored below count as the
    // number.
    PutLittleEndian(b, entry + 2, 4, 2);  // LONG
    PutLittleEndian(b, entry + 8, tag == 256 ? width : height, 4);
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
