// Window surfaces: contexts with an origin and a clip, damage, resizing, locking.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/gdi/objects.h"
#include "platform/gdi/surface.h"
#include "tests/platform/gdi/fixtures.h"
#include "tests/support/eventually.h"

namespace gdi_test {
namespace {

RECT TakeDamage(HBITMAP surface, std::uint32_t* probe = nullptr, POINT at = {}) {
  RECT damage{-1, -1, -1, -1};
  TakeSurfaceDamage(surface, [&](const PixelView& view, const RECT& d) {
    damage = d;
    if (probe) *probe = view.pixels[at.y * view.stride + at.x];
  });
  return damage;
}

TEST(Surface, ContextsMapOriginClipAndRecordDamage) {
  HBITMAP surface = CreateSurfaceBitmap(20, 10);
  EXPECT_EQ(TakeDamage(surface), (RECT{0, 0, 0, 0}));
  HDC dc = CreateSurfaceDC(surface, POINT{4, 2}, RECT{4, 2, 14, 8});
  const RECT big{-5, -5, 100, 100};
  ASSERT_TRUE(FillRect(dc, &big, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
  std::uint32_t inside = 0, outside = 1;
  EXPECT_EQ(TakeDamage(surface, &inside, POINT{4, 2}), (RECT{4, 2, 14, 8}));
  ReadSurface(surface, [&](const PixelView& v) { outside = v.pixels[1 * v.stride + 3]; });
  EXPECT_EQ(inside, 0xFFFFFFu);
  EXPECT_EQ(outside, 0u);
  EXPECT_EQ(TakeDamage(surface), (RECT{0, 0, 0, 0}));  // taken and cleared
  // Logical (1, 1) is surface (5, 3); two pixels make a damage union.
  SetPixel(dc, 1, 1, RGB(1, 2, 3));
  SetPixel(dc, 3, 2, RGB(1, 2, 3));
  EXPECT_EQ(TakeDamage(surface), (RECT{5, 3, 8, 5}));
  // Moved geometry: logical (0, 0) is now surface (0, 0), clipped to the top-left corner.
  SetSurfaceDCGeometry(dc, POINT{0, 0}, RECT{0, 0, 2, 2});
  ASSERT_TRUE(PatBlt(dc, 0, 0, 10, 10, BLACKNESS));
  EXPECT_EQ(TakeDamage(surface), (RECT{0, 0, 2, 2}));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
  EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
  DeleteObject(bitmap);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  DeleteDC(dc);
  DeleteObject(surface);
}

TEST(Surface, BlitsBetweenSurfaceAndMemory) {
  HBITMAP surface = CreateSurfaceBitmap(8, 8);
  HDC window = CreateSurfaceDC(surface, POINT{2, 2}, RECT{2, 2, 8, 8});
  Dib image(6, 5);
  DrawF(image);
  ASSERT_TRUE(BitBlt(window, 0, 0, 6, 5, image.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(TakeDamage(surface), (RECT{2, 2, 8, 7}));
  Dib back(6, 5);
  ASSERT_TRUE(BitBlt(back.dc, 0, 0, 6, 5, window, 0, 0, SRCCOPY));
  EXPECT_EQ(RB(back), kF);
  // Within the surface itself (one lock, no deadlock).
  ASSERT_TRUE(BitBlt(window, 0, 0, 6, 4, window, 0, 1, SRCCOPY));
  DeleteDC(window);
  DeleteObject(surface);
}

TEST(Surface, ResizeKeepsTheTopLeftAndDamagesAll) {
  HBITMAP surface = CreateSurfaceBitmap(4, 4);
  HDC dc = CreateSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 100, 100});
  SetPixel(dc, 3, 3, RGB(0, 0, 255));
  TakeDamage(surface);
  ResizeSurfaceBitmap(surface, 6, 5);
  std::uint32_t kept = 0;
  EXPECT_EQ(TakeDamage(surface, &kept, POINT{3, 3}), (RECT{0, 0, 6, 5}));
  EXPECT_EQ(kept, 0x0000FFu);
  ReadSurface(surface, [](const PixelView& v) {
    EXPECT_EQ(v.width, 6);
    EXPECT_EQ(v.height, 5);
    EXPECT_EQ(v.pixels[4 * v.stride + 5], 0u);
  });
  DamageSurface(surface, RECT{-3, 1, 2, 99});
  EXPECT_EQ(TakeDamage(surface), (RECT{0, 1, 2, 5}));
  DeleteDC(dc);
  DeleteObject(surface);
}

TEST(Surface, DrawingAndPresentingFromTwoThreadsIsSerialised) {
  HBITMAP surface = CreateSurfaceBitmap(64, 64);
  std::atomic<bool> done{false};
  std::thread presenter([&] {
    while (!done) {
      TakeSurfaceDamage(surface, [](const PixelView& v, const RECT& d) {
        for (int y = d.top; y < d.bottom; ++y)
          for (int x = d.left; x < d.right; ++x) {
            // Every pixel is one whole colour, never half written.
            const std::uint32_t p = v.pixels[y * v.stride + x];
            EXPECT_TRUE(p == 0 || p == 0xFFFFFF || p == 0x00FF00) << p;
          }
      });
    }
  });
  HDC dc = CreateSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 64, 64});
  for (int i = 0; i < 200; ++i) {
    const RECT r{i % 32, i % 17, 64, 64};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(i % 2 ? WHITE_BRUSH : BLACK_BRUSH)));
    ResizeSurfaceBitmap(surface, 64, 64);
    SetPixel(dc, i % 64, i % 61, RGB(0, 255, 0));
  }
  done = true;
  presenter.join();
  DeleteDC(dc);
  DeleteObject(surface);
}

// A thread that draws without pause takes the lock again as soon as it lets it go; the
// presenter must still get in after at most the draw in progress and one that was already
// past its wait. Counted per wait of the presenter, as the drawer sees it. Each draw fills a
// whole large surface, so the drawer holds the lock nearly all the time, as an animation
// loop showing an image does.
TEST(Surface, DrawingWithoutPauseLetsAWaitingPresenterIn) {
  HBITMAP surface = CreateSurfaceBitmap(512, 512);
  gdi::SurfaceState& state = *gdi::AsBitmap(surface)->surface;
  std::atomic<bool> done{false};
  std::atomic<int> presents{0};
  std::atomic<int> draws{0};
  int longestStreak = 0;
  std::thread drawer([&] {
    HDC dc = CreateSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 512, 512});
    int streak = 0, streakPresent = -1;
    for (int i = 0; !done; ++i) {
      PatBlt(dc, 0, 0, 512, 512, i % 2 ? WHITENESS : BLACKNESS);
      ++draws;
      if (!state.presenterWaiting) continue;
      const int present = presents;
      streak = present == streakPresent ? streak + 1 : 1;
      streakPresent = present;
      longestStreak = std::max(longestStreak, streak);
    }
    DeleteDC(dc);
  });
  EXPECT_TRUE(Eventually([&] { return draws >= 3; })) << "the drawer did not start drawing";
  for (int i = 0; i < 100; ++i)
    TakeSurfaceDamage(surface, [&](const PixelView&, const RECT&) { ++presents; });
  done = true;
  drawer.join();
  EXPECT_LE(longestStreak, 2);
  DeleteObject(surface);
}

}  // namespace
}  // namespace gdi_test
