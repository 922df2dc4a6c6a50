// The golden comparer on files written here: what counts as a difference, what the report
// says, the pictures left beside a failing golden, and refreshing goldens.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/golden/compare_bytes.h"
#include "tests/support/golden/compare_png.h"
#include "tests/support/golden/golden_folder.h"
#include "tests/support/png_picture.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 4;
constexpr int kHeight = 3;

// An opaque RGBA picture of 0x00RRGGBB pixels, 4x3 unless told.
void WriteRgba(const fs::path& path, std::vector<std::uint32_t> pixels, int width = kWidth,
               int height = kHeight) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = PNG_FORMAT_BGRA;
  // Without this the pixels would be written fully transparent. The vector is the function's own
  // copy, so the caller's pixels keep a zero top byte.
  for (auto& p : pixels) p |= 0xFF000000;
  ASSERT_NE(png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr), 0);
}

// A 4x3 palette picture: one index a pixel into `palette` (0x00RRGGBB entries).
void WriteIndexed(const fs::path& path, const std::vector<std::uint8_t>& indices,
                  const std::vector<std::uint32_t>& palette) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kWidth;
  png.height = kHeight;
  // In this format the pixel buffer holds one index byte a pixel, and the colour map holds three
  // bytes an entry in the order red, green, blue.
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(palette.size());
  std::vector<std::uint8_t> colours;
  for (std::uint32_t c : palette) {
    // 0x808081 becomes the bytes 0x80, 0x80, 0x81; the casts drop the higher bits.
    colours.insert(colours.end(),
                   {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                    static_cast<std::uint8_t>(c)});
  }
  ASSERT_NE(png_image_write_to_file(&png, path.c_str(), 0, indices.data(), 0, colours.data()), 0);
}

void WriteText(const fs::path& path, const std::string& text) {
  // Binary mode keeps the bytes as given. The temporary stream closes at the end of the statement,
  // so the file is complete when the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rows top down, four pixels each: (1, 1) is 0xD0E0F0, (1, 2) is 0x00FF00 and (3, 2) is 0x0000FF.
// The cases below are built on these values.
const std::vector<std::uint32_t> kPicture = {0x000000, 0x102030, 0x405060, 0x708090,
                                             0xA0B0C0, 0xD0E0F0, 0xFFFFFF, 0x123456,
                                             0x654321, 0x00FF00, 0xFF0000, 0x0000FF};

// Takes the pixels by value, so kPicture itself stays unchanged. The index relies on the picture
// being kWidth wide: (1, 1) is element 5.
std::vector<std::uint32_t> With(std::vector<std::uint32_t> pixels, int x, int y,
                                std::uint32_t colour) {
  pixels[static_cast<std::size_t>(y) * kWidth + x] = colour;
  return pixels;
}

// Each test gets an expected folder and a run folder of its own under the temporary folder.
class Golden : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            ("guvkit-golden-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would otherwise bring stale files into
    // the test.
    fs::remove_all(root_);
    expected_ = root_ / "expected";
    run_ = root_ / "run";
    fs::create_directories(expected_);
    fs::create_directories(run_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Artefacts go to the run folder, beside p.png, where the tests look for p_actual.png and
  // p_diff.png.
  GoldenResult Compare(int tolerance = 0) {
    return ComparePng((expected_ / "p.png").string(), (run_ / "p.png").string(), tolerance,
                      run_.string());
  }

  fs::path root_, expected_, run_;
};

struct PictureCase {
  const char* what;
  std::vector<std::uint32_t> actual;
  int tolerance;
  bool matches;
  // An empty string is found in any report, so matching cases pass the finding check whatever the
  // report holds.
  const char* finding;  // a part of the report; empty when it matches
};

TEST_F(Golden, PicturesDifferByChannelBeyondTheTolerance) {
  // The third case repeats the second's pixels and changes only the tolerance, from 0 to 1. In the
  // last, red goes from 0 to 3, one more than the tolerance of 2.
  const PictureCase cases[] = {
      {"the same pixels", kPicture, 0, true, ""},
      {"one channel one step off", With(kPicture, 1, 1, 0xD0E0F1), 0, false,
       "1 of 12 pixels differ"},
      {"one step within tolerance 1", With(kPicture, 1, 1, 0xD0E0F1), 1, true, ""},
      {"red three off beyond tolerance 2", With(kPicture, 3, 2, 0x0300FF), 2, false,
       "first at (3, 2): expected #0000FF, actual #0300FF"},
  };
  WriteRgba(expected_ / "p.png", kPicture);
  for (const auto& c : cases) {
    // A failing case leaves p_diff.png and p_actual.png behind; without a fresh folder the next
    // matching case would find them and fail its checks.
    fs::remove_all(run_);
    fs::create_directories(run_);
    WriteRgba(run_ / "p.png", c.actual);
    const GoldenResult result = Compare(c.tolerance);
    EXPECT_EQ(result.matches, c.matches) << c.what << "\n" << result.report;
    EXPECT_NE(result.report.find(c.finding), std::string::npos) << c.what << "\n" << result.report;
    EXPECT_EQ(fs::exists(run_ / "p_diff.png"), !c.matches) << c.what;
    EXPECT_EQ(fs::exists(run_ / "p_actual.png"), !c.matches) << c.what;
  }
}

TEST_F(Golden, AFailingPictureLeavesItsCopyAndADiffAndNamesThem) {
  WriteRgba(expected_ / "p.png", kPicture);
  // Only (1, 2) changes, from green to white, so exactly one pixel of the diff may be red.
  const auto actual = With(kPicture, 1, 2, 0xFFFFFF);
  WriteRgba(run_ / "p.png", actual);
  const GoldenResult result = Compare();
  ASSERT_FALSE(result.matches);
  EXPECT_NE(result.report.find("actual: " + (run_ / "p_actual.png").string()), std::string::npos)
      << result.report;
  EXPECT_NE(result.report.find("diff:   " + (run_ / "p_diff.png").string()), std::string::npos)
      << result.report;
  EXPECT_EQ(ReadPng((run_ / "p_actual.png").string()).pixels, actual);
  const Picture diff = ReadPng((run_ / "p_diff.png").string());
  ASSERT_EQ(diff.width, kWidth);
  ASSERT_EQ(diff.height, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = diff.At(x, y);
      const bool red = p == 0xFF0000;
      // Equal channels mean grey. Pure red fails this test, so the two conditions cannot both hold
      // for one pixel.
      const bool grey = (p >> 16) == ((p >> 8) & 0xFF) && (p >> 16) == (p & 0xFF);
      EXPECT_EQ(red, x == 1 && y == 2) << x << "," << y;
      EXPECT_TRUE(red || grey) << x << "," << y << ": " << std::hex << p;
    }
  }
}

TEST_F(Golden, TheStoredFormCountsWhereTheColoursAgree) {
  // Entries 1 and 2 hold one colour: the indices differ where the colours do not.
  const std::vector<std::uint32_t> palette = {0x000000, 0x808080, 0x808080, 0xFFFFFF};
  const std::vector<std::uint8_t> indices = {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1};
  struct FormCase {
    const char* what;
    void (*write)(const fs::path&, const std::vector<std::uint8_t>&,
                  const std::vector<std::uint32_t>&);
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;
    int tolerance;
    const char* finding;
  };
  // The first case can be caught only by the stored samples, compared at tolerance 0. In the
  // second, tolerance 1 lets 0x80 against 0x81 pass as pixels, so the failure has to come from the
  // palette.
  const FormCase cases[] = {
      {"another index of the same colour",
       nullptr,
       {0, 2, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1},
       palette,
       0,
       "first at (1, 0)"},
      {"a palette entry changed",
       nullptr,
       indices,
       {0x000000, 0x808080, 0x808081, 0xFFFFFF},
       1,
       "palette entry 2: expected #808080, actual #808081"},
  };
  WriteIndexed(expected_ / "p.png", indices, palette);
  for (const auto& c : cases) {
    WriteIndexed(run_ / "p.png", c.indices, c.palette);
    const GoldenResult result = Compare(c.tolerance);
    EXPECT_FALSE(result.matches) << c.what;
    EXPECT_NE(result.report.find(c.finding), std::string::npos) << c.what << "\n" << result.report;
  }
  // The control: the original indices and palette match even at tolerance 0, so the failures above
  // come from the changes made in the cases.
  WriteIndexed(run_ / "p.png", indices, palette);
  EXPECT_TRUE(Compare().matches) << "the same file";
}

TEST_F(Golden, ASizeOrColourTypeChangeIsAFormDifference) {
  std::vector<std::uint32_t> rgb(kWidth * kHeight, 0x808080);
  WriteRgba(expected_ / "p.png", rgb);
  WriteIndexed(run_ / "p.png", std::vector<std::uint8_t>(kWidth * kHeight, 0), {0x808080});
  // No channel can differ by more than 255, so within the shared extent only the form can fail the
  // comparison.
  GoldenResult result = Compare(255);
  EXPECT_FALSE(result.matches);
  EXPECT_NE(result.report.find("form differs: expected 4x3 RGBA 8-bit, actual 4x3 palette"),
            std::string::npos)
      << result.report;

  // One column wider than the golden: x = 4 lies outside it in each of the three rows, which gives
  // 3 of 15, the first at (4, 0).
  WriteRgba(run_ / "p.png", std::vector<std::uint32_t>(5 * kHeight, 0x808080), 5, kHeight);
  result = Compare(255);
  EXPECT_FALSE(result.matches);
  EXPECT_NE(result.report.find("3 of 15 pixels differ"), std::string::npos) << result.report;
  EXPECT_NE(result.report.find("outside the expected picture"), std::string::npos) << result.report;
}

TEST_F(Golden, OtherFilesCompareByteForByteAndShowTheFirstDifferingLine) {
  WriteText(expected_ / "log.txt", "first\nsecond\nthird\n");
  struct BytesCase {
    const char* actual;
    bool matches;
    const char* finding;
  };
  const BytesCase cases[] = {
      {"first\nsecond\nthird\n", true, ""},
      {"first\nsecoNd\nthird\n", false,
       "at byte 10 (line 2, column 5); expected 19 bytes, actual 19\n"
       "  expected: \"second\"\n  actual:   \"secoNd\""},
      {"first\nsecond\n", false, "line 3, column 1"},
      {"first\ns\xE9\tcond\nthird\n", false, "actual:   \"s\\xE9\\x09cond\""},
  };
  for (const auto& c : cases) {
    WriteText(run_ / "log.txt", c.actual);
    const GoldenResult result =
        CompareBytes((expected_ / "log.txt").string(), (run_ / "log.txt").string());
    EXPECT_EQ(result.matches, c.matches) << c.actual;
    EXPECT_NE(result.report.find(c.finding), std::string::npos) << c.actual << result.report;
  }
}

TEST_F(Golden, AFolderFailsOnAMissingFileOrNoGoldensAtAll) {
  // An empty expected folder and one that does not exist must both fail, or a wrong path would
  // pass unnoticed.
  EXPECT_FALSE(CompareFolder(expected_.string(), run_.string(), 0).matches) << "empty folder";
  EXPECT_FALSE(CompareFolder((root_ / "misspelt").string(), run_.string(), 0).matches);
  WriteText(expected_ / "a.txt", "a");
  WriteText(expected_ / "b.txt", "b");
  WriteText(run_ / "a.txt", "a");
  WriteText(run_ / "extra.txt", "not a golden");
  const GoldenResult result = CompareFolder(expected_.string(), run_.string(), 0);
  EXPECT_FALSE(result.matches);
  // Comparing the whole report shows that a.txt adds no line and that extra.txt, which has no
  // golden, is ignored.
  EXPECT_EQ(result.report, "b.txt: the run left no such file in " + run_.string() + "\n");
  // Supplying the one missing file is enough to turn the verdict, with extra.txt still there.
  WriteText(run_ / "b.txt", "b");
  EXPECT_TRUE(CompareFolder(expected_.string(), run_.string(), 0).matches);
}

TEST_F(Golden, UpdatingCopiesOnlyTheGoldensThatDiffer) {
  WriteRgba(expected_ / "same.png", kPicture);
  WriteRgba(run_ / "same.png", With(kPicture, 0, 0, 0x010101));  // within the tolerance
  WriteText(expected_ / "log.txt", "old");
  WriteText(run_ / "log.txt", "new");
  WriteText(expected_ / "gone.txt", "kept");
  const GoldenResult result = UpdateFolder(expected_.string(), run_.string(), 1);
  // gone.txt has no run file, which is reported but does not count as a failure.
  EXPECT_TRUE(result.matches);
  // Goldens are handled in name order, so gone.txt comes before log.txt; same.png matches within
  // tolerance 1 and adds no line.
  EXPECT_EQ(result.report, "not updated: " + (expected_ / "gone.txt").string() +
                               " (no such file in " + run_.string() + ")\nupdated " +
                               (expected_ / "log.txt").string() + "\n");
  EXPECT_EQ(ReadText(expected_ / "log.txt"), "new");
  EXPECT_EQ(ReadText(expected_ / "gone.txt"), "kept");
  // Pixel (0, 0) is still 0x000000 and not the run's 0x010101, so the golden was not overwritten.
  EXPECT_EQ(ReadPng((expected_ / "same.png").string()).pixels, kPicture);
}

}  // namespace
