// Print files: the resolution and the lens settings stored in each format and read back, the
// size in millimetres within half a printer pixel, and nothing left under the name by a run
// that failed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/codec/decode.h"
#include "print/print_info.h"
#include "print/print_output.h"
#include "print/print_size.h"
#include "tests/support/scratch_folder.h"

namespace {

void Grey(int y, int rows, std::uint8_t* rgb, int width) {
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < width * 3; ++x)
      rgb[static_cast<std::size_t>(r) * width * 3 + x] =
          static_cast<std::uint8_t>((x + y + r) & 0xFF);
}

TEST(PrintFile, ResolutionSizeAndSettingsReadBackInEveryFormat) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  struct Case {
    const char* name;
    print::PrintFormat format;
    double dpi;
    double widthMm, heightMm;
  };
  const Case cases[] = {
      {"a.png", print::PrintFormat::kPng, 600, 25.4, 10},
      {"b.png", print::PrintFormat::kPng, 720, 33.3, 7.7},
      {"c.tif", print::PrintFormat::kTiff, 1200, 12.34, 5},
      {"d.tiff", print::PrintFormat::kTiff, 2400, 3, 2},
      {"e.jpg", print::PrintFormat::kJpeg, 600, 20, 15},
  };
  for (const Case& c : cases) {
    const int width =
        static_cast<int>(print::PixelsOf(c.widthMm, print::LengthUnit::kMillimetre, c.dpi));
    const int height =
        static_cast<int>(print::PixelsOf(c.heightMm, print::LengthUnit::kMillimetre, c.dpi));
    const std::string path = folder.File(c.name);
    EXPECT_EQ(print::PrintFormatOf(path), c.format);
    print::PrintOutput out{
        path, c.format, {width, height, c.dpi, c.dpi, "lpi=60.12 views=2", 90}, 2};
    std::string why;
    ASSERT_EQ(print::WritePrintFile(
                  out, [&](int y, int rows, std::uint8_t* rgb) { Grey(y, rows, rgb, width); },
                  nullptr, &why),
              print::WriteOutcome::kWritten)
        << why;
    const auto info = print::ReadPrintFileInfo(path, &why);
    ASSERT_TRUE(info) << why;
    EXPECT_EQ(info->width, width);
    EXPECT_EQ(info->height, height);
    // PNG stores whole pixels per metre: 600 dpi is 23622 per metre, 599.9988 dpi; the
    // nearest whole number per metre is within half of 0.0254 dpi.
    EXPECT_NEAR(info->dpiX, c.dpi, 0.0128) << c.name;
    EXPECT_NEAR(info->dpiY, c.dpi, 0.0128) << c.name;
    EXPECT_LE(std::fabs(info->width * 25.4 / info->dpiX - c.widthMm), 0.5 * 25.4 / c.dpi) << c.name;
    EXPECT_LE(std::fabs(info->height * 25.4 / info->dpiY - c.heightMm), 0.5 * 25.4 / c.dpi)
        << c.name;
    EXPECT_EQ(info->lensSettings, "lpi=60.12 views=2") << c.name;
    const auto picture = platform::codec::DecodePictureFile(path);
    ASSERT_TRUE(picture) << c.name;
    if (c.format != print::PrintFormat::kJpeg) {
      EXPECT_EQ(picture->pixels[static_cast<std::size_t>(width) + 1] & 0xFFFFFF, 0x040506u)
          << c.name;
    }
  }
  // Only the files themselves: no temporary file left beside them.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 5);
}

// A writer whose disk fills after the first band.
class FailingAfterOneBand final : public print::PrintRowWriter {
 public:
  bool WriteRows(const std::uint8_t*, int) override { return calls_++ == 0; }
  bool Finish() override { return true; }

 private:
  int calls_ = 0;
};

TEST(PrintFile, AFailedRunKeepsTheOlderFileAndLeavesNoTemporaryFile) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  const std::string path = folder.File("print.png");
  { std::ofstream(path) << "older print"; }
  // A band renderer that writes no row: the writer stops at the first band the disk refuses.
  FailingAfterOneBand writer;
  EXPECT_FALSE(print::WriteBands(
      10, 200, 4, [](int, int, std::uint8_t*) {}, writer, nullptr));
  // The whole path: an unwritable folder is refused before anything is rendered.
  std::string why;
  print::PrintOutput out{folder.File("no-such-folder/print.png"),
                         print::PrintFormat::kPng,
                         {10, 10, 600, 600, "", 95},
                         1};
  bool rendered = false;
  EXPECT_EQ(print::WritePrintFile(
                out, [&](int, int, std::uint8_t*) { rendered = true; }, nullptr, &why),
            print::WriteOutcome::kCannotCreate);
  EXPECT_FALSE(rendered);
  EXPECT_NE(why.find("cannot write in folder"), std::string::npos) << why;
  std::ifstream older(path);
  std::string text;
  std::getline(older, text);
  EXPECT_EQ(text, "older print");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(PrintSize, MillimetresInchesAndPixels) {
  struct Case {
    const char* text;
    double dpi;
    std::int64_t width, height;
  };
  const Case cases[] = {
      {"100x150", 600, 2362, 3543},      {"100x150mm", 600, 2362, 3543},
      {"4x6in", 600, 2400, 3600},        {"4x6in", 720, 2880, 4320},
      {"2400x3600px", 1200, 2400, 3600}, {"297x420mm", 1200, 14031, 19843},
  };
  for (const Case& c : cases) {
    const auto size = print::ParsePrintSize(c.text);
    ASSERT_TRUE(size) << c.text;
    EXPECT_EQ(print::PixelsOf(size->width, size->unit, c.dpi), c.width) << c.text;
    EXPECT_EQ(print::PixelsOf(size->height, size->unit, c.dpi), c.height) << c.text;
  }
  for (const char* bad : {"", "100", "0x10", "-1x5", "10x10cm", "nanx5", "10x10mmm"})
    EXPECT_FALSE(print::ParsePrintSize(bad).has_value()) << bad;
  EXPECT_TRUE(print::CheckPrintPixels(46341, 46341).has_value());  // just over 2^31
  EXPECT_FALSE(print::CheckPrintPixels(46340, 46340).has_value());
  EXPECT_TRUE(print::CheckPrintPixels(3000000, 1).has_value());
}

}  // namespace
