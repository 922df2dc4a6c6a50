// Icon and cursor files: of their entries the one with the most pixels (the deepest among
// equals), which holds either a PNG file or a DIB with its AND mask.
#include "platform/codec/formats.h"
#include "platform/codec/icon_directory.h"
#include "platform/codec/little_endian.h"

namespace platform::codec {

std::size_t IconEntryCount(Bytes header) {
  // Too short a header, a nonzero first word or a kind other than 1 (icon) and 2 (cursor) counts
  // as no entries.
  if (header.size() < kIconDirectoryHeader || ReadLe(header, 0, 2) != 0) return 0;
  const std::uint32_t kind = ReadLe(header, 2, 2);
  return kind == 1 || kind == 2 ? ReadLe(header, 4, 2) : 0;
}

// Needs a `count` of at least 1 and a `directory` that holds all those entries, since the size
// bytes are indexed unchecked.
IconEntry LargestIconEntry(Bytes directory, std::size_t count) {
  // A cursor entry holds its hotspot's y where an icon's has the bit depth, so cursors compare by
  // area alone.
  const bool icon = ReadLe(directory, 2, 2) == 1;
  std::size_t best = count;
  std::uint64_t bestArea = 0;
  std::uint32_t bestBits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kIconDirectoryHeader + kIconDirectoryEntry * i;
    // A byte cannot hold 256, so 0 stands for it: bytes 0 and 0 give 65536 pixels.
    const std::uint64_t width = directory[entry] == 0 ? 256 : directory[entry];
    const std::uint64_t height = directory[entry + 1] == 0 ? 256 : directory[entry + 1];
    const std::uint32_t bits = icon ? ReadLe(directory, entry + 6, 2) : 0;
    const std::uint64_t area = width * height;
    // `best == count` means none chosen yet; full ties keep the earlier entry.
    if (best == count || area > bestArea || (area == bestArea && bits > bestBits)) {
      best = i, bestArea = area, bestBits = bits;
    }
  }
  const std::size_t entry = kIconDirectoryHeader + kIconDirectoryEntry * best;
  return {ReadLe(directory, entry + 12, 4), ReadLe(directory, entry + 8, 4)};
}

std::optional<Picture> DecodeIco(Bytes bytes) {
  const std::size_t count = IconEntryCount(bytes);
  if (count == 0 || bytes.size() < kIconDirectoryHeader + kIconDirectoryEntry * count) {
    return std::nullopt;
  }
  const IconEntry entry = LargestIconEntry(bytes, count);
  // Testing `at` first keeps the subtraction from wrapping; 8 bytes are what the signature
  // comparison reads.
  if (entry.at > bytes.size() || bytes.size() - entry.at < entry.size || entry.size < 8) {
    return std::nullopt;
  }
  const Bytes image = bytes.subspan(entry.at, entry.size);
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::equal(std::begin(kPng), std::end(kPng), image.begin())) return DecodePng(image);
  // If the chosen entry fails to decode, no other is tried.
  return DecodeDib(image, 0, true);
}

}  // namespace platform::codec
