// StretchBlt: nearest pixel, area averaging, mirroring.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/gdi/fixtures.h"

namespace gdi_test {
namespace {

// Multiplying by 0x010101 copies v into the red, green and blue bytes: 90 is 0x5A and gives
// 0x5A5A5A. It holds for 0 to 255; a larger v would carry into the next channel.
std::uint32_t Grey(int v) {
  return static_cast<std::uint32_t>(v) * 0x010101u;
}

// Takes the rows by value, so reversing them leaves the shared kF as it was; "RRRRBB" becomes
// "BBRRRR".
std::vector<std::string> Mirrored(std::vector<std::string> rows) {
  for (auto& r : rows) std::reverse(r.begin(), r.end());
  return rows;
}

TEST(StretchBlt, ColorOnColorKeepsWholePixels) {
  Dib source(6, 5);
  DrawF(source);
  Dib half(3, 3);
  SetStretchBltMode(half.dc, COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(half.dc, 0, 0, 3, 3, source.dc, 0, 0, 6, 5, SRCCOPY));
  // Columns 0, 2, 4 and rows 0, 1, 3: the pixel under each span's left or top edge.
  EXPECT_EQ(RB(half), (std::vector<std::string>{"RRB", "RBB", "RBB"}));
  Dib twice(12, 10);
  SetStretchBltMode(twice.dc, COLORONCOLOR);
  ASSERT_TRUE(StretchBlt(twice.dc, 0, 0, 12, 10, source.dc, 0, 0, 6, 5, SRCCOPY));
  // At twice the size, target rows 4 and 5 both come from source row 2, "RRRBBB", and row 6 is the
  // first from source row 3, "RBBBBB".
  EXPECT_EQ(RB(twice)[4], "RRRRRRBBBBBB");
  EXPECT_EQ(RB(twice)[5], "RRRRRRBBBBBB");
  EXPECT_EQ(RB(twice)[6], "RRBBBBBBBBBB");
}

struct AverageCase {
  const char* name;
  int sourceWidth, sourceHeight;
  std::vector<std::uint32_t> source;  // rows top down
  int width, height;
  std::vector<std::uint32_t> expected;
};

class Halftone : public testing::TestWithParam<AverageCase> {};

// Expectations worked by hand from the coverage of each destination pixel.
TEST_P(Halftone, AveragesTheCoveredArea) {
  const AverageCase& c = GetParam();
  Dib source(c.sourceWidth, c.sourceHeight);
  for (int i = 0; i < c.sourceWidth * c.sourceHeight; ++i)
    source.At(i % c.sourceWidth, i / c.sourceWidth) = c.source[i];
  Dib target(c.width, c.height);
  SetStretchBltMode(target.dc, HALFTONE);
  ASSERT_TRUE(StretchBlt(target.dc, 0, 0, c.width, c.height, source.dc, 0, 0, c.sourceWidth,
                         c.sourceHeight, SRCCOPY));
  for (int i = 0; i < c.width * c.height; ++i)
    EXPECT_EQ(target.At(i % c.width, i / c.width), c.expected[i]) << c.name << " pixel " << i;
}

// In "two to three" each target pixel covers two thirds of a source pixel. The outer two lie
// within one source pixel, and the middle one takes a third from each, so it is 45. In "half
// rounds up" the channels halve to 0.5, 1 and 1.5, giving 1, 1 and 2. In "both axes" red weighs 2
// of 6, so 255 * 2 / 6 = 85 = 0x55.
INSTANTIATE_TEST_SUITE_P(
    Cases, Halftone,
    testing::Values(
        // [0,3) covers 2 of pixel 0 and 1 of pixel 1; [3,6) 1 of pixel 1 and 2 of pixel 2.
        AverageCase{
            "three to two", 3, 1, {Grey(0), Grey(90), Grey(180)}, 2, 1, {Grey(30), Grey(150)}},
        AverageCase{"two to three", 2, 1, {Grey(0), Grey(90)}, 3, 1, {Grey(0), Grey(45), Grey(90)}},
        AverageCase{"vertical three to two",
                    1,
                    3,
                    {Grey(0), Grey(90), Grey(180)},
                    1,
                    2,
                    {Grey(30), Grey(150)}},
        // 127.5 rounds up, per channel, without channel crosstalk.
        AverageCase{
            "square to one", 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, 1, 1, {0x808080}},
        AverageCase{"half rounds up", 2, 1, {0x000000, 0x010203}, 1, 1, {0x010102}},
        // 3 x 2 to 2 x 1: weights 2,1 and 1,2 across, 1,1 down; 42.5 rounds to 43.
        AverageCase{"both axes",
                    3,
                    2,
                    {0xFF0000, 0x000000, 0x0000FF, 0x000000, 0x00FF00, 0x000000},
                    2,
                    1,
                    {0x552B00, 0x002B55}}),
    CaseName());

// The colour table that Dib sets up is a grey ramp, so an index equals its brightness. The mean of
// 10 and 20 is 15, which has an exact entry in the table.
TEST(StretchBlt, HalftoneOnEightBitsAveragesColoursAndMatchesTheTable) {
  Dib source(2, 1, 8), target(1, 1, 8);
  source.Index(0, 0) = 10;
  source.Index(1, 0) = 20;
  SetStretchBltMode(target.dc, HALFTONE);
  ASSERT_TRUE(StretchBlt(target.dc, 0, 0, 1, 1, source.dc, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(target.Index(0, 0), 15);
}

// A negative extent runs left or up from its start pixel, which is included: x = 5 with w = -6
// covers columns 5 down to 0. An axis is flipped when source and destination signs differ on it,
// and two negatives cancel out.
struct MirrorCase {
  const char* name;
  int x, y, w, h;      // destination
  int sx, sy, sw, sh;  // source
  bool horizontal, vertical;
};

class Mirror : public testing::TestWithParam<std::tuple<MirrorCase, int>> {};

// Source and destination are the same pixels, so the result is right only if no pixel is read
// after it has been overwritten. The extents match in size, so HALFTONE averages over exactly one
// pixel and must give the same picture as COLORONCOLOR.
TEST_P(Mirror, NegativeExtentsFlipEvenInPlace) {
  const auto& [c, mode] = GetParam();
  Dib dib(6, 5);
  DrawF(dib);
  SetStretchBltMode(dib.dc, mode);
  ASSERT_TRUE(StretchBlt(dib.dc, c.x, c.y, c.w, c.h, dib.dc, c.sx, c.sy, c.sw, c.sh, SRCCOPY));
  std::vector<std::string> expected = c.horizontal ? Mirrored(kF) : kF;
  if (c.vertical) std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(RB(dib), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Mirror,
    testing::Combine(
        testing::Values(MirrorCase{"flip horizontal", 5, 0, -6, 5, 0, 0, 6, 5, true, false},
                        MirrorCase{"flip vertical", 0, 4, 6, -5, 0, 0, 6, 5, false, true},
                        MirrorCase{"source mirrored", 0, 0, 6, 5, 5, 0, -6, 5, true, false},
                        MirrorCase{"both mirrored", 5, 4, -6, -5, 5, 4, -6, -5, false, false},
                        MirrorCase{"rotate half", 5, 4, -6, -5, 0, 0, 6, 5, true, true}),
        testing::Values(COLORONCOLOR, HALFTONE)));

TEST(StretchBlt, MirrorsOntoAnotherBitmapAndClips) {
  Dib source(6, 5);
  DrawF(source);
  Dib target(4, 5);
  // RB shows zero as '0', so a target pixel the blit failed to reach would stand out from the R
  // and B of the picture.
  target.Fill(0);
  // The mirrored F, shifted one column left: its first mirrored column falls outside.
  ASSERT_TRUE(StretchBlt(target.dc, 4, 0, -6, 5, source.dc, 0, 0, 6, 5, SRCCOPY));
  // Source column k lands on target column 4 - k, so columns 0 and 5 fall outside and the target
  // shows source columns 4, 3, 2, 1. Row 0, "RRRRBB", therefore reads "BRRR".
  EXPECT_EQ(RB(target), (std::vector<std::string>{"BRRR", "BBBB", "BBRR", "BBBB", "BBBB"}));
}

}  // namespace
}  // namespace gdi_test
