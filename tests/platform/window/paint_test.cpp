// Painting: update regions, erasing with the class brush, and what the surface shows.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/system_colours.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

std::vector<RECT> gPainted;

LRESULT PaintProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    gPainted.push_back(ps.rcPaint);
    // A red 4 x 4 block at the client's top left, clipped to the update rectangle.
    RECT block{0, 0, 4, 4};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &block, red);
    DeleteObject(red);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

std::uint32_t Rgb(COLORREF c) {
  return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST(Paint, ShownWindowIsErasedAndPaintedOnce) {
  WindowThread thread;
  HWND w = thread.Run([] {
    gPainted.clear();
    return CreateWindowEx(0, testing::TestClass(u"paint", PaintProc), u"paint",
                          WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, 10, 10, 108, 81, nullptr,
                          nullptr, nullptr, nullptr);
  });
  Settle();
  EXPECT_EQ(thread.Run([] { return gPainted; }), (std::vector<RECT>{{0, 0, 100, 50}}));
  inspect::Capture c = inspect::CaptureWindow(w);
  ASSERT_EQ(c.width, 108);
  ASSERT_EQ(c.height, 81);
  auto at = [&](int x, int y) { return c.pixels[static_cast<std::size_t>(y) * c.width + x]; };
  const int cx = 4, cy = 27;  // client origin on the surface
  EXPECT_EQ(at(cx, cy), 0xFF0000u);
  EXPECT_EQ(at(cx + 3, cy + 3), 0xFF0000u);
  EXPECT_EQ(at(cx + 4, cy + 4), Rgb(SystemColour(COLOR_BTNFACE)));
  EXPECT_EQ(at(cx + 99, cy + 49), Rgb(SystemColour(COLOR_BTNFACE)));
  EXPECT_EQ(at(50, 15), Rgb(SystemColour(COLOR_ACTIVECAPTION)));

  // Invalidating a part repaints just that part.
  thread.Run([&] {
    gPainted.clear();
    RECT part{2, 2, 30, 20};
    return InvalidateRect(w, &part, FALSE);
  });
  Settle();
  EXPECT_EQ(thread.Run([] { return gPainted; }), (std::vector<RECT>{{2, 2, 30, 20}}));
  thread.Run([&] { return DestroyWindow(w); });
}

// A look for one window's messages that finds none leaves another window's paint pending, so
// that the thread's wait ends at once for it instead of sleeping past it.
TEST(Paint, ALookForOneWindowKeepsAnothersPaintPending) {
  WindowThread thread;
  const bool woken = thread.Run([] {
    const WCHAR* paintClass = testing::TestClass(u"paint", PaintProc);
    HWND looked = CreateWindowEx(0, paintClass, u"looked", WS_VISIBLE | WS_CAPTION, 10, 10, 60, 40,
                                 nullptr, nullptr, nullptr, nullptr);
    HWND other = CreateWindowEx(0, paintClass, u"other", WS_VISIBLE | WS_CAPTION, 80, 10, 60, 40,
                                nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    InvalidateRect(other, nullptr, FALSE);
    PeekMessage(&msg, looked, 0, 0, PM_REMOVE);
    const bool wokenAtOnce = WaitMessageTimeout(10000) != FALSE;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    DestroyWindow(looked);
    DestroyWindow(other);
    return wokenAtOnce;
  });
  EXPECT_TRUE(woken) << "the wait slept past the other window's paint";
}

}  // namespace
}  // namespace platform
