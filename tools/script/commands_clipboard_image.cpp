// Picture clipboard commands: clipboard-set-image, clipboard-get-image, clipboard-get-dib.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "imagewindow/image_clipboard.h"
#include "platform/clipboard/clipboard.h"
#include "platform/codec/decode.h"
#include "platform/gdi/gdi.h"
#include "tools/script/clipboard_access.h"
#include "tools/script/command.h"
#include "tools/script/file_output.h"
#include "tools/script/png_writer.h"
#include "tools/script/quoted.h"

namespace {

constexpr std::size_t kBmpFileHeader = 14;

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A BMP file's packed DIB as it is, so that a script can hand over any header, bit count,
// colour table or mask, even a block that does not hold what its header claims.
bool IsBmp(const std::vector<std::uint8_t>& file) {
  return file.size() >= kBmpFileHeader && file[0] == 'B' && file[1] == 'M';
}

// A decoded picture as a bottom-up 24-bit packed DIB.
std::vector<std::uint8_t> DibOfPicture(const platform::codec::Picture& picture) {
  platform::BITMAPINFOHEADER h;
  h.biWidth = picture.width;
  h.biHeight = picture.height;
  h.biBitCount = 24;
  const std::size_t stride = (static_cast<std::size_t>(picture.width) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> dib(sizeof h + stride * picture.height, 0);
  std::memcpy(dib.data(), &h, sizeof h);
  for (int y = 0; y < picture.height; ++y) {
    std::uint8_t* row = dib.data() + sizeof h + stride * (picture.height - 1 - y);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      row[3 * x] = static_cast<std::uint8_t>(p);
      row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
    }
  }
  return dib;
}

// clipboard-set-image FILE: a BMP file's DIB byte for byte, any other picture as 24 bits.
Outcome ClipboardSetImageCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("clipboard-set-image needs FILE");
  std::vector<std::uint8_t> file;
  if (!ReadWholeFile(args[0], &file)) return Wrong("cannot read " + Quoted(args[0]));
  std::vector<std::uint8_t> dib;
  if (IsBmp(file)) {
    dib.assign(file.begin() + kBmpFileHeader, file.end());
  } else if (const auto picture = platform::codec::DecodePicture(file)) {
    dib = DibOfPicture(*picture);
  } else {
    return Wrong(Quoted(args[0]) + " is not a picture");
  }
  if (!OpenClipboardWhenFree(options)) return Failed("the clipboard stays open");
  platform::EmptyClipboard();
  platform::SetClipboardData(platform::CF_DIB, BlockOf(dib.data(), dib.size()));
  platform::CloseClipboard();
  return Done();
}

// The bitmap's pixels top-down as 0x00RRGGBB.
std::vector<std::uint32_t> PixelsOf(platform::HBITMAP bitmap, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  platform::BITMAPINFO256 info;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  platform::GetDIBits(nullptr, bitmap, 0, static_cast<platform::UINT>(height), pixels.data(),
                      info.info(), platform::DIB_RGB_COLORS);
  for (auto& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

// clipboard-get-image FILE: the bitmap the program's paste would read, as a PNG file.
Outcome ClipboardGetImageCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("clipboard-get-image needs FILE");
  if (!OpenClipboardWhenFree(options)) return Failed("the clipboard stays open");
  platform::CloseClipboard();
  ClipboardColours colours;
  int count = 0;
  platform::HBITMAP bitmap = ReadClipboardBitmap(colours, &count);
  if (!bitmap) return Failed("the clipboard holds no picture");
  platform::BITMAP size;
  platform::GetObject(bitmap, sizeof size, &size);
  Outcome written =
      WritePng(args[0], size.bmWidth, size.bmHeight, PixelsOf(bitmap, size.bmWidth, size.bmHeight));
  platform::DeleteObject(bitmap);
  return written;
}

// clipboard-get-dib FILE: the CF_DIB block as held, every byte of it.
Outcome ClipboardGetDibCommand(const RunnerOptions& options, const Args& args) {
  if (args.size() != 1) return Wrong("clipboard-get-dib needs FILE");
  if (!OpenClipboardWhenFree(options)) return Failed("the clipboard stays open");
  std::string bytes;
  const bool held = ClipboardBlockBytes(platform::CF_DIB, &bytes);
  platform::CloseClipboard();
  if (!held) return Failed("the clipboard holds no CF_DIB");
  return WriteWholeFile(args[0], bytes);
}

}  // namespace

void AddClipboardImageCommands(CommandTable* table) {
  table->push_back({"clipboard-set-image", ClipboardSetImageCommand});
  table->push_back({"clipboard-get-image", ClipboardGetImageCommand});
  table->push_back({"clipboard-get-dib", ClipboardGetDibCommand});
}
