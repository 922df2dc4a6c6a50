// The process menu's commands and the cut. "Find" commands act on the window's slot and leave
// the current image alone; "select" commands make the window's image current and leave it so,
// as the user program sees afterwards.
#include "imaging/image_commands.h"

#include "core/colour_split.h"
#include "core/process_values.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "imaging/font_change.h"
#include "imaging/graph_tools.h"
#include "imaging/image_operations.h"
#include "imaging/pixels.h"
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
};

}  // namespace

std::span<const ImageCommandEntry> ImageOperationCommands() {
  return kCommands;
}
