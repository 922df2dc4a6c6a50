// System metrics and colours. Sizes are fixed values of this platform's look; the screen and
// work area come from the backend.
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
