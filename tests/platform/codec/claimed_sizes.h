// Small valid files of every format our encoders write, the sizes their headers claim
// rewritten in place, and hand-made TIFFs, for tests of files that claim more than they hold.
#pragma once

#include <cstdint>
#include <vector>

namespace codec_test {

using Bytes = std::vector<std::uint8_t>;

// A 9 x 7 picture of distinct colours (or indices) through the encoder of `mime`.
Bytes Encoded(const char* mime, bool indexed);

// An icon whose one entry is the given PNG file.
Bytes IconOf(const Bytes& png);

// `size` bytes of `value` written at `at`, most or least significant first.
void PutBigEndian(Bytes& b, std::size_t at, std::uint32_t value, int size);
void PutLittleEndian(Bytes& b, std::size_t at, std::uint32_t value, int size);

// The width and height in a file's header (and a GIF's first frame) set to the given ones; a
// PNG's header keeps a correct checksum, so that the size itself is what a decoder judges.
void SetPngSize(Bytes& b, std::uint32_t width, std::uint32_t height);
void SetBmpSize(Bytes& b, std::uint32_t width, std::uint32_t height);
void SetGifSize(Bytes& b, std::uint32_t width, std::uint32_t height);
void SetJpegSize(Bytes& b, std::uint32_t width, std::uint32_t height);
void SetTiffSize(Bytes& b, std::uint32_t width, std::uint32_t height);

// A one-page little-endian TIFF of one strip holding `data`.
Bytes HandMadeTiff(std::uint32_t width, std::uint32_t height, std::uint16_t bits,
                   std::uint16_t samples, std::uint16_t compression, std::uint16_t photometric,
                   const Bytes& data);
// A fax TIFF of `fileSize` bytes claiming `side` x `side` pixels: its header names a size it
// allows, and only decoding finds that its data cannot fill it.
Bytes FaxTiff(std::uint32_t side, std::size_t fileSize);

}  // namespace codec_test
