// How a 0x00RRGGBB pixel becomes a pixel of the server's TrueColor visual: where its three
// 8-bit channels go and whether the server wants the bytes of each 32-bit pixel the other way
// round.
#pragma once

#include <cstdint>
#include <optional>

namespace platform::x11 {

struct PixelFormat {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  bool swapBytes = false;

  // 0x00RRGGBB in host order is already the server's pixel: rows can be copied as they are.
  bool IsIdentity() const {
    return redShift == 16 && greenShift == 8 && blueShift == 0 && !swapBytes;
  }
};

// The format for a visual's channel masks and the server's image byte order; none when a
// mask is not 8 contiguous bits.
std::optional<PixelFormat> PixelFormatOf(unsigned long redMask, unsigned long greenMask,
                                         unsigned long blueMask, bool serverIsLsbFirst);

void ConvertRow(const std::uint32_t* from, std::uint32_t* to, int count, const PixelFormat& format);

// Spreads the first `count` pixels of `row` over `count` * `times` pixels, each repeated
// `times` times where it was: pixel i fills i * times to i * times + times - 1.
void RepeatPixels(std::uint32_t* row, int count, int times);

}  // namespace platform::x11
