// The size of the picture a file holds, read from its header alone - and from as little more
// as the format needs to reach it: a JPEG's segments up to its frame header, a GIF's blocks up
// to its first frame's descriptor, a TIFF's first directory, an icon's directory and its
// largest entry's header - without a pixel being read or allocated for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform::codec {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size DecodePicture gives for the same bytes when it reads them; nothing for a file that
// is no picture, or whose header names a size of 0 or beyond kMaxPicturePixels. (A file whose
// pixels are damaged still has a size here, and fails only when decoded.)
std::optional<PictureSize> ProbePictureSize(std::span<const std::uint8_t> bytes);

// The same for a file, read with a few small reads at the offsets the header points to.
std::optional<PictureSize> ProbePictureFileSize(const std::string& path);

}  // namespace platform::codec
