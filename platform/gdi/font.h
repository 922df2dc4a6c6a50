// Fonts: the font record behind HFONT and the faces that realise it, the Unifont bitmap
// font for the fixed stock fonts and FreeType outlines for TrueType faces.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/gdi/objects.h"

namespace platform::gdi {

// A glyph's coverage (0 = none, 255 = full), placed relative to the pen position on the
// top of the character cell. Valid until the next Glyph call on the same thread.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  const BYTE* coverage = nullptr;  // width * height, rows top down
  // Bitmap fonts, whose coverage is 0 or 255 and at most 16 wide, also give it as one mask a
  // row: bit x set where column x is ink. Drawing then touches only the ink.
  const std::uint16_t* inkRows = nullptr;
};

// A realised font. Calls may come from any thread.
class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const TEXTMETRIC& Metrics() const = 0;
  virtual int Advance(char32_t c) = 0;
  // False for bitmap fonts, which have no ABC widths.
  virtual bool Abc(char32_t c, ABC* abc) = 0;
  virtual GlyphImage Glyph(char32_t c) = 0;
  // Rows below the cell top of the underline and the strike-out line, and their thickness.
  virtual int UnderlineTop() const = 0;
  virtual int StrikeOutTop() const = 0;
  virtual int LineThickness() const = 0;
};

struct Font final : FontObject {
  LOGFONT logFont;
  bool isStock = false;
  bool fixedStock = false;  // OEM_FIXED_FONT and its kin: always Unifont

  // The face, realised on first use.
  FontFace& Face();

 private:
  std::once_flag realised_;
  FontFace* face_ = nullptr;
};

inline Font* AsFont(HGDIOBJ h) {
  return IsObject(h) && h->objectType == OBJ_FONT ? static_cast<Font*>(h) : nullptr;
}

// The GNU Unifont face: 8 x 16 cells, 16 x 16 for wide glyphs.
FontFace& UnifontFace();
// A TrueType face for a description through fontconfig and FreeType, shared between fonts
// of equal description; null when no face can be loaded.
FontFace* TrueTypeFace(const LOGFONT& logFont);
// Held around every use of fontconfig's configuration.
std::mutex& FontconfigLock();

// Stock fonts.
Font* StockFont(int index);

// UTF-16 to code points; a lone surrogate stays itself.
char32_t NextCodePoint(const WCHAR* text, int count, int* i);

}  // namespace platform::gdi
