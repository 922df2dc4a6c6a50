// The window procedure of the Image Window class "guv_iw" (CS_OWNDC, arrow cursor, stock
// black brush). It paints the image, destroys it when the window closes, snaps the window
// while it is moved, keeps its size while the frame is dragged, turns keys and the Ctrl wheel
// into zoom changes, stretch-mode toggles and commands, and opens the edit menu (right button)
// and the process menu (middle button, or right with Ctrl). A command is carried out by the
// subsystem record that has it (SubsystemRecord::imageCommands); an id none has does nothing.
// It reports the pointer to a running point pick.
#pragma once

#include "platform/types.h"

// The Image Window's command ids, shared by its menus and keys. 1014 has no menu item: it is
// Ctrl+V, the paste at the top-left corner.
constexpr int kCommandLoad = 1004;
constexpr int kCommandDestroy = 1005;
constexpr int kCommandZoom50 = 1007;
constexpr int kCommandZoom100 = 1008;
constexpr int kCommandZoom200 = 1009;
constexpr int kCommandSaveAs = 1010;
constexpr int kCommandCut = 1011;
constexpr int kCommandCopy = 1012;
constexpr int kCommandPastePlaced = 1013;
constexpr int kCommandPasteAtCorner = 1014;
constexpr int kCommandPixel = 1015;
constexpr int kCommandLineRgb = 1016;
constexpr int kCommandLineHsv = 1017;
constexpr int kCommandLineYCrCb = 1018;
constexpr int kCommandClipping = 1019;
constexpr int kCommandLineCrCb = 1021;
constexpr int kCommandAreaCrCb = 1022;
constexpr int kCommandColourChange = 1031;
constexpr int kCommandLineNormal = 1032;
constexpr int kCommandLineHorizontal = 1034;
constexpr int kCommandLineVertical = 1035;
constexpr int kCommandBoxNormal = 1036;
constexpr int kCommandBoxFill = 1037;
constexpr int kCommandBoxFillXor = 1038;
constexpr int kCommandCircleNormal = 1039;
constexpr int kCommandCircleFill = 1040;
constexpr int kCommandCircleFillXor = 1041;
constexpr int kCommandDrawText = 1042;
constexpr int kCommandPaint = 1043;
constexpr int kCommandZoomPrompt = 1046;
constexpr int kCommandResizePrompt = 1047;
constexpr int kCommandTrueTypeDraw = 1048;
constexpr int kCommandTrueTypeFont = 1049;
constexpr int kCommandColourPick = 1052;
constexpr int kCommandPatternRgb = 1053;
constexpr int kCommandPatternHsv = 1054;
constexpr int kCommandPatternYCrCb = 1055;
constexpr int kCommandInvert = 1058;
constexpr int kCommandFlipHorizontal = 1059;
constexpr int kCommandFlipVertical = 1060;
constexpr int kCommandRotateRight = 1061;
constexpr int kCommandRotateLeft = 1062;
constexpr int kCommandSize500 = 1063;
constexpr int kCommandSize707 = 1064;
constexpr int kCommandSize1414 = 1065;
constexpr int kCommandSize2000 = 1066;
constexpr int kCommandPatternYuv = 1067;
constexpr int kCommandPatternYiq = 1068;
constexpr int kCommandLineLumi = 1070;
constexpr int kCommandPatternGrey = 1071;

platform::LRESULT ImageWindowProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                                  platform::LPARAM lParam);

// Zoom steps of Ctrl with numeric keypad + and - (and the Ctrl wheel): requests that
// GUV_SetZoom fits.
constexpr int ZoomInStep(int zoom) {
  return (10 * zoom + 4) / 9;
}
constexpr int ZoomOutStep(int zoom) {
  return (9 * zoom + 5) / 10;
}
