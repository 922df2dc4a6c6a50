// Visual masks and byte orders other than Xvfb's (no X server needed).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "platform/backend/x11/pixel_format.h"

namespace x11test {
namespace {

using platform::x11::ConvertRow;
using platform::x11::PixelFormatOf;

// Byte orders in the cases are given relative to the host, so the expected 32-bit values hold on
// little-endian and big-endian machines alike.
constexpr bool kHostIsLsbFirst = std::endian::native == std::endian::little;

struct FormatCase {
  const char* name;
  unsigned long red, green, blue;
  bool serverIsLsbFirst;
  std::uint32_t expected;  // what 0x00112233 becomes
};

// The source pixel 0x00112233 has red 0x11, green 0x22 and blue 0x33. Swapping the red and blue
// masks gives 0x00332211, a server of the other byte order needs the bytes reversed to 0x33221100,
// and masks one byte higher give 0x11223300.
const FormatCase kFormatCases[] = {
    {"rgb_host_order", 0xFF0000, 0x00FF00, 0x0000FF, kHostIsLsbFirst, 0x00112233},
    {"bgr_host_order", 0x0000FF, 0x00FF00, 0xFF0000, kHostIsLsbFirst, 0x00332211},
    {"rgb_other_order", 0xFF0000, 0x00FF00, 0x0000FF, !kHostIsLsbFirst, 0x33221100},
    {"rgbx_high_bytes", 0xFF000000, 0x00FF0000, 0x0000FF00, kHostIsLsbFirst, 0x11223300},
};

TEST(PixelFormat, ConvertsToTheVisualsLayout) {
  for (const FormatCase& c : kFormatCases) {
    SCOPED_TRACE(c.name);
    const auto format = PixelFormatOf(c.red, c.green, c.blue, c.serverIsLsbFirst);
    // Fatal, because the format is dereferenced below.
    ASSERT_TRUE(format.has_value());
    const std::vector<std::uint32_t> row = {0x00112233, 0x00FFFFFF, 0x00000000, 0x00112233};
    // One element more than the four pixels converted; its marker value shows an overrun.
    std::vector<std::uint32_t> out(5, 0xDEADBEEF);
    ConvertRow(row.data(), out.data(), 4, *format);
    // The first and last pixels are equal, so a slip at either end of the row shows.
    EXPECT_EQ(out[0], c.expected);
    EXPECT_EQ(out[3], c.expected);
    EXPECT_EQ(out[2], 0u);
    EXPECT_EQ(out[4], 0xDEADBEEF);  // nothing past the row
  }
}

TEST(PixelFormat, OnlyTheCommonLayoutIsCopiedAsItIs) {
  // Both conditions count: the masks must match and the server must use the host's byte order.
  EXPECT_TRUE(PixelFormatOf(0xFF0000, 0xFF00, 0xFF, kHostIsLsbFirst)->IsIdentity());
  EXPECT_FALSE(PixelFormatOf(0xFF, 0xFF00, 0xFF0000, kHostIsLsbFirst)->IsIdentity());
  EXPECT_FALSE(PixelFormatOf(0xFF0000, 0xFF00, 0xFF, !kHostIsLsbFirst)->IsIdentity());
}

TEST(PixelFormat, ChannelsThatAreNotEightBitsAreRefused) {
  // These channels have 5, 6 and 5 bits, the next 10 each, and the last case has no red bits at
  // all.
  EXPECT_FALSE(PixelFormatOf(0xF800, 0x07E0, 0x001F, kHostIsLsbFirst).has_value());      // 16-bit
  EXPECT_FALSE(PixelFormatOf(0x3FF00000, 0xFFC00, 0x3FF, kHostIsLsbFirst).has_value());  // 30-bit
  EXPECT_FALSE(PixelFormatOf(0, 0xFF00, 0xFF, kHostIsLsbFirst).has_value());
}

}  // namespace
}  // namespace x11test
