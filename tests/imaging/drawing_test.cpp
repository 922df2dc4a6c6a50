// Lines, rectangles, circles, discs and the flood fill, from the documented pixel sets.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "imaging/drawing.h"
#include "imaging/pixels.h"
#include "tests/support/fake_image.h"
#include "tests/support/scoped_value.h"

namespace {

using Points = std::set<std::pair<int, int>>;

constexpr int kInk = 0xFFFFFF;

// The pixels of a black image that `draw` changed.
Points Drawn(int width, int height, const std::function<void()>& draw) {
  // The drawing calls name no image, so the fake must exist before draw runs and stay alive until
  // the last GUV_GetPixel.
  FakeImage image(width, height);
  draw();
  Points points;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A pixel drawn in 0, or inverted an even number of times, counts as untouched. The XOR
      // tests rely on this to notice a pixel hit twice.
      if (GUV_GetPixel(x, y) != 0) points.insert({x, y});
    }
  }
  return points;
}

TEST(Lines, DocumentedPixelSets) {
  struct Case {
    int x1, y1, x2, y2;
    Points points;
  };
  // Each longer-axis step gives one pixel, with the other coordinate rounded: from (0,0) to (5,2)
  // the exact y values 0, 0.4, 0.8, 1.2, 1.6, 2 become 0, 0, 1, 1, 2, 2. In the third case the
  // ties 2.5, 1.5 and 0.5 go to the smaller y. The second case reverses the first and must light
  // the same pixels.
  const Case cases[] = {
      {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {0, 3, 6, 0, {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 0}, {6, 0}}},
      {3, 3, 3, 3, {{3, 3}}},
      {1, 0, 2, 5, {{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {4, 1, 4, 3, {{4, 1}, {4, 2}, {4, 3}}},
      {6, 2, 2, 2, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Drawn(8, 8, [&] { GUV_DrawLine(kInk, c.x1, c.y1, c.x2, c.y2); }), c.points)
        << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    // The pen follows the caller's order of ends: the reversed line leaves it at (0,0), not at
    // (5,2).
    EXPECT_EQ(PenX, c.x2);
    EXPECT_EQ(PenY, c.y2);
  }
}

TEST(Lines, OutsideDrawsNothingButMovesThePen) {
  EXPECT_TRUE(Drawn(8, 8, [] { GUV_DrawLine(kInk, -10, -3, -2, -20); }).empty());
  EXPECT_EQ(PenX, -2);
  EXPECT_EQ(PenY, -20);
  EXPECT_EQ(Drawn(4, 4, [] { GUV_DrawLine(kInk, -2, 1, 5, 1); }),
            (Points{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(Boxes, FillBoxOutlineAndInside) {
  FakeImage image(4, 4);
  // The corners come in reverse order. A 2 x 2 box is all outline, so 0x20 must not appear yet.
  GUV_FillBox(1, 1, 0, 0, 0x10, 0x20);
  EXPECT_EQ(image.CountOtherThan(0), 4);
  EXPECT_EQ(GUV_GetPixel(1, 0), 0x10);
  // The 3 x 3 box has 8 outline pixels and one inside, 9 in all, and (1,1) changes from the
  // earlier outline value to the inside value.
  GUV_FillBox(2, 2, 0, 0, 0x10, 0x20);
  EXPECT_EQ(GUV_GetPixel(1, 1), 0x20) << "the single inside pixel";
  EXPECT_EQ(GUV_GetPixel(2, 1), 0x10);
  EXPECT_EQ(image.CountOtherThan(0), 9);
}

TEST(Boxes, DrawBoxUsesDrawColourAndEndsAtTheFirstCorner) {
  const ScopedValue colour(DrawColor, 0x00AA00);
  // The corners span 4 columns and 3 rows, so the outline has 2 * 4 + 2 * 3 - 4 = 10 pixels, each
  // corner counted once.
  EXPECT_EQ(Drawn(6, 6, [] { DrawBox(4, 1, 1, 3); }).size(), 10u);
  EXPECT_EQ(PenX, 4);
  EXPECT_EQ(PenY, 1);
}

TEST(Boxes, XorBoxOfOneColumnShowsOnlyItsEnds) {
  // The pixels between the ends must stay black, whereas the one-row box below keeps its whole
  // row: the two flat shapes are not treated alike.
  EXPECT_EQ(Drawn(6, 6, [] { XorBox(2, 0, 2, 4); }), (Points{{2, 0}, {2, 4}}));
  EXPECT_EQ(Drawn(6, 6, [] { XorBox(0, 1, 3, 1); }), (Points{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST(Circles, DistinctPixelsPerRadius) {
  const int expected[] = {4, 12, 16, 20, 28};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(Drawn(16, 16, [r] { GUV_DrawCircle(kInk, 8, 8, r); }).size(), expected[r - 1])
        << "radius " << r;
  }
  const Points four = Drawn(16, 16, [] { GUV_DrawCircle(kInk, 8, 8, 4); });
  // These points lie about 4.24 from the centre. Lighting them would raise the count for radius 4
  // from 20 to 24.
  for (auto [dx, dy] : {std::pair{3, 3}, {-3, 3}, {3, -3}, {-3, -3}}) {
    EXPECT_EQ(four.count({8 + dx, 8 + dy}), 0u);
  }
  EXPECT_EQ(Drawn(40, 40, [] { GUV_DrawCircle(kInk, 20, 20, 11); }).size(), 60u);
}

TEST(Circles, FillOfRadiusOneIsAPlus) {
  EXPECT_EQ(Drawn(5, 5, [] { FillCircle(2, 2, 1); }),
            (Points{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}));
}

// Every pixel of an XOR shape is inverted exactly once: on black it shows the plain shape.
TEST(Circles, XorFormsCoverThePlainFormsOnce) {
  // Around (35,35) the largest radius reaches from 5 to 65, so the 70-pixel image clips nothing
  // and cannot hide a difference.
  for (int r = 1; r <= 30; ++r) {
    EXPECT_EQ(Drawn(70, 70, [r] { XorCircle(35, 35, r); }),
              Drawn(70, 70, [r] { GUV_DrawCircle(kInk, 35, 35, r); }))
        << "radius " << r;
    EXPECT_EQ(Drawn(70, 70, [r] { XorFillCircle(35, 35, r); }),
              Drawn(70, 70, [r] { FillCircle(35, 35, r); }))
        << "radius " << r;
  }
}

TEST(Xor, EveryFormDrawnTwiceRestoresTheImage) {
  const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
      {"line", [] { XorLine(-3, 2, 17, 9); }},
      {"steep line", [] { XorLine(4, -2, 6, 20); }},
      {"box", [] { XorBox(2, 3, 11, 8); }},
      {"one-column box", [] { XorBox(5, 1, 5, 9); }},
      {"two-row box", [] { XorBox(1, 4, 9, 5); }},
      {"box past the edge", [] { XorBox(-4, -4, 20, 6); }},
      {"filled box", [] { XorFillBox(9, 9, 1, 2); }},
      {"circle", [] { XorCircle(6, 6, 5); }},
      {"circle of radius 0", [] { XorCircle(6, 6, 0); }},
      {"circle past the edge", [] { XorCircle(0, 11, 9); }},
      {"disc", [] { XorFillCircle(7, 5, 6); }},
      {"disc of radius 0", [] { XorFillCircle(3, 3, 0); }},
  };
  for (int depth : {32, 8}) {
    for (const auto& [name, draw] : shapes) {
      // Each shape gets a new image, so one that fails to restore its pixels cannot upset the
      // next. Several shapes reach past the 13 x 12 area, so clipped pixels must also pair up
      // between the two draws.
      FakeImage image(13, 12, depth);
      image.FillLopsided();
      const std::vector<int> before = image.Snapshot();
      draw();
      // Radius 0 is held only to the restoring rule; whether it draws anything is left open.
      if (std::string(name).find("radius 0") == std::string::npos) {
        EXPECT_NE(image.Snapshot(), before) << name << " draws something";
      }
      draw();
      EXPECT_EQ(image.Snapshot(), before) << name << " at depth " << depth;
    }
  }
}

TEST(FloodFill, FillsTheFourConnectedRegionOnly) {
  FakeImage image(3, 3);
  // Two black regions touching only at a corner: (0,0)-(0,1) and (1,2)-(2,2)-(2,1).
  GUV_FillBox(0, 0, 2, 2, 0x0000FF, 0x0000FF);
  GUV_SetPixel(0, 0, 0);
  GUV_SetPixel(0, 1, 0);
  GUV_SetPixel(1, 2, 0);
  GUV_SetPixel(2, 2, 0);
  GUV_SetPixel(2, 1, 0);
  const ScopedValue colour(DrawColor, 0xFF0000);
  // (0,1) and (1,2) are diagonal neighbours, so a fill that also stepped diagonally would reach
  // the second region.
  FloodFill(0, 1);
  EXPECT_EQ(GUV_GetPixel(0, 0), 0xFF0000);
  EXPECT_EQ(GUV_GetPixel(0, 1), 0xFF0000);
  EXPECT_EQ(GUV_GetPixel(1, 2), 0) << "no leak through the diagonal gap";
  EXPECT_EQ(GUV_GetPixel(2, 1), 0);
}

TEST(FloodFill, FillsARegionWithHolesAndBays) {
  FakeImage image(9, 7);
  GUV_FillBox(0, 0, 8, 6, 0x111111, 0x111111);
  GUV_FillBox(2, 1, 6, 5, 0x222222, 0);  // a ring with a black inside
  GUV_SetPixel(4, 1, 0);                 // a door in the ring's top
  // The fill value is DrawColor, which is not set here and is expected to be white. Tests that
  // change it must therefore put it back.
  FloodFill(4, 3);
  const std::vector<int> after = image.Snapshot();
  int white = 0;
  for (int v : after) white += v == 0xFFFFFF;
  // The inside covers x 3 to 5 and y 2 to 4, nine pixels, and the door at (4,1) adds one.
  EXPECT_EQ(white, 3 * 3 + 1);
  EXPECT_EQ(GUV_GetPixel(4, 0), 0x111111) << "the outside has another value";
}

TEST(FloodFill, NothingWhenTheSeedHoldsTheFillValue) {
  FakeImage image(4, 4);
  GUV_FillBox(0, 0, 3, 3, 0xFFFFFF, 0xFFFFFF);
  const std::vector<int> before = image.Snapshot();
  FloodFill(1, 1);
  // A seed outside the image must also leave every pixel alone.
  FloodFill(-1, 1);
  EXPECT_EQ(image.Snapshot(), before);
}

TEST(FloodFill, EightBitFillsWithTheLowByte) {
  FakeImage image(4, 4, 8);
  GUV_SetPixel(0, 0, 255);
  FloodFill(0, 0);
  EXPECT_EQ(image.CountOtherThan(0), 1) << "index 255 already is the fill";
  // The other 15 pixels hold 0 and are connected, so filling them with 0xFFFFFF & 0xFF = 255
  // leaves the image uniform.
  FloodFill(2, 2);
  EXPECT_EQ(image.CountOtherThan(255), 0);
}

// A 32-bit pixel may hold 0xFFFFFFFF, the outside value of ReadPixel: the fill still stops at
// the image's edges.
TEST(FloodFill, AllOnesPixelsDoNotLeadOffTheImage) {
  FakeImage image(5, 3);
  GUV_FillBox(0, 0, 4, 2, -1, -1);
  FloodFill(2, 1);
  EXPECT_EQ(image.CountOtherThan(0xFFFFFF), 0);
}

// Row 1 is one span with 10000 single-pixel bays above it; only 4000 seeds fit.
TEST(FloodFill, SeedsBeyondFourThousandAreDropped) {
  constexpr int kWidth = 20000;
  FakeImage image(kWidth, 3);
  GUV_FillBox(0, 0, kWidth - 1, 2, 0x0000FF, 0x0000FF);
  GUV_DrawLine(0, 0, 1, kWidth - 1, 1);
  for (int x = 0; x < kWidth; x += 2) GUV_SetPixel(x, 0, 0);
  // The seed is away from the left end, yet the bays filled must start at x = 0, so seed order
  // follows the span and not the distance from the starting point.
  FloodFill(100, 1);
  int filledBays = 0;
  int lastFilled = -1;
  for (int x = 0; x < kWidth; x += 2) {
    if (GUV_GetPixel(x, 0) == 0xFFFFFF) {
      ++filledBays;
      lastFilled = x;
    }
  }
  EXPECT_EQ(filledBays, kFloodFillSeeds);
  // With 4000 bays filled and the last at x = 7998, there is no gap among the even columns before
  // it.
  EXPECT_EQ(lastFilled, 2 * (kFloodFillSeeds - 1)) << "the first bays got the seeds";
  EXPECT_EQ(GUV_GetPixel(kWidth - 1, 1), 0xFFFFFF) << "the span itself is whole";
}

}  // namespace
