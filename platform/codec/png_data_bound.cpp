// A PNG's image data measured without keeping it: the chunks are walked by their lengths,
// the IDAT ones counted or fed to zlib through a scratch buffer overwritten again and again.
#include <png.h>
#include <zlib.h>

#include <cstring>

#include "platform/codec/data_bounds.h"

namespace platform::codec {

namespace {

std::uint32_t ReadBe32(Bytes bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Feeds one chunk's data to zlib; false once the stream has ended or failed.
bool InflateChunk(z_stream& stream, Bytes data, std::uint64_t enough, std::uint64_t& total) {
  unsigned char scratch[65536];
  stream.next_in = const_cast<Bytef*>(data.data());  // zlib only reads its input
  stream.avail_in = static_cast<uInt>(data.size());
  while (stream.avail_in > 0 && total < enough) {
    stream.next_out = scratch;
    stream.avail_out = sizeof scratch;
    const int result = inflate(&stream, Z_NO_FLUSH);
    total += sizeof scratch - stream.avail_out;
    if (result != Z_OK) return false;
  }
  return true;
}

// Calls take(data) with what the file holds of each IDAT chunk's data, in order, until take
// returns false or the chunks end.
template <class Take>
void ForEachImageData(Bytes file, Take take) {
  std::size_t at = 8;  // after the signature
  while (file.size() - at >= 12) {
    const std::uint32_t length = ReadBe32(file, at);
    const std::size_t present = std::min<std::size_t>(length, file.size() - at - 8);
    if (std::memcmp(file.data() + at + 4, "IDAT", 4) == 0 && !take(file.subspan(at + 8, present))) {
      return;
    }
    if (present < length || file.size() - at - 12 < length) return;
    at += 12 + std::size_t{length};
  }
}

}  // namespace

std::uint64_t PngFilteredBytes(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel,
                               bool interlaced) {
  const auto rowsOf = [bitsPerPixel](std::uint64_t columns, std::uint64_t rows) {
    return columns == 0 ? 0 : rows * (1 + (columns * bitsPerPixel + 7) / 8);
  };
  if (!interlaced) return rowsOf(width, height);
  std::uint64_t total = 0;
  for (int pass = 0; pass < 7; ++pass)
    total += rowsOf(PNG_PASS_COLS(width, pass), PNG_PASS_ROWS(height, pass));
  return total;
}

bool PngDataCouldFill(Bytes file, std::uint64_t filteredBytes) {
  constexpr std::uint64_t kDeflateRatio = 1032;
  return filteredBytes <= kDeflateRatio * PngImageDataBytes(file) + 4096;
}

std::uint64_t PngImageDataBytes(Bytes file) {
  std::uint64_t total = 0;
  ForEachImageData(file, [&](Bytes data) {
    total += data.size();
    return true;
  });
  return total;
}

std::uint64_t PngInflatedBytes(Bytes file, std::uint64_t enough) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return 0;
  std::uint64_t total = 0;
  ForEachImageData(file, [&](Bytes data) {
    return InflateChunk(stream, data, enough, total) && total < enough;
  });
  inflateEnd(&stream);
  return total;
}

}  // namespace platform::codec
