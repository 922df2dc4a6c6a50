// A user program that runs the inspection tools and TrueType "Draw" through the entry points
// the Image Window's menus call, one after another on Start; the script answers each pick with
// clicks and the prompt with a line. The Pixel tool's report lands in Text Window 0's log.
#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/graph_tools.h"
#include "imaging/inspection_graphs.h"
#include "imaging/test_patterns.h"
#include "textwindow/pixel_tool.h"
#include "textwindow/truetype_draw.h"

namespace {

platform::HWND Filled(int slot, const char* name, int x, int y, int width, int height, int colour) {
  GUV_CreateImage(slot, name, x, y, width, height, 100);
  GUV_FillBox(0, 0, width - 1, height - 1, colour, colour);
  GUV_ShowImage(slot);
  return ImageSlotHandleTable[slot].window;
}

}  // namespace

void UserSetup() {
  GUV_OpenTextWindow(0, 1200, 0, 400, 300);
}

void UserMain() {
  // Slots 0 to 2: white, pure red and an 8-bit image of index 9; the fourth pick is cancelled.
  RunPixelTool(Filled(0, "white", 0, 0, 128, 64, 0xFFFFFF));
  RunPixelTool(Filled(1, "red", 200, 0, 128, 64, 0xFF0000));
  GUV_CreateImage8(2, "indexed", 400, 0, 128, 64, 100);
  GUV_FillBox(0, 0, 127, 63, 9, 9);
  RunPixelTool(ImageSlotHandleTable[2].window);
  RunPixelTool(ImageSlotHandleTable[0].window);
  // Slot 3: a black row 640 wide; its Line(RGB) graph goes to slot 4.
  RunLineGraphTool(Filled(3, "wide", 0, 100, 640, 40, 0), kCommandLineRgb);
  // Slot 5: a test pattern; Area(CrCb) goes to slot 6, Line(CrCb) to slot 7.
  GUV_CreateImage(5, "pattern", 700, 100, 160, 96, 100);
  TestPatternYCrCb();
  RunAreaGraphTool(ImageSlotHandleTable[5].window);
  RunLineGraphTool(ImageSlotHandleTable[5].window, kCommandLineCrCb);
  // Slot 8: TrueType text in the rectangle the script picks.
  guv_tttc = 0x00FFFF;
  RunTrueTypeDraw(Filled(8, "text", 0, 300, 200, 80, 0));
  GUV_Printf("TextX=%d TextY=%d TextLeft=%d height=%d width=%d\n", TextX, TextY, TextLeft,
             TrueTypeFontHeight, TrueTypeFontWidth);
}
