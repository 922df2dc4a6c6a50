// The screen coordinates the runner may give the program. The platform's pointer messages carry
// a point as two signed 16-bit halves, so a point beyond them would arrive somewhere else
// (a click on the far right of a 40000-pixel screen lands near its left edge).
#pragma once

#include <string>

#include "platform/types.h"
#include "tools/script/command.h"

constexpr long long kMinCoordinate = -32768;
constexpr long long kMaxCoordinate = 32767;
// The largest headless screen side: every pixel and the far edge of a window that fills the
// screen are coordinates.
constexpr int kMaxScreenSide = 32767;

// base + (dx, dy) into `point`; false when it lies beyond the coordinates. The sum is formed
// wide, so no argument can overflow on the way.
bool OffsetPoint(platform::POINT base, long long dx, long long dy, platform::POINT* point);
// Client (x, y) of `window` as a screen point; Wrong when it lies beyond the coordinates.
Outcome ClientPoint(platform::HWND window, int x, int y, platform::POINT* at);
// Wrong: "WHAT lies beyond the screen's coordinates (-32768 to 32767)".
Outcome BeyondCoordinates(const std::string& what);
