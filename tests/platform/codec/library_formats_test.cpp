// The decoders on libpng, libjpeg-turbo, giflib and libtiff, on every variant the framework
// must read, from files the libraries write in the test.
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "platform/codec/decode.h"
#include "tests/platform/codec/library_files.h"

namespace {

using codec_test::File;
using platform::codec::DecodePicture;
using Pixels = std::vector<std::uint32_t>;

// Compares one channel at a time, so `tolerance` bounds alpha, red, green and blue separately.
// With the default of 0 the pixels must match exactly.
void ExpectPixels(const File& file, int width, int height, const Pixels& expected,
                  int tolerance = 0) {
  const auto picture = DecodePicture(file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, width);
  ASSERT_EQ(picture->height, height);
  // Equal sizes keep the loop below inside both vectors.
  ASSERT_EQ(picture->pixels.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      // The shift binds tighter than the mask, so this picks out one byte. Both bytes become int
      // because the difference may be negative: 0x10 against 0x12 gives -2, which would wrap if
      // unsigned.
      const int got = static_cast<int>(picture->pixels[i] >> shift & 0xFF);
      const int want = static_cast<int>(expected[i] >> shift & 0xFF);
      EXPECT_LE(std::abs(got - want), tolerance)
          << "pixel " << i << ": " << std::hex << picture->pixels[i] << " for " << expected[i];
    }
  }
}

// One picture and what the decoder must make of it. The test passes 3 and 2 as the size, so a new
// case has to keep to 3 x 2 pixels.
struct PngCase {
  // Becomes part of the test's name, where gtest takes letters, digits and underscores, and must
  // be unique in the table.
  const char* name;
  codec_test::PngSpec spec;
  // 0xAARRGGBB with straight alpha: a pixel of alpha 0 keeps its colour, as 0x00010203 does in the
  // rgba cases.
  Pixels expected;  // 3 x 2 pixels
  // The colour table the decoder must report, with tRNS alpha merged in, and empty for a file that
  // is not a palette picture. It has as many entries as the file gives, so three colours at 2 or 4
  // bits stay three.
  Pixels palette;
};

// Samples fill a byte from its top bit and each row starts a new byte. At 1 bit 0xA0 is 1, 0, 1
// and the rest is padding. At 2 bits 0x18 is 0, 1, 2, and grey is scaled by 85 to 0x00, 0x55,
// 0xAA; at 4 bits it is scaled by 17, so 5 gives 0x55. A 16-bit sample keeps its high byte: 0x1234
// gives 0x12, and an alpha of 0xFF00 gives 0xFF, where rounding to the nearest would give 0xFE. A
// tRNS shorter than the palette leaves the later entries opaque, as in palette1_trns.
const PngCase kPngCases[] = {
    {"grey1",
     {PNG_COLOR_TYPE_GRAY, 1, false, 3, 2, {0xA0, 0x40}, {}, {}},
     {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
     {}},
    {"grey2",
     {PNG_COLOR_TYPE_GRAY, 2, true, 3, 2, {0x18, 0xE4}, {}, {}},
     {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF, 0xFFAAAAAA, 0xFF555555},
     {}},
    {"grey4",
     {PNG_COLOR_TYPE_GRAY, 4, false, 3, 2, {0x05, 0xA0, 0xF0, 0x30}, {}, {}},
     {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF, 0xFF000000, 0xFF333333},
     {}},
    {"grey8",
     {PNG_COLOR_TYPE_GRAY, 8, false, 3, 2, {0x10, 0x80, 0xFF, 0, 1, 2}, {}, {}},
     {0xFF101010, 0xFF808080, 0xFFFFFFFF, 0xFF000000, 0xFF010101, 0xFF020202},
     {}},
    {"grey16",
     {PNG_COLOR_TYPE_GRAY,
      16,
      true,
      3,
      2,
      {0x12, 0x34, 0xFF, 0xFF, 0, 0, 0x80, 0, 1, 0, 2, 0},
      {},
      {}},
     {0xFF121212, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFF010101, 0xFF020202},
     {}},
    {"grey_alpha8",
     {PNG_COLOR_TYPE_GRAY_ALPHA,
      8,
      false,
      3,
      2,
      {0x40, 0x80, 0x50, 0, 0x60, 0xFF, 1, 2, 3, 4, 5, 6},
      {},
      {}},
     {0x80404040, 0x00505050, 0xFF606060, 0x02010101, 0x04030303, 0x06050505},
     {}},
    {"grey_alpha16",
     {PNG_COLOR_TYPE_GRAY_ALPHA,
      16,
      false,
      3,
      2,
      {0x40, 0, 0x80, 0, 0x50, 0, 0, 0, 0x60, 0, 0xFF, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0},
      {},
      {}},
     {0x80404040, 0x00505050, 0xFF606060, 0x02010101, 0x04030303, 0x06050505},
     {}},
    {"rgb8",
     {PNG_COLOR_TYPE_RGB,
      8,
      true,
      3,
      2,
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
      {},
      {}},
     {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112},
     {}},
    {"rgb16",
     {PNG_COLOR_TYPE_RGB,
      16,
      false,
      3,
      2,
      {1,  9, 2,  9, 3,  9, 4,  9, 5,  9, 6,  9, 7,  9, 8,  9, 9,  9,
       10, 9, 11, 9, 12, 9, 13, 9, 14, 9, 15, 9, 16, 9, 17, 9, 18, 9},
      {},
      {}},
     {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112},
     {}},
    {"rgba8",
     {PNG_COLOR_TYPE_RGBA,
      8,
      false,
      3,
      2,
      {1, 2, 3, 0, 4, 5, 6, 50, 7, 8, 9, 100, 10, 11, 12, 150, 13, 14, 15, 200, 16, 17, 18, 255},
      {},
      {}},
     {0x00010203, 0x32040506, 0x64070809, 0x960A0B0C, 0xC80D0E0F, 0xFF101112},
     {}},
    {"rgba16",
     {PNG_COLOR_TYPE_RGBA,
      16,
      true,
      3,
      2,
      {1,  0, 2,  0, 3,  0, 0,   0, 4,  0, 5,  0, 6,  0, 50,  0, 7,  0, 8,  0, 9,  0, 100, 0,
       10, 0, 11, 0, 12, 0, 150, 0, 13, 0, 14, 0, 15, 0, 200, 0, 16, 0, 17, 0, 18, 0, 255, 255},
      {},
      {}},
     {0x00010203, 0x32040506, 0x64070809, 0x960A0B0C, 0xC80D0E0F, 0xFF101112},
     {}},
    {"palette1_trns",
     {PNG_COLOR_TYPE_PALETTE, 1, false, 3, 2, {0xA0, 0x40}, {10, 20, 30, 40, 50, 60}, {0}},
     {0xFF28323C, 0x000A141E, 0xFF28323C, 0x000A141E, 0xFF28323C, 0x000A141E},
     {0x000A141E, 0xFF28323C}},
    {"palette2",
     {PNG_COLOR_TYPE_PALETTE, 2, true, 3, 2, {0x18, 0x24}, {1, 1, 1, 2, 2, 2, 3, 3, 3}, {}},
     {0xFF010101, 0xFF020202, 0xFF030303, 0xFF010101, 0xFF030303, 0xFF020202},
     {0xFF010101, 0xFF020202, 0xFF030303}},
    {"palette4_trns",
     {PNG_COLOR_TYPE_PALETTE,
      4,
      false,
      3,
      2,
      {0x01, 0x20, 0x21, 0x00},
      {1, 1, 1, 2, 2, 2, 3, 3, 3},
      {255, 128}},
     {0xFF010101, 0x80020202, 0xFF030303, 0xFF030303, 0x80020202, 0xFF010101},
     {0xFF010101, 0x80020202, 0xFF030303}},
    {"palette8",
     {PNG_COLOR_TYPE_PALETTE, 8, false, 3, 2, {0, 1, 0, 1, 1, 0}, {9, 8, 7, 6, 5, 4}, {}},
     {0xFF090807, 0xFF060504, 0xFF090807, 0xFF060504, 0xFF060504, 0xFF090807},
     {0xFF090807, 0xFF060504}},
};

class PngVariants : public testing::TestWithParam<PngCase> {};

// The file is decoded twice, once for its pixels and once for its palette, since ExpectPixels
// keeps its picture to itself.
TEST_P(PngVariants, DecodeToStraightArgbWithTheFilesPalette) {
  const PngCase& c = GetParam();
  const File file = codec_test::WritePng(c.spec);
  ExpectPixels(file, 3, 2, c.expected);
  EXPECT_EQ(DecodePicture(file)->palette, c.palette);
}

INSTANTIATE_TEST_SUITE_P(EveryColourTypeAndDepth, PngVariants, testing::ValuesIn(kPngCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A larger interlaced picture reads as its plain twin: every Adam7 pass lands in place.
TEST(PngInterlace, ReadsAsTheSamePictureUninterlaced) {
  // Neither 19 nor 13 is a multiple of the 8 x 8 Adam7 pattern, so the passes end in partial
  // blocks at the right and bottom edges.
  codec_test::PngSpec spec{PNG_COLOR_TYPE_RGB, 8, false, 19, 13, {}, {}, {}};
  // The cast wraps the values at 256. Red grows by 33 from pixel to pixel, and as 33 is odd and
  // there are 247 pixels, no two share a red value: a pixel put in the wrong place shows.
  for (int i = 0; i < 19 * 13 * 3; ++i) spec.rows.push_back(static_cast<std::uint8_t>(i * 11));
  const auto plain = DecodePicture(codec_test::WritePng(spec));
  // Nothing but the flag changes, so both files hold the same samples.
  spec.interlaced = true;
  const auto interlaced = DecodePicture(codec_test::WritePng(spec));
  ASSERT_TRUE(plain && interlaced);
  EXPECT_EQ(plain->pixels, interlaced->pixels);
}

// A flat JPEG picture, described by the single pixel it repeats.
struct JpegCase {
  const char* name;
  // h and v are the sampling factors of the first component: 2 and 2 store chroma at half size
  // both ways, 4 and 1 at a quarter of the width.
  int components, inputSpace, stored, h, v;
  // A flat colour loses nothing to chroma subsampling or to the block transform, so what error
  // remains comes from rounding. It needs `components` bytes.
  std::vector<std::uint8_t> sample;  // one pixel, repeated
  std::uint32_t expected;
};

// With inverted inks a colour channel is its ink sample times the black sample over 255. For {255,
// 127, 0, 255} that gives red 255, green 127 and blue 0, hence 0xFFFF7F00; for {255, 255, 255,
// 128} each channel gives 128, or 0x80. The RGB cases expect their own sample back: 200, 100, 50
// is 0xC86432.
const JpegCase kJpegCases[] = {
    {"grey", 1, JCS_GRAYSCALE, JCS_GRAYSCALE, 1, 1, {0x60}, 0xFF606060},
    {"rgb_444", 3, JCS_RGB, JCS_YCbCr, 1, 1, {200, 100, 50}, 0xFFC86432},
    {"rgb_422", 3, JCS_RGB, JCS_YCbCr, 2, 1, {200, 100, 50}, 0xFFC86432},
    {"rgb_420", 3, JCS_RGB, JCS_YCbCr, 2, 2, {200, 100, 50}, 0xFFC86432},
    {"rgb_411", 3, JCS_RGB, JCS_YCbCr, 4, 1, {200, 100, 50}, 0xFFC86432},
    // Adobe's CMYK: 255 is no ink. Cyan 0, magenta half, yellow full, black none.
    {"cmyk", 4, JCS_CMYK, JCS_CMYK, 1, 1, {255, 127, 0, 255}, 0xFFFF7F00},
    {"ycck", 4, JCS_CMYK, JCS_YCCK, 2, 2, {255, 127, 0, 255}, 0xFFFF7F00},
    {"cmyk_black_half", 4, JCS_CMYK, JCS_CMYK, 1, 1, {255, 255, 255, 128}, 0xFF808080},
};

class JpegVariants : public testing::TestWithParam<JpegCase> {};

// 13 x 7: not a whole number of blocks in either direction for any sampling.
TEST_P(JpegVariants, DecodeEveryColourSpaceAndSampling) {
  const JpegCase& c = GetParam();
  std::vector<std::uint8_t> samples;
  for (int i = 0; i < 13 * 7; ++i) samples.insert(samples.end(), c.sample.begin(), c.sample.end());
  const File file =
      codec_test::WriteJpeg(13, 7, c.components, c.inputSpace, c.stored, samples, c.h, c.v);
  // Up to 3 a channel is allowed for the rounding of the colour conversion and the quantized
  // coefficients.
  ExpectPixels(file, 13, 7, Pixels(13 * 7, c.expected), 3);
  EXPECT_TRUE(DecodePicture(file)->palette.empty());
}

INSTANTIATE_TEST_SUITE_P(ColourSpacesAndSamplings, JpegVariants, testing::ValuesIn(kJpegCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 2 x 2 frame sits at (1, 1) on a 4 x 3 screen. Pixels outside it come out as 0, while those
// inside with the transparent index 1 keep their table colour and lose just the alpha: 40, 50, 60
// becomes 0x0028323C. The palette entry is marked the same way.
TEST(GifDecoder, PlacesTheFirstFrameOnATransparentScreen) {
  const File file =
      codec_test::WriteGif({4, 3, 1, 1, 2, 2, false, 1, {10, 20, 30, 40, 50, 60}, {0, 1, 1, 0}});
  ExpectPixels(file, 4, 3,
               {0, 0, 0, 0,                    //
                0, 0xFF0A141E, 0x0028323C, 0,  //
                0, 0x0028323C, 0xFF0A141E, 0});
  EXPECT_EQ(DecodePicture(file)->palette, (Pixels{0xFF0A141E, 0x0028323C}));
}

// GIF stores interlaced rows in four passes, for 11 rows these: 0, 8; then 4; then 2, 6, 10; then
// the odd ones. Each pass therefore has at least one row here.
TEST(GifDecoder, ReadsInterlacedRowsIntoPlace) {
  std::vector<std::uint8_t> indices;
  Pixels expected;
  std::vector<std::uint8_t> colours;
  for (int i = 0; i < 11; ++i)
    colours.insert(colours.end(), {static_cast<std::uint8_t>(i * 20), 0, 0});
  // Row y is filled with index y, whose red is y * 20, so row 3 must read 0xFF3C0000 and a
  // misplaced row shows. The last row reaches 200, still within a byte.
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 2; ++x) {
      indices.push_back(static_cast<std::uint8_t>(y));
      expected.push_back(0xFF000000u | static_cast<std::uint32_t>(y * 20) << 16);
    }
  }
  // GIF colour tables have a power of two entries, so the 11 colours are filled up to 16 with
  // black ones that no index uses.
  colours.resize(16 * 3);  // a power of two
  ExpectPixels(codec_test::WriteGif({2, 11, 0, 0, 2, 11, true, -1, colours, indices}), 2, 11,
               expected);
}

struct TiffCase {
  const char* name;
  codec_test::TiffSpec spec;
  Pixels expected;  // 2 x 1
};

// Lays 16-bit samples out in the byte order of the machine, as TiffSpec wants them. On a
// little-endian one 0x3000 becomes the bytes 00 30.
std::vector<std::uint8_t> Native16(std::initializer_list<std::uint16_t> values) {
  std::vector<std::uint8_t> bytes;
  for (const std::uint16_t v : values) {
    bytes.resize(bytes.size() + 2);
    std::memcpy(bytes.data() + bytes.size() - 2, &v, 2);
  }
  return bytes;
}

// TIFF keeps the table as 256 reds, then 256 greens, then 256 blues, 16 bits each. Entry 1 thus
// has red 0xFFFF and green 0x8080, read as 0xFFFF8000, and entry 2 has blue 0x4040, read as
// 0xFF000040.
std::vector<std::uint16_t> ColourMap() {
  std::vector<std::uint16_t> map(3 * 256, 0);
  map[1] = 0xFFFF, map[256 + 1] = 0x8080, map[512 + 2] = 0x4040;
  return map;
}

// Both functions above run while this table is initialised. In rgba8 the colour 200, 100, 50 stays
// the same at alpha 128, as the alpha is unassociated. A 16-bit sample comes down to its high
// byte: 0xF0FF gives 0xF0.
const TiffCase kTiffCases[] = {
    {"rgb8",
     {2, 1, 3, 8, PHOTOMETRIC_RGB, false, {1, 2, 3, 4, 5, 6}, {}},
     {0xFF010203, 0xFF040506}},
    {"rgba8",
     {2, 1, 4, 8, PHOTOMETRIC_RGB, true, {200, 100, 50, 255, 200, 100, 50, 128}, {}},
     {0xFFC86432, 0x80C86432}},
    {"palette8",
     {2, 1, 1, 8, PHOTOMETRIC_PALETTE, false, {1, 2}, ColourMap()},
     {0xFFFF8000, 0xFF000040}},
    {"grey8",
     {2, 1, 1, 8, PHOTOMETRIC_MINISBLACK, false, {0x30, 0xF0}, {}},
     {0xFF303030, 0xFFF0F0F0}},
    {"grey16",
     {2, 1, 1, 16, PHOTOMETRIC_MINISBLACK, false, Native16({0x3000, 0xF0FF}), {}},
     {0xFF303030, 0xFFF0F0F0}},
    {"rgb16",
     {2,
      1,
      3,
      16,
      PHOTOMETRIC_RGB,
      false,
      Native16({0x0100, 0x0200, 0x0300, 0xFFFF, 0, 0x8000}),
      {}},
     {0xFF010203, 0xFFFF0080}},
    {"two_pages",
     {2, 1, 3, 8, PHOTOMETRIC_RGB, false, {1, 2, 3, 4, 5, 6}, {}, 2},
     {0xFF010203, 0xFF040506}},
};

class TiffVariants : public testing::TestWithParam<TiffCase> {};

TEST_P(TiffVariants, DecodeTheFirstPage) {
  const TiffCase& c = GetParam();
  const File file = codec_test::WriteTiff(c.spec);
  // The size must be that of one page, also for the file with two.
  ExpectPixels(file, 2, 1, c.expected, 1);
  const auto picture = DecodePicture(file);
  if (c.spec.photometric == PHOTOMETRIC_PALETTE) {
    // An 8-bit page brings its whole table of 256, although the picture uses two entries.
    ASSERT_EQ(picture->palette.size(), 256u);
    EXPECT_EQ(picture->palette[1], 0xFFFF8000u);
    EXPECT_EQ(picture->palette[2], 0xFF000040u);
  } else {
    EXPECT_TRUE(picture->palette.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(RgbRgbaPaletteGreyAndSixteenBits, TiffVariants,
                         testing::ValuesIn(kTiffCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TiffDecoder, ReadsFromAFile) {
  const std::string path = testing::TempDir() + "codec_from_file.tif";
  const File bytes = codec_test::WriteTiff(kTiffCases[0].spec);
  // Binary mode, so that no byte of the picture is translated on the way to disk.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Closing flushes the buffered bytes, which must be on disk before the decoder opens the path.
  std::fclose(file);
  const auto picture = platform::codec::DecodePictureFile(path);
  // Removed before the checks, so a failed one leaves no file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->pixels, kTiffCases[0].expected);
}

}  // namespace
