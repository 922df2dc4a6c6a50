// Writing 0x00RRGGBB pixels as an 8-bit RGB PNG file, and indexed pixels as a palette PNG
// file, through the framework's own PNG encoder and its replacing file writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/script/command.h"

// Wrong with "cannot write PATH: why" when the pixels are not width x height or the file cannot
// be written.
Outcome WritePng(const std::string& path, int width, int height,
                 const std::vector<std::uint32_t>& pixels);
// Colour-table indices (width x height bytes) with their table of 256 0x00RRGGBB entries as an
// 8-bit palette PNG file.
Outcome WritePalettePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& indices,
                        const std::vector<std::uint32_t>& palette);
