// Pixel access: the bounds rule, the pen, both depths, inversion, copies and clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/pixels.h"
#include "tests/support/fake_image.h"

namespace {

// Exercises pixel access by running calls on a FakeImage and comparing what comes back, both
// through reads and as raw bytes. The pixel calls name no slot, so a test builds its FakeImage
// first and they act on that one. PenX and PenY are globals that outlive a test, so pen checks
// follow a call made in the same test.
constexpr int kSample = (18 << 16) | (52 << 8) | 86;

TEST(Pixels, ReadsOutsideGiveZeroOrMinusOne) {
  FakeImage image(5, 3);
  GUV_SetPixel(0, 0, 0x123456);
  GUV_SetPixel(4, 0, 0x654321);
  EXPECT_EQ(GUV_GetPixel(-1, 0), 0);
  EXPECT_EQ(GUV_GetPixel(5, 0), 0);
  EXPECT_EQ(GUV_GetPixel(0, 3), 0);
  // Zero is also the value of a black pixel, so only ReadPixel's -1 tells a caller that the point
  // was outside.
  EXPECT_EQ(ReadPixel(-1, 0), -1);
  EXPECT_EQ(ReadPixel(0, -1), -1);
  EXPECT_EQ(ReadPixel(0, 0), 0x123456);
  EXPECT_EQ(ReadPixel(4, 0), 0x654321);
}

TEST(Pixels, WriteOutsideChangesNothingButMovesThePen) {
  FakeImage image(5, 9);
  GUV_SetPixel(-5, 7, 0xFFFFFF);
  EXPECT_EQ(PenX, -5);
  EXPECT_EQ(PenY, 7);
  EXPECT_EQ(image.CountOtherThan(0), 0);
  PlotPixel(2, 2, 0xFF);
  EXPECT_EQ(PenX, -5) << "PlotPixel leaves the pen";
}

TEST(Pixels, ThirtyTwoBitWordsAreRowMajorBlueFirst) {
  FakeImage image(3, 2);
  GUV_SetPixel(2, 1, kSample);
  const auto& bytes = image.bytes();
  // Three pixels of row 0 and two of row 1 come first, so the offset is 5 * 4 = 20.
  const std::size_t at = (1 * 3 + 2) * 4;
  EXPECT_EQ(bytes[at], 86);
  EXPECT_EQ(bytes[at + 1], 52);
  EXPECT_EQ(bytes[at + 2], 18);
  EXPECT_EQ(bytes[at + 3], 0);
}

TEST(Pixels, EightBitStoresTheLowByteInPaddedRows) {
  FakeImage image(5, 2, 8);
  ASSERT_EQ(image.bytes().size(), 16u) << "rows of 5 pixels are padded to 8 bytes";
  GUV_SetPixel(1, 1, kSample);
  EXPECT_EQ(GUV_GetPixel(1, 1), 86);
  EXPECT_EQ(image.bytes()[8 + 1], 86);
  // A signed byte would come back as -1, which ReadPixel uses for a point outside.
  GUV_SetPixel(4, 0, 0xFF);
  EXPECT_EQ(GUV_GetPixel(4, 0), 255) << "indices are zero-extended";
}

TEST(Pixels, XorInvertsColourAndKeepsTheTopByte) {
  FakeImage image(2, 2);
  GUV_SetPixel(1, 0, 0x7F000000 | kSample);
  XorPixel(1, 0);
  // The channels 18, 52, 86 become 255 minus themselves, and inverting a second time restores
  // them, so a mark can be drawn and removed without saving pixels.
  EXPECT_EQ(GUV_GetPixel(1, 0), 0x7F000000 | (237 << 16) | (203 << 8) | 169);
  XorPlotPixel(1, 0);
  EXPECT_EQ(GUV_GetPixel(1, 0), 0x7F000000 | kSample);
}

TEST(Pixels, XorOnEightBitComplementsTheIndex) {
  FakeImage image(2, 2, 8);
  GUV_SetPixel(0, 1, 10);
  XorPixel(0, 1);
  EXPECT_EQ(GUV_GetPixel(0, 1), 245);
  XorPixel(7, 7);
  EXPECT_EQ(PenX, 7) << "XorPixel moves the pen even outside";
}

TEST(Pixels, CopyAreaFillsOutsideWithZero) {
  FakeImage image(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) GUV_SetPixel(x, y, 10 * y + x + 1);
  }
  // The filler shows that zeros for outside pixels are really written, not left over.
  std::vector<std::uint32_t> area(3 * 2, 0xDEAD);
  CopyImageArea(area.data(), 2, 1, 3, 2);  // past the right and bottom edges
  EXPECT_EQ(area, (std::vector<std::uint32_t>{13, 14, 0, 23, 24, 0}));
  CopyImageArea(area.data(), -1, 2, 3, 2);  // left of the image
  EXPECT_EQ(area, (std::vector<std::uint32_t>{0, 21, 22, 0, 0, 0}));
}

TEST(Pixels, CopyAreaOfEightBitIsPackedBytes) {
  FakeImage image(5, 2, 8);
  for (int x = 0; x < 5; ++x) GUV_SetPixel(x, 1, 100 + x);
  // The copy drops the row padding: row 1 starts at byte 5 here, but at byte 8 in the image.
  std::vector<unsigned char> area(5 * 2, 0xEE);
  CopyImageArea(area.data(), 0, 0, 5, 2);
  EXPECT_EQ(area, (std::vector<unsigned char>{0, 0, 0, 0, 0, 100, 101, 102, 103, 104}));
}

// After GUV_DestroyImage the current slot may be free: nothing reaches its old memory.
TEST(Pixels, FreeCurrentSlotIsNeverTouched) {
  FakeImage image(4, 4);
  GUV_SetPixel(1, 1, 0x111111);
  image.Free();
  GUV_SetPixel(1, 1, 0x222222);
  XorPixel(2, 2);
  EXPECT_EQ(GUV_GetPixel(1, 1), 0);
  EXPECT_EQ(ReadPixel(1, 1), -1);
  std::vector<std::uint32_t> area(4, 0xAB);
  // With no image to read, the destination stays as it was, unlike the zero fill for points
  // outside a live image.
  CopyImageArea(area.data(), 0, 0, 2, 2);
  EXPECT_EQ(area, std::vector<std::uint32_t>(4, 0xAB));
  ClearImage(image.slot());
  // Reuse brings the slot back with its old bytes, so a write, inversion or clear that got through
  // would show now.
  image.Reuse(4, 4);
  EXPECT_EQ(GUV_GetPixel(1, 1), 0x111111);
  EXPECT_EQ(image.CountOtherThan(0), 1);
}

TEST(Pixels, ClearSetsEveryByteIncludingPadding) {
  FakeImage image(3, 3, 8);
  for (auto& b : image.bytes()) b = 0x5A;
  ClearImage(image.slot());
  for (auto b : image.bytes()) ASSERT_EQ(b, 0);
  // The slots just below and just above the valid range must be ignored.
  ClearImage(-1);
  ClearImage(kImageSlotCount);
}

}  // namespace
