// Each number prompt opens Text Window 0 (which only brings it forward and makes it current when it
// is open), prints its question with the slot number, and reads a line, whose leading decimal
// number is taken as atoi does (no digits: 0). What GUV_SetZoom and GUV_ResizeImage answer is
// not shown.
#include "textwindow/image_window_prompts.h"

#include <cstdlib>

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "imaging/pixels.h"
#include "imaging/point_pickers.h"
#include "textwindow/pixel_tool.h"
#include "textwindow/text_window.h"
#include "textwindow/truetype_draw.h"

namespace {

int AskNumber(const char* question, int slot) {
  GUV_Printf(question, slot);
  char line[256];
  GUV_InputText(line);
  return std::atoi(line);
}

void OpenFirstTextWindow() {
  GUV_OpenTextWindow(0, -1, -1, -1, -1);
}

void AskZoom(platform::HWND window) {
  const int slot = FindImageByWindow(window);
  OpenFirstTextWindow();
  GUV_SetZoom(slot, AskNumber("[%d] Zoom(%%)=", slot));
}

void AskSize(platform::HWND window) {
  const int slot = FindImageByWindow(window);
  OpenFirstTextWindow();
  const int width = AskNumber("[%d] New x-size(pixel)=", slot);
  const int height = AskNumber("[%d] New y-size(pixel)=", slot);
  GUV_ResizeImage(slot, width, height);
}

// The typed line in the built-in font with its baseline at the picked point, in the drawing
// colour; the line is asked in the current Text Window (Text Window 0 when none is open).
void DrawTypedText(platform::HWND window) {
  int x = 0;
  int y = 0;
  if (PickPoint(SelectImageByWindow(window), &x, &y) != kPicked) return;
  EnsureTextWindow();
  GUV_Printf("Text>");
  char line[256];
  GUV_InputText(line);
  TextX = x;
  TextLeft = x;
  TextY = y;
  guv_tc = DrawColor;
  GUV_DrawText("%s", line);
  RepaintImage(CurrentImage);
}

constexpr ImageCommandEntry kCommands[] = {
    {kCommandZoomPrompt, AskZoom},     {kCommandResizePrompt, AskSize},
    {kCommandPixel, RunPixelTool},     {kCommandTrueTypeDraw, RunTrueTypeDraw},
    {kCommandDrawText, DrawTypedText},
};

}  // namespace

std::span<const ImageCommandEntry> ImageWindowPromptCommands() {
  return kCommands;
}
