// Writing a bitmap in one of the five formats, the encoder chosen by MIME type.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/codec/source_bitmap.h"

namespace platform::codec {

struct EncodeOptions {
  int jpegQuality = 100;  // 0 to 100; only the JPEG encoder reads it
};

using EncodeFunction = std::optional<std::vector<std::uint8_t>> (*)(const SourceBitmap&,
                                                                    const EncodeOptions&);

// An installed encoder. A colour bitmap is written as 24-bit RGB by every encoder but GIF,
// which quantizes it to a 256-colour table; an indexed bitmap is written with its colour
// table by BMP, GIF, PNG and TIFF, and as its colours by JPEG.
struct Encoder {
  std::string_view mimeType;   // "image/bmp", "image/jpeg", "image/gif", "image/png", "image/tiff"
  std::string_view extension;  // ".bmp", ".jpg", ".gif", ".png", ".tif"
  EncodeFunction encode;       // nullopt when the bitmap is not Valid() or the library fails
};

// Every encoder, in the order of the list above.
std::span<const Encoder> Encoders();

// The encoder whose MIME type equals `mimeType` exactly, case included; nullptr if none.
const Encoder* FindEncoder(std::string_view mimeType);

}  // namespace platform::codec
