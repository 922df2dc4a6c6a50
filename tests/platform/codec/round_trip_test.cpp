// Every encoder, given a colour and an indexed bitmap, writes a file the decoders read back
// as the same picture (within JPEG's loss), carrying the colour table where the format has one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/system/file_replace.h"

namespace {

using platform::codec::DecodePicture;
using platform::codec::EncodeOptions;
using platform::codec::FindEncoder;
using platform::codec::Picture;
using platform::codec::SourceBitmap;

constexpr int kWidth = 7;  // odd, so that BMP rows are padded
constexpr int kHeight = 5;

// All 256 entries differ: 7 is odd, so i * 7 % 256 takes each byte value once, while green falls
// and blue climbs at half speed. Entry 200 is red 120 (1400 - 5 * 256), green 55, blue 100, so
// swapped channels or a shifted table show up.
std::vector<std::uint32_t> Colours() {
  std::vector<std::uint32_t> colours(256);
  for (std::uint32_t i = 0; i < 256; ++i) colours[i] = (i * 7 % 256) << 16 | (255 - i) << 8 | i / 2;
  return colours;
}

std::vector<std::uint8_t> Indices() {
  std::vector<std::uint8_t> indices(kWidth * kHeight);
  // The cast wraps modulo 256: pixel 7 gives 259, which becomes index 3. 37 is odd, so the 35
  // pixels name 35 different entries.
  for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i * 37);
  return indices;
}

// Smooth, as photographs are, so that JPEG's error stays small; the top byte must be ignored.
std::vector<std::uint32_t> Rgb() {
  // Row by row from y = 0. Red stays within 40 to 160 and green within 60 to 180, so no channel
  // spills into its neighbour.
  std::vector<std::uint32_t> rgb;
  for (std::uint32_t y = 0; y < kHeight; ++y) {
    for (std::uint32_t x = 0; x < kWidth; ++x)
      rgb.push_back(0xAB000000u | (40 + x * 20) << 16 | (60 + y * 30) << 8 | 128);
  }
  return rgb;
}

// The largest difference among the three low bytes; the loop stops before shift 24, so the top
// byte has no say. For 0x102030 and 0x122F30 the channels differ by 2, 15 and 0, and the result is
// 15.
int Distance(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    most = std::max(
        most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  }
  return most;
}

struct Case {
  const char* mime;
  bool indexed;
  int tolerance;      // largest channel error
  bool keepsPalette;  // the decoded picture carries the 256 entries
};

class RoundTrip : public testing::TestWithParam<Case> {};

TEST_P(RoundTrip, DecodesWhatWasEncoded) {
  const Case& c = GetParam();
  const std::vector<std::uint32_t> colours = Colours(), rgb = Rgb();
  const std::vector<std::uint8_t> indices = Indices();
  // The three empty members are, in order, the true-colour pixels, the indices and the colour
  // table. A case fills either the first or the other two, never both forms.
  SourceBitmap bitmap{kWidth, kHeight, {}, {}, {}};
  if (c.indexed) {
    bitmap.indices = indices;
    bitmap.colours = colours;
  } else {
    bitmap.rgb = rgb;
  }
  const auto* encoder = FindEncoder(c.mime);
  ASSERT_NE(encoder, nullptr);
  const auto file = encoder->encode(bitmap, EncodeOptions{});
  ASSERT_TRUE(file.has_value());
  const std::optional<Picture> picture = DecodePicture(*file);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, kWidth);
  ASSERT_EQ(picture->height, kHeight);
  for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
    // Decoded pixels are opaque whatever the source held in its top byte, which is 0xAB in the
    // true-colour picture.
    EXPECT_EQ(picture->pixels[i] >> 24, 0xFFu) << i;
    EXPECT_LE(Distance(picture->pixels[i], bitmap.Colour(i)), c.tolerance) << "pixel " << i;
  }
  if (c.keepsPalette) {
    // The whole table has to come back in its order, including the entries that none of the 35
    // pixels uses.
    ASSERT_EQ(picture->palette.size(), 256u);
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(picture->palette[i], 0xFF000000u | colours[i]);
  } else if (!c.indexed) {
    // A true-colour source yields no table, except in GIF, whose pixels are indices by design.
    EXPECT_TRUE(picture->palette.empty() || std::string(c.mime) == "image/gif");
  }
}

// The true-colour GIF case can demand an error of 0 because 35 pixels need at most 35 table
// entries. The indexed JPEG case allows 60 since neighbouring indices give unrelated colours,
// which JPEG's loss hits much harder than the smooth picture.
INSTANTIATE_TEST_SUITE_P(
    EveryEncoder, RoundTrip,
    testing::Values(Case{"image/bmp", false, 0, false}, Case{"image/bmp", true, 0, true},
                    Case{"image/png", false, 0, false}, Case{"image/png", true, 0, true},
                    Case{"image/tiff", false, 0, false}, Case{"image/tiff", true, 0, true},
                    Case{"image/gif", false, 0, false}, Case{"image/gif", true, 0, true},
                    Case{"image/jpeg", false, 16, false}, Case{"image/jpeg", true, 60, false}));

TEST(Encoders, AreFoundByTheirExactMimeType) {
  const std::pair<const char*, const char*> table[] = {{"image/bmp", ".bmp"},
                                                       {"image/jpeg", ".jpg"},
                                                       {"image/gif", ".gif"},
                                                       {"image/png", ".png"},
                                                       {"image/tiff", ".tif"}};
  for (const auto& [mime, extension] : table) {
    const auto* encoder = FindEncoder(mime);
    ASSERT_NE(encoder, nullptr) << mime;
    EXPECT_EQ(encoder->extension, extension);
  }
  // Near misses: the lookup neither folds case nor accepts an alias.
  for (const char* wrong : {"image/PNG", "image/jpg", "image/x-icon", ""}) {
    EXPECT_EQ(FindEncoder(wrong), nullptr) << wrong;
  }
}

TEST(Encoders, RefuseBitmapsThatDoNotHoldTheirSize) {
  const std::vector<std::uint32_t> rgb(6);
  const std::vector<std::uint32_t> shortTable(16);
  const std::vector<std::uint8_t> indices(6);
  // In turn: a width of zero, six pixels where 2 x 4 needs eight, and six indices that fit 2 x 3
  // but come with 16 colours instead of 256.
  const SourceBitmap bad[] = {
      {0, 3, rgb, {}, {}}, {2, 4, rgb, {}, {}}, {2, 3, {}, indices, shortTable}};
  for (const auto& encoder : platform::codec::Encoders()) {
    for (const SourceBitmap& bitmap : bad) {
      EXPECT_FALSE(encoder.encode(bitmap, EncodeOptions{}).has_value()) << encoder.mimeType;
    }
  }
}

// A 64 x 64 noisy picture: a lower quality gives a smaller file and a larger error, and
// quality 0 still writes a readable file.
TEST(JpegEncoder, QualityTradesSizeForError) {
  std::vector<std::uint32_t> rgb(64 * 64);
  std::uint32_t seed = 1;
  // A fixed seed makes the noise the same in each run. The product wraps modulo 2^32, and the
  // shift drops the generator's weak low bits: the first state, 0x41C67EA6, gives the pixel
  // 0x41C67E.
  for (auto& pixel : rgb) pixel = (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFFFF;
  const SourceBitmap bitmap{64, 64, rgb, {}, {}};
  std::size_t previousSize = 0;
  // Qualities must ascend, as each file is compared with the one before; the first has only to be
  // larger than zero bytes.
  for (const int quality : {0, 10, 50, 90, 100}) {
    const auto file = FindEncoder("image/jpeg")->encode(bitmap, EncodeOptions{quality});
    ASSERT_TRUE(file.has_value()) << quality;
    EXPECT_GT(file->size(), previousSize) << quality;
    previousSize = file->size();
    EXPECT_TRUE(DecodePicture(*file).has_value()) << quality;
  }
}

// More than 256 colours: the GIF encoder's table stays close to every one of a smooth ramp.
TEST(GifEncoder, QuantizesRichColourBitmaps) {
  // Red and green alone tell the 32 x 32 pixels apart, so 1024 colours compete for 256 entries.
  // The largest channel value is 248, so nothing carries over.
  std::vector<std::uint32_t> rgb;
  for (std::uint32_t y = 0; y < 32; ++y) {
    for (std::uint32_t x = 0; x < 32; ++x) rgb.push_back(x * 8 << 16 | y * 8 << 8 | (x + y) * 4);
  }
  const SourceBitmap bitmap{32, 32, rgb, {}, {}};
  const auto file = FindEncoder("image/gif")->encode(bitmap, EncodeOptions{});
  ASSERT_TRUE(file.has_value());
  const auto picture = DecodePicture(*file);
  ASSERT_TRUE(picture.has_value());
  for (std::size_t i = 0; i < rgb.size(); ++i)
    EXPECT_LE(Distance(picture->pixels[i], rgb[i]), 24) << i;
}

TEST(FileWriting, WritesAndReadsBackThroughTheFileSystem) {
  const std::string path = testing::TempDir() + "codec_round_trip.png";
  const std::vector<std::uint32_t> rgb = Rgb();
  const auto file =
      FindEncoder("image/png")->encode({kWidth, kHeight, rgb, {}, {}}, EncodeOptions{});
  ASSERT_TRUE(file.has_value());
  ASSERT_TRUE(platform::ReplaceFileContents(path, *file) == 0);
  const auto picture = platform::codec::DecodePictureFile(path);
  ASSERT_TRUE(picture.has_value());
  // With rows of 7, pixel 8 is x = 1, y = 1, which proves the row step too: red 60, green 90, blue
  // 128, hence 0xFF3C5A80.
  EXPECT_EQ(picture->pixels[8], 0xFF000000u | (rgb[8] & 0xFFFFFF));
  // The file goes before the next check, which needs the same path to name nothing.
  std::remove(path.c_str());
  EXPECT_FALSE(platform::codec::DecodePictureFile(path).has_value());
  EXPECT_FALSE(platform::codec::DecodePictureFile(testing::TempDir()).has_value())
      << "a folder is no picture, and reading it does not throw";
}

}  // namespace
