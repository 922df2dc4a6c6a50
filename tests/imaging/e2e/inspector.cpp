// A user program that draws every inspection graph and TrueType text on Start: graphs of a
// test pattern's row and rectangle, the luminance of a grey ramp, text with the control codes
// and double-byte characters, and text in a font chosen through the font dialog, which the
// script fills in. The script saves the slots; the goldens hold them.
#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/font_change.h"
#include "imaging/inspection_graphs.h"
#include "imaging/test_patterns.h"
#include "imaging/truetype_text.h"

namespace {

// Slot 0: the pattern; 1 to 4 its row graphs, 5 the area graph.
void GraphThePattern() {
  GUV_CreateImage(0, "pattern", 0, 0, 160, 96, 100);
  TestPatternYCrCb();
  for (int command : {kCommandLineRgb, kCommandLineHsv, kCommandLineYCrCb, kCommandLineCrCb}) {
    GUV_SelectImage(0);
    MakeLineGraph(command, 30);
  }
  GUV_SelectImage(0);
  MakeAreaGraph(20, 10, 90, 60);
}

// Slot 6: a grey ramp; 7 its luminance.
void GraphTheRamp() {
  GUV_CreateImage8(6, "ramp", 0, 0, 128, 16, 100);
  TestPatternGrey();
  MakeLineGraph(kCommandLineLumi, 4);
}

// Slot 8: "AB", hiragana a, kanji, italic, bold, underlined, on two lines, as "Draw" places
// them in the rectangle (10, 20)-(49, 51).
void DrawTrueType() {
  GUV_CreateImage(8, "truetype", 0, 0, 240, 100, 100);
  guv_tttc = 0xFFFF00;
  TextY = 51;
  TextX = TextLeft = 10;
  SetTrueTypeFontSize(49 - 10 + 1, 51 - 20 + 1);
  DrawTrueTypeString(
      "AB\x82\xA0\x88\x9F\x01i\x02\x03"
      "b\x04\x05u\x06\nCD");
  GUV_ShowImage(8);
}

// Text in the font the font dialog leaves: slot 9 after the script's choice, slot 10 after a
// second dialog the script cancels, which leaves the same font.
void DrawChangedFont(int slot) {
  GUV_CreateImage(slot, "chosen", 0, 0, 240, 60, 100);
  RunFontChange(ImageSlotHandleTable[slot].window);
  guv_tttc = 0xFFFFFF;
  TextY = 40;
  TextX = TextLeft = 4;
  SetTrueTypeFontSize(24, 32);
  DrawTrueTypeString("Font g");
  GUV_ShowImage(slot);
}

}  // namespace

void UserSetup() {}

void UserMain() {
  GraphThePattern();
  GraphTheRamp();
  DrawTrueType();
  DrawChangedFont(9);
  DrawChangedFont(10);
}
