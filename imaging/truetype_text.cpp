// TrueType text drawn by the graphics system into the image's memory context, so that it
// lands in the pixel memory like every other drawing.
#include "imaging/truetype_text.h"

#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/truetype_font.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"

namespace {

// The bytes 0xA0 to 0xDF between the two ranges stand alone; in CP932 they include the half-width
// katakana.
bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

template <typename Change>
void ChangeTrueTypeFont(Change change) {
  // The old font is deleted here, so `change` must only edit the description and not draw.
  platform::LOGFONT description = TakeTrueTypeFont();
  change(description);
  MakeTrueTypeFont(description);
}

void RunControlCode(int code) {
  using platform::BYTE;
  switch (code) {
    case kTrueTypeItalicOn:
    case kTrueTypeItalicOff:
      ChangeTrueTypeFont([code](platform::LOGFONT& lf) {
        lf.lfItalic = static_cast<BYTE>(code == kTrueTypeItalicOn ? 1 : 0);
      });
      break;
    case kTrueTypeBold:
    case kTrueTypeNormalWeight:
      ChangeTrueTypeFont([code](platform::LOGFONT& lf) {
        lf.lfWeight = code == kTrueTypeBold ? platform::FW_BOLD : platform::FW_NORMAL;
      });
      break;
    case kTrueTypeUnderlineOn:
    case kTrueTypeUnderlineOff:
      ChangeTrueTypeFont([code](platform::LOGFONT& lf) {
        lf.lfUnderline = static_cast<BYTE>(code == kTrueTypeUnderlineOn ? 1 : 0);
      });
      break;
    case kTrueTypeNewLine:
      // The pitch is the bare cell height. Drawing does not wrap at the right edge, so only this
      // code starts a new line.
      TextY += TrueTypeFontHeight;
      TextX = TextLeft;
      break;
    default:
      break;
  }
}

// The first UTF-16 unit of the code's character (0 when the bytes convert to nothing).
platform::WCHAR WideCharacter(int code) {
  // The third byte stays 0 and ends the text for the conversion. Code 0x82A0 becomes the bytes
  // 0x82, 0xA0, 0.
  char bytes[3] = {};
  if (code < 256) {
    bytes[0] = static_cast<char>(code);
  } else {
    bytes[0] = static_cast<char>(code >> 8);
    bytes[1] = static_cast<char>(code & 255);
  }
  platform::WCHAR wide[2] = {};
  platform::MultiByteToWideChar(platform::CP_ACP, 0, bytes, -1, wide, 2);
  return wide[0];
}

int AdvanceOf(platform::HDC dc, platform::WCHAR c) {
  platform::ABC abc;
  // A and C may be negative where a glyph overhangs its cell, so B is made signed first: -1 + 10 -
  // 1 advances by 8.
  if (platform::GetCharABCWidths(dc, c, c, &abc))
    return abc.abcA + static_cast<int>(abc.abcB) + abc.abcC;
  platform::INT width = 0;
  platform::GetCharWidth(dc, c, c, &width);
  return width;
}

}  // namespace

void DrawTrueTypeChar(int code) {
  if (code < 32) {
    RunControlCode(code);
    return;
  }
  const platform::WCHAR c = WideCharacter(code);
  platform::HDC dc = ImageSlotHandleTable[CurrentImage].memoryDC;
  platform::SetTextColor(dc, TrueTypeTextColour());
  platform::SetBkMode(dc, platform::TRANSPARENT);
  // The width is measured with this font still selected. Putting the previous one back afterwards
  // matters because a font must not be deleted while a device context holds it, and the next
  // attribute change deletes this one.
  platform::HGDIOBJ previous = platform::SelectObject(dc, TrueTypeFont);
  // With height 20 and TextY 100 the top is 81, so the cell's bottom row is TextY itself.
  platform::TextOut(dc, TextX, TextY - TrueTypeFontHeight + 1, &c, 1);
  TextX += AdvanceOf(dc, c);
  platform::SelectObject(dc, previous);
}

void DrawTrueTypeString(const char* text) {
  // As signed chars, bytes above 127 would be negative and end up as control codes.
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (!IsLeadByte(*p)) {
      DrawTrueTypeChar(*p++);
      continue;
    }
    // Stepping two bytes from here would jump over the terminator.
    if (p[1] == 0) return;
    DrawTrueTypeChar(p[0] * 256 + p[1]);
    p += 2;
  }
}

int SetTrueTypeFontSize(int width, int height) {
  // Both globals are set first because the change below reads them; they keep the new values even
  // when the font cannot be made.
  TrueTypeFontWidth = width / 2;
  TrueTypeFontHeight = height;
  ChangeTrueTypeFont([](platform::LOGFONT& lf) {
    lf.lfWidth = TrueTypeFontWidth;
    lf.lfHeight = TrueTypeFontHeight;
  });
  return TrueTypeFont ? 0 : 1;
}
