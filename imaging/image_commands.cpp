// The process menu's commands, the cut and the placed paste. "Find" commands act on the
// window's slot and leave the current image alone; "select" commands make the window's image
// current and leave it so, as the user program sees afterwards. Each repaints what it changed.
#include "imaging/image_commands.h"

#include "core/colour_split.h"
#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_clipboard.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "imaging/drawing.h"
#include "imaging/font_change.h"
#include "imaging/graph_tools.h"
#include "imaging/image_operations.h"
#include "imaging/pixels.h"
#include "imaging/point_pickers.h"
#include "imaging/test_patterns.h"
#include "platform/dialog/colour_dialog.h"

using platform::HWND;

namespace {

template <void (*kOperation)(int)>
void OnFound(HWND window) {
  kOperation(FindImageByWindow(window));
}

template <void (*kOperation)(int)>
void OnSelected(HWND window) {
  kOperation(SelectImageByWindow(window));
}

template <int kFactor>
void Scale(HWND window) {
  ScaleImage(SelectImageByWindow(window), kFactor);
}

template <int kLineTool>
void LineGraph(HWND window) {
  RunLineGraphTool(window, kLineTool);
}

template <void (*kPattern)()>
void Pattern(HWND window) {
  SelectImageByWindow(window);
  kPattern();
  RepaintImage(CurrentImage);
}

// The chooser's custom colours, kept for the whole run.
platform::COLORREF CustomColours[16];

// OK or Cancel, the dialog's colour (after Cancel the one it started from) becomes the colour
// of drawing and of both kinds of text.
void ChangeColour(HWND window) {
  int r = 0;
  int g = 0;
  int b = 0;
  SplitRgb(DrawColor, &r, &g, &b);
  platform::CHOOSECOLOR cc;
  cc.lStructSize = 36;
  cc.hwndOwner = window;
  cc.rgbResult = platform::RGB(static_cast<platform::BYTE>(r), static_cast<platform::BYTE>(g),
                               static_cast<platform::BYTE>(b));
  cc.lpCustColors = CustomColours;
  cc.Flags = platform::CC_RGBINIT | platform::CC_FULLOPEN;
  platform::ChooseColor(&cc);
  const int colour = (platform::GetRValue(cc.rgbResult) << 16) |
                     (platform::GetGValue(cc.rgbResult) << 8) | platform::GetBValue(cc.rgbResult);
  DrawColor = colour;
  guv_tttc = colour;
  guv_tc = colour;
}

// The commands that begin with a point pick on the window's image. The picker makes the
// image current and leaves it so; a cancelled pick (or a window whose slot is gone) ends the
// command with nothing changed, and one ended by Stop gives its points as they are.

// The placed paste: the picker shows the bitmap's box, the paste centres it on the click.
void PastePlaced(HWND window) {
  PasteClipboardToImage(FindImageByWindow(window), -1, -1, PickPlacement);
}

// The drawing colour from the picked pixel; the TrueType colour the same, or on an 8-bit image
// the colour of the table entry the index names. The bitmap-font colour is left alone.
void PickColour(HWND window) {
  int x = 0;
  int y = 0;
  if (PickPoint(FindImageByWindow(window), &x, &y) != kPicked) return;
  const ImageSlot& image = ImageSlotTable[CurrentImage];
  const ImageSlotHandles& handles = ImageSlotHandleTable[CurrentImage];
  DrawColor = GUV_GetPixel(x, y);
  if (image.depth == 32) {
    guv_tttc = DrawColor;
    return;
  }
  platform::RGBQUAD entry;
  platform::GetDIBColorTable(handles.memoryDC, static_cast<platform::UINT>(DrawColor), 1, &entry);
  guv_tttc = (entry.rgbRed << 16) | (entry.rgbGreen << 8) | entry.rgbBlue;
}

// Select, pick two points (or a centre and a radius), draw, repaint.
template <void (*kDraw)(int, int, int, int)>
void TwoPoints(HWND window, int (*pick)(int, int*, int*, int*, int*)) {
  int a = 0, b = 0, c = 0, d = 0;
  if (pick(SelectImageByWindow(window), &a, &b, &c, &d) != kPicked) return;
  kDraw(a, b, c, d);
  RepaintImage(CurrentImage);
}

void DrawLineBetween(int x1, int y1, int x2, int y2) {
  GUV_DrawLine(DrawColor, x1, y1, x2, y2);
}
void FillBoxInDrawColour(int x1, int y1, int x2, int y2) {
  GUV_FillBox(x1, y1, x2, y2, DrawColor, DrawColor);
}
// A circle picker's outputs are the centre and the radius; the last one is unused.
void DrawCircleAround(int cx, int cy, int r, int) {
  GUV_DrawCircle(DrawColor, cx, cy, r);
}
void FillCircleAround(int cx, int cy, int r, int) {
  FillCircle(cx, cy, r);
}
void XorFillCircleAround(int cx, int cy, int r, int) {
  XorFillCircle(cx, cy, r);
}

int PickCircleAsFour(int slot, int* cx, int* cy, int* r, int* unused) {
  *unused = 0;
  return PickCircle(slot, cx, cy, r);
}

template <void (*kDraw)(int, int, int, int)>
void WithLine(HWND window) {
  TwoPoints<kDraw>(window, PickLine);
}
template <void (*kDraw)(int, int, int, int)>
void WithRectangle(HWND window) {
  TwoPoints<kDraw>(window, PickRectangle);
}
template <void (*kDraw)(int, int, int, int)>
void WithCircle(HWND window) {
  TwoPoints<kDraw>(window, PickCircleAsFour);
}

// A line across the image through the picked row, or down it through the picked column.
void HorizontalLine(HWND window) {
  int x = 0;
  int y = 0;
  if (PickRow(SelectImageByWindow(window), &x, &y) != kPicked) return;
  GUV_DrawLine(DrawColor, 0, y, ImageSlotTable[CurrentImage].width - 1, y);
  RepaintImage(CurrentImage);
}
void VerticalLine(HWND window) {
  int x = 0;
  int y = 0;
  if (PickColumn(SelectImageByWindow(window), &x, &y) != kPicked) return;
  GUV_DrawLine(DrawColor, x, 0, x, ImageSlotTable[CurrentImage].height - 1);
  RepaintImage(CurrentImage);
}

void Paint(HWND window) {
  int x = 0;
  int y = 0;
  if (PickPoint(SelectImageByWindow(window), &x, &y) != kPicked) return;
  FloodFill(x, y);
  RepaintImage(CurrentImage);
}

constexpr ImageCommandEntry kCommands[] = {
    {kCommandCut, OnFound<CutImage>},
    {kCommandInvert, OnFound<InvertImage>},
    {kCommandFlipHorizontal, OnFound<FlipHorizontal>},
    {kCommandFlipVertical, OnFound<FlipVertical>},
    {kCommandRotateRight, OnSelected<RotateRight>},
    {kCommandRotateLeft, OnSelected<RotateLeft>},
    {kCommandSize500, Scale<500>},
    {kCommandSize707, Scale<707>},
    {kCommandSize1414, Scale<1414>},
    {kCommandSize2000, Scale<2000>},
    {kCommandPatternRgb, Pattern<TestPatternRgb>},
    {kCommandPatternHsv, Pattern<TestPatternHsv>},
    {kCommandPatternYCrCb, Pattern<TestPatternYCrCb>},
    {kCommandPatternYuv, Pattern<TestPatternYuv>},
    {kCommandPatternYiq, Pattern<TestPatternYiq>},
    {kCommandPatternGrey, Pattern<TestPatternGrey>},
    {kCommandColourChange, ChangeColour},
    {kCommandLineRgb, LineGraph<kCommandLineRgb>},
    {kCommandLineHsv, LineGraph<kCommandLineHsv>},
    {kCommandLineYCrCb, LineGraph<kCommandLineYCrCb>},
    {kCommandLineCrCb, LineGraph<kCommandLineCrCb>},
    {kCommandLineLumi, LineGraph<kCommandLineLumi>},
    {kCommandAreaCrCb, RunAreaGraphTool},
    {kCommandTrueTypeFont, RunFontChange},
    {kCommandPastePlaced, PastePlaced},
    {kCommandClipping, OnFound<ClipToNewImage>},
    {kCommandColourPick, PickColour},
    {kCommandLineNormal, WithLine<DrawLineBetween>},
    {kCommandLineHorizontal, HorizontalLine},
    {kCommandLineVertical, VerticalLine},
    {kCommandBoxNormal, WithRectangle<DrawBox>},
    {kCommandBoxFill, WithRectangle<FillBoxInDrawColour>},
    {kCommandBoxFillXor, WithRectangle<XorFillBox>},
    {kCommandCircleNormal, WithCircle<DrawCircleAround>},
    {kCommandCircleFill, WithCircle<FillCircleAround>},
    {kCommandCircleFillXor, WithCircle<XorFillCircleAround>},
    {kCommandPaint, Paint},
};

}  // namespace

std::span<const ImageCommandEntry> ImageOperationCommands() {
  return kCommands;
}
