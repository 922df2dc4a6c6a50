// Channel masks to shifts, and converting rows of pixels.
#include "platform/backend/x11/pixel_format.h"

#include <bit>
#include <cstring>

namespace platform::x11 {
namespace {

// The shift of an 8-bit channel mask, or -1 when the mask is not 8 contiguous bits.
int ChannelShift(unsigned long mask) {
  if (mask == 0) return -1;
  const int shift = std::countr_zero(mask);
  return (mask >> shift) == 0xFF ? shift : -1;
}

}  // namespace

std::optional<PixelFormat> PixelFormatOf(unsigned long redMask, unsigned long greenMask,
                                         unsigned long blueMask, bool serverIsLsbFirst) {
  PixelFormat f;
  f.redShift = ChannelShift(redMask);
  f.greenShift = ChannelShift(greenMask);
  f.blueShift = ChannelShift(blueMask);
  f.swapBytes = serverIsLsbFirst != (std::endian::native == std::endian::little);
  if (f.redShift < 0 || f.greenShift < 0 || f.blueShift < 0) return std::nullopt;
  return f;
}

void ConvertRow(const std::uint32_t* from, std::uint32_t* to, int count, const PixelFormat& f) {
  if (f.IsIdentity()) {
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof *to);
    return;
  }
  for (int i = 0; i < count; ++i) {
    const std::uint32_t p = from[i];
    const std::uint32_t v = ((p >> 16 & 0xFF) << f.redShift) | ((p >> 8 & 0xFF) << f.greenShift) |
                            ((p & 0xFF) << f.blueShift);
    to[i] = f.swapBytes ? __builtin_bswap32(v) : v;
  }
}

// From the last pixel back, so that no pixel is overwritten before it is read.
void RepeatPixels(std::uint32_t* row, int count, int times) {
  for (int i = count - 1; i >= 0; --i) {
    const std::uint32_t p = row[i];
    for (int k = times - 1; k >= 0; --k) row[i * times + k] = p;
  }
}

}  // namespace platform::x11
