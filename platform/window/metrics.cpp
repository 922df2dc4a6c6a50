// System metrics and colours. Sizes are fixed values of this platform's look; the screen and
// work area come from the backend.
#include <algorithm>
#include <cstdint>

#include "platform/gdi/system_colours.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"

namespace platform {
namespace {

RECT WorkAreaRect() {
  return CurrentBackend().WorkArea();
}

SIZE Screen() {
  return CurrentBackend().ScreenSize();
}

// Room for a framed, captioned window with a menu bar whose client area is twice the screen,
// the largest any window of the desktop asks for; never beyond what window coordinates hold.
int MaxTrack(int screen, int nonClient) {
  const std::int64_t track = 2 * std::int64_t{screen} + nonClient;
  return static_cast<int>(std::min<std::int64_t>(track, kMaxWindowCoordinate));
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return Screen().cx;
    case SM_CYSCREEN:
      return Screen().cy;
    case SM_CYCAPTION:
      return 23;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CXMIN:
      return 128;
    case SM_CYMIN:
      return 36;
    case SM_CYMENU:
      return 20;
    case SM_CXMAXTRACK:
      return MaxTrack(Screen().cx, 2 * GetSystemMetrics(SM_CXFRAME));
    case SM_CYMAXTRACK:
      return MaxTrack(Screen().cy, 2 * GetSystemMetrics(SM_CYFRAME) +
                                       GetSystemMetrics(SM_CYCAPTION) +
                                       GetSystemMetrics(SM_CYMENU));
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return 4;
    case SM_CXFULLSCREEN: {
      RECT r = WorkAreaRect();
      return r.right - r.left;
    }
    case SM_CYFULLSCREEN: {
      RECT r = WorkAreaRect();
      return r.bottom - r.top - GetSystemMetrics(SM_CYCAPTION);
    }
  }
  return 0;
}

COLORREF GetSysColor(int index) {
  return SystemColour(index);
}

HBRUSH GetSysColorBrush(int index) {
  return SystemColourBrush(index);
}

BOOL SystemParametersInfo(UINT action, UINT, void* out, UINT) {
  if (action != SPI_GETWORKAREA || !out) return FALSE;
  *static_cast<RECT*>(out) = WorkAreaRect();
  return TRUE;
}

}  // namespace platform
