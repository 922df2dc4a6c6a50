// TextOut, ExtTextOut and the text measuring calls. Glyph coverage is blended with the
// text colour: out = (dst * (255 - a) + text * a + 127) / 255 per channel, so full coverage
// gives the text colour exactly; 8-bit bitmaps take the nearest colour-table entry.
#include <algorithm>
#include <bit>

#include "platform/gdi/pixel_format.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"

namespace platform::gdi {
namespace {

// Draws runs of UTF-16 text in the context's font and answers the measuring calls. ExtTextOut
// measures the run with RunWidth, lets AlignedOrigin turn the reference point into the device
// corner of the cell box, and has DrawRun walk the code points and pass visible glyphs to
// DrawGlyph, which stores ink bits or blends coverage. The drawing steps share a limit rectangle
// and grow one touched rectangle, which ExtTextOut reports once through Touch. The measuring calls
// take no canvas lock.
std::uint32_t Blend(std::uint32_t d, std::uint32_t t, std::uint32_t a) {
  const auto mix = [&](int shift) {
    const std::uint32_t dc = (d >> shift) & 0xFF, tc = (t >> shift) & 0xFF;
    // Adding 127 rounds to nearest: 100 towards 0 at coverage 1 is (25400 + 127) / 255 = 100,
    // where plain division would give 99.
    return ((dc * (255 - a) + tc * a + 127) / 255) << shift;
  };
  return mix(16) | mix(8) | mix(0);
}

// A bitmap-font glyph sets its ink pixels and leaves the rest: per row, one store for each
// set bit of its mask, within the columns the limit leaves.
template <typename T>
void DrawInkRows(Bitmap& b, const GlyphImage& g, const RECT& box, const RECT& r, T value) {
  const unsigned first = static_cast<unsigned>(r.left - box.left);
  const unsigned end = static_cast<unsigned>(r.right - box.left);
  // Bit 0 is the glyph's leftmost column. With box.left 10 and r from 12 to 15, first is 2 and end
  // is 5, so the mask is 31 & ~3 = 28, columns 2 to 4. The shift needs end below 32, so ink glyphs
  // must be narrower than that.
  const std::uint32_t columns = ((1u << end) - 1) & ~((1u << first) - 1);
  for (int row = r.top; row < r.bottom; ++row) {
    std::uint32_t ink = g.inkRows[row - box.top] & columns;
    if (!ink) continue;
    T* pixels = reinterpret_cast<T*>(b.Row(row)) + box.left;
    // Visits set bits from the lowest up, clearing each in turn: ink 20 (binary 10100) stores
    // columns 2 and 4.
    for (; ink; ink &= ink - 1) pixels[std::countr_zero(ink)] = value;
  }
}

void DrawBlendedRows(Bitmap& b, const GlyphImage& g, const RECT& box, const RECT& r,
                     std::uint32_t colour, std::uint32_t value, NearestIndex* nearest) {
  for (int row = r.top; row < r.bottom; ++row) {
    // Shifted back by box.left so that the device column indexes the coverage directly.
    const BYTE* cover =
        g.coverage + static_cast<std::ptrdiff_t>(row - box.top) * g.width - box.left;
    if (b.bitsPerPixel == 32) {
      std::uint32_t* pixels = b.Row32(row);
      for (int col = r.left; col < r.right; ++col) {
        const std::uint32_t a = cover[col];
        if (a == 255) {
          pixels[col] = value;
        } else if (a) {
          // Blend returns a zero top byte, so the pixel's own is put back.
          pixels[col] = (pixels[col] & 0xFF000000) | Blend(pixels[col], colour, a);
        }
      }
    } else {
      BYTE* pixels = b.Row(row);
      for (int col = r.left; col < r.right; ++col) {
        const std::uint32_t a = cover[col];
        if (a == 255) {
          pixels[col] = static_cast<BYTE>(value);
        } else if (a) {
          // An index can't be blended, so its table colour is, and the result is mapped back to an
          // index.
          pixels[col] = (*nearest)(Blend(QuadToPixel(b.colours[pixels[col]]), colour, a));
        }
      }
    }
  }
}

void DrawGlyph(Bitmap& b, const GlyphImage& g, int x, int y, std::uint32_t colour,
               std::uint32_t value, NearestIndex* nearest, const RECT& limit, RECT* touched) {
  const RECT box{x + g.left, y + g.top, x + g.left + g.width, y + g.top + g.height};
  const RECT r = Intersect(box, limit);
  // A glyph without ink, such as a space, has an empty box and stops here, before its pixel
  // pointers are looked at.
  if (IsEmpty(r)) return;
  if (g.inkRows) {
    if (b.bitsPerPixel == 32) {
      DrawInkRows<std::uint32_t>(b, g, box, r, value);
    } else {
      DrawInkRows<BYTE>(b, g, box, r, static_cast<BYTE>(value));
    }
  } else {
    DrawBlendedRows(b, g, box, r, colour, value, nearest);
  }
  *touched = Union(*touched, r);
}

// Device position of a run's cell box for the context's alignment; moves the current
// position when the context asks for it.
POINT AlignedOrigin(HDC dc, const Canvas& c, int x, int y, int width, const TEXTMETRIC& tm) {
  const UINT align = dc->state.textAlign;
  // The caller's x and y are ignored in this mode.
  if (align & TA_UPDATECP) {
    x = dc->state.penPosition.x;
    y = dc->state.penPosition.y;
  }
  // TA_CENTER has both bits of the horizontal field set, so it doubles as the mask that tells
  // left, right and centre apart.
  const UINT horizontal = align & TA_CENTER;
  int left = x;
  if (horizontal == TA_CENTER) {
    left = x - width / 2;
  } else if (horizontal == TA_RIGHT) {
    left = x - width;
  }
  int top = y;
  // TA_BASELINE contains the TA_BOTTOM bit, so it must be tested first and in full.
  if ((align & TA_BASELINE) == TA_BASELINE) {
    top = y - tm.tmAscent;
  } else if (align & TA_BOTTOM) {
    top = y - tm.tmHeight;
  }
  // Still in logical units, before the origin is added. At x 100 and width 40, left alignment
  // moves the position to 140 and right alignment to 60; centred text leaves it at 100.
  if (align & TA_UPDATECP) {
    if (horizontal == TA_LEFT) dc->state.penPosition.x = x + width;
    if (horizontal == TA_RIGHT) dc->state.penPosition.x = x - width;
  }
  return POINT{left + c.origin.x, top + c.origin.y};
}

}  // namespace

Font& FontOf(HDC dc) {
  Font* f = AsFont(dc->state.font);
  return f ? *f : *StockFont(SYSTEM_FONT);
}

int RunWidth(FontFace& face, const WCHAR* text, int count, const INT* dx) {
  int width = 0;
  for (int i = 0; i < count;) {
    const int at = i;
    const char32_t c = NextCodePoint(text, count, &i);
    if (dx) {
      // `dx` has one entry per UTF-16 unit, so a surrogate pair takes two: a plain letter and a
      // pair with dx 5, 6, 7 measure 5 + 13 = 18.
      for (int k = at; k < i; ++k) width += dx[k];
    } else {
      width += face.Advance(c);
    }
  }
  return width;
}

void FillDeviceRect(const Canvas& c, const RECT& rect, COLORREF colour, const RECT& limit,
                    RECT* touched) {
  const RECT r = Intersect(rect, limit);
  if (IsEmpty(r)) return;
  // PATCOPY keeps the reserved byte, which a plain fill would not.
  RopRows(*c.bitmap, r, 0xF0, PixelValue(*c.bitmap, colour));
  *touched = Union(*touched, r);
}

void DrawRun(HDC dc, const Canvas& c, int x, int y, const WCHAR* text, int count, const INT* dx,
             int width, bool opaque, const RECT& limit, RECT* touched) {
  Font& font = FontOf(dc);
  FontFace& face = font.Face();
  const TEXTMETRIC& tm = face.Metrics();
  // The whole background goes down before any glyph, so a glyph reaching into its neighbour's cell
  // isn't cut off by a later fill.
  if (opaque)
    FillDeviceRect(c, RECT{x, y, x + width, y + tm.tmHeight}, dc->state.backColour, limit, touched);
  Bitmap& b = *c.bitmap;
  const std::uint32_t colour = ToPixel(dc->state.textColour);
  const std::uint32_t value = PixelValue(b, dc->state.textColour);
  std::unique_ptr<NearestIndex> nearest;
  // Built once per run, for 8-bit bitmaps only; the 32-bit path gets null and doesn't use it.
  if (b.bitsPerPixel == 8) nearest = std::make_unique<NearestIndex>(b.colours);
  int pen = x;
  for (int i = 0; i < count;) {
    const int at = i;
    const char32_t ch = NextCodePoint(text, count, &i);
    const int advance = face.Advance(ch);
    // Glyphs wholly outside the limit are skipped; ink may reach a cell height beyond the pen.
    if (pen - tm.tmHeight < limit.right &&
        pen + std::max(advance, tm.tmMaxCharWidth) + tm.tmHeight > limit.left)
      DrawGlyph(b, face.Glyph(ch), pen, y, colour, value, nearest.get(), limit, touched);
    // The pen also moves past skipped glyphs, and by the same rule as RunWidth, so the run ends at
    // x + width.
    if (dx) {
      for (int k = at; k < i; ++k) pen += dx[k];
    } else {
      pen += advance;
    }
  }
  const int thickness = face.LineThickness();
  // Lines span the given width, so they follow `dx` spacing and cover gaps between glyphs.
  if (font.logFont.lfUnderline) {
    const int top = y + face.UnderlineTop();
    FillDeviceRect(c, RECT{x, top, x + width, top + thickness}, dc->state.textColour, limit,
                   touched);
  }
  if (font.logFont.lfStrikeOut) {
    const int top = y + face.StrikeOutTop();
    FillDeviceRect(c, RECT{x, top, x + width, top + thickness}, dc->state.textColour, limit,
                   touched);
  }
}

}  // namespace platform::gdi

namespace platform {

using namespace gdi;

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const WCHAR* text, UINT count,
                const INT* dx) {
  // Null text is accepted with a zero count, which lets a caller use ETO_OPAQUE just to fill a
  // rectangle.
  if (!dc || (count && !text)) return FALSE;
  // Realised before the lock: the first use of a font reads font files.
  FontFace& face = FontOf(dc).Face();
  x = Coord(x), y = Coord(y);
  // Taken before the canvas is read and held until return, so Touch runs under it too.
  CanvasLock lock(dc);
  const Canvas c = CanvasOf(dc);
  if (!c.bitmap) return FALSE;
  const int n = static_cast<int>(count);
  // Measured even if nothing will be visible, since AlignedOrigin needs the width to move the
  // current position.
  const int width = RunWidth(face, text, n, dx);
  const POINT at = AlignedOrigin(dc, c, x, y, width, face.Metrics());
  RECT touched{};
  RECT limit = c.clip;
  if (rect) {
    const RECT box = Offset(CoordRect(*rect), c.origin);
    // Filled within the full clip and before the text; only ETO_CLIPPED narrows the limit for the
    // glyphs.
    if (options & ETO_OPAQUE) FillDeviceRect(c, box, dc->state.backColour, c.clip, &touched);
    if (options & ETO_CLIPPED) limit = Intersect(limit, box);
  }
  if (n > 0 && !IsEmpty(limit))
    DrawRun(dc, c, at.x, at.y, text, n, dx, width, dc->state.backMode == OPAQUE, limit, &touched);
  Touch(c, touched);
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const WCHAR* text, int count) {
  // Checked before the cast, which would turn -1 into a huge count.
  if (count < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

// The height is the font's cell height whatever the text, so an empty run gives width 0 with that
// height.
BOOL GetTextExtentPoint32(HDC dc, const WCHAR* text, int count, SIZE* size) {
  if (!dc || !size || count < 0 || (count && !text)) return FALSE;
  FontFace& face = FontOf(dc).Face();
  *size = SIZE{RunWidth(face, text, count, nullptr), face.Metrics().tmHeight};
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  if (!dc || !metrics) return FALSE;
  Font& font = FontOf(dc);
  *metrics = font.Face().Metrics();
  // A face is shared by fonts that may differ in underline or strikeout, so these flags come from
  // the font's own description and go into the caller's copy.
  metrics->tmUnderlined = font.logFont.lfUnderline;
  metrics->tmStruckOut = font.logFont.lfStrikeOut;
  metrics->tmItalic = font.logFont.lfItalic;
  return TRUE;
}

// Both ends are included, so `widths` needs last - first + 1 entries: 65 to 67 fills three.
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, INT* widths) {
  if (!dc || !widths || last < first) return FALSE;
  FontFace& face = FontOf(dc).Face();
  for (UINT c = first; c <= last; ++c) widths[c - first] = face.Advance(c);
  return TRUE;
}

BOOL GetCharWidth(HDC dc, UINT first, UINT last, INT* widths) {
  return GetCharWidth32(dc, first, last, widths);
}

BOOL GetCharABCWidths(HDC dc, UINT first, UINT last, ABC* widths) {
  if (!dc || !widths || last < first) return FALSE;
  FontFace& face = FontOf(dc).Face();
  // One character without ABC widths fails the whole call, with the entries before it already
  // written.
  for (UINT c = first; c <= last; ++c)
    if (!face.Abc(c, &widths[c - first])) return FALSE;
  return TRUE;
}

}  // namespace platform
