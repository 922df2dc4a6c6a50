// Small valid files of every format our encoders write, and the sizes their headers claim
// rewritten in place, for tests of files that claim more than they hold.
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

}  // namespace codec_test
