// The image clipboard: the CF_DIB block a copy leaves, the reading of blocks from other
// programs (checked before anything is read), and the pastes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "image_window_env.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_slots.h"
#include "platform/clipboard/clipboard.h"
#include "platform/gdi/gdi.h"

using namespace platform;

namespace {

// Builds device-independent bitmap blocks byte by byte, passes them through the process's
// clipboard or straight to the block reader, and compares the resulting bytes, pixels and colour
// tables with known values. ClipboardDib and PutOnClipboard stand in for the other program in a
// copy or a paste, while Changed and Shortened turn a good block into one whose header claims more
// than it holds. The clipboard is shared by the tests of a process, so the fixture empties it
// before and after each one. Pixel calls name no slot: they act on the current image, which is why
// each test creates its target just before using it.
std::vector<BYTE> ClipboardDib() {
  std::vector<BYTE> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  HGLOBAL block = GetClipboardData(CF_DIB);
  if (const auto* data = static_cast<const BYTE*>(block ? GlobalLock(block) : nullptr)) {
    bytes.assign(data, data + GlobalSize(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return bytes;
}

// Replaces whatever the clipboard held with one block of exactly dib.size() bytes. A failed ASSERT
// here returns from this helper only, and the calling test goes on.
void PutOnClipboard(const std::vector<BYTE>& dib) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
  std::memcpy(GlobalLock(block), dib.data(), dib.size());
  GlobalUnlock(block);
  // From here the clipboard owns the block, so it is neither freed nor used again by this
  // function.
  SetClipboardData(CF_DIB, block);
  CloseClipboard();
}

void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

// Adds the value's bytes as they lie in memory, so T must be a plain struct or integer without
// padding. On a little-endian machine that is the byte order a DIB needs.
template <typename T>
void Append(std::vector<BYTE>* bytes, const T& value) {
  const auto* p = reinterpret_cast<const BYTE*>(&value);
  bytes->insert(bytes->end(), p, p + sizeof value);
}

// Sets the four fields that vary. The rest keep the struct's own initial values, and the copy
// test's comparison with Dib24 depends on those being biSize 40, biPlanes 1 and zeros elsewhere.
BITMAPINFOHEADER Header(int width, int height, int bits, DWORD compression = BI_RGB) {
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = static_cast<WORD>(bits);
  h.biCompression = compression;
  return h;
}

// A lopsided 5 x 2 picture: row 0 red, green, blue, white, grey; row 1 the same reversed.
constexpr std::uint32_t kPixels[2][5] = {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080},
                                         {0x808080, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000}};

// The picture as a bottom-up 24-bit block, its rows padded to 16 bytes.
std::vector<BYTE> Dib24() {
  std::vector<BYTE> dib;
  Append(&dib, Header(5, 2, 24));
  // A positive biHeight means the bottom row is stored first, so row 1 goes in before row 0.
  for (int y = 1; y >= 0; --y) {
    for (std::uint32_t p : kPixels[y]) {
      dib.push_back(static_cast<BYTE>(p));
      dib.push_back(static_cast<BYTE>(p >> 8));
      dib.push_back(static_cast<BYTE>(p >> 16));
    }
    // Five pixels take 15 bytes and DIB rows end on a multiple of 4, hence one padding byte.
    dib.push_back(0);
  }
  return dib;
}

class ImageClipboard : public ImageWindows {
 protected:
  void SetUp() override {
    ImageWindows::SetUp();
    EmptyTheClipboard();
  }
  void TearDown() override {
    EmptyTheClipboard();
    ImageWindows::TearDown();
  }
  // The picture in slot `slot`, of `depth` bits (8-bit: indices 0..9 with their own colours).
  void MakePicture(int slot, int depth) {
    ASSERT_EQ(depth == 32 ? GUV_CreateImage(slot, "p", 0, 0, 5, 2, 100)
                          : GUV_CreateImage8(slot, "p", 0, 0, 5, 2, 100),
              0);
    // Row 1 of the 8-bit picture holds indices 5 to 9, so every pixel has its own index and a
    // swapped row or column shows.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 5; ++x) GUV_SetPixel(x, y, depth == 32 ? kPixels[y][x] : y * 5 + x);
  }
};

TEST_F(ImageClipboard, CopyOfA32BitImageIs24BitRowsBottomUp) {
  MakePicture(0, 32);
  CopyImageToClipboard(0);
  const std::vector<BYTE> dib = ClipboardDib();
  // An ASSERT, because the memcpy below reads 40 bytes that an empty block would not have.
  ASSERT_EQ(dib.size(), 72u) << "40 + 2 rows of 15 bytes padded to 16";
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  EXPECT_EQ(h.biSize, 40u);
  EXPECT_EQ(h.biWidth, 5);
  EXPECT_EQ(h.biHeight, 2);
  EXPECT_EQ(h.biPlanes, 1);
  EXPECT_EQ(h.biBitCount, 24);
  EXPECT_EQ(h.biCompression, BI_RGB);
  EXPECT_EQ(h.biSizeImage, 0u);
  EXPECT_EQ(h.biClrUsed, 0u);
  EXPECT_EQ(dib, Dib24()) << "bottom row first, blue-green-red";
}

TEST_F(ImageClipboard, CopyOfAn8BitImageCarriesItsColourTable) {
  MakePicture(0, 8);
  // Colour table entries are stored blue, green, red, reserved, so 255 in the third byte is red.
  const BYTE red[4] = {0, 0, 255, 0};
  BYTE table[256][4];
  GUV_GetPalette(table);
  std::memcpy(table[3], red, 4);
  GUV_SetPalette(table, 256);
  CopyImageToClipboard(0);
  const std::vector<BYTE> dib = ClipboardDib();
  ASSERT_EQ(dib.size(), 1080u) << "40 + 1024 + 2 rows of 8 bytes";
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  EXPECT_EQ(h.biBitCount, 8);
  // Zero colours used stands for the full table of the depth, here 256 entries of 4 bytes, so the
  // rows start at 40 + 1024.
  EXPECT_EQ(h.biClrUsed, 0u);
  EXPECT_EQ(std::memcmp(dib.data() + 40 + 3 * 4, red, 4), 0);
  EXPECT_EQ(dib[40 + 5 * 4], 5) << "the grey ramp elsewhere";
  const BYTE* rows = dib.data() + 40 + 1024;
  const BYTE bottomFirst[16] = {5, 6, 7, 8, 9, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0};
  EXPECT_EQ(std::memcmp(rows, bottomFirst, 16), 0);
}

// Slot 7 was never created and -1 is no slot. Comparing the whole block shows that neither call
// emptied the clipboard before giving up.
TEST_F(ImageClipboard, CopyOfAFreeSlotLeavesTheClipboardAlone) {
  PutOnClipboard(Dib24());
  CopyImageToClipboard(7);
  CopyImageToClipboard(-1);
  EXPECT_EQ(ClipboardDib(), Dib24());
}

// Blocks another program might leave, each with what reading it must give.
struct BlockCase {
  const char* what;
  std::vector<BYTE> block;
  bool readable;
  int colours;        // entries returned beside the bitmap
  std::uint32_t p00;  // the bitmap's top-left pixel when readable
};

// biClrUsed stays 0, which means all 16 entries. The high half of a byte is the left pixel, so the
// first index is 2, and its entry {2, 32, 253} in blue, green, red order is the 0xFD2002 expected
// below.
std::vector<BYTE> FourBitSixteenColours() {
  std::vector<BYTE> dib;
  Append(&dib, Header(3, 1, 4));
  for (int i = 0; i < 16; ++i) Append(&dib, RGBQUAD{BYTE(i), BYTE(16 * i), BYTE(255 - i), 0});
  const BYTE row[4] = {0x25, 0xF0, 0, 0};  // indices 2, 5, 15
  dib.insert(dib.end(), row, row + 4);
  return dib;
}

std::vector<BYTE> EightBitThreeColoursUsed() {
  std::vector<BYTE> dib;
  BITMAPINFOHEADER h = Header(2, 1, 8);
  // With three entries the pixels start at 40 + 12 = 52. A reader that assumed 256 entries would
  // look far past the end of this 56-byte block.
  h.biClrUsed = 3;
  Append(&dib, h);
  Append(&dib, RGBQUAD{0, 0, 0, 0});
  Append(&dib, RGBQUAD{0, 0, 0, 0});
  Append(&dib, RGBQUAD{0x30, 0x20, 0x10, 0});
  const BYTE row[4] = {2, 0, 0, 0};
  dib.insert(dib.end(), row, row + 4);
  return dib;
}

// 16 bits 5-6-5 with its masks after a 40-byte header.
std::vector<BYTE> SixteenBitMasksAfterHeader() {
  std::vector<BYTE> dib;
  Append(&dib, Header(2, 1, 16, BI_BITFIELDS));
  // With a 40-byte header the three masks follow it and push the pixels to offset 52.
  for (DWORD mask : {0xF800u, 0x07E0u, 0x001Fu}) Append(&dib, mask);
  const BYTE row[4] = {0x00, 0xF8, 0x1F, 0x00};  // red, blue
  dib.insert(dib.end(), row, row + 4);
  return dib;
}

// A 124-byte header holding masks for 32 bits with red in the low byte, top-down.
std::vector<BYTE> VersionFiveHeaderWithMasks() {
  std::vector<BYTE> dib;
  BITMAPINFOHEADER h = Header(1, -1, 32, BI_BITFIELDS);
  h.biSize = 124;
  Append(&dib, h);
  for (DWORD mask : {0x000000FFu, 0x0000FF00u, 0x00FF0000u}) Append(&dib, mask);
  // The masks at offsets 40 to 51 lie inside this header, so the pixels start at 124 and not 12
  // bytes later. The pixel reads as 0x00332211, and red in the low byte makes it 0x112233.
  dib.resize(124, 0);
  const BYTE pixel[4] = {0x11, 0x22, 0x33, 0};
  dib.insert(dib.end(), pixel, pixel + 4);
  return dib;
}

// Overwrites four bytes from `at`, which must lie inside the block; at a two-byte field the next
// two bytes change as well. The block is taken by value, so the caller's stays whole.
std::vector<BYTE> Changed(std::vector<BYTE> dib, std::size_t at, DWORD value) {
  std::memcpy(dib.data() + at, &value, sizeof value);
  return dib;
}

std::vector<BYTE> Shortened(std::vector<BYTE> dib, std::size_t by) {
  dib.erase(dib.end() - static_cast<std::ptrdiff_t>(by), dib.end());
  return dib;
}

// Byte offsets of the fields within BITMAPINFOHEADER.
constexpr std::size_t kSizeField = 0, kWidthField = 4, kHeightField = 8, kBitsField = 14,
                      kColoursUsedField = 32;

TEST_F(ImageClipboard, BlocksAreCheckedBeforeTheyAreRead) {
  // Several sizes are picked to wrap in 32-bit arithmetic: 0x40000000 colours of 4 bytes and
  // 0x10000 x 0x10000 pixels both come to 2^32, which would look like 0. 0xFFFFFFFB is a width of
  // -5, and a third row needs 48 bytes where 32 follow. The cut mask block keeps two masks of
  // three, the cut colour table 15 entries of 16.
  const BlockCase cases[] = {
      {"24 bits", Dib24(), true, 0, 0xFF0000},
      {"4 bits, 16 colours", FourBitSixteenColours(), true, 16, 0xFD2002},
      {"8 bits, 3 colours used", EightBitThreeColoursUsed(), true, 3, 0x102030},
      {"16 bits, masks after the header", SixteenBitMasksAfterHeader(), true, 0, 0xFF0000},
      {"124-byte header with masks, top-down", VersionFiveHeaderWithMasks(), true, 0, 0x112233},
      {"one byte short of its last row", Shortened(Dib24(), 1), false, 0, 0},
      {"height claiming a third row", Changed(Dib24(), kHeightField, 3), false, 0, 0},
      {"masks cut off", Shortened(SixteenBitMasksAfterHeader(), 8), false, 0, 0},
      {"colour table cut off", Shortened(FourBitSixteenColours(), 8), false, 0, 0},
      {"colours used beyond the block",
       Changed(EightBitThreeColoursUsed(), kColoursUsedField, 0x40000000), false, 0, 0},
      {"header size beyond the block", Changed(Dib24(), kSizeField, 4000), false, 0, 0},
      {"header size below 40", Changed(Dib24(), kSizeField, 12), false, 0, 0},
      {"width 0", Changed(Dib24(), kWidthField, 0), false, 0, 0},
      {"negative width", Changed(Dib24(), kWidthField, 0xFFFFFFFB), false, 0, 0},
      {"height 0", Changed(Dib24(), kHeightField, 0), false, 0, 0},
      {"huge size", Changed(Changed(Dib24(), kWidthField, 0x10000), kHeightField, 0x10000), false,
       0, 0},
      {"7 bits per pixel", Changed(Dib24(), kBitsField, 0x00010007), false, 0, 0},
      {"header only", Shortened(Dib24(), 32), false, 0, 0},
      {"shorter than a header", std::vector<BYTE>(39, 0), false, 0, 0},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClipboardColours colours;
    // Starts at -1 so that the 0 expected after a refusal must have been written by the call.
    int count = -1;
    HBITMAP bitmap = BitmapFromDibBlock(c.block.data(), c.block.size(), colours, &count);
    ASSERT_EQ(bitmap != nullptr, c.readable);
    if (!bitmap) {
      EXPECT_EQ(count, 0);
      continue;
    }
    EXPECT_EQ(count, c.colours);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // p00 has red in its high byte while GetPixel returns red in the low byte, so the value is
    // rebuilt with RGB.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(c.p00 >> 16, (c.p00 >> 8) & 0xFF, c.p00 & 0xFF));
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back first.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
}

// The 5 x 2 bitmap meets a 4 x 1 target: its last column and its second row fall outside and must
// be dropped.
TEST_F(ImageClipboard, PasteAtTheCornerIsClippedAtTheImageEdges) {
  ASSERT_EQ(GUV_CreateImage(1, "target", 0, 0, 4, 1, 100), 0);
  PutOnClipboard(Dib24());
  PasteClipboardToImage(1, 0, 0, nullptr);
  for (int x = 0; x < 4; ++x)
    EXPECT_EQ(static_cast<std::uint32_t>(GUV_GetPixel(x, 0)) & 0xFFFFFF, kPixels[0][x]) << x;
}

// A placement centred on (1, 1) puts the 5 x 2 bitmap's top-left corner at (-1, 0).
int PlaceAtOneOne(int, int w, int h, int* x, int* y) {
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 2);
  *x = 1;
  *y = 1;
  return 0;
}
// A result other than 0 cancels the paste, and the point is left unset.
int CancelPlacement(int, int, int, int*, int*) {
  return 1;
}

TEST_F(ImageClipboard, PlacedPasteIsCentredOnThePoint) {
  ASSERT_EQ(GUV_CreateImage(1, "target", 0, 0, 6, 3, 100), 0);
  PutOnClipboard(Dib24());
  PasteClipboardToImage(1, -1, -1, CancelPlacement);
  EXPECT_EQ(GUV_GetPixel(0, 0), 0) << "a cancelled placement pastes nothing";
  PasteClipboardToImage(1, -1, -1, PlaceAtOneOne);
  // With its corner at (-1, 0) the bitmap loses column 0, so target (0, 0) shows bitmap (1, 0) and
  // target (3, 1) shows bitmap (4, 1). Column 4 and row 2 are the first ones beyond it and stay
  // black.
  EXPECT_EQ(static_cast<std::uint32_t>(GUV_GetPixel(0, 0)) & 0xFFFFFF, kPixels[0][1]);
  EXPECT_EQ(static_cast<std::uint32_t>(GUV_GetPixel(3, 1)) & 0xFFFFFF, kPixels[1][4]);
  EXPECT_EQ(GUV_GetPixel(4, 0), 0);
  EXPECT_EQ(GUV_GetPixel(0, 2), 0);
}

TEST_F(ImageClipboard, SixteenColoursReplaceTheFirstEntriesOfAnEightBitImage) {
  ASSERT_EQ(GUV_CreateImage8(1, "target", 0, 0, 3, 1, 100), 0);
  PutOnClipboard(FourBitSixteenColours());
  PasteClipboardToImage(1, 0, 0, nullptr);
  BYTE table[256][4];
  GUV_GetPalette(table);
  // Entry 5 as the block builder makes it: blue 5, green 16 * 5 = 80, red 255 - 5 = 250.
  const BYTE entry5[4] = {5, 80, 250, 0};
  EXPECT_EQ(std::memcmp(table[5], entry5, 4), 0);
  EXPECT_EQ(table[16][0], 16) << "entries from 16 on keep the grey ramp";
  // The pixels keep the block's own indices 2, 5 and 15; they are not matched to the nearest grey.
  EXPECT_EQ(GUV_GetPixel(0, 0), 2);
  EXPECT_EQ(GUV_GetPixel(1, 0), 5);
  EXPECT_EQ(GUV_GetPixel(2, 0), 15);
}

TEST_F(ImageClipboard, NothingIsDrawnWithoutAReadableBitmap) {
  ASSERT_EQ(GUV_CreateImage(1, "target", 0, 0, 5, 2, 100), 0);
  // A marker that a paste of this picture would overwrite with red. The first paste meets an empty
  // clipboard, the second a block claiming more rows than it has.
  GUV_SetPixel(0, 0, 0x123456);
  PasteClipboardToImage(1, 0, 0, nullptr);
  PutOnClipboard(Changed(Dib24(), kHeightField, 3));
  PasteClipboardToImage(1, 0, 0, nullptr);
  EXPECT_EQ(GUV_GetPixel(0, 0), 0x123456);
  EXPECT_EQ(GUV_GetPixel(1, 0), 0);
}

TEST_F(ImageClipboard, CopyThenPasteIntoAnotherImage) {
  MakePicture(0, 32);
  CopyImageToClipboard(0);
  ASSERT_EQ(GUV_CreateImage(1, "target", 0, 0, 5, 2, 100), 0);
  PasteClipboardToImage(1, 0, 0, nullptr);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(static_cast<std::uint32_t>(GUV_GetPixel(x, y)) & 0xFFFFFF, kPixels[y][x]);
}

TEST_F(ImageClipboard, RequestPasteDrawsIntoTheCurrentImage) {
  ASSERT_EQ(GUV_CreateImage(1, "target", 0, 0, 5, 2, 100), 0);
  const std::vector<BYTE> dib = Dib24();
  ClipboardColours colours;
  int count = 0;
  HBITMAP bitmap = BitmapFromDibBlock(dib.data(), dib.size(), colours, &count);
  PasteBitmapToImage(bitmap);  // deletes it: a leak would show under LeakSanitizer
  EXPECT_EQ(static_cast<std::uint32_t>(GUV_GetPixel(4, 1)) & 0xFFFFFF, kPixels[1][4]);
}

}  // namespace
