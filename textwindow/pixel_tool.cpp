/*
 * Prints the value of a picked image point, and returns before touching a Text Window when the
 * pick does not succeed.
 */
#include "textwindow/pixel_tool.h"

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/pixel_report.h"
#include "imaging/point_pickers.h"
#include "textwindow/text_window.h"

void RunPixelTool(platform::HWND window) {
  int x, y;
  if (PickPoint(FindImageByWindow(window), &x, &y) != kPicked) return;
  const int value = GUV_GetPixel(x, y);
  EnsureTextWindow();
  // Passed through "%s" so that a percent sign in the report would print as itself.
  GUV_Printf("%s", FormatPixelReport(x, y, value, ImageSlotTable[CurrentImage].depth).c_str());
}
