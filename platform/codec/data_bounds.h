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

// The bytes of filtered rows a PNG's data must inflate to: a filter byte and the packed
// samples of each row, of each of the seven reduced pictures when it is interlaced.
std::uint64_t PngFilteredBytes(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel,
                               bool interlaced);

// The bytes of a PNG file's IDAT chunks that the file holds.
std::uint64_t PngImageDataBytes(Bytes file);

// Whether the IDAT bytes the file holds could inflate to `filteredBytes`: deflate expands at
// most 1032 times, so data that could not fill the rows comes from a damaged header or a file
// cut short.
bool PngDataCouldFill(Bytes file, std::uint64_t filteredBytes);

// The bytes that a PNG file's IDAT chunks inflate to, counted up to `enough` (at which the
// count stops); less when the data ends, is cut short or is no valid deflate stream.
std::uint64_t PngInflatedBytes(Bytes file, std::uint64_t enough);

// The bytes of a JPEG file's entropy-coded segments (its scans' data, restart markers
// included) from `firstScan`, the start of the first scan's data, up to the end of the picture
// or of the file; the segments between scans are skipped by their lengths.
std::uint64_t JpegScanBytes(Bytes file, std::size_t firstScan);

// The largest picture `scanBytes` of Huffman-coded data can describe at a bit for each 8 x 8
// block of the least sampled component, blocks of which cover `sampling` (1 to 16) times as
// many pixels as the most sampled one's.
inline std::uint64_t JpegMostPixels(std::uint64_t scanBytes, std::uint64_t sampling) {
  return 8 * scanBytes * 64 * sampling;
}

}  // namespace platform::codec
