// The Image Window procedure: painting, closing, moving and sizing, the keyboard, the wheel,
// the popup menus and the pointer's reports to a running point pick.
// Every message handled here returns 0; the rest go to DefWindowProc.
#include "imagewindow/image_window.h"

#include "core/installed_subsystems.h"
#include "core/menu_items.h"
#include "core/point_picking_flag.h"
#include "core/process_values.h"
#include "core/snap.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "imagewindow/image_window_drop.h"
#include "imagewindow/image_window_menus.h"
#include "imagewindow/picking_reports.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"

using namespace platform;

namespace {

void ZoomStep(int slot, bool in) {
  if (slot < 0) return;
  const int zoom = ImageSlotTable[slot].zoom;
  GUV_SetZoom(slot, in ? ZoomInStep(zoom) : ZoomOutStep(zoom));
}

// Ctrl with these keys posts a command to the window, to run after the key message.
struct ControlKeyCommand {
  int vk;
  int command;
};
constexpr ControlKeyCommand kControlKeyCommands[] = {
    {'X', kCommandCut},     {'C', kCommandCopy},     {'V', kCommandPasteAtCorner},
    {'Q', kCommandDestroy}, {'R', kCommandClipping},
};

// Ctrl with a key: true when the key has a Ctrl meaning here.
bool OnControlKey(HWND hwnd, int slot, int vk) {
  for (const auto& key : kControlKeyCommands) {
    if (key.vk == vk) {
      PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(key.command), 0);
      return true;
    }
  }
  switch (vk) {
    case VK_ADD:
      ZoomStep(slot, true);
      return true;
    case VK_SUBTRACT:
      ZoomStep(slot, false);
      return true;
    case VK_NUMPAD0:
      GUV_SetZoom(slot, 100);
      return true;
    default:
      return false;
  }
}

// X, C, S and Esc act as the Main Window's own keys (start, stop, exit). While a point pick
// runs the keys are left alone, so that nothing changes the image under the picker.
void OnKey(HWND hwnd, int vk) {
  if (PointPickingActive.load() != 0) return;
  const int slot = FindImageByWindow(hwnd);
  if (GetKeyState(VK_CONTROL) < 0 && OnControlKey(hwnd, slot, vk)) return;
  switch (vk) {
    case 'X':
    case 'C':
    case 'S':
    case VK_ESCAPE:
      PostMessage(MainWindowHandle, WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
      break;
    case VK_TAB:
      GUV_SetStretchMode(slot, GUV_GetStretchMode(slot) == COLORONCOLOR ? HALFTONE : COLORONCOLOR);
      break;
    default:
      break;
  }
}

// One zoom step per message, whatever the delta; toward the user zooms in.
void OnWheel(HWND hwnd, WPARAM wParam) {
  if (!(wParam & MK_CONTROL)) return;
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  const int slot = FindImageByWindow(hwnd);
  if (delta < 0) ZoomStep(slot, true);
  if (delta > 0) ZoomStep(slot, false);
}

// The middle button, or the right one with Ctrl, opens the process menu, the right one alone
// the edit menu. During a point pick the buttons belong to the picker, and during a line input
// no menu opens.
void OnMenuButton(HWND hwnd, bool middle, WPARAM wParam) {
  if (PointPickingActive.load() != 0 || LineInputRunning()) return;
  const bool process = middle || (wParam & MK_CONTROL);
  ShowPopupMenuAtCursor(process ? BuildProcessMenu(FindImageByWindow(hwnd)) : BuildEditMenu(hwnd),
                        hwnd);
}

void OnCommand(HWND hwnd, int id) {
  if (const ImageCommandEntry* command = FindImageCommand(id)) command->run(hwnd);
}

}  // namespace

LRESULT ImageWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE:
    case WM_DESTROY:
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      GUV_ShowImage(FindImageByWindow(hwnd));
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CLOSE:
      GUV_DestroyImage(FindImageByWindow(hwnd));
      return 0;
    case WM_MOVE:
      RebuildSnapEdges();
      return 0;
    case WM_MOVING:
      SnapWindowRect(reinterpret_cast<RECT*>(lParam), hwnd);
      return 0;
    case WM_SIZING:
      GetWindowRect(hwnd, reinterpret_cast<RECT*>(lParam));
      return 0;
    case WM_KEYDOWN:
      OnKey(hwnd, static_cast<int>(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(hwnd, wParam);
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
      ReportToPicker(hwnd, msg, wParam, lParam);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (!ReportToPicker(hwnd, msg, wParam, lParam)) {
        OnMenuButton(hwnd, msg == WM_MBUTTONDOWN, wParam);
      }
      return 0;
    case WM_COMMAND:
      OnCommand(hwnd, LOWORD(wParam));
      return 0;
    case WM_DROPFILES:
      OnImageWindowDrop(hwnd, reinterpret_cast<HDROP>(wParam));
      return 0;
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}
