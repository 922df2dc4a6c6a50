// What the compressed data of a file can fill, measured before a decoder allocates for the
// picture its header claims. A header is a claim; padding, comments and other chunks are no
// pixels, so a picture is only allocated in full once the data it is made from - read, inflated
// or walked, but not stored - has shown that it reaches that far.
#pragma once

#include <cstdint>

#include "platform/codec/formats.h"

namespace platform::codec {

// Pictures up to this many pixels (16 MB of 32-bit pixels) are allocated on their header's
// word: measuring their data first would cost more than the memory it saves.
inline constexpr std::uint64_t kPixelsWithoutProof = std::uint64_t{1} << 22;

// The bytes of a PNG file's IDAT chunks that the file holds.
std::uint64_t PngImageDataBytes(Bytes file);

// The bytes that a PNG file's IDAT chunks inflate to, counted up to `enough` (at which the
// count stops); less when the data ends, is cut short or is no valid deflate stream.
std::uint64_t PngInflatedBytes(Bytes file, std::uint64_t enough);

// The bytes of a JPEG file's entropy-coded segments (its scans' data, restart markers
// included) from `firstScan`, the start of the first scan's data, up to the end of the picture
// or of the file; the segments between scans are skipped by their lengths.
std::uint64_t JpegScanBytes(Bytes file, std::size_t firstScan);

}  // namespace platform::codec
