// The screen's context (GetDC of no window): what a reader of clipboard pictures asks of it.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

namespace platform {
namespace {

class ScreenContext : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = GetDC(nullptr);
    ASSERT_NE(screen_, nullptr);
  }
  void TearDown() override {
    if (screen_) {
      EXPECT_EQ(ReleaseDC(nullptr, screen_), 1);
    }
  }
  HDC screen_ = nullptr;
};

TEST_F(ScreenContext, ReportsTheScreen) {
  EXPECT_EQ(GetDeviceCaps(screen_, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(screen_, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(screen_, HORZRES), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(GetDeviceCaps(screen_, VERTRES), GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(GetDeviceCaps(screen_, HORZRES), 1920);
}

TEST_F(ScreenContext, EachCallGivesAContextOfItsOwn) {
  HDC second = GetDC(nullptr);
  EXPECT_NE(second, screen_);
  EXPECT_EQ(ReleaseDC(nullptr, second), 1);
}

TEST_F(ScreenContext, MakesScreenBitmaps) {
  HBITMAP compatible = CreateCompatibleBitmap(screen_, 5, 3);
  BITMAP info{};
  ASSERT_EQ(GetObject(compatible, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 5);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(info.bmBitsPixel, 32);
  EXPECT_TRUE(DeleteObject(compatible));

  BITMAPINFO256 eight;
  eight.bmiHeader.biWidth = 4;
  eight.bmiHeader.biHeight = -2;
  eight.bmiHeader.biBitCount = 8;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(screen_, eight.info(), DIB_RGB_COLORS, &bits, nullptr, 0);
  EXPECT_NE(section, nullptr);
  EXPECT_NE(bits, nullptr);
  EXPECT_TRUE(DeleteObject(section));
}

// A 2 x 2 bottom-up 24-bit DIB, as a clipboard block holds one: the first row in memory is
// the bottom one, so a swap of rows or of red and blue shows.
TEST_F(ScreenContext, MakesADeviceBitmapFromADib) {
  BITMAPINFO dib{};
  dib.bmiHeader.biWidth = 2;
  dib.bmiHeader.biHeight = 2;
  dib.bmiHeader.biBitCount = 24;
  const BYTE rows[2][8] = {{0, 0, 255, 255, 0, 0, 0, 0},       // bottom: red, blue
                           {0, 255, 0, 255, 255, 255, 0, 0}};  // top: green, white
  HBITMAP bitmap = CreateDIBitmap(screen_, &dib.bmiHeader, CBM_INIT, rows, &dib, DIB_RGB_COLORS);
  ASSERT_NE(bitmap, nullptr);
  HDC memory = CreateCompatibleDC(screen_);
  SelectObject(memory, bitmap);
  EXPECT_EQ(GetPixel(memory, 0, 0), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(memory, 1, 0), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(memory, 0, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 255));
  DeleteDC(memory);
  DeleteObject(bitmap);
}

TEST_F(ScreenContext, TakesNoBitmapAndDrawsNothing) {
  HBITMAP bitmap = CreateCompatibleBitmap(screen_, 2, 2);
  EXPECT_EQ(SelectObject(screen_, bitmap), nullptr);
  RECT all{0, 0, 2, 2};
  FillRect(screen_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetPixel(screen_, 0, 0), CLR_INVALID);
  EXPECT_TRUE(DeleteObject(bitmap));  // never selected, so free to go
}

}  // namespace
}  // namespace platform
