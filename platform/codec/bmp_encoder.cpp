// BMP files as the desktop writes them: a 40-byte header, bottom-up rows padded to 4 bytes,
// 24-bit colour or 8-bit indices with all 256 table entries; 2834 pixels per metre (72 dpi).
#include "platform/codec/formats.h"
#include "platform/codec/little_endian.h"

namespace platform::codec {

// Works out every size first, because the headers written at the front state them, then appends
// the file in order: file header, info header, colour table if indexed, rows. Returns nothing for
// a bitmap that fails Valid() or a file whose size does not fit the 32-bit field.
EncodedFile EncodeBmp(const SourceBitmap& bitmap, const EncodeOptions&) {
  if (!bitmap.Valid()) return std::nullopt;
  const std::size_t width = static_cast<std::size_t>(bitmap.width);
  const std::size_t height = static_cast<std::size_t>(bitmap.height);
  const int bits = bitmap.Indexed() ? 8 : 24;
  // A width of 5 takes 15 bytes in 24-bit colour, padded to 16, and 5 as indices, padded to 8.
  const std::size_t stride = (width * static_cast<std::size_t>(bits) / 8 + 3) / 4 * 4;
  const std::size_t tableSize = bitmap.Indexed() ? 256 * 4 : 0;
  // 54 for colour, 1078 with a table; the table loop below must fill exactly that gap.
  const std::size_t pixelOffset = 14 + 40 + tableSize;
  const std::uint64_t fileSize = pixelOffset + stride * height;
  if (fileSize > 0xFFFFFFFFu) return std::nullopt;
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(fileSize));
  out.push_back('B');
  out.push_back('M');
  AppendLe(out, static_cast<std::uint32_t>(fileSize), 4);
  AppendLe(out, 0, 4);
  AppendLe(out, static_cast<std::uint32_t>(pixelOffset), 4);
  AppendLe(out, 40, 4);
  AppendLe(out, static_cast<std::uint32_t>(width), 4);
  AppendLe(out, static_cast<std::uint32_t>(height), 4);
  AppendLe(out, 1, 2);
  AppendLe(out, static_cast<std::uint32_t>(bits), 2);
  AppendLe(out, 0, 4);  // uncompressed
  AppendLe(out, static_cast<std::uint32_t>(stride * height), 4);
  AppendLe(out, 2834, 4);
  AppendLe(out, 2834, 4);
  AppendLe(out, bitmap.Indexed() ? 256 : 0, 4);
  AppendLe(out, 0, 4);
  if (bitmap.Indexed()) {
    for (const std::uint32_t c : bitmap.colours) AppendLe(out, c & 0xFFFFFFu, 4);
  }
  // Tests before decrementing, so the unsigned counter ends after row 0: a height of 3 visits 2,
  // 1, 0.
  for (std::size_t row = height; row-- > 0;) {
    const std::size_t first = row * width;
    const std::size_t start = out.size();
    for (std::size_t x = 0; x < width; ++x) {
      if (bitmap.Indexed()) {
        out.push_back(bitmap.indices[first + x]);
      } else {
        AppendLe(out, bitmap.rgb[first + x], 3);
      }
    }
    out.resize(start + stride, 0);
  }
  return out;
}

}  // namespace platform::codec
