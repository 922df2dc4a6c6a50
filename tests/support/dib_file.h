// BMP files laid out byte by byte, for the decoders' own tests and for comparing them with
// other readers: every header size, depth and compression, whatever a real writer would do.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

using Bytes = std::vector<std::uint8_t>;
using Pixels = std::vector<std::uint32_t>;

inline void Put(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A DIB: header of `headerSize` bytes (12, 40, 108), then the masks after a 40-byte header
// that uses bit fields, the colour table and the pixel bytes.
struct Dib {
  int headerSize;
  int width, height, bits;
  std::uint32_t compression;
  Pixels table;  // 0x00RRGGBB
  std::vector<std::uint32_t> masks;
  Bytes pixels;

  Bytes Header() const {
    Bytes out;
    Put(out, static_cast<std::uint32_t>(headerSize), 4);
    if (headerSize == 12) {
      Put(out, static_cast<std::uint32_t>(width), 2);
      Put(out, static_cast<std::uint32_t>(height), 2);
      Put(out, 1, 2);
      Put(out, static_cast<std::uint32_t>(bits), 2);
    } else {
      Put(out, static_cast<std::uint32_t>(width), 4);
      Put(out, static_cast<std::uint32_t>(height), 4);
      Put(out, 1, 2);
      Put(out, static_cast<std::uint32_t>(bits), 2);
      Put(out, compression, 4);
      Put(out, static_cast<std::uint32_t>(pixels.size()), 4);
      Put(out, 2834, 4);
      Put(out, 2834, 4);
      Put(out, static_cast<std::uint32_t>(table.size()), 4);
      Put(out, 0, 4);
      for (const std::uint32_t mask : masks) Put(out, mask, 4);
      out.resize(static_cast<std::size_t>(headerSize) + (headerSize == 40 ? masks.size() * 4 : 0));
    }
    for (const std::uint32_t colour : table) Put(out, colour, headerSize == 12 ? 3 : 4);
    return out;
  }

  Bytes File() const {
    const Bytes header = Header();
    Bytes out{'B', 'M'};
    Put(out, static_cast<std::uint32_t>(14 + header.size() + pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(14 + header.size()), 4);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
  }
};

}  // namespace codec_test
