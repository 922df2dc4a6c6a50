// Drawing far outside the image: only the part inside is walked, yet the pixels and the pen are
// exactly those of the whole shape. Seen through a small image, a shape shows what the same
// shape drawn whole into a large image shows in the same place; at the int range's ends a call
// draws what the rules give and comes back at once instead of walking billions of points.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "imaging/drawing.h"
#include "imaging/pixels.h"
#include "tests/support/fake_image.h"
#include "tests/support/scoped_value.h"

namespace {

constexpr int kInk = 0xFFFFFF;

// A shape drawn with one colour: drawing it again with 0 on black erases exactly it.
using Shape = std::function<void(int dx, int dy, int colour)>;

struct Pen {
  int x, y;
  bool operator==(const Pen&) const = default;
};

class WindowOnAWholeDrawing : public testing::Test {
 protected:
  static constexpr int kWhole = 700;
  static constexpr int kWindowWidth = 41;
  static constexpr int kWindowHeight = 29;

  // Draws `shape` whole into the large image, moved by (ox, oy), and as it is into the small
  // one, and compares the small image with the large one's pixels under it, and the pens.
  void ExpectSameThroughWindow(const Shape& shape, int ox, int oy, const std::string& what) {
    CurrentImage = whole_.slot();
    shape(ox, oy, kInk);
    const Pen wholePen{PenX - ox, PenY - oy};
    CurrentImage = window_.slot();
    shape(0, 0, kInk);
    const Pen windowPen{PenX, PenY};
    int differences = 0;
    for (int y = 0; y < kWindowHeight; ++y) {
      for (int x = 0; x < kWindowWidth; ++x) {
        CurrentImage = window_.slot();
        const int seen = GUV_GetPixel(x, y);
        CurrentImage = whole_.slot();
        const int whole = GUV_GetPixel(x + ox, y + oy);
        differences += seen != whole;
      }
    }
    EXPECT_EQ(differences, 0) << what;
    EXPECT_EQ(windowPen, wholePen) << what;
    CurrentImage = whole_.slot();
    shape(ox, oy, 0);
    CurrentImage = window_.slot();
    shape(0, 0, 0);
  }

  FakeImage whole_{kWhole, kWhole, 32, 7};
  FakeImage window_{kWindowWidth, kWindowHeight, 32, 8};
  std::mt19937 random_{20261225};
  int Any(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
};

TEST_F(WindowOnAWholeDrawing, LinesAndBoxes) {
  for (int n = 0; n < 1000; ++n) {
    // The window sits anywhere in the large image; the shape's points anywhere around it.
    const int ox = Any(0, kWhole - kWindowWidth);
    const int oy = Any(0, kWhole - kWindowHeight);
    const int x1 = Any(-ox, kWhole - 1 - ox), y1 = Any(-oy, kWhole - 1 - oy);
    const int x2 = Any(-ox, kWhole - 1 - ox), y2 = Any(-oy, kWhole - 1 - oy);
    const std::string at = std::to_string(x1) + "," + std::to_string(y1) + " " +
                           std::to_string(x2) + "," + std::to_string(y2);
    ExpectSameThroughWindow(
        [=](int dx, int dy, int c) { GUV_DrawLine(c, x1 + dx, y1 + dy, x2 + dx, y2 + dy); }, ox, oy,
        "line " + at);
    ExpectSameThroughWindow(
        [=](int dx, int dy, int c) {
          GUV_FillBox(x1 + dx, y1 + dy, x2 + dx, y2 + dy, c, c == 0 ? 0 : 0x123456);
        },
        ox, oy, "filled box " + at);
    ExpectSameThroughWindow(
        [=](int dx, int dy, int) { XorFillBox(x1 + dx, y1 + dy, x2 + dx, y2 + dy); }, ox, oy,
        "xor box " + at);
  }
}

TEST_F(WindowOnAWholeDrawing, CirclesAndDiscs) {
  for (int n = 0; n < 1000; ++n) {
    const int ox = Any(0, kWhole - kWindowWidth);
    const int oy = Any(0, kWhole - kWindowHeight);
    const int r = n < 300 ? n % 30 : Any(0, kWhole / 2 - 1);
    // The whole shape inside the large image, so that it is drawn there without clipping.
    const int cx = Any(r, kWhole - 1 - r) - ox;
    const int cy = Any(r, kWhole - 1 - r) - oy;
    const std::string at =
        std::to_string(cx) + "," + std::to_string(cy) + " r " + std::to_string(r);
    ExpectSameThroughWindow([=](int dx, int dy, int c) { GUV_DrawCircle(c, cx + dx, cy + dy, r); },
                            ox, oy, "circle " + at);
    ExpectSameThroughWindow(
        [=](int dx, int dy, int c) {
          const ScopedValue colour(DrawColor, c);
          FillCircle(cx + dx, cy + dy, r);
        },
        ox, oy, "disc " + at);
    ExpectSameThroughWindow([=](int dx, int dy, int) { XorCircle(cx + dx, cy + dy, r); }, ox, oy,
                            "xor circle " + at);
    ExpectSameThroughWindow([=](int dx, int dy, int) { XorFillCircle(cx + dx, cy + dy, r); }, ox,
                            oy, "xor disc " + at);
  }
}

// Calls at the ends of the int range on a 64 x 48 image: what each draws, row by row, as the
// number of changed pixels in each row.
struct HostileCall {
  const char* name;
  std::function<void()> draw;
  std::function<int(int y)> changedInRow;
};

class HostileDrawing : public testing::TestWithParam<HostileCall> {};

TEST_P(HostileDrawing, DrawsWhatTheRulesGiveInsideTheImage) {
  FakeImage image(64, 48);
  const ScopedValue colour(DrawColor, kInk);
  GetParam().draw();
  for (int y = 0; y < 48; ++y) {
    int changed = 0;
    for (int x = 0; x < 64; ++x) changed += GUV_GetPixel(x, y) != 0;
    EXPECT_EQ(changed, GetParam().changedInRow(y)) << "row " << y;
  }
}

const auto kNone = [](int) { return 0; };
const auto kAll = [](int) { return 64; };

INSTANTIATE_TEST_SUITE_P(
    Calls, HostileDrawing,
    testing::Values(
        HostileCall{"LineAcrossTheWholeRange", [] { GUV_DrawLine(kInk, INT_MIN, 5, INT_MAX, 5); },
                    [](int y) { return y == 5 ? 64 : 0; }},
        HostileCall{"DiagonalOfTheWholeRange",
                    [] { GUV_DrawLine(kInk, INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
                    [](int) { return 1; }},
        HostileCall{"ColumnOfTheWholeRange", [] { XorLine(10, INT_MAX, 10, INT_MIN); },
                    [](int) { return 1; }},
        HostileCall{"BoxOfTheWholeRange",
                    [] { GUV_FillBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0x10, 0x20); }, kAll},
        HostileCall{"XorBoxOfTheWholeRange", [] { XorFillBox(INT_MAX, INT_MAX, INT_MIN, INT_MIN); },
                    kAll},
        HostileCall{"OutlinedBoxReachingFarRight",
                    [] { GUV_FillBox(-5, -5, INT_MAX, 20, 0x10, 0x20); },
                    [](int y) { return y <= 20 ? 64 : 0; }},
        HostileCall{"CircleOfTheLargestRadiusAroundTheImage",
                    [] { GUV_DrawCircle(kInk, 32, 24, INT_MAX); }, kNone},
        HostileCall{"CircleOfTheMostNegativeRadius", [] { XorCircle(INT_MAX, INT_MIN, INT_MIN); },
                    kNone},
        HostileCall{"DiscOfTheLargestRadiusAroundTheImage", [] { FillCircle(32, 24, INT_MAX); },
                    kAll},
        // The top of a circle centred at the bottom of the int range: flat across the image.
        HostileCall{"TopOfTheLargestCircle",
                    [] { GUV_DrawCircle(kInk, 32, INT_MAX, INT_MAX - 24); },
                    [](int y) { return y == 24 ? 64 : 0; }},
        HostileCall{"TopOfTheLargestDisc", [] { XorFillCircle(32, INT_MAX, INT_MAX - 24); },
                    [](int y) { return y >= 24 ? 64 : 0; }},
        HostileCall{"TextAtTheRightEndOfTheRange",
                    [] {
                      TextX = INT_MAX - 3;
                      TextY = INT_MAX - 2;
                      TextLeft = INT_MAX;
                      DrawString("AB\nC");
                    },
                    kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileText, PositionsStopAtTheEndOfTheRange) {
  FakeImage image(64, 48);
  TextLeft = 0;
  TextX = INT_MAX - 3;
  TextY = INT_MAX - 2;
  DrawString("A");
  EXPECT_EQ(TextX, 0) << "a glyph past the right edge starts a new line";
  EXPECT_EQ(TextY, INT_MAX);
  TextX = TextY = TextLeft = 0;
}

}  // namespace
