// CF_DIB and CF_BITMAP through the table: each is made from the other on request, from DIBs
// of every row format the graphics layer reads, and a DIB that does not hold what its header
// promises makes no bitmap (and is read past nowhere: the sanitizer builds run these).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/clipboard/clipboard.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/clipboard/blocks.h"
#include "tests/platform/clipboard/fake_backend.h"

using namespace platform;
using clipboard_test::BlockOf;
using clipboard_test::BytesOf;

namespace {

// The picture every case holds, top row first: red, green / blue, white.
const std::vector<std::uint32_t> kPicture = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

class PictureFormats : public testing::Test {
 protected:
  void SetUp() override {
    clipboard_test::InstallFreshOtherProgram();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
  }
  // Emptied, so that no bitmap outlives the test (the sanitizer builds would see it leak).
  void TearDown() override {
    EmptyClipboard();
    CloseClipboard();
  }
};

std::vector<BYTE> HeaderBytes(LONG width, LONG height, WORD bitCount, DWORD compression = BI_RGB,
                              DWORD coloursUsed = 0) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = bitCount;
  h.biCompression = compression;
  h.biClrUsed = coloursUsed;
  std::vector<BYTE> bytes(sizeof h);
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}

// The header of a DIB read from a bitmap, which gives the size of its rows.
std::vector<BYTE> ReadHeaderBytes(LONG width, LONG height) {
  std::vector<BYTE> bytes = HeaderBytes(width, height, 32);
  const DWORD image = static_cast<DWORD>(width) * 4 * height;
  std::memcpy(bytes.data() + offsetof(BITMAPINFOHEADER, biSizeImage), &image, sizeof image);
  return bytes;
}

std::vector<BYTE> Joined(std::vector<BYTE> first, const std::vector<BYTE>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The bitmap's pixels as 0x00RRGGBB, top row first.
std::vector<std::uint32_t> PixelsOf(HBITMAP bitmap) {
  BITMAP size;
  if (!GetObject(bitmap, sizeof size, &size)) return {};
  BITMAPINFO info;
  info.bmiHeader.biWidth = size.bmWidth;
  info.bmiHeader.biHeight = -size.bmHeight;
  info.bmiHeader.biBitCount = 32;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.bmWidth) * size.bmHeight);
  GetDIBits(nullptr, bitmap, 0, size.bmHeight, pixels.data(), &info, DIB_RGB_COLORS);
  return pixels;
}

struct DibCase {
  const char* name;
  std::vector<BYTE> dib;
};

class DibToBitmap : public PictureFormats, public testing::WithParamInterface<DibCase> {};

TEST_P(DibToBitmap, TheBitmapMadeFromTheDibHoldsItsPicture) {
  const DibCase& c = GetParam();
  ASSERT_TRUE(SetClipboardData(CF_DIB, BlockOf(c.dib)));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  const HBITMAP bitmap = GetClipboardData(CF_BITMAP);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(PixelsOf(bitmap), kPicture);
  EXPECT_EQ(BytesOf(GetClipboardData(CF_DIB)), c.dib);  // the DIB itself is left as it was
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DibToBitmap,
    testing::Values(
        DibCase{"Bits32BottomUp",
                Joined(HeaderBytes(2, 2, 32), {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // blue, white
                                               0, 0, 0xFF, 0, 0, 0xFF, 0, 0})},     // red, green
        DibCase{"Bits24TopDownPadded",
                Joined(HeaderBytes(2, -2, 24),
                       {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0})},
        DibCase{"Bits8WithItsTable",
                Joined(HeaderBytes(2, -2, 8, BI_RGB, 4),
                       {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // table
                        0, 1, 0,    0, 2, 3,    0, 0})},
        DibCase{
            "Bits16MasksAfterTheHeader",
            Joined(HeaderBytes(2, -2, 16, BI_BITFIELDS),
                   {0x00, 0xF8, 0,    0,    0xE0, 0x07, 0,    0,   0x1F, 0, 0, 0,  // 5-6-5 masks
                    0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF})}),
    [](const testing::TestParamInfo<DibCase>& info) { return info.param.name; });

class BadDib : public PictureFormats, public testing::WithParamInterface<DibCase> {};

TEST_P(BadDib, MakesNoBitmapAndStaysAsItWas) {
  const DibCase& c = GetParam();
  ASSERT_TRUE(SetClipboardData(CF_DIB, BlockOf(c.dib)));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));  // made only when asked for
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  EXPECT_EQ(BytesOf(GetClipboardData(CF_DIB)), c.dib);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDib,
    testing::Values(DibCase{"HeaderCut", std::vector<BYTE>(20)},
                    DibCase{"RowsCut", Joined(HeaderBytes(2, 2, 32), std::vector<BYTE>(12))},
                    DibCase{"TableCut", Joined(HeaderBytes(2, 2, 8), std::vector<BYTE>(16 + 8))},
                    DibCase{"TableBeyondAnyBlock", Joined(HeaderBytes(2, 2, 8, BI_RGB, 0xFFFFFFFF),
                                                          std::vector<BYTE>(64))},
                    DibCase{"MasksCut",
                            Joined(HeaderBytes(1, 1, 32, BI_BITFIELDS), {0, 0, 0xFF, 0})},
                    DibCase{"NoWidth", Joined(HeaderBytes(0, 2, 32), std::vector<BYTE>(16))},
                    DibCase{"RowsBeyondAnyBlock",
                            Joined(HeaderBytes(0x7FFFFFFF, 0x7FFFFFFF, 32), std::vector<BYTE>(16))},
                    DibCase{"OddBitCount", Joined(HeaderBytes(2, 2, 7), std::vector<BYTE>(64))}),
    [](const testing::TestParamInfo<DibCase>& info) { return info.param.name; });

TEST_F(PictureFormats, ABitmapIsReadAsA32BitBottomUpDib) {
  const std::vector<std::uint32_t> rows = kPicture;  // top row first, as CreateBitmap takes them
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, rows.data());
  ASSERT_TRUE(SetClipboardData(CF_BITMAP, bitmap));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  const HGLOBAL block = GetClipboardData(CF_DIB);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(BytesOf(block),
            Joined(ReadHeaderBytes(2, 2), {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  // blue, white
                                           0, 0, 0xFF, 0, 0, 0xFF, 0, 0}));     // red, green
  EXPECT_EQ(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), bitmap);  // still the program's
}

TEST_F(PictureFormats, EachIsEnumeratedAfterTheOneHeld) {
  ASSERT_TRUE(SetClipboardData(CF_BITMAP, CreateBitmap(1, 1, 1, 32, nullptr)));
  EXPECT_EQ(EnumClipboardFormats(0), CF_BITMAP);
  EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), CF_DIB);
  EXPECT_EQ(EnumClipboardFormats(CF_DIB), 0u);
}

TEST_F(PictureFormats, AMadeDibFollowsTheBitmapThatReplacesItsSource) {
  const std::uint32_t red = 0xFF0000, blue = 0x0000FF;
  ASSERT_TRUE(SetClipboardData(CF_BITMAP, CreateBitmap(1, 1, 1, 32, &red)));
  ASSERT_NE(GetClipboardData(CF_DIB), nullptr);
  ASSERT_TRUE(SetClipboardData(CF_BITMAP, CreateBitmap(1, 1, 1, 32, &blue)));
  EXPECT_EQ(BytesOf(GetClipboardData(CF_DIB)), Joined(ReadHeaderBytes(1, 1), {0xFF, 0, 0, 0}));
}

}  // namespace
