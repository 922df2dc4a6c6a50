// The platform's clipboard on the X11 backend, end to end, with xclip as the other program:
// text the program copies is what xclip prints, a PNG xclip serves is read as a CF_DIB of the
// same pixels (24 bits, bottom-up, as the framework writes one), and a CF_DIB the program
// copies is what xclip receives as a PNG; 3 MB pictures go both ways. A backend is installed once
// per process, so this is one test of several steps.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/x11/x11.h"
#include "platform/clipboard/clipboard.h"
#include "platform/codec/decode.h"
#include "platform/codec/encode.h"
#include "platform/gdi/gdi.h"
#include "platform/window/platform_host.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"
#include "tests/x11/xclip.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

using platform::BYTE;

// 3 x 2, top row first.
const std::vector<std::uint32_t> kPicture = {0xFF0000, 0x00FF00, 0x0000FF,
                                             0xFFFFFF, 0x000000, 0x808080};

// kPicture as the framework copies it: rows of 9 bytes padded to 12, the bottom row first.
std::vector<BYTE> FrameworkDib() {
  platform::BITMAPINFOHEADER h;
  h.biWidth = 3;
  h.biHeight = 2;
  h.biBitCount = 24;
  std::vector<BYTE> dib(sizeof h);
  std::memcpy(dib.data(), &h, sizeof h);
  const std::vector<BYTE> rows = {0xFF, 0xFF, 0xFF, 0, 0,    0, 0x80, 0x80, 0x80, 0, 0, 0,
                                  0,    0,    0xFF, 0, 0xFF, 0, 0xFF, 0,    0,    0, 0, 0};
  dib.resize(sizeof h + rows.size());
  std::memcpy(dib.data() + sizeof h, rows.data(), rows.size());
  return dib;
}

std::string Encoded(const char* mimeType, int width, int height,
                    const std::vector<std::uint32_t>& pixels) {
  platform::codec::SourceBitmap source;
  source.width = width;
  source.height = height;
  source.rgb = pixels;
  const auto file = platform::codec::FindEncoder(mimeType)->encode(source, {});
  return file ? std::string(file->begin(), file->end()) : std::string();
}

// A side of 1024 pixels of noise makes 3 MB of rows, as a DIB or a BMP file, which travel by
// INCR in both directions.
constexpr int kLargeSide = 1024;
std::vector<std::uint32_t> NoisePixels() {
  std::mt19937 random(7);
  std::vector<std::uint32_t> pixels(kLargeSide * kLargeSide);
  for (std::uint32_t& pixel : pixels) pixel = random() & 0xFFFFFF;
  return pixels;
}
constexpr std::size_t kDibHeader = 40, kBmpHeaders = 14 + 40;

std::vector<BYTE> ClipboardBytes(platform::UINT format) {
  std::vector<BYTE> bytes;
  if (!platform::OpenClipboard(nullptr)) return bytes;
  if (const platform::HGLOBAL block = platform::GetClipboardData(format)) {
    const auto* data = static_cast<const BYTE*>(platform::GlobalLock(block));
    bytes.assign(data, data + platform::GlobalSize(block));
    platform::GlobalUnlock(block);
  }
  platform::CloseClipboard();
  return bytes;
}

void Copy(platform::UINT format, const void* bytes, std::size_t size) {
  ASSERT_TRUE(platform::OpenClipboard(nullptr));
  platform::EmptyClipboard();
  const platform::HGLOBAL block = platform::GlobalAlloc(platform::GMEM_MOVEABLE, size);
  std::memcpy(platform::GlobalLock(block), bytes, size);
  platform::GlobalUnlock(block);
  EXPECT_TRUE(platform::SetClipboardData(format, block));
  platform::CloseClipboard();
}

// xclip, in place of the one before, takes the clipboard from the program, which notices: the
// text the program held first is gone (xclip offers nothing but `target`).
void XclipTakesTheClipboard(const std::string& data, const std::string& target,
                            const std::string& path, pid_t* xclip) {
  const char16_t ours[] = u"ours";
  ASSERT_NO_FATAL_FAILURE(Copy(platform::CF_UNICODETEXT, ours, sizeof ours));
  Kill(*xclip);
  *xclip = StartXclipServing(data, target, path);
  ASSERT_GT(*xclip, 0);
  EXPECT_TRUE(
      Eventually([] { return !platform::IsClipboardFormatAvailable(platform::CF_UNICODETEXT); }));
}

// The installed backend and its connection live as long as the process, but the test's server
// goes when the test ends: the event thread that notices waits there for the process to end,
// instead of ending it before the test's result is out.
int WaitForTheEnd(Display*) {
  for (;;) pause();
}

TEST(PlatformClipboardOnX11, TextAndPicturesTravelBothWaysThroughXclip) {
  Xvfb xvfb;
  if (!xvfb.Start(true)) GTEST_SKIP() << "Xvfb could not be started; no X server to test on";
  ScratchFolder folder;
  ASSERT_TRUE(folder.Made());
  ASSERT_FALSE(platform::HasBackend()) << "one test per process";
  std::unique_ptr<platform::Backend> backend = platform::CreateX11Backend();
  ASSERT_NE(backend, nullptr);
  platform::InstallBackend(std::move(backend), platform::PlatformHost());

  {
    SCOPED_TRACE("text copied here");
    const char16_t text[] = u"日本 copy";
    ASSERT_NO_FATAL_FAILURE(Copy(platform::CF_UNICODETEXT, text, sizeof text));
    EXPECT_EQ(XclipOutput("UTF8_STRING"), "日本 copy");
    EXPECT_EQ(XclipOutput("STRING"), "?? copy");
  }

  pid_t xclip = -1;
  {
    SCOPED_TRACE("a PNG from xclip");
    ASSERT_NO_FATAL_FAILURE(XclipTakesTheClipboard(
        Encoded("image/png", 3, 2, kPicture), "image/png", folder.File("picture.png"), &xclip));
    EXPECT_TRUE(platform::IsClipboardFormatAvailable(platform::CF_DIB));
    EXPECT_EQ(ClipboardBytes(platform::CF_DIB), FrameworkDib());
  }

  {
    SCOPED_TRACE("a DIB copied here");
    const std::vector<BYTE> dib = FrameworkDib();
    ASSERT_NO_FATAL_FAILURE(Copy(platform::CF_DIB, dib.data(), dib.size()));
    const std::optional<std::string> png = XclipOutput("image/png");
    ASSERT_TRUE(png);
    const auto picture =
        platform::codec::DecodePicture(std::vector<std::uint8_t>(png->begin(), png->end()));
    ASSERT_TRUE(picture);
    std::vector<std::uint32_t> pixels;
    for (std::uint32_t pixel : picture->pixels) pixels.push_back(pixel & 0xFFFFFF);
    EXPECT_EQ(pixels, kPicture);
  }

  std::vector<BYTE> large;
  {
    SCOPED_TRACE("3 MB from xclip as a BMP file");
    const std::string bmp = Encoded("image/bmp", kLargeSide, kLargeSide, NoisePixels());
    ASSERT_GE(bmp.size(), std::size_t{3} << 20);
    ASSERT_NO_FATAL_FAILURE(
        XclipTakesTheClipboard(bmp, "image/bmp", folder.File("large.bmp"), &xclip));
    large = ClipboardBytes(platform::CF_DIB);
    ASSERT_GT(large.size(), kDibHeader);
    // The encoder's rows are the framework's: 24 bits, bottom-up, no padding at this width.
    EXPECT_TRUE(std::string(large.begin() + kDibHeader, large.end()) == bmp.substr(kBmpHeaders));
  }

  {
    SCOPED_TRACE("3 MB copied here, read by xclip as a BMP file");
    ASSERT_NO_FATAL_FAILURE(Copy(platform::CF_DIB, large.data(), large.size()));
    const std::optional<std::string> bmp = XclipOutput("image/bmp");
    ASSERT_TRUE(bmp);
    EXPECT_TRUE(bmp->substr(14) == std::string(large.begin(), large.end()));
  }
  Kill(xclip);
  XSetIOErrorHandler(WaitForTheEnd);
}

}  // namespace
}  // namespace x11test
