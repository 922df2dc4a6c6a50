#include "textwindow/truetype_draw.h"

#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imaging/point_pickers.h"
#include "imaging/truetype_text.h"
#include "textwindow/text_window.h"

namespace {

constexpr int kLineBytes = 256;

}  // namespace

void RunTrueTypeDraw(platform::HWND window) {
  const int slot = SelectImageByWindow(window);
  int x1, y1, x2, y2;
  if (PickRectangle(slot, &x1, &y1, &x2, &y2) != kPicked) return;
  EnsureTextWindow();
  GUV_Printf("Text>");
  char line[kLineBytes];
  GUV_InputText(line);
  // The baseline is the rectangle's bottom row: the cell's top is then its top row.
  TextY = y2;
  TextX = TextLeft = x1;
  SetTrueTypeFontSize(x2 - x1 + 1, y2 - y1 + 1);
  DrawTrueTypeString(line);
  RepaintImage(CurrentImage);
}
