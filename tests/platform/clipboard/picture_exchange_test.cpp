// Pictures between the clipboard and other programs: CF_DIB (or a CF_BITMAP) offered and
// answered as image/png and image/bmp of the same pixels, and picture files another program
// offers read as the 24-bit bottom-up DIB the framework writes, PNG preferred. A DIB whose
// header does not fit its block, and a file the codec refuses, give nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clipboard/clipboard.h"
#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/gdi/gdi.h"
#include "platform/window/platform_host.h"
#include "tests/platform/clipboard/blocks.h"
#include "tests/platform/clipboard/fake_backend.h"

using namespace platform;
using clipboard_test::Other;

namespace {

// Top row first: red, green / blue, white.
const std::vector<std::uint32_t> kPicture = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// Packs a DIB two pixels wide: the header, then directly behind it whatever the depth needs, a
// colour table if there is one and the rows. A positive height means that the bottom row comes
// first.
std::vector<BYTE> DibOf(LONG height, WORD bits, DWORD coloursUsed, const std::vector<BYTE>& rest) {
  BITMAPINFOHEADER h;
  h.biWidth = 2;
  h.biHeight = height;
  h.biBitCount = bits;
  h.biClrUsed = coloursUsed;
  std::vector<BYTE> dib(sizeof h + rest.size());
  std::memcpy(dib.data(), &h, sizeof h);
  std::copy(rest.begin(), rest.end(), dib.begin() + sizeof h);
  return dib;
}

// kPicture as the framework copies a 32-bit image: 24 bits, bottom-up, rows padded to 4 bytes.
const std::vector<BYTE> kFrameworkDib =
    DibOf(2, 24, 0, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
// kPicture as an 8-bit image is copied: the table, then bottom-up indices.
const std::vector<BYTE> kIndexedDib = DibOf(
    2, 8, 4,
    {0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 2, 3, 0, 0, 0, 1, 0, 0});

std::vector<std::uint32_t> PixelsOfFile(const std::vector<BYTE>& file) {
  const std::optional<codec::Picture> picture = codec::DecodePicture(file);
  // A refused file or a wrong size gives an empty list, which then fails the comparison with
  // kPicture.
  if (!picture || picture->width != 2 || picture->height != 2) return {};
  std::vector<std::uint32_t> pixels;
  // kPicture has zero in the top byte, so whatever the decoder puts there is masked off before
  // comparing.
  for (std::uint32_t pixel : picture->pixels) pixels.push_back(pixel & 0xFFFFFF);
  return pixels;
}

// Encodes kPicture as a file in the given format. The result is a string because the fake keeps
// its data that way; it may contain zero bytes. Empty if encoding fails.
std::string FileOf(const char* mimeType) {
  codec::SourceBitmap source;
  source.width = 2;
  source.height = 2;
  source.rgb = kPicture;
  const std::optional<std::vector<std::uint8_t>> file =
      codec::FindEncoder(mimeType)->encode(source, {});
  return file ? std::string(file->begin(), file->end()) : std::string();
}

class PictureExchange : public testing::Test {
 protected:
  void SetUp() override { clipboard_test::InstallFreshOtherProgram(); }
  void TearDown() override {
    // Also recovers from a test that stopped at a failed ASSERT with the clipboard open, since the
    // same thread may open it again. Emptying releases the block or bitmap the test left.
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
  }

  static BackendHost& Host() { return InjectedInput(); }
  static std::vector<std::string> LastOffer() {
    std::lock_guard guard(Other().lock);
    return Other().offers.empty() ? std::vector<std::string>{} : Other().offers.back();
  }
  static std::vector<BYTE> Requested(const std::string& name) {
    std::vector<BYTE> data;
    // A refusal and an answer without bytes both come back empty; a test that must tell them apart
    // calls the host itself.
    return Host().ClipboardRequested(name, &data) ? data : std::vector<BYTE>{};
  }
  static void OtherProgramOffers(const std::map<std::string, std::string>& data) {
    {
      std::lock_guard guard(Other().lock);
      // Replaces the previous offer entirely. The host is told after the lock is released, as it
      // may ask the fake for the names.
      Other().moreData = data;
    }
    Host().ClipboardTaken();
  }
  static std::vector<BYTE> Take(UINT format) {
    std::vector<BYTE> bytes;
    if (!OpenClipboard(nullptr)) return bytes;
    bytes = clipboard_test::BytesOf(GetClipboardData(format));
    CloseClipboard();
    return bytes;
  }
};

// Accepts a memory block or a bitmap, since ClipboardHandle is made from either; the clipboard
// then owns it.
void Put(UINT format, ClipboardHandle data) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(format, data);
  CloseClipboard();
}

struct OutgoingCase {
  const char* name;
  std::vector<BYTE> dib;
};
// Found by GoogleTest through the argument's type, so a failure shows the case name instead of the
// raw bytes of the struct.
void PrintTo(const OutgoingCase& c, std::ostream* out) {
  *out << c.name;
}

class Outgoing : public PictureExchange, public testing::WithParamInterface<OutgoingCase> {};

TEST_P(Outgoing, ADibIsOfferedAsPngThenBmpOfItsPixels) {
  Put(CF_DIB, clipboard_test::BlockOf(GetParam().dib));
  EXPECT_EQ(LastOffer(), (std::vector<std::string>{"image/png", "image/bmp"}));
  const std::vector<BYTE> png = Requested("image/png");
  // Stops here if the file is shorter than a PNG signature, so the comparison below cannot read
  // past its end.
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
  EXPECT_EQ(PixelsOfFile(png), kPicture);
  // A BMP file is the DIB itself behind a file header.
  const std::vector<BYTE> bmp = Requested("image/bmp");
  // The file header takes 14 bytes. The 24-bit DIB has 40 of header and two rows of 8, 56 in all,
  // so its file has 70; the 8-bit one has 40, a table of 16 and two rows of 4, so 64 and 78.
  ASSERT_EQ(bmp.size(), 14 + GetParam().dib.size());
  EXPECT_EQ(std::vector<BYTE>(bmp.begin() + 14, bmp.end()), GetParam().dib);
  EXPECT_EQ(PixelsOfFile(bmp), kPicture);
}

// One case without a colour table and one that needs it to find the pixels; both must decode to
// the same picture.
INSTANTIATE_TEST_SUITE_P(Cases, Outgoing,
                         testing::Values(OutgoingCase{"Bits24", kFrameworkDib},
                                         OutgoingCase{"Bits8WithItsTable", kIndexedDib}),
                         [](const testing::TestParamInfo<OutgoingCase>& info) {
                           return info.param.name;
                         });

TEST_F(PictureExchange, ABitmapTravelsAsItsDib) {
  // CreateBitmap reads its rows from the top, the order kPicture is in, while a DIB starts at the
  // bottom, so a missed flip would show as swapped rows.
  const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, kPicture.data());
  ASSERT_NE(bitmap, nullptr);
  Put(CF_BITMAP, bitmap);
  EXPECT_EQ(LastOffer(), (std::vector<std::string>{"image/png", "image/bmp"}));
  EXPECT_EQ(PixelsOfFile(Requested("image/png")), kPicture);
}

TEST_F(PictureExchange, ADibItsBlockCannotHoldIsNotSent) {
  std::vector<BYTE> cut = kFrameworkDib;
  // One byte short: 55 bytes where the header calls for 56. Both forms must be refused, even the
  // BMP, which would need no decoding of the pixels.
  cut.resize(cut.size() - 1);
  Put(CF_DIB, clipboard_test::BlockOf(cut));
  std::vector<BYTE> data;
  EXPECT_FALSE(Host().ClipboardRequested("image/png", &data));
  EXPECT_FALSE(Host().ClipboardRequested("image/bmp", &data));
}

// Picture files another program offers, read as CF_DIB.
struct IncomingCase {
  const char* name;
  std::map<std::string, std::string> offered;
  // Whether the file can be decoded; a false one still counts as available.
  bool read;
};
void PrintTo(const IncomingCase& c, std::ostream* out) {
  *out << c.name;
}

class Incoming : public PictureExchange, public testing::WithParamInterface<IncomingCase> {};

TEST_P(Incoming, AFileOnOfferBecomesTheFrameworksDib) {
  OtherProgramOffers(GetParam().offered);
  // Answered from the offered names alone, so it is true even for the broken files. The failure
  // shows up when the data is read below.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(Take(CF_DIB), GetParam().read ? kFrameworkDib : std::vector<BYTE>{});
}

// CutPng keeps 40 bytes: the signature of 8, the header chunk of 25 and the first 7 of what
// follows, so the size is known but the pixels are missing. NotAPicture is long enough for headers
// but has no valid signature.
INSTANTIATE_TEST_SUITE_P(
    Cases, Incoming,
    testing::Values(
        IncomingCase{"Png", {{"image/png", FileOf("image/png")}}, true},
        IncomingCase{"Bmp", {{"image/bmp", FileOf("image/bmp")}}, true},
        // PNG is asked for first: the broken BMP beside it is never read.
        IncomingCase{
            "PngBeforeBmp", {{"image/png", FileOf("image/png")}, {"image/bmp", "BM"}}, true},
        IncomingCase{"CutPng", {{"image/png", FileOf("image/png").substr(0, 40)}}, false},
        IncomingCase{"NotAPicture", {{"image/bmp", std::string(64, 'x')}}, false}),
    [](const testing::TestParamInfo<IncomingCase>& info) { return info.param.name; });

TEST_F(PictureExchange, APngOfAnotherProgramIsReadAsABitmap) {
  OtherProgramOffers({{"image/png", FileOf("image/png")}});
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The bitmap is made from the PNG on request and remains the clipboard's, so the test does not
  // delete it; TearDown empties the clipboard.
  const HBITMAP bitmap = GetClipboardData(CF_BITMAP);
  ASSERT_NE(bitmap, nullptr);
  BITMAP size;
  ASSERT_TRUE(GetObject(bitmap, sizeof size, &size));
  EXPECT_EQ(size.bmWidth, 2);
  EXPECT_EQ(size.bmHeight, 2);
  CloseClipboard();
}

}  // namespace
