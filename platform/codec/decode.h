// Reading a picture from a file's bytes or from a file, whatever its format: PNG, JPEG, GIF
// (the first frame), TIFF (the first page), BMP/DIB/RLE and ICO (the largest entry), told apart
// by their leading bytes rather than by the name. See picture.h for what a failure means.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/codec/picture.h"

namespace platform::codec {

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes);

// A missing or unreadable file is a failure like a corrupt one.
std::optional<Picture> DecodePictureFile(const std::string& path);

}  // namespace platform::codec
