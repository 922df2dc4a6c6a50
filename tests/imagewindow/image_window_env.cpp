// Set-up shared by the Image Window tests.
#include "image_window_env.h"

#include "core/pumps.h"
#include "imagewindow/image_slots.h"
#include "platform/text/codepage.h"
#include "platform/window/window.h"
#include "tests/support/client_picture.h"
#include "tests/support/window_classes.h"

using namespace platform;

// The user program entries the framework library needs once the Main Window class is
// registered with the others; no test starts the program.
void UserSetup() {}
void UserMain() {}

void RegisterImageWindowClass() {
  ASSERT_TRUE(RegisterTestWindowClasses());
}

void DestroyAllImages() {
  for (int slot = 0; slot < kImageSlotCount; ++slot) GUV_DestroyImage(slot);
}

void ResetImageSelection() {
  CurrentImage = 0;
  SelectionStack = {};
}

std::string WindowTitle(HWND window) {
  WCHAR wide[256] = {};
  const int units = GetWindowText(window, wide, 256);
  return Utf16ToAnsi(std::u16string_view(wide, units));
}

std::uint32_t ClientPixel(HWND window, int x, int y) {
  return CaptureClient(window).At(x, y) & 0xFFFFFF;
}

void ImageWindows::SetUp() {
  RegisterImageWindowClass();
}

void ImageWindows::TearDown() {
  DestroyAllImages();
  PumpMessages();
  ResetImageSelection();
}
