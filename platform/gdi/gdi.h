// The graphics device interface: bitmaps, DIB sections, device contexts, blits, stretching,
// solid drawing and text output, under the desktop's names and documented semantics.
//
// Pixels: 32-bit bitmaps hold one 0x00RRGGBB word per pixel (bytes blue, green, red,
// reserved); 8-bit bitmaps hold colour-table indices in rows padded to 4 bytes and carry a
// 256-entry colour table. Rows may be top-down (negative biHeight) or bottom-up. Colours at
// this interface are COLORREF (0x00BBGGRR).
//
// Device contexts are either memory contexts (CreateCompatibleDC) that draw into the bitmap
// selected into them, or surface contexts (platform/gdi/surface.h) onto a window's surface.
// A context and the objects selected into it belong to one thread at a time; surface
// contexts lock their surface for every operation, memory contexts take no lock.
//
// Where to start: objects.cpp creates the objects, context.cpp the contexts and the canvas
// every drawing call goes through, blit.cpp the drawing calls, transfer.cpp and stretch.cpp
// the pixel moving, text_out.cpp and draw_text.cpp the text, font.cpp, unifont.cpp and
// truetype.cpp the fonts, surface.cpp the window surfaces.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform {

using INT = int;
using ULONG_PTR = std::uintptr_t;

struct PenObject;
using HPEN = PenObject*;

// Object kinds as GetObjectType and GetCurrentObject name them.
constexpr DWORD OBJ_PEN = 1;
constexpr DWORD OBJ_BRUSH = 2;
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_FONT = 6;
constexpr DWORD OBJ_BITMAP = 7;
constexpr DWORD OBJ_MEMDC = 10;

// Every graphics object starts with its kind; the rest is private to the graphics layer,
// which derives its own records from these. Handles are never dereferenced by callers.
struct GdiObject {
  const DWORD objectType;

 protected:
  explicit GdiObject(DWORD type) : objectType(type) {}
  ~GdiObject() = default;
};
struct BitmapObject : GdiObject {
 protected:
  BitmapObject() : GdiObject(OBJ_BITMAP) {}
};
struct BrushObject : GdiObject {
 protected:
  BrushObject() : GdiObject(OBJ_BRUSH) {}
};
struct FontObject : GdiObject {
 protected:
  FontObject() : GdiObject(OBJ_FONT) {}
};
struct PenObject : GdiObject {
 protected:
  PenObject() : GdiObject(OBJ_PEN) {}
};

// ---- Records -------------------------------------------------------------------------

struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  // negative: top-down rows
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;  // 0: 2^biBitCount entries for 8 bits or fewer
  DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

// The colour table follows the header directly (at biSize bytes from its start). As on the
// desktop only one entry is declared: callers that pass a table allocate a larger block,
// such as BITMAPINFO256 below or a clipboard block. The graphics layer reads the table by
// offset from the header, never through bmiColors[i].
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// A header with room for a full 256-entry table; pass info() where a BITMAPINFO is wanted.
struct BITMAPINFO256 {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];

  BITMAPINFO* info() { return reinterpret_cast<BITMAPINFO*>(this); }
  const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(this); }
};

// GetObject on a bitmap.
struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;  // the pixel memory of a DIB section, else null
};

// GetObject on a DIB section with this size.
struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3] = {0, 0, 0};
  HANDLE dshSection = nullptr;
  DWORD dsOffset = 0;
};

// GetObject on a brush.
struct LOGBRUSH {
  UINT lbStyle = 0;
  COLORREF lbColor = 0;
  ULONG_PTR lbHatch = 0;
};

// GetObject on a pen.
struct LOGPEN {
  UINT lopnStyle = 0;
  POINT lopnWidth;
  COLORREF lopnColor = 0;
};

constexpr int LF_FACESIZE = 32;

// GetObject on a font; CreateFontIndirect. 92 bytes, as the desktop's.
struct LOGFONT {
  LONG lfHeight = 0;  // > 0: cell height; < 0: character height (em); 0: default
  LONG lfWidth = 0;   // average character width; 0: from the height
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  WCHAR lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONT) == 92);

struct TEXTMETRIC {
  LONG tmHeight = 0;
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
  LONG tmOverhang = 0;
  LONG tmDigitizedAspectX = 96;
  LONG tmDigitizedAspectY = 96;
  WCHAR tmFirstChar = 0;
  WCHAR tmLastChar = 0;
  WCHAR tmDefaultChar = 0;
  WCHAR tmBreakChar = 0;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
  BYTE tmCharSet = 0;
};

// Per-character widths: A is the space before the ink, B the ink, C the space after it.
struct ABC {
  int abcA = 0;
  UINT abcB = 0;
  int abcC = 0;
};

// ---- Constants -----------------------------------------------------------------------

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;  // not supported: calls using it fail
constexpr DWORD CBM_INIT = 4;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// Ternary raster operations (pattern, source, destination).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Binary raster operations of pens (SetROP2).
constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOP = 11;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

// Stretch modes (SetStretchBltMode).
constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
constexpr int STRETCH_ANDSCANS = BLACKONWHITE;
constexpr int STRETCH_ORSCANS = WHITEONBLACK;
constexpr int STRETCH_DELETESCANS = COLORONCOLOR;
constexpr int STRETCH_HALFTONE = HALFTONE;

// GetDeviceCaps indices.
constexpr int TECHNOLOGY = 2;
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;
constexpr int RASTERCAPS = 38;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int SIZEPALETTE = 104;
constexpr int DT_RASDISPLAY = 1;
constexpr int RC_BITBLT = 1;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_STRETCHDIB = 0x2000;

// Stock objects (GetStockObject). They are never deleted; DeleteObject on them succeeds.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// Brush and pen styles.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;  // drawn solid
constexpr int PS_DOT = 2;   // drawn solid
constexpr int PS_NULL = 5;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment (SetTextAlign).
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// DrawText formats. A '&' draws the next character underlined and "&&" draws one '&',
// unless DT_NOPREFIX is given.
constexpr UINT DT_TOP = 0x00000000;
constexpr UINT DT_LEFT = 0x00000000;
constexpr UINT DT_CENTER = 0x00000001;
constexpr UINT DT_RIGHT = 0x00000002;
constexpr UINT DT_VCENTER = 0x00000004;
constexpr UINT DT_BOTTOM = 0x00000008;
constexpr UINT DT_WORDBREAK = 0x00000010;
constexpr UINT DT_SINGLELINE = 0x00000020;
constexpr UINT DT_EXPANDTABS = 0x00000040;
constexpr UINT DT_NOCLIP = 0x00000100;
constexpr UINT DT_CALCRECT = 0x00000400;
constexpr UINT DT_NOPREFIX = 0x00000800;
constexpr UINT DT_END_ELLIPSIS = 0x00008000;
constexpr UINT DT_HIDEPREFIX = 0x00100000;

// Font weights, character sets, precisions, qualities, pitches and families.
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr BYTE OEM_CHARSET = 255;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_STRING_PRECIS = 1;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE OUT_DEVICE_PRECIS = 5;
constexpr BYTE OUT_RASTER_PRECIS = 6;
constexpr BYTE OUT_TT_ONLY_PRECIS = 7;
constexpr BYTE OUT_OUTLINE_PRECIS = 8;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE NONANTIALIASED_QUALITY = 3;
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

// CopyImage.
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_COPYRETURNORG = 0x0004;
constexpr UINT LR_COPYDELETEORG = 0x0008;
constexpr UINT LR_CREATEDIBSECTION = 0x2000;

// ---- Objects -------------------------------------------------------------------------

// Bitmaps of 8 or 32 bits per pixel, BI_RGB, DIB_RGB_COLORS. `section` and `offset` must be
// null and 0 (there are no file mappings).
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                         HANDLE section, DWORD offset);
// 32 bits per pixel, black; on a memory context holding an 8-bit bitmap, an 8-bit bitmap
// with a copy of its colour table.
HBITMAP CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// One plane of 8 or 32 bits (1-, 4- and 24-bit data become 32-bit); `bits` are rows in
// device order, top row first, each padded to 2 bytes; null: black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
// A 32-bit device bitmap of the header's size; with CBM_INIT filled from `bits` in the
// format of `pbmi` (1, 4, 8, 16, 24 or 32 bits per pixel, BI_RGB; 16 and 32 also
// BI_BITFIELDS with the usual masks).
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD init, const void* bits,
                       const BITMAPINFO* pbmi, UINT usage);
// Bitmaps only: IMAGE_BITMAP, cx = cy = 0 or the new size (nearest-pixel stretch).
// LR_COPYDELETEORG deletes the original.
HBITMAP CopyImage(HBITMAP image, UINT type, int cx, int cy, UINT flags);

HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, const WCHAR* faceName);
HFONT CreateFontIndirect(const LOGFONT* lplf);
HGDIOBJ GetStockObject(int index);

// Bitmaps fill BITMAP (or DIBSECTION for sections), brushes LOGBRUSH, pens LOGPEN, fonts
// LOGFONT. With a null buffer returns the size needed; returns the bytes written, 0 on
// failure.
int GetObject(HGDIOBJ h, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ h);
// Fails (FALSE) for a bitmap selected into a context; stock objects are kept. Brushes,
// pens and fonts must not be deleted while a context holds them, as on the desktop.
BOOL DeleteObject(HGDIOBJ h);

// ---- Device contexts -----------------------------------------------------------------

// A memory context holding a 1 x 1 default bitmap (which draws nothing) until a bitmap is
// selected. `hdc` may be null.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
// Returns the previous object of the same kind, or null on failure (a bitmap selected into
// another context, a bitmap into a surface context).
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);

COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetROP2(HDC hdc, int rop2);
int GetROP2(HDC hdc);
BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetBrushOrgEx(HDC hdc, POINT* origin);
// Further limits drawing to a rectangle (logical coordinates); kept by SaveDC.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int saved);
int GetDeviceCaps(HDC hdc, int index);
BOOL GdiFlush();

// ---- Pixels and colour tables --------------------------------------------------------

// Row `start` counts from the bottom for a bottom-up `bmi` and from the top for a top-down
// one. With a null `bits`, fills in the header (and, for 8-bit bitmaps, the colour table)
// of the bitmap: biBitCount 0 in the request asks for the header only.
int GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, void* bits, BITMAPINFO* bmi,
              UINT usage);
int SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT lines, const void* bits, const BITMAPINFO* bmi,
              UINT usage);
int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* bmi, UINT usage,
                  DWORD rop);
// On the 8-bit bitmap selected into a memory context; 0 entries for other bitmaps.
UINT GetDIBColorTable(HDC hdc, UINT start, UINT entries, RGBQUAD* colors);
UINT SetDIBColorTable(HDC hdc, UINT start, UINT entries, const RGBQUAD* colors);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);

// ---- Blits and filled shapes ---------------------------------------------------------

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                int ySrc, int wSrc, int hSrc, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
BOOL InvertRect(HDC hdc, const RECT* rect);
// `brush` may be a system colour index + 1 (COLOR_BTNFACE + 1 cast to HBRUSH).
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Outline with the selected pen, inside filled with the selected brush; right and bottom
// exclusive.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
// Draws from the current position up to, not including, (x, y).
BOOL LineTo(HDC hdc, int x, int y);

// ---- Text ----------------------------------------------------------------------------

BOOL TextOut(HDC hdc, int x, int y, const WCHAR* text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                UINT count, const INT* dx);
// `count` -1: NUL-terminated. Returns the height of the text; with DT_CALCRECT changes
// `rect` to the text's extent and draws nothing.
int DrawText(HDC hdc, const WCHAR* text, int count, RECT* rect, UINT format);
BOOL GetTextExtentPoint32(HDC hdc, const WCHAR* text, int count, SIZE* size);
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
BOOL GetCharWidth32(HDC hdc, UINT first, UINT last, INT* widths);
BOOL GetCharWidth(HDC hdc, UINT first, UINT last, INT* widths);
// Fails for the bitmap fonts (OEM_FIXED_FONT, ANSI_FIXED_FONT), as for raster fonts.
BOOL GetCharABCWidths(HDC hdc, UINT first, UINT last, ABC* widths);

}  // namespace platform
