// Small bitmaps for the graphics tests: a DIB section selected into its own memory context,
// with direct access to its pixels, and the lopsided 6 x 5 "F" picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi_test {

using namespace platform;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// A DIB section in a memory context; deleted with the object.
struct Dib {
  Dib(int width, int height, int bits = 32, bool topDown = true) : width(width), height(height) {
    BITMAPINFO256 info;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = topDown ? -height : height;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    for (int i = 0; i < 256; ++i) {
      const BYTE v = static_cast<BYTE>(i);
      info.bmiColors[i] = RGBQUAD{v, v, v, 0};
    }
    void* memory = nullptr;
    bitmap = CreateDIBSection(nullptr, info.info(), DIB_RGB_COLORS, &memory, nullptr, 0);
    this->bits = static_cast<BYTE*>(memory);
    dc = CreateCompatibleDC(nullptr);
    previous = SelectObject(dc, bitmap);
    stride = ((width * bits + 31) / 32) * 4;
    this->topDown = topDown;
  }
  ~Dib() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  BYTE* Row(int y) const { return bits + (topDown ? y : height - 1 - y) * stride; }
  std::uint32_t& At(int x, int y) const { return reinterpret_cast<std::uint32_t*>(Row(y))[x]; }
  BYTE& Index(int x, int y) const { return Row(y)[x]; }
  void Fill(std::uint32_t value) const {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) At(x, y) = value;
  }
  // Rows as strings of one character per pixel, from a legend of values.
  std::vector<std::string> Picture(
      const std::vector<std::pair<std::uint32_t, char>>& legend) const {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
      std::string row;
      for (int x = 0; x < width; ++x) {
        char c = '?';
        for (const auto& [value, ch] : legend)
          if ((At(x, y) & 0xFFFFFF) == value) c = ch;
        row += c;
      }
      rows.push_back(row);
    }
    return rows;
  }

  int width;
  int height;
  int stride = 0;
  bool topDown = true;
  BYTE* bits = nullptr;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  HGDIOBJ previous = nullptr;
};

// The 6 x 5 red "F" on blue; no symmetry, so flips, swaps and shifts all show.
inline const std::vector<std::string> kF = {
    "RRRRBB", "RBBBBB", "RRRBBB", "RBBBBB", "RBBBBB",
};

inline void DrawF(const Dib& dib, int left = 0, int top = 0) {
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) dib.At(left + x, top + y) = kF[y][x] == 'R' ? kRed : kBlue;
}

// A memory context with a font selected, for measuring.
struct FontContext {
  explicit FontContext(HGDIOBJ font) : dc(CreateCompatibleDC(nullptr)) { SelectObject(dc, font); }
  ~FontContext() { DeleteDC(dc); }
  FontContext(const FontContext&) = delete;
  FontContext& operator=(const FontContext&) = delete;
  HDC dc;
};

// Test names from a case's `name`, spaces as underscores.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string n = info.param.name;
    for (char& ch : n)
      if (ch == ' ') ch = '_';
    return n;
  }
};

inline std::vector<std::string> RB(const Dib& dib) {
  return dib.Picture({{kRed, 'R'}, {kBlue, 'B'}, {0, '0'}});
}

}  // namespace gdi_test
