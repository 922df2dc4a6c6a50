// The five kernels on small sources whose results are worked out by hand from their
// arithmetic, the edge rules, and the progress counter's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/resample_kernels.h"
#include "app/work_images.h"
#include "lenticular_env.h"
#include "textwindow/text_window.h"

namespace {

using Rows = std::vector<std::vector<int>>;

// Puts one value into all three channels: 100 gives 0x646464. It holds for 0 to 255; a larger
// value would carry into the next channel.
constexpr int Grey(int v) {
  return v * 0x010101;
}

// Lets the tables below give one number per pixel, since a grey pixel's channels are all worked
// out alike.
Rows GreyRows(const std::vector<std::vector<int>>& values) {
  Rows rows = values;
  for (auto& row : rows) {
    for (int& v : row) v = Grey(v);
  }
  return rows;
}

// Four by two sources.
const Rows kSteps = GreyRows({{0, 100, 200, 40}, {50, 150, 250, 90}});
// Neighbours one apart put each halfway sample at 100.5, which tells rounding (101) from
// truncation (100).
const Rows kNearlyEqual = GreyRows({{100, 101, 100, 101}, {100, 101, 100, 101}});
// A full step from black to white drives the bicubic sum out of range on both sides: at x = 0.5 it
// is -0.125 * 255, about -32, and at x = 2.5 it is 1.25 * 255, about 319.
const Rows kEdge = GreyRows({{0, 0, 255, 255}, {0, 0, 255, 255}});
// Pure red beside pure blue shows any spill between channels. Halfway, each channel is 127.5, so a
// rounding kernel gives 0x80 and a truncating one 0x7F.
const Rows kRedBlue = {{0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF},
                       {0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}};

// The width and height are the work image's; the source's size is read from its rows. The source
// is held by pointer, so it has to be a table that outlives the test run, such as those above.
struct KernelCase {
  const char* name;
  int mode;
  const Rows* source;
  int width, height;
  Rows expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const KernelCase& c, std::ostream* os) {
  *os << c.name;
}

class Kernels : public Lenticular, public ::testing::WithParamInterface<KernelCase> {};

// The scale is never given directly: it follows from the source and work sizes, so 4 columns into
// 8 means sx = 0.5, and work column x samples the source at x * sx.
TEST_P(Kernels, GiveTheHandWorkedImage) {
  const KernelCase& c = GetParam();
  const Rows& source = *c.source;
  const int sourceWidth = static_cast<int>(source[0].size());
  const int sourceHeight = static_cast<int>(source.size());
  MakeImage(kSourceSlot, sourceWidth, sourceHeight, [&](int x, int y) { return source[y][x]; });
  // The fill is a colour that no kernel's expected image contains, so a pixel left unwritten
  // shows, and the unknown mode can be seen to write nothing.
  MakeImage(kWorkSlot, c.width, c.height, [](int, int) { return 0x123456; });
  App.resample_mode = c.mode;
  // Only the widths are arguments of ResampleSource; the mode and both heights reach it through
  // App and must be set before the call.
  App.source_height = sourceHeight;
  App.height = c.height;
  ResampleSource(sourceWidth, c.width);
  EXPECT_EQ(PixelRows(kWorkSlot), c.expected);
}

// Worked samples of the first row 0, 100, 200, 40 at sx = 0.5: bilinear column 1 is (0 + 100) / 2
// = 50, and column 7, at 3.5, is (40 + 0) / 2 = 20. Bicubic column 1 is 0.625 * 100 - 0.125 * 200
// = 37.5, rounded to 38. The last argument turns each case's name into the test's name, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Resampling, Kernels,
    ::testing::Values(
        // sx = 2: the even columns.
        KernelCase{"NearestTakesEvenColumns", kResampleNearest, &kSteps, 2, 2,
                   GreyRows({{0, 200}, {50, 250}})},
        // sx = 0.5: halfway samples; the last column blends with black.
        KernelCase{
            "BilinearGuvHalfway", kResampleBilinear, &kSteps, 8, 2,
            GreyRows({{0, 50, 100, 150, 200, 120, 40, 20}, {50, 100, 150, 200, 250, 170, 90, 45}})},
        // sy = 0.5: the last row blends with black, Bilinear02 repeats it.
        KernelCase{
            "BilinearGuvDown", kResampleBilinear, &kSteps, 4, 4,
            GreyRows(
                {{0, 100, 200, 40}, {25, 125, 225, 65}, {50, 150, 250, 90}, {25, 75, 125, 45}})},
        KernelCase{
            "Bilinear01Down", kResampleBilinear01, &kSteps, 4, 4,
            GreyRows(
                {{0, 100, 200, 40}, {25, 125, 225, 65}, {50, 150, 250, 90}, {25, 75, 125, 45}})},
        KernelCase{
            "Bilinear02RepeatsTheEdgeRow", kResampleBilinear02, &kSteps, 4, 4,
            GreyRows(
                {{0, 100, 200, 40}, {25, 125, 225, 65}, {50, 150, 250, 90}, {50, 150, 250, 90}})},
        // 100 and 101 at fx = 0.5: rounded up, except by Bilinear01's truncation.
        KernelCase{"BilinearGuvRounds", kResampleBilinear, &kNearlyEqual, 8, 2,
                   GreyRows({{100, 101, 101, 101, 100, 101, 101, 51},
                             {100, 101, 101, 101, 100, 101, 101, 51}})},
        KernelCase{"Bilinear01Truncates", kResampleBilinear01, &kNearlyEqual, 8, 2,
                   GreyRows({{100, 100, 101, 100, 100, 100, 101, 50},
                             {100, 100, 101, 100, 100, 100, 101, 50}})},
        KernelCase{"Bilinear02RoundsAndRepeatsTheEdgeColumn", kResampleBilinear02, &kNearlyEqual, 8,
                   2,
                   GreyRows({{100, 101, 101, 101, 100, 101, 101, 101},
                             {100, 101, 101, 101, 100, 101, 101, 101}})},
        // Weights -0.125, 0.625, 0.625, -0.125 at fx = 0.5, black beyond both edges.
        KernelCase{
            "BicubicHalfway", kResampleBicubic, &kSteps, 8, 2,
            GreyRows({{0, 38, 100, 183, 200, 138, 40, 0}, {50, 94, 150, 233, 250, 194, 90, 25}})},
        KernelCase{
            "BicubicOvershootIsClamped", kResampleBicubic, &kEdge, 8, 2,
            GreyRows({{0, 0, 0, 128, 255, 255, 255, 128}, {0, 0, 0, 128, 255, 255, 255, 128}})},
        KernelCase{"BicubicWholePositionsCopy", kResampleBicubic, &kSteps, 4, 2, kSteps},
        // Channels are mixed apart.
        KernelCase{
            "BilinearGuvPerChannel",
            kResampleBilinear,
            &kRedBlue,
            8,
            1,
            {{0xFF0000, 0x800080, 0x0000FF, 0x800080, 0xFF0000, 0x800080, 0x0000FF, 0x000080}}},
        KernelCase{
            "Bilinear01PerChannel",
            kResampleBilinear01,
            &kRedBlue,
            8,
            1,
            {{0xFF0000, 0x7F007F, 0x0000FF, 0x7F007F, 0xFF0000, 0x7F007F, 0x0000FF, 0x00007F}}},
        // A mode outside the five leaves the work image as it was.
        KernelCase{"UnknownModeWritesNothing", 5, &kSteps, 2, 1, {{0x123456, 0x123456}}}),
    [](const ::testing::TestParamInfo<KernelCase>& info) { return std::string(info.param.name); });

TEST_F(Lenticular, UniformGreyStaysInEveryKernel) {
  MakeImage(kSourceSlot, 4, 2, [](int, int) { return Grey(100); });
  for (int mode = kResampleNearest; mode <= kResampleBilinear02; ++mode) {
    SCOPED_TRACE(mode);
    if (mode == kResampleBicubic) continue;  // unnormalised weights see black past the edge
    GUV_DestroyImage(kWorkSlot);
    MakeImage(kWorkSlot, 6, 3, [](int, int) { return 0; });
    App.resample_mode = mode;
    App.source_height = 2;
    App.height = 3;
    // Here sx = 3 / 6 and sy = 2 / 3, so columns 0 to 3 sample up to x = 1.5 and rows 0 and 1 up
    // to y = 0.67. Row 2 would sample y = 1.33 and could blend with black below the source, so it
    // is not checked.
    ResampleSource(3, 6);
    // Columns and rows that read only inside the source.
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 4; ++x) EXPECT_EQ(ReadPixelOf(kWorkSlot, x, y), Grey(100));
    }
  }
}

TEST_F(Lenticular, TheStripLeavesTheRemainderColumnsOut) {
  // Width 5 with two pictures: the strip is 2 x 2 columns wide.
  MakeImage(kSourceSlot, 5, 1, [](int x, int) { return Grey(10 * (x + 1)); });
  MakeImage(kWorkSlot, 4, 1, [](int, int) { return 0; });
  App.resample_mode = kResampleNearest;
  App.source_height = 1;
  App.height = 1;
  // With both widths 4 the step is 1: each work column copies the source column of the same
  // number, and the fifth, Grey(50), is not reached.
  ResampleSource(4, 4);
  EXPECT_EQ(PixelRows(kWorkSlot), GreyRows({{10, 20, 30, 40}}));
}

TEST_F(Lenticular, MixOfBilinear01IsTheFourCornerFormula) {
  // The exact mix is 100.5; the result is truncated.
  EXPECT_EQ(Bilinear01Mix(100, 101, 100, 101, 0.5, 0.0), 100);
  EXPECT_EQ(Bilinear01Mix(0, 100, 200, 40, 0.5, 0.5), 85);  // 0 + 50 + 100 - 65
  // With fx = 0 and fy = 1 all the weight is on the third argument, the pixel below the first.
  // Swapped fractions would give 20.
  EXPECT_EQ(Bilinear01Mix(10, 20, 30, 40, 0.0, 1.0), 30);
}

// The samplers take no slot, so the source must be the current image when they are called.
TEST_F(Lenticular, SamplesReadTheCurrentImage) {
  MakeImage(kSourceSlot, 4, 2, [&](int x, int y) { return kSteps[y][x]; });
  EXPECT_EQ(SampleBilinear(0.5, 0.5), Grey(75));  // (0 + 100 + 50 + 150) / 4
  // At a whole position the bicubic weights are 0, 1, 0, 0, so the pixel comes back unchanged.
  EXPECT_EQ(SampleBicubic(1.0, 1.0), Grey(150));
  EXPECT_EQ(SampleBilinear(-1.0, 0.0), 0) << "outside the image is black";
}

// The resampling computes each column's and each row's taps once; every pixel must still be
// the sample at (x·sx, y·sy), for ratios whose fractions do not repeat after a few columns and
// on a colour source whose channels differ, so that a tap or weight given to the wrong column,
// row or channel shows.
TEST_F(Lenticular, BicubicResamplingIsTheSampleAtEachPoint) {
  // From a 7 x 5 source these enlarge across and shrink down, shrink across and enlarge down, then
  // enlarge both ways.
  const struct { int width, height; } sizes[] = {{17, 4}, {5, 9}, {23, 13}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    GUV_DestroyImage(kSourceSlot);
    GUV_DestroyImage(kWorkSlot);
    MakeImage(kSourceSlot, 7, 5, [](int x, int y) {
      return Rgb((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 29) % 256);
    });
    MakeImage(kWorkSlot, size.width, size.height, [](int, int) { return 0; });
    // The kernel is called directly with all four sizes, so App's mode and heights are not set
    // here.
    ResampleBicubic(7, 5, size.width, size.height);
    const double sx = 7.0 / size.width, sy = 5.0 / size.height;
    GUV_SelectImage(kSourceSlot);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        const int expected = SampleBicubic(x * sx, y * sy);
        ASSERT_EQ(ReadPixelOf(kWorkSlot, x, y), expected) << x << ", " << y;
        // SampleBicubic reads the current image, so the source is selected again after the work
        // image has been read; otherwise the next sample could come from the wrong image.
        GUV_SelectImage(kSourceSlot);
      }
    }
  }
}

// SampleBicubic itself, against the kernel's formula evaluated here term by term.
TEST_F(Lenticular, BicubicSampleIsTheWeightedSumOfSixteenPixels) {
  const auto value = [](int x, int y) {
    return Rgb((x * 53 + y * 17) % 256, (x * 7 + y * 91) % 256, (x + y) * 13 % 256);
  };
  MakeImage(kSourceSlot, 6, 6, value);
  // The weight of a pixel at distance d, which must not be negative: k(0.5) = 0.625, k(1.5) =
  // -0.125, and 0 from d = 2 on.
  const auto k = [](double d) {
    return d < 1 ? 1 - 2 * d * d + d * d * d : d < 2 ? 4 - 8 * d + 5 * d * d - d * d * d : 0;
  };
  // The first point has all sixteen pixels inside the 6 x 6 image; the second reaches column -1,
  // the third column 6 and row 6.
  for (const auto& [px, py] :
       std::vector<std::pair<double, double>>{{2.25, 1.5}, {0.4, 3.7}, {4.9, 4.1}}) {
    const int ix = static_cast<int>(std::floor(px)), iy = static_cast<int>(std::floor(py));
    const double fx = px - ix, fy = py - iy;
    // The four columns ix - 1 to ix + 2 lie at these distances from px. For fx = 0.25 the weights
    // are -0.140625, 0.890625, 0.296875 and -0.046875, which add up to 1.
    const double wx[4] = {k(1 + fx), k(fx), k(1 - fx), k(2 - fx)};
    const double wy[4] = {k(1 + fy), k(fy), k(1 - fy), k(2 - fy)};
    int expected = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
      double sum = 0;
      for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
          const int x = ix - 1 + i, y = iy - 1 + j;
          // A pixel outside counts as black but keeps its weight, so the sum is not rescaled at
          // the edges.
          const int p = x >= 0 && x < 6 && y >= 0 && y < 6 ? value(x, y) : 0;
          sum += wx[i] * wy[j] * ((p >> shift) & 0xFF);
        }
      }
      // Halves round up, and the clamp comes before the shift: a sum below 0 or above 255 would
      // otherwise spill into the other channels.
      expected |= std::clamp(static_cast<int>(std::floor(sum + 0.5)), 0, 255) << shift;
    }
    EXPECT_EQ(SampleBicubic(px, py), expected) << px << ", " << py;
  }
}

TEST_F(Lenticular, ProgressCounterOverwritesItsLine) {
  ASSERT_EQ(GUV_OpenTextWindow(0, 0, 0, 198, 256), 0);
  MakeImage(kSourceSlot, 4, 2, [&](int x, int y) { return kSteps[y][x]; });
  MakeImage(kWorkSlot, 4, 3, [](int, int) { return 0; });
  App.source_height = 2;
  App.height = 3;
  ResampleSource(4, 4);
  int cursor = 0;
  int char_width = 0;
  {
    // The table is read under the text window's lock, and the block ends before CloseTextWindow so
    // that the lock is not held across that call.
    const TextWindowGuard guard(TextWindowLock());
    cursor = TextWindowTable[0].cursorX;
    char_width = TextWindowTable[0].charWidth;
  }
  // The format prints 4 + 1 + 4 = 9 characters; three rows written one after another would leave
  // the cursor at 27.
  EXPECT_EQ(cursor, 9 * char_width) << "one \"%4d/%4d\" on the line, not three";
  CloseTextWindow(0);
}

}  // namespace
