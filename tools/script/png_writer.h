// Writing 0x00RRGGBB pixels as an 8-bit RGB PNG file, and indexed pixels as a palette PNG
// file (libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels);
// Colour-table indices (width x height bytes) with their table of 0x00RRGGBB entries (at most
// 256) as an 8-bit palette PNG file.
bool WritePalettePng(const std::string& path, int width, int height,
                     const std::vector<std::uint8_t>& indices,
                     const std::vector<std::uint32_t>& palette);
