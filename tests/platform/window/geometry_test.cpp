// Window geometry: frames, captions and menu bars around the client area, and child windows.
#include <gtest/gtest.h>

#include <climits>

#include "platform/menu/menu.h"
#include "platform/window/input.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

// Checks the arithmetic between a window's outer rectangle and its client area, and the limits on
// both. The expected numbers build on the metrics that HeadlessMetrics pins down: a sizing frame
// of 4, a caption of 23 and a menu bar of 20 on a 1920 x 1080 screen. AdjustWindowRect is tested
// from client to outer, and real windows from outer to client. No WindowThread is used: the
// windows are made and destroyed on the test's own thread.
struct AdjustCase {
  DWORD style;
  BOOL menu;
  RECT expected;  // for a client rectangle {0, 0, 240, 52}
};

TEST(Geometry, AdjustWindowRectAddsFrameCaptionAndMenu) {
  // The sizing frame adds 4 on each side and the caption 23 on top, so top is -(4 + 23) = -27, and
  // -47 with a menu bar of 20. Without WS_THICKFRAME the captioned frame is 3, which gives -26.
  const AdjustCase cases[] = {
      {WS_VISIBLE | WS_CAPTION | WS_THICKFRAME, FALSE, {-4, -27, 244, 56}},
      {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, TRUE, {-4, -47, 244, 56}},
      {WS_CAPTION | WS_SYSMENU, FALSE, {-3, -26, 243, 55}},
      {WS_POPUP, FALSE, {0, 0, 240, 52}},
      {WS_CHILD | WS_BORDER, FALSE, {-1, -1, 241, 53}},
  };
  for (const AdjustCase& c : cases) {
    RECT r{0, 0, 240, 52};
    AdjustWindowRect(&r, c.style, c.menu);
    EXPECT_EQ(r, c.expected) << "style " << std::hex << c.style;
  }
}

TEST(Geometry, HeadlessMetrics) {
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 1920);
  // A maximized window's client area loses the caption's height but none of the width.
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1080 - 23);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 23);
  EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 20);
}

TEST(Geometry, ClientAreaLiesBelowCaptionAndMenuBar) {
  HMENU bar = CreateMenu();
  MENUITEMINFO item;
  item.fMask = MIIM_TYPE | MIIM_ID;
  item.dwTypeData = const_cast<WCHAR*>(u"Start(&S)");
  item.wID = 1001;
  InsertMenuItem(bar, 0, TRUE, &item);
  // The client is what the frame, caption and menu bar leave: 248 - 2 * 4 = 240 wide and 83 - 2 *
  // 4 - 23 - 20 = 32 high.
  HWND w =
      CreateWindowEx(0, testing::TestClass(u"geometry", DefWindowProc), u"t",
                     WS_CAPTION | WS_THICKFRAME, 836, 997, 248, 83, nullptr, bar, nullptr, nullptr);
  RECT outer, client;
  GetWindowRect(w, &outer);
  GetClientRect(w, &client);
  EXPECT_EQ(outer, (RECT{836, 997, 1084, 1080}));
  EXPECT_EQ(client, (RECT{0, 0, 240, 32}));
  POINT origin{0, 0};
  ClientToScreen(w, &origin);
  EXPECT_EQ(origin.x, 840);
  EXPECT_EQ(origin.y, 997 + 4 + 23 + 20);

  // For a WS_CHILD window the menu argument carries the control's id, and the position counts from
  // the parent's client origin: 1044 + 6 = 1050 on screen.
  HWND child = CreateWindowEx(0, u"STATIC", u"Ready", WS_CHILD | WS_VISIBLE, 0, 6, 234, 20, w,
                              reinterpret_cast<HMENU>(2001), nullptr, nullptr);
  RECT cr;
  GetWindowRect(child, &cr);
  EXPECT_EQ(cr, (RECT{840, 997 + 47 + 6, 840 + 234, 997 + 47 + 26}));
  EXPECT_EQ(GetDlgItem(w, 2001), child);
  EXPECT_EQ(GetDlgCtrlID(child), 2001);

  inspect::NonClientParts parts = inspect::NonClient(w);
  EXPECT_EQ(parts.caption, (RECT{840, 1001, 1080, 1024}));
  EXPECT_EQ(parts.menuBar, (RECT{840, 1024, 1080, 1044}));
  DestroyWindow(w);
  DestroyMenu(bar);
  // Destroying the parent destroyed the child with it.
  EXPECT_FALSE(IsWindow(child));
}

// Positions and sizes beyond what a window can have, on the 1920 x 1080 headless screen: the
// window is held to the 16-bit coordinate range and to the maximum tracking size, so nothing
// overflows and no surface larger than the screen's twice is made.
struct PlacementCase {
  int x, y, width, height;
  RECT expected;
};

TEST(Geometry, PlacementBeyondTheLimitsIsHeldToThem) {
  // Twice the screen plus both frames, with caption and menu bar added to the height: 3848 and
  // 2226.
  const int maxWidth = GetSystemMetrics(SM_CXMAXTRACK);
  const int maxHeight = GetSystemMetrics(SM_CYMAXTRACK);
  EXPECT_EQ(maxWidth, 2 * 1920 + 2 * 4);
  EXPECT_EQ(maxHeight, 2 * 1080 + 2 * 4 + 23 + 20);
  // Positions are clamped to -32768..32767 first and sizes separately, so right and bottom may
  // pass 32767. Negative sizes become 0. INT_MIN + 1 is used since INT_MIN itself is
  // CW_USEDEFAULT, which asks for a default position.
  const PlacementCase cases[] = {
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, {32767, 32767, 32767 + maxWidth, 32767 + maxHeight}},
      {INT_MIN + 1,
       -40000,
       100000,
       100000,
       {-32768, -32768, -32768 + maxWidth, -32768 + maxHeight}},
      {10, 20, -5, INT_MIN, {10, 20, 10, 20}},
      {10, 20, 32768, 300, {10, 20, 10 + maxWidth, 320}},
      {5, 6, 700, 500, {5, 6, 705, 506}},
  };
  const WCHAR* cls = testing::TestClass(u"placement", DefWindowProc);
  for (const PlacementCase& c : cases) {
    // The same numbers go through creation and through SetWindowPos, as both have to apply the
    // limits.
    HWND created = CreateWindowEx(0, cls, u"t", WS_CAPTION | WS_THICKFRAME, c.x, c.y, c.width,
                                  c.height, nullptr, nullptr, nullptr, nullptr);
    HWND moved = CreateWindowEx(0, cls, u"t", WS_CAPTION | WS_THICKFRAME, 0, 0, 50, 50, nullptr,
                                nullptr, nullptr, nullptr);
    SetWindowPos(moved, nullptr, c.x, c.y, c.width, c.height, SWP_NOZORDER);
    for (HWND w : {created, moved}) {
      RECT outer;
      GetWindowRect(w, &outer);
      EXPECT_EQ(outer, c.expected) << c.x << "," << c.y << " " << c.width << " x " << c.height
                                   << (w == moved ? " moved" : " created");
      DestroyWindow(w);
    }
  }
}

TEST(Geometry, AdjustingARectangleAtTheRangeEndsSaturates) {
  // Moving any edge outwards from here would overflow, so each one stays where it is.
  RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  AdjustWindowRect(&r, WS_CAPTION | WS_THICKFRAME, TRUE);
  EXPECT_EQ(r, (RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
}

// A place the display reports is taken over by the window's thread, unless the thread moved the
// window itself before it took the report: that move goes to the display after the report, and
// is the newer word (a window that moves as it appears, while a window manager frames it).
TEST(Geometry, ADisplaysPlaceGivesWayToTheWindowsLaterMove) {
  testing::WindowThread thread;
  const HWND window = thread.Run([] {
    return CreateWindowEx(0, testing::TestClass(u"placed", DefWindowProc), u"placed",
                          WS_VISIBLE | WS_CAPTION, 100, 100, 200, 100, nullptr, nullptr, nullptr,
                          nullptr);
  });
  testing::Settle();
  const RECT reported{300, 300, 500, 400};
  thread.Run([&] {
    input::SurfacePlaced(window, reported);
    return SetWindowPos(window, nullptr, 50, 60, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  });
  testing::Settle();
  RECT r{};
  GetWindowRect(window, &r);
  EXPECT_EQ(r, (RECT{50, 60, 250, 160}));
  input::SurfacePlaced(window, reported);
  testing::Settle();
  GetWindowRect(window, &r);
  EXPECT_EQ(r, reported) << "a report after the window's own moves is taken over";
  thread.Run([&] { return DestroyWindow(window); });
}

}  // namespace
}  // namespace platform
