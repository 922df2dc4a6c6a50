#include "imaging/font_change.h"

#include "imaging/truetype_font.h"
#include "platform/dialog/font_dialog.h"

namespace {

// The desktop's structure size for this dialog, which the command has always passed.
constexpr platform::DWORD kChooseFontSize = 60;

}  // namespace

void RunFontChange(platform::HWND window) {
  platform::LOGFONT description = TakeTrueTypeFont();
  platform::CHOOSEFONT cf;
  cf.lStructSize = kChooseFontSize;
  cf.hwndOwner = window;
  cf.lpLogFont = &description;
  cf.Flags = platform::CF_SCREENFONTS | platform::CF_INITTOLOGFONTSTRUCT | platform::CF_EFFECTS |
             platform::CF_SCRIPTSONLY;
  cf.nFontType = platform::SCREEN_FONTTYPE;
  // The dialog shows the text colour in its sample.
  cf.rgbColors = TrueTypeTextColour();
  platform::ChooseFont(&cf);
  MakeTrueTypeFont(description);
}
