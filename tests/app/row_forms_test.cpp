// The program's row-wise kernels and renders against their plain per-pixel form
// (per_pixel_reference.h) on random sources, sizes, scales, pitches and settings, for 1, 2 and
// 8 threads, the kernels and renders in both their forms (wide and portable rows): the same pixels,
// and the same current image, selection stack and pen after.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/print_render.h"
#include "app/resample_kernels.h"
#include "app/row_threads.h"
#include "app/stable_render.h"
#include "app/wide_rows.h"
#include "lenticular_env.h"
#include "per_pixel_reference.h"

namespace {

using Operation = void (*)();
using Kernel = void (*)(int, int, int, int);

// Both functions share one signature, so the test can hand them the same strip width, source
// height, width and height.
struct KernelPair {
  const char* name;
  Kernel ours, reference;
};
const KernelPair kKernels[] = {
    {"Nearest", ResampleNearest, per_pixel::ResampleNearest},
    {"Bilinear_GUV", ResampleBilinear, per_pixel::ResampleBilinear},
    {"Bicubic_GUV", ResampleBicubic, per_pixel::ResampleBicubic},
    {"Bilinear01", ResampleBilinear01, per_pixel::ResampleBilinear01},
    {"Bilinear02", ResampleBilinear02, per_pixel::ResampleBilinear02},
};

// The renders take no arguments and read their settings from App; the scale here is copied to
// App.scale and also sizes the work and map images.
struct RenderPair {
  const char* name;
  int scale;
  Operation ours, reference;
};
const RenderPair kRenders[] = {
    {"BETA", 3, RenderBeta, per_pixel::RenderBeta},
    {"STABLE", 3, RenderStable, per_pixel::RenderStable},
    {"PRINT", 1, RenderPrint, per_pixel::RenderPrint},
};

// Images can be lower than eight rows, so the last count also covers more threads than rows.
constexpr int kThreadCounts[] = {1, 2, 8};

// Everything an operation leaves that the program can see.
struct Outcome {
  // The defaulted comparison takes in every field, so one added here is compared without further
  // code.
  std::vector<std::vector<int>> pixels;
  int current;
  std::vector<int> stack;
  int pen_x, pen_y;
  bool operator==(const Outcome&) const = default;
};

// Braced initialisers run from left to right, so CurrentImage is read after PixelRows has
// returned; a change in what PixelRows leaves selected would show in that field.
Outcome OutcomeOf(int slot) {
  Outcome outcome{PixelRows(slot), CurrentImage, {}, PenX, PenY};
  // Every level is copied, not just those in use, so an entry left behind by an operation counts
  // as a difference.
  for (int depth = 0; depth < kSelectionDepth; ++depth) {
    outcome.stack.push_back(SelectionStack.At(depth));
  }
  return outcome;
}

// Runs `operation` from the same pixels and selection state as `reference` ran from.
class RowForms : public Lenticular {
 protected:
  // The thread count is reset before and after each test, so a count set in one does not carry
  // over to the next.
  void SetUp() override {
    Lenticular::SetUp();
    SetRowThreads(0);
  }
  void TearDown() override {
    SetRowThreads(0);
    Lenticular::TearDown();
  }
  template <typename Run>
  Outcome RunFrom(int slot, const std::vector<std::vector<int>>& start, Run&& run) {
    SelectIfExists(slot);
    for (int y = 0; y < static_cast<int>(start.size()); ++y) {
      for (int x = 0; x < static_cast<int>(start[y].size()); ++x) GUV_SetPixel(x, y, start[y][x]);
    }
    // These resets come after the pixels are written, because selecting and drawing may change the
    // same state. The source slot is not the one being compared, and a pen at -7 is outside any
    // image, so an operation that leaves either untouched can be told from one that sets it.
    CurrentImage = kSourceSlot;
    SelectionStack = {};
    PenX = PenY = -7;
    run();
    return OutcomeOf(slot);
  }
  // GoogleTest builds a new fixture for each test, so each starts from this seed whatever ran
  // before. An added or removed draw shifts all the later ones.
  std::mt19937 random_{20240601};
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  void MakeRandomImage(int slot, int width, int height) {
    MakeImage(slot, width, height, [&](int, int) { return Uniform(0, 0xFFFFFF); });
  }
};

TEST_F(RowForms, KernelsGiveThePerPixelImage) {
  for (int round = 0; round < 30; ++round) {
    const int sourceWidth = Uniform(1, 40), sourceHeight = Uniform(1, 30);
    const int width = Uniform(1, 70), height = Uniform(1, 50);
    // The strip may be narrower than the source, or claim more than it holds.
    const int strip = Uniform(1, sourceWidth + 3);
    DestroyAllImages();
    MakeRandomImage(kSourceSlot, sourceWidth, sourceHeight);
    MakeImage(kWorkSlot, width, height, [](int, int) { return 0; });
    const std::vector<std::vector<int>> start = PixelRows(kWorkSlot);
    for (const KernelPair& kernel : kKernels) {
      // The reference runs once per kernel, and its outcome serves the six runs that follow, two
      // row forms by three thread counts.
      const Outcome expected =
          RunFrom(kWorkSlot, start, [&] { kernel.reference(strip, sourceHeight, width, height); });
      for (const bool wide : {true, false}) {
        AllowWideRows(wide);
        for (const int threads : kThreadCounts) {
          SCOPED_TRACE(std::string(kernel.name) + " " + std::to_string(sourceWidth) + "x" +
                       std::to_string(sourceHeight) + " strip " + std::to_string(strip) + " -> " +
                       std::to_string(width) + "x" + std::to_string(height) + ", threads " +
                       std::to_string(threads) +
                       (wide ? ", wide rows where the machine has them" : ", portable rows"));
          SetRowThreads(threads);
          const Outcome ours =
              RunFrom(kWorkSlot, start, [&] { kernel.ours(strip, sourceHeight, width, height); });
          // A mismatch does not end the test, so the remaining combinations still run and the wide
          // rows are allowed again below. The trace names the failing case, as the comparison
          // itself prints no pixels.
          EXPECT_TRUE(ours == expected);
        }
      }
      // TearDown does not reset this setting, so it is put back here for the next kernel and for
      // later tests.
      AllowWideRows(true);
    }
  }
}

TEST_F(RowForms, RendersGiveThePerPixelResult) {
  for (int round = 0; round < 12; ++round) {
    // The draws depend on each other: there are never more views than pictures, and the view
    // position is a picture's index. The height starts at 3 so that the maps, a third as high at
    // scale 3, have at least one row.
    App.width = Uniform(2, 40);
    App.height = Uniform(3, 40);
    App.pic_num = Uniform(2, 5);
    App.view_num = Uniform(2, App.pic_num);
    App.pitch = std::uniform_real_distribution<double>(1.0, 20.0)(random_);
    App.aa = Uniform(0, 1) == 1;
    App.loop = Uniform(0, 1) == 1;
    App.view_pos = Uniform(0, App.pic_num - 1);
    for (const RenderPair& render : kRenders) {
      // The image sizes depend on the scale, so all slots are made anew for each render. With
      // scale 3, two pictures and width 10 the work image has 61 columns.
      DestroyAllImages();
      App.scale = render.scale;
      // One column more than the pictures need, so that reads past the last picture show.
      MakeRandomImage(kWorkSlot, render.scale * App.pic_num * App.width + 1, App.height);
      MakeRandomImage(kResultSlot, App.width, App.height);
      // The loop relies on the map slots having consecutive numbers. For a 10 x 40 result at scale
      // 3 each map is 30 x 13, the division dropping the remainder.
      for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
        MakeImage(slot, render.scale * App.width, App.height / render.scale,
                  [](int, int) { return 0; });
      }
      // This takes no arguments, so App's settings and the map images must be in place first. It
      // runs once, before either form, so that both start from the same maps.
      if (render.scale == 3) BuildBetaMaps();
      const std::vector<std::vector<int>> start = PixelRows(kResultSlot);
      const Outcome expected = RunFrom(kResultSlot, start, render.reference);
      for (const bool wide : {true, false}) {
        AllowWideRows(wide);
        for (const int threads : kThreadCounts) {
          SCOPED_TRACE(std::string(render.name) + " " + std::to_string(App.width) + "x" +
                       std::to_string(App.height) + " pitch " + std::to_string(App.pitch) +
                       " pictures " + std::to_string(App.pic_num) + " views " +
                       std::to_string(App.view_num) + ", threads " + std::to_string(threads) +
                       (wide ? ", wide rows where the machine has them" : ", portable rows"));
          SetRowThreads(threads);
          EXPECT_TRUE(RunFrom(kResultSlot, start, render.ours) == expected);
        }
      }
      AllowWideRows(true);
    }
  }
}

}  // namespace
