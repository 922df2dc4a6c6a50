#include "imaging/truetype_font.h"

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
