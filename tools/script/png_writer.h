// Writing 0x00RRGGBB pixels as an 8-bit RGB PNG file (libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels);
