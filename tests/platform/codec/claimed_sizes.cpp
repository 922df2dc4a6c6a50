/*
 * Makes small picture files for the decoder tests and changes the size they claim while leaving
 * their picture data alone. Encoded gives a valid file, and the setter for its format then
 * overwrites the width and height in place, at offsets that hold for that format's layout and
 * without checking the format first. IconOf wraps a finished PNG, while HandMadeTiff writes a
 * whole file field by field and FaxTiff builds on it.
 */
#include "tests/platform/codec/claimed_sizes.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/codec/encode.h"

namespace codec_test {

using platform::codec::FindEncoder;

Bytes Encoded(const char* mime, bool indexed) {
  std::vector<std::uint32_t> rgb(9 * 7), colours(256);
  std::vector<std::uint8_t> indices(9 * 7);
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    // Gives 63 different colours; the largest, 62 * 0x030507 = 0xBB37B2, still leaves the top byte
    // zero.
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

void PutBigEndian(Bytes& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}
void PutLittleEndian(Bytes& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void SetPngSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  PutBigEndian(b, 16, width, 4);
  PutBigEndian(b, 20, height, 4);
  // The checksum covers the chunk's 4 type bytes and 13 data bytes, so it is computed after both
  // sizes are in. With a stale one a decoder could reject the file for its checksum and never
  // weigh the size.
  PutBigEndian(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)), 4);
}
void SetBmpSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  PutLittleEndian(b, 18, width, 4);
  PutLittleEndian(b, 22, height, 4);
}
// Sizes are 16-bit here, so larger values lose their upper bits. The frame offset is the 13 bytes
// before the colour table plus the table: low bits of 7 mean 256 colours, 768 bytes, and a frame
// at 781.
void SetGifSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  PutLittleEndian(b, 6, width, 2);
  PutLittleEndian(b, 8, height, 2);
  // The frame too, whose descriptor follows the global table.
  const std::size_t frame = 13 + 3 * (std::size_t{2} << (b[10] & 7));
  PutLittleEndian(b, frame + 5, width, 2);
  PutLittleEndian(b, frame + 7, height, 2);
}
void SetJpegSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  for (std::size_t i = 2; i + 9 < b.size(); ++i) {
    if (b[i] == 0xFF && b[i + 1] == 0xC0) {
      // Height comes before width in a JPEG frame header, after the marker, the 2-byte length and
      // the precision byte.
      PutBigEndian(b, i + 5, height, 2);
      PutBigEndian(b, i + 7, width, 2);
      return;
    }
  }
  // FAIL only returns from this function; the calling test is marked failed but runs on.
  FAIL() << "no frame header";
}
void SetTiffSize(Bytes& b, std::uint32_t width, std::uint32_t height) {
  // The top byte is widened before its shift, as 24 places could overflow an int.
  const std::size_t directory = b[4] | b[5] << 8 | b[6] << 16 | std::size_t{b[7]} << 24;
  const std::size_t count = b[directory] | b[directory + 1] << 8;
  for (std::size_t e = 0; e < count; ++e) {
    const std::size_t entry = directory + 2 + 12 * e;
    const unsigned tag = b[entry] | b[entry + 1] << 8;
    if (tag != 256 && tag != 257) continue;
    // The type is rewritten with the value: an entry left as SHORT would have just two of the four
    // value bytes read.
    PutLittleEndian(b, entry + 2, 4, 2);  // LONG
    PutLittleEndian(b, entry + 8, tag == 256 ? width : height, 4);
  }
}

// An icon whose one entry is a PNG file.
Bytes IconOf(const Bytes& png) {
  // The 9 and 7 are the size of the pictures Encoded makes. The PNG starts at 22, after the 6-byte
  // header and one 16-byte entry.
  Bytes out{0, 0, 1, 0, 1, 0, 9, 7, 0, 0, 1, 0, 32, 0};
  for (const std::uint32_t value : {static_cast<std::uint32_t>(png.size()), 22u}) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  out.insert(out.end(), png.begin(), png.end());
  return out;
}

// The directory's entries, one value each, then the strip.
Bytes HandMadeTiff(std::uint32_t width, std::uint32_t height, std::uint16_t bits,
                   std::uint16_t samples, std::uint16_t compression, std::uint16_t photometric,
                   const Bytes& data) {
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t value;
  };
  constexpr std::uint16_t kShort = 3, kLong = 4;
  // 8 + 2 + 108 + 4 = 122. The last 4 bytes stay zero, which marks this directory as the only one.
  constexpr std::size_t kEntries = 9, kDataAt = 8 + 2 + 12 * kEntries + 4;
  const Entry entries[kEntries] = {{256, kLong, width},
                                   {257, kLong, height},
                                   {258, kShort, bits},
                                   {259, kShort, compression},
                                   {262, kShort, photometric},
                                   {273, kLong, kDataAt},
                                   {277, kShort, samples},
                                   {278, kLong, height},
                                   {279, kLong, static_cast<std::uint32_t>(data.size())}};
  Bytes out(kDataAt, 0);
  out[0] = 'I', out[1] = 'I', out[2] = 42;
  PutLittleEndian(out, 4, 8, 4);
  PutLittleEndian(out, 8, kEntries, 2);
  for (std::size_t i = 0; i < kEntries; ++i) {
    const std::size_t at = 10 + 12 * i;
    PutLittleEndian(out, at, entries[i].tag, 2);
    PutLittleEndian(out, at + 2, entries[i].type, 2);
    PutLittleEndian(out, at + 4, 1, 4);
    PutLittleEndian(out, at + 8, entries[i].value, entries[i].type == kShort ? 2 : 4);
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Group 4 fax data of 1 bits: each is a row like the one above it, so every byte gives
// eight rows of the claimed width until the data runs out.
Bytes FaxTiff(std::uint32_t side, std::size_t fileSize) {
  // An empty file measures the 122 bytes of overhead, so fileSize must be at least that; 1000
  // leaves 878 bytes of rows.
  const Bytes rows(fileSize - HandMadeTiff(1, 1, 1, 1, 4, 0, {}).size(), 0xFF);
  return HandMadeTiff(side, side, 1, 1, 4, 0, rows);
}

}  // namespace codec_test
