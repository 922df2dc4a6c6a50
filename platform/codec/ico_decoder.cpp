// Icon and cursor files: of their entries the one with the most pixels (the deepest among
// equals), which holds either a PNG file or a DIB with its AND mask.
#include "platform/codec/formats.h"
#include "platform/codec/little_endian.h"

namespace platform::codec {

std::optional<Picture> DecodeIco(Bytes bytes) {
  if (bytes.size() < 6 || ReadLe(bytes, 0, 2) != 0) return std::nullopt;
  const std::uint32_t kind = ReadLe(bytes, 2, 2);
  const std::size_t count = ReadLe(bytes, 4, 2);
  if ((kind != 1 && kind != 2) || count == 0 || bytes.size() < 6 + 16 * count) return std::nullopt;
  std::size_t best = count;
  std::uint64_t bestArea = 0;
  std::uint32_t bestBits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    const std::uint64_t width = bytes[entry] == 0 ? 256 : bytes[entry];
    const std::uint64_t height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
    const std::uint32_t bits = kind == 1 ? ReadLe(bytes, entry + 6, 2) : 0;
    const std::uint64_t area = width * height;
    if (best == count || area > bestArea || (area == bestArea && bits > bestBits)) {
      best = i, bestArea = area, bestBits = bits;
    }
  }
  const std::size_t entry = 6 + 16 * best;
  const std::size_t size = ReadLe(bytes, entry + 8, 4);
  const std::size_t at = ReadLe(bytes, entry + 12, 4);
  if (at > bytes.size() || bytes.size() - at < size || size < 8) return std::nullopt;
  const Bytes image = bytes.subspan(at, size);
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::equal(std::begin(kPng), std::end(kPng), image.begin())) return DecodePng(image);
  return DecodeDib(image, 0, true);
}

}  // namespace platform::codec
