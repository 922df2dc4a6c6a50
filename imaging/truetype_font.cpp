/*
 * Swaps the global font through an edited copy of its description; the handle is null between
 * taking and making, so the two calls belong together.
 */
#include "imaging/truetype_font.h"

#include "core/colour_split.h"
#include "core/process_values.h"

platform::LOGFONT TakeTrueTypeFont() {
  platform::LOGFONT description;
  platform::GetObject(TrueTypeFont, sizeof description, &description);
  platform::DeleteObject(TrueTypeFont);
  TrueTypeFont = nullptr;
  return description;
}

void MakeTrueTypeFont(const platform::LOGFONT& description) {
  TrueTypeFont = platform::CreateFontIndirect(&description);
}

// COLORREF keeps red in its low byte, so the colour is rebuilt: 0xFF0000 becomes 0x0000FF.
platform::COLORREF TrueTypeTextColour() {
  int r, g, b;
  SplitRgb(guv_tttc, &r, &g, &b);
  return platform::RGB(static_cast<platform::BYTE>(r), static_cast<platform::BYTE>(g),
                       static_cast<platform::BYTE>(b));
}
