// Set-up shared by the Image Window tests.
#include "image_window_env.h"

#include "imagewindow/image_slots.h"
#include "imagewindow/image_window.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"

using namespace platform;

void RegisterImageWindowClass() {
  static const bool registered = [] {
    WNDCLASSEX wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = ImageWindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = u"guv_iw";
    return RegisterClassEx(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
}

void PumpTestMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

std::string WindowTitle(HWND window) {
  WCHAR wide[256] = {};
  const int units = GetWindowText(window, wide, 256);
  return Utf16ToAnsi(std::u16string_view(wide, units));
}

std::uint32_t ClientPixel(HWND window, int x, int y) {
  const inspect::Capture capture = inspect::CaptureWindow(window);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  RECT outer;
  GetWindowRect(window, &outer);
  const int sx = origin.x - outer.left + x;
  const int sy = origin.y - outer.top + y;
  return capture.pixels[static_cast<std::size_t>(sy) * capture.width + sx] & 0xFFFFFF;
}

void ImageWindows::SetUp() {
  RegisterImageWindowClass();
}

void ImageWindows::TearDown() {
  for (int slot = 0; slot < kImageSlotCount; ++slot) GUV_DestroyImage(slot);
  PumpTestMessages();
  CurrentImage = 0;
  for (int& entry : SelectionStack) entry = 0;
}
