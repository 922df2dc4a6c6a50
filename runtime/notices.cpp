// GUV_Pause, the framework's notice to the user, and SplitRgb, the colour split that every
// hand-over of a colour to the graphics system goes through.
#include "platform/dialog/message_box.h"
#include "runtime/ansi_text.h"
#include "runtime/runtime.h"

void GUV_Pause(const char* text) {
  platform::WCHAR wide[kTextUnits];
  AnsiToTextUnits(text, wide);
  platform::MessageBox(nullptr, wide, u"Pause", platform::MB_OK);
}

void SplitRgb(int colour, int* r, int* g, int* b) {
  *r = (colour >> 16) & 0xFF;
  *g = (colour >> 8) & 0xFF;
  *b = colour & 0xFF;
}
