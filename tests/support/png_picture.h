// Pictures read back from PNG files the programs wrote, for comparing pixels in tests.
#pragma once

#include <png.h>

#include <cstddef>
#include <string>

#include "tests/support/picture.h"

// The file's pixels as 0xAARRGGBB (opaque files read as alpha 0xFF), or an empty picture when
// it cannot be read.
inline Picture ReadPngWithAlpha(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return picture;
  png.format = PNG_FORMAT_BGRA;
  picture.width = static_cast<int>(png.width);
  picture.height = static_cast<int>(png.height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  if (!png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) return {};
  return picture;
}

// The file's pixels as 0x00RRGGBB, or an empty picture when it cannot be read.
inline Picture ReadPng(const std::string& path) {
  Picture picture = ReadPngWithAlpha(path);
  for (auto& p : picture.pixels) p &= 0x00FFFFFF;
  return picture;
}
