// Runs the painter's script runner on painter.script and checks the saved slots' pixels: the
// 32-bit slot as RGB, the 8-bit slot as a palette PNG with its colour table.
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/child_process.h"

namespace {

struct Png {
  int width = 0;
  int height = 0;
  int colourType = -1;
  std::vector<std::vector<png_byte>> rows;
  std::vector<png_color> palette;
};

bool ReadPng(const std::string& path, Png* out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count)) out->palette.assign(colours, colours + count);
  out->rows.assign(out->height, std::vector<png_byte>(png_get_rowbytes(png, info)));
  for (auto& row : out->rows) png_read_row(png, row.data(), nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

std::uint32_t Rgb(const Png& png, int x, int y) {
  const png_byte* p = &png.rows[y][3 * x];
  return (p[0] << 16) | (p[1] << 8) | p[2];
}

class Painter : public ::testing::Test {
 protected:
  // CTest runs each test of this suite as a process of its own, in parallel: each runs the
  // script in a folder of its own.
  static void SetUpTestSuite() {
    folder_ = std::string(PAINTER_RUN_FOLDER) + "/" + std::to_string(getpid());
    std::error_code ignored;  // a folder that is not there fails the run (exit status 127)
    std::filesystem::create_directories(folder_, ignored);
    ChildSetup setup;
    setup.folder = folder_;
    setup.environment.push_back({"XDG_RUNTIME_DIR", folder_});
    status_ =
        WaitFor(StartChild({PAINTER_SCRIPT_RUNNER, "--timeout", "30", PAINTER_SCRIPT}, setup));
  }
  static std::string File(const char* name) { return folder_ + "/" + name; }
  static int status_;
  static std::string folder_;
};
int Painter::status_ = -1;
std::string Painter::folder_;

TEST_F(Painter, ScriptRunsToTheEnd) {
  EXPECT_EQ(status_, 0);
}

TEST_F(Painter, ColourSlotHoldsWhatWasDrawn) {
  Png png;
  ASSERT_TRUE(ReadPng(File("colour.png"), &png));
  ASSERT_EQ(png.width, 64);
  ASSERT_EQ(png.height, 48);
  ASSERT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
  EXPECT_EQ(Rgb(png, 0, 0), 0xFF0000u) << "the line's ends";
  EXPECT_EQ(Rgb(png, 63, 47), 0xFF0000u);
  EXPECT_EQ(Rgb(png, 63, 0), 0x102030u) << "the background";
  EXPECT_EQ(Rgb(png, 5, 40), 0x0000FFu);
  for (auto [x, y] : {std::pair{42, 24}, {22, 24}, {32, 14}, {32, 34}}) {
    EXPECT_EQ(Rgb(png, x, y), 0x00FF00u) << "circle axis point " << x << "," << y;
  }
  // The bar of the capital A: glyph row 7 of the cell whose rows are 6..19, columns 3..8.
  for (int x = 3; x <= 8; ++x) EXPECT_EQ(Rgb(png, x, 13), 0xFFFF00u) << x;
  EXPECT_EQ(Rgb(png, 2, 13), 0x102030u);
  EXPECT_EQ(Rgb(png, 9, 13), 0x102030u);
}

TEST_F(Painter, IndexedSlotIsAPalettePng) {
  Png png;
  ASSERT_TRUE(ReadPng(File("indexed.png"), &png));
  ASSERT_EQ(png.width, 30);
  ASSERT_EQ(png.height, 20);
  ASSERT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), 256u);
  EXPECT_EQ(png.rows[0][0], 7);
  EXPECT_EQ(png.rows[2][2], 200);
  EXPECT_EQ(png.rows[5][5], 9);
  EXPECT_EQ(png.rows[10][10], 200);
  EXPECT_EQ(png.rows[19][29], 0x56);
  EXPECT_EQ(png.rows[19][28], 7);
  EXPECT_EQ(png.palette[7].red, 255);
  EXPECT_EQ(png.palette[7].green, 0);
  EXPECT_EQ(png.palette[200].green, 128);
  EXPECT_EQ(png.palette[200].blue, 128);
  EXPECT_EQ(png.palette[9].red, 9) << "the rest of the grey ramp";
}

}  // namespace
