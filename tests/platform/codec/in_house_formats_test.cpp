// BMP, DIB, RLE and ICO, read by our own decoders, from bytes laid out here by hand.
#include <gtest/gtest.h>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "tests/support/dib_file.h"

namespace {

using codec_test::Bytes;
using codec_test::Dib;
using codec_test::Pixels;
using codec_test::Put;
using platform::codec::DecodePicture;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
constexpr std::uint32_t kOpaque = 0xFF000000;

struct BmpCase {
  const char* name;
  Dib dib;
  Pixels expected;  // top row first
};

// 3 x 2 pictures; bottom-up files store the second row first.
const BmpCase kBmpCases[] = {
    {"bits1",
     {40, 3, 2, 1, 0, {kRed, kBlue}, {}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}},
     {kOpaque | kBlue, kOpaque | kRed, kOpaque | kBlue, kOpaque | kRed, kOpaque | kBlue,
      kOpaque | kRed}},
    {"bits4",
     {40, 3, 2, 4, 0, {kRed, kGreen, kBlue}, {}, {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}},
     {kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue, kOpaque | kBlue, kOpaque | kGreen,
      kOpaque | kRed}},
    {"bits8_core_header",
     {12, 3, 2, 8, 0, {kRed, kGreen, kBlue}, {}, {2, 2, 2, 0, 0, 1, 2, 0}},
     {kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue, kOpaque | kBlue, kOpaque | kBlue,
      kOpaque | kBlue}},
    {"bits8_top_down",
     {40, 3, -2, 8, 0, {kRed, kGreen, kBlue}, {}, {2, 2, 2, 0, 0, 1, 2, 0}},
     {kOpaque | kBlue, kOpaque | kBlue, kOpaque | kBlue, kOpaque | kRed, kOpaque | kGreen,
      kOpaque | kBlue}},
    {"bits16_555",
     {40,
      3,
      2,
      16,
      0,
      {},
      {},
      {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0}},
     {kOpaque | kWhite, kOpaque, kOpaque, kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue}},
    {"bits16_565_fields",
     {40,
      3,
      2,
      16,
      3,
      {},
      {0xF800, 0x07E0, 0x001F},
      {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0, 0x10, 0x84, 0, 0, 0, 0, 0, 0}},
     {0xFF848284, kOpaque, kOpaque, kOpaque | kRed, kOpaque | kGreen, kOpaque | kBlue}},
    {"bits24",
     {40, 3, 2, 24, 0, {}, {}, {3,    2,    1,    6, 5, 4, 9, 8, 7, 0, 0, 0,
                                0x0C, 0x0B, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
     {0xFF0A0B0C, kOpaque, kOpaque, 0xFF010203, 0xFF040506, 0xFF070809}},
    // Without bit fields the top byte of a 32-bit pixel is not alpha.
    {"bits32",
     {40, 3, 1, 32, 0, {}, {}, {3, 2, 1, 0x55, 6, 5, 4, 0, 9, 8, 7, 0xFF}},
     {0xFF010203, 0xFF040506, 0xFF070809}},
    {"bits32_v4_alpha",
     {108,
      3,
      1,
      32,
      3,
      {},
      {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
      {3, 2, 1, 0x55, 6, 5, 4, 0, 9, 8, 7, 0xFF}},
     {0x55010203, 0x00040506, 0xFF070809}},
    {"bits32_swapped_fields",
     {40, 2, 1, 32, 3, {}, {0xFF, 0xFF00, 0xFF0000}, {3, 2, 1, 0, 6, 5, 4, 0}},
     {0xFF030201, 0xFF060504}},
    // Runs: a run, an absolute run, a delta, end of line, end of bitmap; skipped pixels take
    // entry 0's colour.
    {"rle8",
     {40,
      4,
      3,
      8,
      1,
      {kWhite, kRed, kGreen, kBlue},
      {},
      {0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 0, 1, 1, 0, 1}},
     {kOpaque | kWhite, kOpaque | kWhite, kOpaque | kWhite, kOpaque | kWhite, kOpaque | kWhite,
      kOpaque | kRed, kOpaque | kWhite, kOpaque | kWhite, kOpaque | kRed, kOpaque | kGreen,
      kOpaque | kBlue, kOpaque | kWhite}},
    {"rle4",
     {40, 4, 2, 4, 2, {kWhite, kRed, kGreen, kBlue}, {}, {4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}},
     {kOpaque | kBlue, kOpaque | kRed, kOpaque | kGreen, kOpaque | kWhite, kOpaque | kRed,
      kOpaque | kGreen, kOpaque | kRed, kOpaque | kGreen}},
};

class BmpVariants : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpVariants, DecodeEveryDepthCompressionAndOrder) {
  const BmpCase& c = GetParam();
  const auto picture = DecodePicture(c.dib.File());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, c.dib.width);
  EXPECT_EQ(picture->height, std::abs(c.dib.height));
  EXPECT_EQ(picture->pixels, c.expected);
  if (c.dib.bits <= 8) {
    ASSERT_EQ(picture->palette.size(), c.dib.table.size());
    for (std::size_t i = 0; i < c.dib.table.size(); ++i)
      EXPECT_EQ(picture->palette[i], kOpaque | c.dib.table[i]);
  } else {
    EXPECT_TRUE(picture->palette.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(DepthsAndCompressions, BmpVariants, testing::ValuesIn(kBmpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An icon directory entry pointing at `image`.
Bytes Icon(const std::vector<std::pair<std::array<int, 3>, Bytes>>& entries) {
  Bytes out;
  Put(out, 0, 2);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(entries.size()), 2);
  std::size_t at = 6 + 16 * entries.size();
  for (const auto& [size, image] : entries) {
    out.push_back(static_cast<std::uint8_t>(size[0]));
    out.push_back(static_cast<std::uint8_t>(size[1]));
    Put(out, 0, 2);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(size[2]), 2);
    Put(out, static_cast<std::uint32_t>(image.size()), 4);
    Put(out, static_cast<std::uint32_t>(at), 4);
    at += image.size();
  }
  for (const auto& entry : entries) out.insert(out.end(), entry.second.begin(), entry.second.end());
  return out;
}

// A 2 x 2 icon of 8 bits: an AND mask over its XOR picture makes pixels transparent.
Bytes SmallIconEntry() {
  Dib dib{40, 2, 4, 8, 0, {kRed, kBlue}, {}, {0, 1, 0, 0, 1, 0, 0, 0}};
  Bytes out = dib.Header();
  out.insert(out.end(), dib.pixels.begin(), dib.pixels.end());
  // Mask rows bottom-up: the bottom row's left pixel and the top row's right one.
  out.insert(out.end(), {0x80, 0, 0, 0, 0x40, 0, 0, 0});
  return out;
}

TEST(IcoDecoder, ReadsABmpEntryWithItsMask) {
  const auto picture = DecodePicture(Icon({{{2, 2, 8}, SmallIconEntry()}}));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->pixels, (Pixels{kOpaque | kBlue, kRed, kRed, kOpaque | kBlue}));
}

TEST(IcoDecoder, ReadsThirtyTwoBitEntriesByTheirAlpha) {
  Dib dib{40, 1, 2, 32, 0, {}, {}, {3, 2, 1, 0x80}};
  Bytes entry = dib.Header();
  entry.insert(entry.end(), dib.pixels.begin(), dib.pixels.end());
  entry.insert(entry.end(), {0x80, 0, 0, 0});  // the mask says transparent; the alpha wins
  const auto picture = DecodePicture(Icon({{{1, 1, 32}, entry}}));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->pixels, Pixels{0x80010203});
}

TEST(IcoDecoder, PicksTheLargestEntryWhetherBmpOrPng) {
  const Pixels rgb(3 * 3, 0x123456);
  const auto png = platform::codec::FindEncoder("image/png")->encode({3, 3, rgb, {}, {}}, {});
  ASSERT_TRUE(png.has_value());
  for (const bool pngFirst : {true, false}) {
    const auto file = pngFirst ? Icon({{{3, 3, 32}, *png}, {{2, 2, 8}, SmallIconEntry()}})
                               : Icon({{{2, 2, 8}, SmallIconEntry()}, {{3, 3, 32}, *png}});
    const auto picture = DecodePicture(file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->pixels, Pixels(9, kOpaque | 0x123456));
  }
}

// Metafiles are listed by the open dialog but are drawings this library does not render.
TEST(Metafiles, CannotBeRead) {
  Bytes wmf{0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
  wmf.resize(64, 0);
  Bytes emf{1, 0, 0, 0, 108, 0, 0, 0};
  emf.resize(108, 0);
  emf[40] = ' ', emf[41] = 'E', emf[42] = 'M', emf[43] = 'F';
  EXPECT_FALSE(DecodePicture(wmf).has_value());
  EXPECT_FALSE(DecodePicture(emf).has_value());
}

// A few bytes of runs cannot stand for a picture of millions of pixels, while a blank picture
// thousands of times larger than its runs still reads.
TEST(RleDecoder, RefusesPicturesFarLargerThanTheirRuns) {
  const Bytes endNow{0, 1};
  EXPECT_FALSE(DecodePicture(Dib{40, 16384, 16384, 8, 1, {kWhite}, {}, endNow}.File()).has_value());
  EXPECT_FALSE(DecodePicture(Dib{40, 4000, 3000, 4, 2, {kWhite}, {}, endNow}.File()).has_value());
  const auto blank = DecodePicture(Dib{40, 64, 64, 8, 1, {kRed}, {}, endNow}.File());
  ASSERT_TRUE(blank.has_value());
  EXPECT_EQ(blank->pixels, Pixels(64 * 64, kOpaque | kRed));
}

}  // namespace
