// Reading and writing the little-endian fields of BMP and ICO files. Reads past the end give 0;
// callers check the size first where a 0 would be taken for data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform::codec {

inline std::uint32_t ReadLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    const std::size_t index = at + static_cast<std::size_t>(i);
    value = value << 8 | (index < bytes.size() ? bytes[index] : 0u);
  }
  return value;
}

inline void AppendLe(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace platform::codec
