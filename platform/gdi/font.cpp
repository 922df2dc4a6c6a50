// Font objects: creation from a description, the stock fonts, and realising a font as a
// face (Unifont for the fixed fonts, a TrueType face otherwise, Unifont when none exists).
#include "platform/gdi/font.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform::gdi {
namespace {

void SetFaceName(LOGFONT* lf, std::u16string_view name) {
  std::memset(lf->lfFaceName, 0, sizeof lf->lfFaceName);
  const std::size_t n = std::min<std::size_t>(name.size(), LF_FACESIZE - 1);
  std::copy_n(name.data(), n, lf->lfFaceName);
}

// Face names that stand for the desktop's bitmap fonts.
bool NamesBitmapFont(const LOGFONT& lf) {
  const std::u16string_view name(lf.lfFaceName);
  return name == u"Terminal" || name == u"Fixedsys" || name == u"System";
}

Font* NewStockFont(bool fixed, LONG height, std::u16string_view face) {
  auto* f = new Font;
  f->isStock = true;
  f->fixedStock = fixed;
  f->logFont.lfHeight = height;
  f->logFont.lfWeight = FW_NORMAL;
  f->logFont.lfCharSet = fixed ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  f->logFont.lfPitchAndFamily = fixed ? (FIXED_PITCH | FF_MODERN) : (VARIABLE_PITCH | FF_SWISS);
  SetFaceName(&f->logFont, face);
  return f;
}

}  // namespace

FontFace& Font::Face() {
  std::call_once(realised_, [this] {
    if (!fixedStock && !NamesBitmapFont(logFont)) face_ = TrueTypeFace(logFont);
    if (!face_) face_ = &UnifontFace();
  });
  return *face_;
}

// The proportional stock fonts (the desktop's GUI font and system font) are DejaVu Sans
// at a 12-pixel em; the fixed ones are Unifont.
Font* StockFont(int index) {
  static Font* const fixed = NewStockFont(true, 16, u"Unifont");
  static Font* const proportional = NewStockFont(false, -12, u"DejaVu Sans");
  switch (index) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
      return fixed;
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT:
      return proportional;
    default:
      return nullptr;
  }
}

char32_t NextCodePoint(const WCHAR* text, int count, int* i) {
  const char32_t c = text[(*i)++];
  if (c >= 0xD800 && c < 0xDC00 && *i < count) {
    const char32_t low = text[*i];
    if (low >= 0xDC00 && low < 0xE000) {
      ++*i;
      return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  return c;
}

}  // namespace platform::gdi

namespace platform {

using namespace gdi;

HFONT CreateFontIndirect(const LOGFONT* lplf) {
  if (!lplf) return nullptr;
  auto* f = new Font;
  f->logFont = *lplf;
  f->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
  return f;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const WCHAR* faceName) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic ? 1 : 0);
  lf.lfUnderline = static_cast<BYTE>(underline ? 1 : 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut ? 1 : 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (faceName) SetFaceName(&lf, faceName);
  return CreateFontIndirect(&lf);
}

}  // namespace platform
