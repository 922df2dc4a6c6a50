// A packed DIB is taken only when the block holds every part its header claims: one byte less
// than the rows need is refused, the exact length accepted, whatever lies before the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/packed_dib.h"
#include "tests/platform/gdi/fixtures.h"

namespace platform {
namespace {

struct PackedCase {
  const char* name;
  int width, height, bitCount;
  DWORD compression, clrUsed;
  std::size_t before;  // header, masks and table
  std::size_t rows;    // bytes of the rows
};

std::vector<BYTE> Block(const PackedCase& c, std::size_t size) {
  std::vector<BYTE> block(size);
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = c.width;
  h.biHeight = c.height;
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(c.bitCount);
  h.biCompression = c.compression;
  h.biClrUsed = c.clrUsed;
  std::memcpy(block.data(), &h, sizeof h);
  return block;
}

class PackedDibRows : public testing::TestWithParam<PackedCase> {};

TEST_P(PackedDibRows, FitTheBlockToTheByte) {
  const PackedCase& c = GetParam();
  const std::size_t whole = c.before + c.rows;
  PackedDib dib;
  std::vector<BYTE> exact = Block(c, whole);
  ASSERT_TRUE(ReadPackedDib(exact.data(), exact.size(), &dib)) << c.name;
  EXPECT_EQ(dib.bits, exact.data() + c.before);
  EXPECT_EQ(dib.height, c.height < 0 ? -c.height : c.height);
  std::vector<BYTE> shorter = Block(c, whole - 1);
  EXPECT_FALSE(ReadPackedDib(shorter.data(), shorter.size(), &dib)) << c.name << ", a byte short";
}

INSTANTIATE_TEST_SUITE_P(Cases, PackedDibRows,
                         testing::Values(
                             // 5 pixels of 3 bytes pad to 16 a row.
                             PackedCase{"24 bits", 5, 2, 24, BI_RGB, 0, 40, 32},
                             PackedCase{"24 bits top down", 5, -3, 24, BI_RGB, 0, 40, 48},
                             PackedCase{"8 bits full table", 5, 2, 8, BI_RGB, 0, 40 + 256 * 4, 16},
                             PackedCase{"8 bits two entries", 5, 2, 8, BI_RGB, 2, 40 + 2 * 4, 16},
                             PackedCase{"1 bit", 33, 3, 1, BI_RGB, 0, 40 + 2 * 4, 24},
                             PackedCase{"32 bits with masks", 3, 2, 32, BI_BITFIELDS, 0, 40 + 12,
                                        24}),
                         gdi_test::CaseName());

}  // namespace
}  // namespace platform
