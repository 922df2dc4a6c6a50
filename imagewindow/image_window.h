// The window procedure of the Image Window class "guv_iw" (CS_OWNDC, arrow cursor, stock
// black brush). It paints the image, destroys it when the window closes, snaps the window
// while it is moved, keeps its size while the frame is dragged, and turns keys and the Ctrl
// wheel into zoom changes, stretch-mode toggles and commands; it reports the pointer to a
// running point pick.
#pragma once

#include "platform/types.h"

constexpr int kCommandCut = 1011;
constexpr int kCommandCopy = 1012;
constexpr int kCommandPasteAtCorner = 1014;
constexpr int kCommandDestroy = 1005;
constexpr int kCommandClipping = 1019;
constexpr int kCommandZoom50 = 1007;
constexpr int kCommandZoom100 = 1008;
constexpr int kCommandZoom200 = 1009;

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
