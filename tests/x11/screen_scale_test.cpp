// The scale read from a desktop's settings (no X server needed): which setting wins, how
// numbers round, what is passed over, and the conversions between the two kinds of pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backend/x11/pixel_format.h"
#include "platform/backend/x11/screen_scale.h"

namespace x11test {
namespace {

using platform::x11::ScaleOf;
using platform::x11::ScaleSettings;
using platform::x11::ScreenScale;

// One row of the table below: the settings a desktop might have and the whole-number scale that
// must come out of them.
struct ScaleCase {
  const char* name;
  // Three C strings in order of precedence: the program's own setting, GDK_SCALE, and the text of
  // the X resources. A null pointer stands for a setting that is absent, so {} means none is set.
  ScaleSettings settings;
  int scale;
};

const ScaleCase kScaleCases[] = {
    {"nothing set", {}, 1},
    {"Xft.dpi 96", {nullptr, nullptr, "Xft.dpi:\t96\n"}, 1},
    {"Xft.dpi 120 rounds down", {nullptr, nullptr, "Xft.dpi:\t120\n"}, 1},
    {"Xft.dpi 144 rounds up", {nullptr, nullptr, "Xft.dpi:\t144\n"}, 2},
    {"Xft.dpi 192", {nullptr, nullptr, "Xft.dpi:\t192\n"}, 2},
    {"Xft.dpi 288", {nullptr, nullptr, "Xft.dpi:\t288\n"}, 3},
    {"Xft.dpi 960 at the largest", {nullptr, nullptr, "Xft.dpi:\t960\n"}, platform::x11::kMaxScale},
    {"Xft.dpi among other resources",
     {nullptr, nullptr, "Xcursor.size:\t48\nXft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"},
     2},
    {"resources without Xft.dpi", {nullptr, nullptr, "Xcursor.size:\t48\n"}, 1},
    {"Xft.dpi of junk", {nullptr, nullptr, "Xft.dpi:\tlarge\n"}, 1},
    {"Xft.dpi 0", {nullptr, nullptr, "Xft.dpi:\t0\n"}, 1},
    {"GDK_SCALE 2", {nullptr, "2", nullptr}, 2},
    {"GDK_SCALE before Xft.dpi", {nullptr, "1", "Xft.dpi:\t192\n"}, 1},
    {"GDK_SCALE of junk passes to Xft.dpi", {nullptr, "2x", "Xft.dpi:\t192\n"}, 2},
    {"own setting before both", {"3", "2", "Xft.dpi:\t96\n"}, 3},
    {"own setting 1 keeps a 192 dpi screen unscaled", {"1", nullptr, "Xft.dpi:\t192\n"}, 1},
    {"own setting 1.5 rounds up", {"1.5", nullptr, nullptr}, 2},
    {"own setting 1.4 rounds down", {"1.4", nullptr, nullptr}, 1},
    {"own setting with spaces", {" 2 ", nullptr, nullptr}, 2},
    {"own setting 0.3 is at least 1", {"0.3", "2", nullptr}, 1},
    {"own setting above the largest", {"100", nullptr, nullptr}, platform::x11::kMaxScale},
    {"own setting empty passes on", {"", "2", nullptr}, 2},
    {"own setting 0 passes on", {"0", "2", nullptr}, 2},
    {"own setting negative passes on", {"-2", "3", nullptr}, 3},
    {"own setting of junk passes on", {"two", "3", nullptr}, 3},
    {"own setting with a unit passes on", {"2x", "3", nullptr}, 3},
    {"own setting nan passes on", {"nan", "3", nullptr}, 3},
    {"own setting inf passes on", {"inf", "3", nullptr}, 3},
    {"own setting with a decimal comma passes on", {"1,5", "3", nullptr}, 3},
};

TEST(ScreenScale, TheFirstNumberSetWinsRoundedToAWholeNumber) {
  for (const ScaleCase& c : kScaleCases) {
    // The rows share one expectation, so the trace tells which of them failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScaleOf(c.settings), c.scale);
  }
}

// Screen pixels left of and above the origin (a pointer grabbed outside a window) round down
// as well, so every screen pixel of one layer pixel gives that pixel.
TEST(ScreenScale, ScreenPixelsGiveTheLayerPixelTheyShow) {
  // Negative places tell rounding down from C++ integer division, which cuts towards zero: -1 / 2
  // would give 0, so layer pixel 0 would cover three screen pixels, -1 to 1.
  const ScreenScale two{2};
  const struct {
    int screen, layer;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {-1, -1}, {-2, -1}, {-3, -2}, {-4, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(two.ToLayer(c.screen), c.layer);
  }
  EXPECT_EQ(two.ToScreen(-3), -6);
  const platform::RECT r{-5, 3, 101, 7};
  // Odd and negative edges survive the round trip because the doubled ones, {-10, 6, 202, 14},
  // divide without remainder.
  EXPECT_EQ(two.ToLayer(two.ToScreen(r)), r);
  // A default-made scale is 1 and leaves places as they are.
  EXPECT_EQ(ScreenScale{}.ToLayer(r), r);
}

TEST(ScreenScale, RepeatedPixelsFillTheirSquaresRowInOrder) {
  // The row is widened in place, so the buffer must already have room for 3 x 3 pixels. Filling it
  // from the front would overwrite 2 and 3 before they are read. 0xAA, just past the ninth pixel,
  // shows a write beyond the end.
  std::vector<std::uint32_t> row = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0xAA};
  platform::x11::RepeatPixels(row.data(), 3, 3);
  EXPECT_EQ(row, (std::vector<std::uint32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0xAA}));
  platform::x11::RepeatPixels(row.data(), 2, 1);
  EXPECT_EQ(row, (std::vector<std::uint32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 0xAA}));
}

}  // namespace
}  // namespace x11test
