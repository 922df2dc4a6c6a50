// Pictures loaded into a 32-bit image against ImageMagick reading the same files, composited
// over black as the image's pixels are: files of our own encoders and library-written
// variants of every PNG colour type, JPEG subsamplings, transparent GIF and RGB, palette and
// 16-bit TIFF, and BMP of every depth and both run-length compressions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image_window_env.h"
#include "platform/codec/encode.h"
#include "platform/system/file_replace.h"
#include "tests/platform/codec/library_files.h"
#include "tests/support/dib_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// A corpus of small pictures is built in memory, and each is written to a scratch folder and
// decoded twice: by ImageMagick through a pipe, and by GUV_LoadImage into an image of the same
// size. The two results are compared channel by channel, and the largest difference must stay
// within the file's tolerance. Both sides read the same file, so what an encoder loses does not
// count, just how the decoders differ. The pictures come from the program's own encoders, from the
// codec_test writers and from hand-written BMP data. Where the convert program is missing the test
// is skipped.
constexpr const char* kConvert = "/usr/bin/convert";
// libjpeg's J_COLOR_SPACE values (its header's macros clash with the platform's names).
constexpr int kJpegRgb = 2;
constexpr int kJpegYCbCr = 3;
// Neither side is a multiple of 2, 4 or 8, so BMP rows need padding (19 * 3 = 57 bytes, padded to
// 60) and JPEG blocks and halved chroma end in a partial unit.
constexpr int kWidth = 19;
constexpr int kHeight = 11;

struct ReferenceFile {
  std::string name;
  codec_test::File bytes;
  int tolerance;  // per channel: JPEG decoders round their transforms differently
  // The default suits the generated pictures; the hand-written BMPs give their own size.
  int width = kWidth;
  int height = kHeight;
};

// The steps differ for x, y and channel, so swapped axes, rows or channels change the values. The
// sum wraps at 256: for (18, 10) and channel 2 it is 234 + 290 + 142 = 666, which gives 154.
std::uint8_t Sample(int x, int y, int channel) {
  return static_cast<std::uint8_t>((x * 13 + y * 29 + channel * 71) & 0xFF);
}

// Samples are interleaved, row by row from the top. With two bytes per sample the second byte is
// the first of the next channel: the pixel at (0, 0) of a 16-bit RGB picture is 0, 71, 71, 142,
// 142, 213. The second bytes are thus not plain zeros, and reducing to 8 bits has something to
// round.
std::vector<std::uint8_t> Samples(int channels, int bytesPerSample = 1) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < channels; ++c) {
        for (int b = 0; b < bytesPerSample; ++b) out.push_back(Sample(x, y, c + b));
      }
    }
  }
  return out;
}

codec_test::File OurEncoding(const char* mimeType, bool indexed) {
  std::vector<std::uint32_t> rgb, colours(256);
  std::vector<std::uint8_t> indices;
  // The mask matters for the last two entries, whose products pass 24 bits: entry 255 becomes
  // 0x0203F9.
  for (int i = 0; i < 256; ++i) colours[i] = static_cast<std::uint32_t>(i * 0x010307) & 0xFFFFFF;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // At most 18 * 8 = 144 and 10 * 16 = 160, so green and blue stay inside their bytes without
      // a mask.
      rgb.push_back(std::uint32_t{Sample(x, y, 0)} << 16 | (x * 8) << 8 | (y * 16));
      indices.push_back(Sample(x, y, 1));
    }
  }
  platform::codec::SourceBitmap bitmap;
  bitmap.width = kWidth;
  bitmap.height = kHeight;
  // Just one form is filled in, either indices with their colours or plain RGB.
  if (indexed) {
    bitmap.indices = indices;
    bitmap.colours = colours;
  } else {
    bitmap.rgb = rgb;
  }
  // An encoder that fails makes value() throw, which fails the test here instead of adding an
  // empty file to the corpus.
  return platform::codec::FindEncoder(mimeType)->encode(bitmap, {.jpegQuality = 90}).value();
}

// The channels must match the colour type: 1 for grey (0) and palette (3), 3 for RGB (2), 2 for
// grey with alpha (4), 4 for RGBA (6). The depth must be 8 or 16, since bitDepth / 8 would be 0
// below that and leave the rows empty.
codec_test::File Png(int colourType, int bitDepth, int channels) {
  codec_test::PngSpec spec{.colourType = colourType,
                           .bitDepth = bitDepth,
                           .interlaced = false,
                           .width = kWidth,
                           .height = kHeight,
                           .rows = Samples(channels, bitDepth / 8),
                           .palette = {},
                           .paletteAlpha = {}};
  if (colourType == 3) {
    // The indices come from Samples and can be any byte, so the palette needs all 256 entries.
    for (int i = 0; i < 256; ++i) {
      spec.palette.insert(spec.palette.end(),
                          {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 40});
      // Every third entry is fully transparent and the others fade from 255 at entry 1 to 128 at
      // entry 254, so both full and partial blending over black are met.
      spec.paletteAlpha.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 0 : 255 - i / 2));
    }
  }
  return codec_test::WritePng(spec);
}

codec_test::File TransparentGif() {
  codec_test::GifSpec spec{.screenWidth = kWidth,
                           .screenHeight = kHeight,
                           .left = 0,
                           .top = 0,
                           .width = kWidth,
                           .height = kHeight,
                           .interlaced = false,
                           .transparent = 3,
                           .colours = {},
                           .indices = {}};
  for (int i = 0; i < 16; ++i) {
    spec.colours.insert(spec.colours.end(), {static_cast<std::uint8_t>(i * 16), 200,
                                             static_cast<std::uint8_t>(255 - i * 16)});
  }
  // The remainder keeps each index within the 16 colours. Some land on the transparent index 3,
  // such as the pixel at (15, 0): 15 * 13 = 195, and 195 % 16 = 3.
  for (std::uint8_t s : Samples(1)) spec.indices.push_back(s % 16);
  return codec_test::WriteGif(spec);
}

codec_test::File Tiff(int samplesPerPixel, int bits, int photometric) {
  codec_test::TiffSpec spec{.width = kWidth,
                            .height = kHeight,
                            .samplesPerPixel = samplesPerPixel,
                            .bits = bits,
                            .photometric = photometric,
                            .alpha = false,
                            .samples = Samples(samplesPerPixel, bits / 8),
                            .colourMap = {}};
  if (photometric == 3) {
    // A TIFF colour map holds all reds, then all greens, then all blues, hence the channel in the
    // outer loop. Entries are 16 bits wide and the largest blues wrap: 255 * 3 * 97 = 74205 is
    // stored as 8669.
    for (int c = 0; c < 3; ++c) {
      for (int i = 0; i < 256; ++i)
        spec.colourMap.push_back(static_cast<std::uint16_t>(i * (c + 1) * 97));
    }
  }
  return codec_test::WriteTiff(spec);
}

// The tolerance is 0 where decoding is exact, 1 where 16-bit values or alpha are rounded to 8
// bits, and 3 for JPEG.
std::vector<ReferenceFile> Corpus() {
  std::vector<ReferenceFile> files = {
      {"ours.bmp", OurEncoding("image/bmp", false), 0},
      {"ours8.bmp", OurEncoding("image/bmp", true), 0},
      {"ours.png", OurEncoding("image/png", false), 0},
      {"ours8.png", OurEncoding("image/png", true), 0},
      {"ours.gif", OurEncoding("image/gif", false), 0},
      {"ours8.gif", OurEncoding("image/gif", true), 0},
      {"ours.tif", OurEncoding("image/tiff", false), 0},
      {"ours8.tif", OurEncoding("image/tiff", true), 0},
      {"ours.jpg", OurEncoding("image/jpeg", false), 3},
      {"grey8.png", Png(0, 8, 1), 0},
      {"grey16.png", Png(0, 16, 1), 1},
      {"rgb8.png", Png(2, 8, 3), 0},
      {"rgb16.png", Png(2, 16, 3), 1},
      {"palette.png", Png(3, 8, 1), 1},
      {"greyalpha.png", Png(4, 8, 2), 1},
      {"rgba.png", Png(6, 8, 4), 1},
      {"transparent.gif", TransparentGif(), 0},
      {"rgb.tif", Tiff(3, 8, 2), 0},
      {"palette.tif", Tiff(1, 8, 3), 1},
      {"rgb16.tif", Tiff(3, 16, 2), 1},
  };
  // Four colours are enough because the pixel data that uses this table holds no index above 3.
  const codec_test::Pixels table = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
  // Readers take the core header's table as full (2^bits entries).
  codec_test::Pixels fullTable(256);
  for (std::uint32_t i = 0; i < 256; ++i) fullTable[i] = i * 0x030507u & 0xFFFFFFu;
  // In order: header size, width, height, bits per pixel, compression, colours, channel masks and
  // pixel data. Rows are padded to 4 bytes and run from the bottom up, except where the height is
  // negative. In the 1-bit picture 0x40 is the bottom row, indices 0, 1, 0, and 0xA0 the top one,
  // 1, 0, 1.
  const codec_test::Dib bmps[] = {
      {40, 3, 2, 1, 0, {0xFF0000, 0x0000FF}, {}, {0x40, 0, 0, 0, 0xA0, 0, 0, 0}},
      {40, 3, 2, 4, 0, table, {}, {0x21, 0x00, 0, 0, 0x01, 0x20, 0, 0}},
      {12, 3, 2, 8, 0, fullTable, {}, {2, 2, 2, 0, 0, 1, 2, 0}},
      {40, 3, -2, 8, 0, table, {}, {2, 3, 2, 0, 0, 1, 2, 0}},
      {40,
       3,
       2,
       16,
       0,
       {},
       {},
       {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0}},
      {40,
       3,
       2,
       16,
       3,
       {},
       {0xF800, 0x07E0, 0x001F},
       {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0, 0x10, 0x84, 0, 0, 0, 0, 0, 0}},
      {40, 3, 2, 24, 0, {}, {}, {3,    2,    1,    6, 5, 4, 9, 8, 7, 0, 0, 0,
                                 0x0C, 0x0B, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {40, 3, 1, 32, 0, {}, {}, {3, 2, 1, 0, 6, 5, 4, 0, 9, 8, 7, 0}},
      // Runs and absolute runs, row by row to the end of the bitmap.
      {40, 4, 2, 8, 1, table, {}, {4, 1, 0, 0, 0, 4, 0, 1, 2, 3, 0, 0, 0, 1}},
      {40, 4, 2, 4, 2, table, {}, {4, 0x12, 0, 0, 0, 4, 0x31, 0x20, 0, 0, 0, 1}},
  };
  for (const codec_test::Dib& dib : bmps) {
    // The name is built from the fields that tell the cases apart, so the top-down picture is
    // "bits8_c0_h40_-2.bmp". Its sign is dropped for the expected height, which must be positive.
    files.push_back({"bits" + std::to_string(dib.bits) + "_c" + std::to_string(dib.compression) +
                         "_h" + std::to_string(dib.headerSize) + "_" + std::to_string(dib.height) +
                         ".bmp",
                     dib.File(), 0, dib.width, std::abs(dib.height)});
  }
  // Horizontal and vertical sampling factors: {1, 1} keeps full chroma, {2, 2} halves it both
  // ways.
  const int subsamplings[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  for (const auto& hv : subsamplings) {
    files.push_back(
        {"yuv" + std::to_string(hv[0]) + std::to_string(hv[1]) + ".jpg",
         codec_test::WriteJpeg(kWidth, kHeight, 3, kJpegRgb, kJpegYCbCr, Samples(3), hv[0], hv[1]),
         3});
  }
  return files;
}

// ImageMagick's RGB of the file over a black background, or empty when it fails.
std::vector<std::uint8_t> ConvertRgb(const std::string& path) {
  // The quotes keep a path with spaces in one piece for the shell; a path containing a single
  // quote would break the command. The output is raw RGB bytes without a header, so its length
  // follows from the picture's size alone.
  const std::string command = std::string(kConvert) + " '" + path +
                              "' -background black -alpha remove -alpha off -depth 8 rgb:-";
  std::vector<std::uint8_t> rgb;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return rgb;
  std::uint8_t buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    rgb.insert(rgb.end(), buffer, buffer + n);
  }
  // Output from a failed run is thrown away, so that a partial picture is not taken for a
  // reference.
  return pclose(pipe) == 0 ? rgb : std::vector<std::uint8_t>{};
}

using DecodeReference = ImageWindows;

TEST_F(DecodeReference, LoadedPicturesMatchImageMagick) {
  if (access(kConvert, X_OK) != 0) GTEST_SKIP() << kConvert << " is missing";
  ScratchFolder folder;
  for (const ReferenceFile& file : Corpus()) {
    SCOPED_TRACE(file.name);
    const std::string path = folder.File(file.name);
    ASSERT_TRUE(platform::ReplaceFileContents(path, file.bytes) == 0);
    const std::vector<std::uint8_t> reference = ConvertRgb(path);
    // This catches a failed conversion, which gives an empty vector, and it keeps the indexing
    // below within the reference.
    ASSERT_EQ(reference.size(), std::size_t{3} * file.width * file.height);
    ASSERT_EQ(GUV_CreateImageFL(0, "ref", 0, 0, file.width, file.height, 100), 0);
    // Loading and reading pixels name no image and work on the selected one.
    GUV_SelectImage(0);
    ASSERT_EQ(GUV_LoadImage(path.c_str(), 0, 0), 0);
    int worst = 0;
    for (int y = 0; y < file.height; ++y) {
      for (int x = 0; x < file.width; ++x) {
        const auto pixel = static_cast<std::uint32_t>(GUV_GetPixel(x, y));
        const std::uint8_t* theirs = &reference[3 * (y * file.width + x)];
        for (int c = 0; c < 3; ++c) {
          // A pixel is 0xRRGGBB and the reference stores red first, so channel 0 is shifted by 16,
          // 1 by 8 and 2 by 0. For 0xCA5D78 channel 1 is 0x5D, or 93.
          worst =
              std::max(worst, std::abs(static_cast<int>(pixel >> (16 - 8 * c) & 0xFF) - theirs[c]));
        }
      }
    }
    // One check on the largest difference reports a bad file once, not once for each wrong pixel.
    EXPECT_LE(worst, file.tolerance);
    // Image 0 is created anew at the next file's size.
    GUV_DestroyImage(0);
  }
}

}  // namespace
