// The interlacer's pictures: fit modes, kernels, marks, goldens of small prints, and the same
// file for any thread count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/codec/decode.h"
#include "print/interlacer.h"
#include "print/print_output.h"
#include "tests/print/print_views.h"
#include "tests/support/scratch_folder.h"

namespace {

print::PrintJob SmallJob(int views, int width, int height) {
  print::PrintJob job;
  job.lens.lpi = *print::ParseExactDecimal("75");  // 8 pixels a lens at 600 dpi
  job.lens.views = views;
  job.width = width;
  job.height = height;
  job.threads = 1;
  return job;
}

std::uint32_t Solid(int k, int, int) {
  static const std::uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};
  return kColours[k % 4];
}

// Golden pictures: tests/print/goldens/<name>.png. With GUVKIT_UPDATE_GOLDENS set the test
// writes the picture it made there instead, for review with git diff.
void ExpectGolden(const std::string& name, const print::Interlacer& interlacer) {
  const std::string golden = std::string(GUVKIT_PRINT_GOLDENS) + "/" + name + ".png";
  const std::vector<std::uint32_t> made = RenderAll(interlacer);
  const print::PrintLayout& l = interlacer.Layout();
  if (std::getenv("GUVKIT_UPDATE_GOLDENS")) {
    print::PrintOutput out{
        golden, print::PrintFormat::kPng, {l.fileWidth, l.fileHeight, 600, 600, "", 95}, 1};
    std::string why;
    ASSERT_EQ(print::WritePrintFile(out, interlacer.Bands(), nullptr, &why),
              print::WriteOutcome::kWritten)
        << why;
    return;
  }
  const auto expected = platform::codec::DecodePictureFile(golden);
  ASSERT_TRUE(expected) << golden;
  ASSERT_EQ(expected->width, l.fileWidth);
  ASSERT_EQ(expected->height, l.fileHeight);
  int differing = 0;
  for (std::size_t i = 0; i < made.size(); ++i)
    if ((expected->pixels[i] & 0xFFFFFF) != made[i]) ++differing;
  EXPECT_EQ(differing, 0) << name << ": pixels differ from " << golden;
}

TEST(Interlacer, ThreeViewsSolidColoursAtEightPixelsALens) {
  const print::PrintJob job = SmallJob(3, 16, 2);
  const print::ViewSet set = MakeViews(3, 4, 4, Solid);
  const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
  // Strips of 8/3 pixels: centres 0.5..2.5 view 0, 3.5..4.5 view 1, 5.5..7.5 view 2.
  const std::uint32_t row[16] = {0xFF0000, 0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00, 0x0000FF,
                                 0x0000FF, 0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000, 0x00FF00,
                                 0x00FF00, 0x0000FF, 0x0000FF, 0x0000FF};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(print[y * 16 + x], row[x]) << x << ", " << y;
}

TEST(Interlacer, ContainLetterboxesInTheBackground) {
  print::PrintJob job = SmallJob(1, 12, 4);
  job.lens.views = 1;
  job.fit = print::FitMode::kContain;
  job.background = 0x102030;
  job.kernel = print::FindPrintKernel("nearest");
  // A 4 x 4 view in a 12 x 4 area: scaled by 1, bands of 4 columns each side.
  const print::ViewSet set = MakeViews(1, 4, 4, Solid);
  const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
  for (int x = 0; x < 12; ++x) EXPECT_EQ(print[x], x >= 4 && x < 8 ? 0xFF0000u : 0x102030u) << x;
}

TEST(Interlacer, CoverCropsTheExcessEvenly) {
  print::PrintJob job = SmallJob(1, 4, 4);
  job.lens.views = 1;
  job.kernel = print::FindPrintKernel("nearest");
  // An 8 x 4 view whose column c has green c: cover keeps columns 2 to 5.
  const print::ViewSet set =
      MakeViews(1, 8, 4, [](int, int x, int) { return static_cast<std::uint32_t>(x << 8); });
  const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
  for (int x = 0; x < 4; ++x) EXPECT_EQ(print[x], static_cast<std::uint32_t>((x + 2) << 8));
}

TEST(Interlacer, EveryKernelKeepsAFlatViewFlat) {
  for (const print::PrintKernel& kernel : print::PrintKernels()) {
    print::PrintJob job = SmallJob(2, 37, 23);
    job.kernel = &kernel;
    const print::ViewSet set = MakeViews(2, 10, 7, Solid);
    const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
    for (std::uint32_t p : print) ASSERT_TRUE(p == 0xFF0000 || p == 0x00FF00) << kernel.name;
  }
}

// A view reduced 250 times puts some 750 source rows under each print row: a wide print then
// takes its band's rows a few at a time, a narrow one all at once, and both must agree.
TEST(Interlacer, AStrongReductionGivesTheSameRowsTakenInPartsOrWhole) {
  const print::ViewSet set = MakeViews(1, 1000, 4000, [](int, int, int y) {
    return static_cast<std::uint32_t>((y * 255 / 3999) * 0x010101);
  });
  std::vector<std::uint32_t> columns[2];
  for (const int width : {1000, 4}) {
    print::PrintJob job = SmallJob(1, width, 16);
    job.lens.views = 1;
    job.fit = print::FitMode::kStretch;
    job.kernel = print::FindPrintKernel("bli-guv");
    const std::vector<std::uint32_t> print = RenderAll(print::Interlacer(job, set));
    for (int y = 0; y < 16; ++y)
      columns[width == 4].push_back(print[static_cast<std::size_t>(y) * width]);
  }
  EXPECT_EQ(columns[0], columns[1]);
  for (int y = 1; y < 16; ++y) EXPECT_GT(columns[0][y] & 0xFF, columns[0][y - 1] & 0xFF) << y;
}

TEST(Interlacer, GoldenPrints) {
  // Lopsided views: a diagonal ramp and a corner block, so flips and swaps show.
  const auto pattern = [](int k, int x, int y) {
    const std::uint32_t ramp = static_cast<std::uint32_t>((x * 20 + y * 7) & 0xFF);
    const bool corner = x < 3 && y < 2;
    return k == 0 ? (corner ? 0xFFFFFFu : ramp << 16) : k == 1 ? ramp << 8 : (corner ? 0u : ramp);
  };
  const print::ViewSet set = MakeViews(3, 9, 6, pattern);
  struct Case {
    const char* name;
    const char* kernel;
    const char* lpi;
    double slant;
    bool blend;
    bool reversed;
  };
  const Case cases[] = {
      {"three_views_lanczos", "lanczos3", "55.5", 0, false, false},
      {"three_views_bicubic_slant_blend", "bci-guv", "55.5", 8, true, false},
      {"three_views_nearest_reversed", "nearest", "41.3", -5, false, true},
  };
  for (const Case& c : cases) {
    print::PrintJob job = SmallJob(3, 48, 30);
    job.lens.lpi = *print::ParseExactDecimal(c.lpi);
    job.lens.slantDegrees = c.slant;
    job.lens.reversed = c.reversed;
    job.blend = c.blend;
    job.kernel = print::FindPrintKernel(c.kernel);
    ExpectGolden(c.name, print::Interlacer(job, set));
  }
}

TEST(Interlacer, MarksFrameTheAreaAndAlignTheStripsToTheLensGrid) {
  print::PrintJob job = SmallJob(2, 300, 200);
  job.marks = true;
  const print::ViewSet set =
      MakeViews(2, 30, 20, [](int k, int, int) { return k ? 0xFFFFFFu : 0x000000u; });
  const print::Interlacer interlacer(job, set);
  const print::PrintLayout& l = interlacer.Layout();
  EXPECT_EQ(l.areaX, 283);  // 12 mm at 600 dpi
  EXPECT_EQ(l.fileWidth, 300 + 2 * 283);
  const std::vector<std::uint32_t> print = RenderAll(interlacer);
  const auto at = [&](int x, int y) {
    return print[static_cast<std::size_t>(y) * l.fileWidth + x];
  };
  // A strip row shows each view's grey where the area below shows that view.
  const int stripRow = l.areaY - l.stripGap - 1;
  for (int x = 0; x < l.areaWidth; ++x)
    EXPECT_EQ(at(l.areaX + x, stripRow), at(l.areaX + x, l.areaY)) << x;
  // Crop marks: black on the row above the area, left of it beyond the gap; white in the gap.
  EXPECT_EQ(at(0, l.areaY - 1), 0u);
  EXPECT_EQ(at(l.areaX - 1, l.areaY - 1), 0xFFFFFFu);
  EXPECT_EQ(at(l.areaX - 1, 0), 0u);
}

TEST(Interlacer, TheFileIsTheSameForOneAndEightThreads) {
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  const print::ViewSet set = MakeViews(5, 97, 61, [](int k, int x, int y) {
    return static_cast<std::uint32_t>((k * 50) << 16 | (x * 2) << 8 | y * 4);
  });
  std::string bytes[2];
  for (const int threads : {1, 8}) {
    print::PrintJob job = SmallJob(5, 1201, 997);  // 32 bands and a short one
    job.lens.lpi = *print::ParseExactDecimal("60.12");
    job.lens.slantDegrees = 2;
    job.blend = true;
    job.threads = threads;
    const print::Interlacer interlacer(job, set);
    const std::string path = folder.File("t" + std::to_string(threads) + ".png");
    print::PrintOutput out{path, print::PrintFormat::kPng, {1201, 997, 600, 600, "x", 95}, threads};
    std::string why;
    ASSERT_EQ(print::WritePrintFile(out, interlacer.Bands(), nullptr, &why),
              print::WriteOutcome::kWritten);
    std::ifstream file(path, std::ios::binary);
    bytes[threads == 8] = std::string(std::istreambuf_iterator<char>(file), {});
  }
  EXPECT_GT(bytes[0].size(), 1000u);
  EXPECT_EQ(bytes[0], bytes[1]);
}

}  // namespace
