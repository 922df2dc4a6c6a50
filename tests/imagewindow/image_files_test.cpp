// Loading picture files into images and saving images: placement and clipping, the colour
// table of 8-bit images, the result codes, the extension rule and round trips through every
// writable format at both depths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "image_window_env.h"
#include "imagewindow/image_file_paths.h"
#include "imagewindow/image_file_settings.h"
#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/gdi/gdi.h"
#include "platform/system/file_replace.h"
#include "tests/platform/codec/library_files.h"
#include "tests/support/failing_disk.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"

using platform::RGBQUAD;

namespace {

// Checks picture loading and saving through the public GUV calls, with images of known pixels and
// files read back from a scratch folder. Those calls work on the current slot, so a test creates
// an image, selects it and fills it before it loads or saves. Loads are checked pixel by pixel
// with GUV_GetPixel; saves by result code, by the files left in the folder, or by decoding the
// file and comparing it with what the image shows. The name and filter rules are tested on their
// own, without an image.
class ImageFiles : public ImageWindows {
 protected:
  ScratchFolder folder_;
};

// Every pixel of the picture differs: x in the high bits, y in the low ones.
std::uint32_t Numbered(int x, int y) {
  // The low nine bits hold y, so values are unique only for y below 512. Pixel (1, 2) is 512 + 2 =
  // 514.
  return static_cast<std::uint32_t>(x) << 9 | y;
}

std::string WriteNumberedPng(const ScratchFolder& folder, int width, int height) {
  std::vector<std::uint32_t> rgb;
  // Rows from the top, so pixel (x, y) is element y * width + x.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rgb.push_back(Numbered(x, y));
  }
  platform::codec::SourceBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.rgb = rgb;
  const auto bytes = platform::codec::FindEncoder("image/png")->encode(bitmap, {});
  const std::string path = folder.File("numbered.png");
  // The check of bytes comes first, so a failed encoding is reported here and not dereferenced.
  // ReplaceFileContents gives 0 on success.
  EXPECT_TRUE(bytes && platform::ReplaceFileContents(path, *bytes) == 0);
  return path;
}

// Works on whichever slot is current, so the image must be created and selected first. For an
// 8-bit image the value is a table index, not a colour.
void FillCurrent(int colour) {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) GUV_SetPixel(x, y, colour);
  }
}

// Differs from every pixel of the numbered picture: its bits above the ninth give 21990, far
// beyond the largest column, 639.
constexpr int kUntouched = 0x00ABCDEF;

// For loading, x and y are the picture's offset in the image; the round trips reuse them as the
// width and height of the saved area.
struct Placement {
  int width, height, x, y;
};

TEST_F(ImageFiles, PictureLandsAtItsOwnSizeClippedToTheImage) {
  const std::string path = WriteNumberedPng(folder_, 640, 480);
  const Placement cases[] = {
      {320, 240, 0, 0},     // the picture's top-left quarter fills the image
      {1000, 1000, 0, 0},   // the rest of the image keeps its pixels
      {320, 240, -100, 0},  // the first 100 columns are cut off
      {700, 500, 30, -20},
  };
  for (const Placement& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
    ASSERT_EQ(GUV_CreateImageFL(0, "load", 0, 0, c.width, c.height, 100), 0);
    GUV_SelectImage(0);
    FillCurrent(kUntouched);
    ASSERT_EQ(GUV_LoadImage(path.c_str(), c.x, c.y), 0);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        // Image to picture coordinates. At offset -100, image pixel (0, 0) shows picture pixel
        // (100, 0), value 51200. At offset 30, -20, columns 30 to 669 and rows 0 to 459 are drawn
        // and the rest keeps the fill.
        const int px = x - c.x, py = y - c.y;
        const bool drawn = px >= 0 && px < 640 && py >= 0 && py < 480;
        const int expected = drawn ? static_cast<int>(Numbered(px, py)) : kUntouched;
        // Counted and checked once per case, since a wrong placement could otherwise print up to a
        // million failures.
        wrong += GUV_GetPixel(x, y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
    GUV_DestroyImage(0);
  }
}

TEST_F(ImageFiles, UnreadableFilesAndFreeSlotsChangeNothing) {
  ASSERT_EQ(GUV_CreateImageFL(0, "load", 0, 0, 8, 8, 100), 0);
  GUV_SelectImage(0);
  FillCurrent(kUntouched);
  const std::string text = folder_.File("notes.png");
  platform::ReplaceFileContents(text, std::vector<std::uint8_t>{'h', 'i'});
  // A file that is not there, a file with a picture's name but no picture in it, and a folder.
  for (const std::string& path : {folder_.File("missing.png"), text, folder_.File("")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(GUV_LoadImage(path.c_str(), 0, 0), 1);
  }
  EXPECT_EQ(GUV_GetPixel(3, 3), kUntouched);
  GUV_DestroyImage(0);
  // The picture is readable this time, so the 2 comes from the slot, which has just been
  // destroyed.
  EXPECT_EQ(GUV_LoadImage(WriteNumberedPng(folder_, 4, 4).c_str(), 0, 0), 2);
}

TEST_F(ImageFiles, SixteenColourPictureWritesSixteenTableEntries) {
  // Colour type 3 is PNG's palette type; at 4 bits a pixel, a row of four pixels takes two bytes.
  codec_test::PngSpec spec{.colourType = 3,
                           .bitDepth = 4,
                           .interlaced = false,
                           .width = 4,
                           .height = 4,
                           .rows = {},
                           .palette = {},
                           .paletteAlpha = {}};
  for (int i = 0; i < 16; ++i) {
    spec.palette.insert(spec.palette.end(),
                        {static_cast<std::uint8_t>(200 + i), static_cast<std::uint8_t>(i * 3), 7});
  }
  for (int row = 0; row < 4; ++row) {  // pixel (x, y) is index 4y + x, two per byte
    // The left pixel goes in the high half of the byte: row 1 holds indices 4 to 7 and is written
    // as 0x45, 0x67.
    spec.rows.push_back(static_cast<std::uint8_t>((4 * row) << 4 | (4 * row + 1)));
    spec.rows.push_back(static_cast<std::uint8_t>((4 * row + 2) << 4 | (4 * row + 3)));
  }
  const std::string path = folder_.File("sixteen.png");
  ASSERT_TRUE(platform::ReplaceFileContents(path, codec_test::WritePng(spec)) == 0);

  ASSERT_EQ(GUV_CreateImage8FL(0, "eight", 0, 0, 6, 6, 100), 0);
  GUV_SelectImage(0);
  // An index outside the picture's 0 to 15, so untouched pixels can be told from drawn ones.
  FillCurrent(250);
  ASSERT_EQ(GUV_LoadImage(path.c_str(), 1, 1), 0);
  RGBQUAD table[256];
  ASSERT_EQ(GUV_GetPalette(table), 0);
  for (int i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    // PNG stores red first, RGBQUAD blue first. Entry 5 is 205, 15, 7 in the file and {7, 15, 205,
    // 0} in the table. Entries from 16 on keep the grey ramp of a new image.
    const RGBQUAD expected =
        i < 16 ? RGBQUAD{7, static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(200 + i), 0}
               : RGBQUAD{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i),
                         static_cast<std::uint8_t>(i), 0};
    // Compared as ints, so a failure prints numbers and not characters.
    EXPECT_EQ(std::vector<int>(
                  {table[i].rgbBlue, table[i].rgbGreen, table[i].rgbRed, table[i].rgbReserved}),
              std::vector<int>({expected.rgbBlue, expected.rgbGreen, expected.rgbRed, 0}));
  }
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool drawn = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      // With the picture at (1, 1), image pixel (2, 3) holds index 4 * 2 + 1 = 9.
      EXPECT_EQ(GUV_GetPixel(x, y), drawn ? 4 * (y - 1) + (x - 1) : 250) << x << "," << y;
    }
  }
}

TEST_F(ImageFiles, TransparentPixelsKeepWhatIsUnder) {
  // Colour type 6 is RGB with alpha, four bytes a pixel, so rows holds three pixels.
  codec_test::PngSpec spec{.colourType = 6,
                           .bitDepth = 8,
                           .interlaced = false,
                           .width = 3,
                           .height = 1,
                           .rows = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 128},
                           .palette = {},
                           .paletteAlpha = {}};
  const std::string path = folder_.File("alpha.png");
  ASSERT_TRUE(platform::ReplaceFileContents(path, codec_test::WritePng(spec)) == 0);
  ASSERT_EQ(GUV_CreateImageFL(0, "alpha", 0, 0, 3, 1, 100), 0);
  GUV_SelectImage(0);
  FillCurrent(0x00FF00);
  ASSERT_EQ(GUV_LoadImage(path.c_str(), 0, 0), 0);
  EXPECT_EQ(GUV_GetPixel(0, 0), 0xFF0000);
  EXPECT_EQ(GUV_GetPixel(1, 0), 0x00FF00);
  // Alpha 128 keeps 127 of the green's 255 (0x7F) and adds 128 of blue (0x80).
  EXPECT_EQ(GUV_GetPixel(2, 0), 0x007F80);  // half blue over green
}

TEST_F(ImageFiles, PaletteReadingCodes) {
  RGBQUAD table[256];
  GUV_SelectImage(3);
  // 1 stands for a free slot, 2 for an image without a colour table and 3 for a null table. The
  // slot is recreated in 8 bits before the null check, so that neither of the other codes applies.
  EXPECT_EQ(GUV_GetPalette(table), 1);
  ASSERT_EQ(GUV_CreateImageFL(3, "colour", 0, 0, 2, 2, 100), 0);
  EXPECT_EQ(GUV_GetPalette(table), 2);
  GUV_DestroyImage(3);
  ASSERT_EQ(GUV_CreateImage8FL(3, "eight", 0, 0, 2, 2, 100), 0);
  EXPECT_EQ(GUV_GetPalette(nullptr), 3);
  const RGBQUAD set[2] = {{1, 2, 3, 0}, {4, 5, 6, 0}};
  ASSERT_EQ(GUV_SetPalette(set, 2), 0);
  ASSERT_EQ(GUV_GetPalette(table), 0);
  // The fields run blue, green, red, so the 6 in third place is the red of entry 1. Only two
  // entries were set; entry 2 is still the grey ramp's.
  EXPECT_EQ(table[1].rgbRed, 6);
  EXPECT_EQ(table[2].rgbRed, 2);  // the grey ramp beyond
}

TEST(ImageFileNames, ExtensionRule) {
  struct Case {
    const char16_t* path;
    const char16_t* extension;
    const char16_t* expected;
  };
  // An extension that matches, whatever its case, stays as typed. Longer spellings such as ".jpeg"
  // do not count as ".jpg" and get a second extension, while a name that is nothing but the
  // extension counts as having it.
  const Case cases[] = {
      {u"photo", u".png", u"photo.png"},
      {u"photo.png", u".png", u"photo.png"},
      {u"photo.PNG", u".png", u"photo.PNG"},
      {u"a", u".bmp", u"a.bmp"},
      {u"photo.jpeg", u".jpg", u"photo.jpeg.jpg"},
      {u"photo.tiff", u".tif", u"photo.tiff.tif"},
      {u"", u".gif", u".gif"},
      {u".Gif", u".gif", u".Gif"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppendExtension(c.path, c.extension), std::u16string(c.expected));
  }
  // 258 + 4 would be 262 units; the result is cut to 259.
  EXPECT_EQ(AppendExtension(std::u16string(258, u'x'), u".png").size(), 259u);
}

TEST(ImageFileNames, AnsiPathsOpenAsUtf8) {
  // The four bytes before ".png" are two double-byte characters, which take three bytes each in
  // UTF-8.
  EXPECT_EQ(FileSystemPath(AnsiPathToUtf16("\x93\xfa\x96\x7b.png")),
            "\xe6\x97\xa5\xe6\x9c\xac.png");
  EXPECT_EQ(AnsiPathToUtf16(std::string(300, 'a').c_str()).size(), 259u);
}

TEST(ImageFileNames, SaveFiltersPickFormats) {
  // Indexed by filter number. Filters 1 and 2 both save as BMP, format 0; 0 and 7 lie outside the
  // six filters and give -1.
  const int expected[] = {-1, 0, 0, 1, 2, 3, 4, -1};
  for (int filter = 0; filter <= 7; ++filter) {
    EXPECT_EQ(SaveFormatOfFilter(filter), expected[filter]) << filter;
  }
  EXPECT_EQ(LoadFilterIndex, 2);
  // Filter numbers count from 1 and the array from 0, hence the - 1.
  EXPECT_STREQ(kImageFileFilters[LoadFilterIndex - 1].pattern, "*.BMP;*.RLE;*.DIB");
}

TEST_F(ImageFiles, SavedNamesFollowTheExtensionRule) {
  ASSERT_EQ(GUV_CreateImageFL(0, "save", 0, 0, 2, 2, 100), 0);
  GUV_SelectImage(0);
  struct Case {
    const char* name;
    int format;
    const char* written;
  };
  const Case cases[] = {
      {"photo", 3, "photo.png"},           {"photo.PNG", 3, "photo.PNG"},       {"a", 0, "a.bmp"},
      {"photo.jpeg", 1, "photo.jpeg.jpg"}, {"photo.tiff", 4, "photo.tiff.tif"}, {"g", 2, "g.gif"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GUV_SaveImage(2, 2, c.format, folder_.File(c.name).c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder_.File(c.written)));
  }
}

TEST_F(ImageFiles, SaveCodes) {
  const std::string path = folder_.File("x");
  GUV_SelectImage(4);
  // Slot 4 is still free, which gives 3. Once it exists, an empty area gives 2, and an unknown
  // format or a folder that is not there gives 1.
  EXPECT_EQ(GUV_SaveImage(2, 2, 3, path.c_str()), 3);
  ASSERT_EQ(GUV_CreateImageFL(4, "save", 0, 0, 2, 2, 100), 0);
  EXPECT_EQ(GUV_SaveImage(0, 2, 3, path.c_str()), 2);
  EXPECT_EQ(GUV_SaveImage(2, 0, 3, path.c_str()), 2);
  EXPECT_EQ(GUV_SaveImage(2, 2, 5, path.c_str()), 1);
  EXPECT_EQ(GUV_SaveImage(2, 2, 3, folder_.File("no/such/folder/x").c_str()), 1);
  // None of the refused calls may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(path + ".png"));
}

// A save that cannot be written whole gives 1 and leaves the older file and nothing else in
// `folder`; `limit` is the file size limit during the save, 0 for none.
void ExpectFailedSaveKeepsTheOlderFile(const std::string& folder, rlim_t limit) {
  ASSERT_EQ(GUV_CreateImageFL(0, "noise", 0, 0, 256, 256, 100), 0);
  GUV_SelectImage(0);
  // Noise over 256 x 256 pixels: even at three bytes a pixel the BMP needs 196608 bytes, more than
  // either caller leaves room for.
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) GUV_SetPixel(x, y, (x * 37 + y * 91) * 2654435761u & 0xFFFFFF);
  }
  const std::string path = folder + "/keep";
  // The temporary stream closes at the end of this statement, so the older file is on disk before
  // the save starts.
  std::ofstream(path + ".bmp", std::ios::binary) << "older bytes";
  {
    // Empty when limit is 0. Otherwise the limit lasts to the end of this block and is lifted
    // before the folder is read.
    std::optional<FileSizeLimit> lowered;
    if (limit != 0) lowered.emplace(limit);
    EXPECT_EQ(GUV_SaveImage(256, 256, 0, path.c_str()), 1);
  }
  EXPECT_EQ(FileBytes(path + ".bmp"), "older bytes");
  // Also catches a partly written file left under another name.
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"keep.bmp"});
}

TEST_F(ImageFiles, SaveOnAFullDiskGivesOneAndKeepsTheOlderFile) {
  // 64 << 10 is 65536 bytes: room for the older file but not for the new one.
  SmallTmpfs disk(64 << 10);
  // Without the mount the test is skipped, since the save would not meet a full disk.
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  ExpectFailedSaveKeepsTheOlderFile(disk.Folder(), 0);
}

TEST_F(ImageFiles, SaveBeyondTheFileSizeLimitGivesOneAndKeepsTheOlderFile) {
  // A folder of its own, because the helper expects keep.bmp to be its only entry.
  const std::string folder = folder_.File("limited");
  std::filesystem::create_directory(folder);
  ExpectFailedSaveKeepsTheOlderFile(folder, 4096);
}

TEST_F(ImageFiles, JpegQualityReachesTheEncoder) {
  ASSERT_EQ(GUV_CreateImageFL(0, "q", 0, 0, 64, 64, 100), 0);
  GUV_SelectImage(0);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) GUV_SetPixel(x, y, (x * 37 + y * 91) * 2654435761u & 0xFFFFFF);
  }
  ASSERT_EQ(GUV_SaveImage(64, 64, 1, folder_.File("best").c_str()), 0);
  {
    // Lowered for this one save and put back at the end of the block; the first file was written
    // at the value in force before.
    const ScopedValue quality(JpegQuality, 10);
    ASSERT_EQ(GUV_SaveImage(64, 64, 1, folder_.File("small").c_str()), 0);
  }
  EXPECT_LT(std::filesystem::file_size(folder_.File("small.jpg")),
            std::filesystem::file_size(folder_.File("best.jpg")) / 2);
}

// A w x h image in slot 0, current, whose pixels and colour table are fixed patterns: 32-bit
// colours of fewer than 256 values (so that GIF keeps them) in 4 x 4 blocks (so that JPEG's
// colour subsampling keeps them close), 8-bit indices into a table of distinct colours.
void MakePatterned(int depth, int w, int h) {
  ASSERT_EQ(depth == 8 ? GUV_CreateImage8FL(0, "p", 0, 0, w, h, 100)
                       : GUV_CreateImageFL(0, "p", 0, 0, w, h, 100),
            0);
  GUV_SelectImage(0);
  if (depth == 8) {
    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i) {
      // Blue equals the index, so no two entries share a colour. Entry 200 is blue 200, green 55,
      // red 164.
      table[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>(i / 2 + 64), 0};
    }
    GUV_SetPalette(table, 256);
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Column and row blocks go into separate bits: pixel (9, 6) is in block (2, 1) and becomes
      // 0x202060. The largest area, 29 x 17, has 8 x 5 blocks and so 40 colours, well within a
      // GIF's 256.
      GUV_SetPixel(x, y, depth == 8 ? (x + 5 * y) & 0xFF : (x / 4) << 20 | (y / 4) << 13 | 0x60);
    }
  }
}

// The colour the current image shows at (x, y); outside it, pixel value 0: black or entry 0.
std::uint32_t ShownColour(int x, int y) {
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  if (image.depth == 32) return static_cast<std::uint32_t>(GUV_GetPixel(x, y));
  // An 8-bit pixel is only an index, so the colour is looked up in the image's own table. Outside
  // the image that is entry 0, which MakePatterned sets to 0x40FF00 and not to black.
  RGBQUAD table[256];
  GUV_GetPalette(table);
  const RGBQUAD& e = table[GUV_GetPixel(x, y)];
  return std::uint32_t{e.rgbRed} << 16 | std::uint32_t{e.rgbGreen} << 8 | e.rgbBlue;
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Both sides become int before the subtraction, because an unsigned difference would wrap.
    // Bits 24 and up are left out, so a decoded pixel's alpha does not count. 0x102030 against
    // 0x0F2434 gives 4.
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xFF) -
                                         static_cast<int>(b >> shift & 0xFF)));
  }
  return largest;
}

struct RoundTrip {
  int depth, format;
  const char* extension;
  // The largest difference allowed in one channel: 0 for the lossless formats, 40 for JPEG.
  int tolerance;
};

// Saved areas wider and taller than the image (black beyond), and 3 pixels wide (8-bit rows
// padded in the image but packed in the file).
TEST_F(ImageFiles, RoundTripsThroughEveryFormatAndDepth) {
  const RoundTrip trips[] = {
      {32, 0, ".bmp", 0}, {32, 1, ".jpg", 40}, {32, 2, ".gif", 0}, {32, 3, ".png", 0},
      {32, 4, ".tif", 0}, {8, 0, ".bmp", 0},   {8, 1, ".jpg", 40}, {8, 2, ".gif", 0},
      {8, 3, ".png", 0},  {8, 4, ".tif", 0},
  };
  // Width and height of the image, then of the saved area. The last one reaches four columns and
  // two rows beyond its image.
  const Placement areas[] = {{29, 17, 29, 17}, {3, 5, 3, 5}, {29, 17, 33, 19}};
  for (const RoundTrip& trip : trips) {
    for (const Placement& area : areas) {
      // JPEG smears the sharp edge to the black columns; the exact formats check those.
      if (trip.format == 1 && area.x > area.width) continue;
      SCOPED_TRACE(testing::Message()
                   << trip.depth << "-bit " << trip.extension << " " << area.width << "x"
                   << area.height << " saved as " << area.x << "x" << area.y);
      MakePatterned(trip.depth, area.width, area.height);
      const std::string name = folder_.File("trip");
      ASSERT_EQ(GUV_SaveImage(area.x, area.y, trip.format, name.c_str()), 0);
      const auto picture = platform::codec::DecodePictureFile(name + trip.extension);
      ASSERT_TRUE(picture);
      ASSERT_EQ(picture->width, area.x);
      ASSERT_EQ(picture->height, area.y);
      int worst = 0;
      for (int y = 0; y < area.y; ++y) {
        for (int x = 0; x < area.x; ++x) {
          // The decoded rows are packed, so the step from row to row is the saved width and not
          // the image's.
          const std::uint32_t read = picture->pixels[y * area.x + x];
          // The decoder must give opaque pixels, also for the area beyond the image.
          EXPECT_EQ(read >> 24, 0xFFu);
          worst = std::max(worst, ChannelDifference(read, ShownColour(x, y)));
        }
      }
      EXPECT_LE(worst, trip.tolerance);
      if (trip.depth == 8 && trip.format != 1) {
        // The whole table is saved, although the pattern uses only part of it. JPEG has no colour
        // table and is left out.
        EXPECT_EQ(picture->palette.size(), 256u);
      }
      GUV_DestroyImage(0);
    }
  }
}

}  // namespace
