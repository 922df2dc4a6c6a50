// GUV_Pause, the framework's notice to the user.
#include "core/ansi_text.h"
#include "guvkit.h"
#include "platform/dialog/message_box.h"

void GUV_Pause(const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::MessageBox(nullptr, wide, u"Pause", platform::MB_OK);
}
