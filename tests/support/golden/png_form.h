// A PNG file as it is stored: its header, palette and samples, for telling apart two files
// whose colours agree but whose form does not (RGB against palette, other palette indices).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngForm {
  int width = 0;
  int height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB; empty unless a PLTE chunk is there
  int bytesPerPixel = 0;               // in `samples`; depths below 8 are widened to one byte
  std::vector<std::uint8_t> samples;   // rows top down, no padding, interlacing undone
};

// False (with `error` set) when the file cannot be read as a PNG.
bool ReadPngForm(const std::string& path, PngForm* form, std::string* error);

// "64x48 RGB 8-bit", "30x20 palette 8-bit, 256 colours".
std::string DescribeForm(const PngForm& form);

// Whether the two have the same size, depth, colour type and palette.
bool SameForm(const PngForm& a, const PngForm& b);
