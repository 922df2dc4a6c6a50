/*
 * Draws black text on a white bitmap in memory and reads its darkness back as ink. The text is
 * measured first, because its extent sets the bitmap's size.
 */
#include "print/label_text.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace print {

LabelBitmap DrawLabel(const std::string& text, int height) {
  using namespace platform;
  // Widens byte by byte, which is right for ASCII only.
  const std::u16string wide(text.begin(), text.end());
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, ANTIALIASED_QUALITY, 0,
                          u"DejaVu Sans");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  LabelBitmap label;
  // Empty text still gets a bitmap of at least one pixel.
  label.width = std::max(1, static_cast<int>(size.cx));
  label.height = std::max(1, static_cast<int>(size.cy));
  BITMAPINFO info{};
  info.bmiHeader.biWidth = label.width;
  // A negative height puts the top row first, the order ink keeps.
  info.bmiHeader.biHeight = -label.height;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const std::size_t count = static_cast<std::size_t>(label.width) * label.height;
  std::fill_n(pixels, count, 0x00FFFFFFu);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  TextOut(dc, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
  label.ink.resize(count);
  // Black on white is grey, so one channel is enough: paper 255 gives 0, full ink 0 gives 255.
  for (std::size_t i = 0; i < count; ++i)
    label.ink[i] = static_cast<std::uint8_t>(255 - (pixels[i] >> 8 & 0xFF));
  // GDI objects must be deselected before they are deleted.
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldFont);
  DeleteObject(bitmap);
  DeleteObject(font);
  DeleteDC(dc);
  return label;
}

}  // namespace print
