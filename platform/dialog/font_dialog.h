// ChooseFont: a modal chooser of a TrueType face, its style (regular, italic, bold, bold
// italic), its size in points and the underline and strike-out effects, with a sample drawn in
// the font chosen so far, in the caller's colour on black.
#pragma once

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/types.h"

namespace platform {

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_SCRIPTSONLY = 0x00000400;
constexpr WORD SCREEN_FONTTYPE = 0x2000;

struct CHOOSEFONT {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  HDC hDC = nullptr;
  LOGFONT* lpLogFont = nullptr;
  INT iPointSize = 0;  // out: tenths of a point
  DWORD Flags = 0;
  COLORREF rgbColors = 0;  // the sample's colour; the chooser offers no other
  WORD nFontType = 0;
};

// With CF_INITTOLOGFONTSTRUCT the chooser starts from *lpLogFont. OK writes the choice into
// *lpLogFont (face name, weight 400 or 700, italic, underline, strike-out, and the size as a
// negative lfHeight of points at 96 pixels per inch; the other fields are kept) and returns
// TRUE; Cancel or the close box leave it untouched and return FALSE.
BOOL ChooseFont(CHOOSEFONT* cf);

inline constexpr char16_t kFontDialogClass[] = u"FontDialog";
constexpr int kFontDialogFaceId = 1152;
constexpr int kFontDialogFaceListId = 1136;
constexpr int kFontDialogStyleListId = 1137;
constexpr int kFontDialogSizeId = 1153;
constexpr int kFontDialogUnderlineId = 1040;
constexpr int kFontDialogStrikeOutId = 1041;
constexpr int kFontDialogSampleId = 1092;

// The chooser's styles, in the order of its style list.
inline constexpr const char16_t* kFontDialogStyles[] = {u"Regular", u"Italic", u"Bold",
                                                        u"Bold Italic"};

// What an open font chooser shows, published for the inspection interface.
struct FontDialogShown {
  std::u16string face;
  std::u16string style;
  std::u16string size;
  bool underline = false;
  bool strikeOut = false;
};
bool ShownByFontDialog(HWND dialog, FontDialogShown* shown);

}  // namespace platform
