// The decoders and encoders of each format, behind decode.h and encode.h.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/codec/encode.h"
#include "platform/codec/picture.h"

namespace platform::codec {

using Bytes = std::span<const std::uint8_t>;
using EncodedFile = std::optional<std::vector<std::uint8_t>>;

std::optional<Picture> DecodePng(Bytes bytes);
std::optional<Picture> DecodeJpeg(Bytes bytes);
std::optional<Picture> DecodeGif(Bytes bytes);
std::optional<Picture> DecodeTiff(Bytes bytes);
std::optional<Picture> DecodeBmp(Bytes bytes);
std::optional<Picture> DecodeIco(Bytes bytes);

// A device-independent bitmap without its file header, as BMP files and ICO entries hold it.
// `pixelOffset` is where the pixels start counted from the DIB header, 0 for "right after the
// colour table"; an icon entry's height counts its AND mask too, which then sets transparency.
std::optional<Picture> DecodeDib(Bytes dib, std::size_t pixelOffset, bool iconEntry);

EncodedFile EncodePng(const SourceBitmap& bitmap, const EncodeOptions& options);
EncodedFile EncodeJpeg(const SourceBitmap& bitmap, const EncodeOptions& options);
EncodedFile EncodeGif(const SourceBitmap& bitmap, const EncodeOptions& options);
EncodedFile EncodeTiff(const SourceBitmap& bitmap, const EncodeOptions& options);
EncodedFile EncodeBmp(const SourceBitmap& bitmap, const EncodeOptions& options);

}  // namespace platform::codec
