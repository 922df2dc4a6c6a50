// An icon or cursor file's directory: which entry a reader takes and where its image lies.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform::codec {

inline constexpr std::size_t kIconDirectoryHeader = 6;
inline constexpr std::size_t kIconDirectoryEntry = 16;

// The number of entries a directory header (its first 6 bytes) announces, or 0 when it is no
// icon or cursor directory.
std::size_t IconEntryCount(std::span<const std::uint8_t> header);

struct IconEntry {
  std::size_t at = 0;  // of the entry's image, from the start of the file
  std::size_t size = 0;
};

// Of the entries of `directory` (the header and `count` entries), the one with the most pixels,
// the deepest among equals.
IconEntry LargestIconEntry(std::span<const std::uint8_t> directory, std::size_t count);

}  // namespace platform::codec
