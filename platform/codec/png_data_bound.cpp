// Inflating a PNG's image data without keeping it: the chunks are walked by their lengths,
// the IDAT ones fed to zlib through a scratch buffer that is overwritten again and again.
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

}  // namespace

std::uint64_t PngInflatedBytes(Bytes file, std::uint64_t enough) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return 0;
  std::uint64_t total = 0;
  std::size_t at = 8;  // after the signature
  while (total < enough && file.size() - at >= 12) {
    const std::uint32_t length = ReadBe32(file, at);
    const bool idat = std::memcmp(file.data() + at + 4, "IDAT", 4) == 0;
    const std::size_t present = std::min<std::size_t>(length, file.size() - at - 8);
    if (idat && !InflateChunk(stream, file.subspan(at + 8, present), enough, total)) break;
    if (present < length) break;
    at += 12 + std::size_t{length};
    if (at > file.size()) break;
  }
  inflateEnd(&stream);
  return total;
}

}  // namespace platform::codec
