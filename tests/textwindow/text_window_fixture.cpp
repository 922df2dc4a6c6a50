// The Text Window test fixture.
#include "tests/textwindow/text_window_fixture.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/process_values.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "platform/backend/headless/headless.h"
#include "platform/gdi/gdi.h"
#include "platform/text/codepage.h"
#include "platform/window/input.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/eventually.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_classes.h"
#include "textwindow/line_input.h"

using namespace platform;

// The user program entries the framework library needs; no test starts the program.
void UserSetup() {}
void UserMain() {}

namespace textwindow_test {

Picture Expected(int width, int height, const std::vector<TextRun>& runs) {
  BITMAPINFO info = {};
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first, so pixel (x, y) is at y * width + x, the order
  // that Difference counts in.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  SelectObject(dc, GetStockObject(OEM_FIXED_FONT));
  for (const TextRun& run : runs) {
    // Run colours are 0xRRGGBB while GDI keeps red in the lowest byte: 0xFF0000 has to become
    // 0x0000FF to be drawn red.
    auto gdi = [](int rgb) {
      return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
    };
    SetTextColor(dc, gdi(run.textColour));
    SetBkColor(dc, gdi(run.backColour));
    TextOut(dc, run.x, run.y, run.text.data(), static_cast<int>(run.text.size()));
  }
  // GDI may batch its drawing, so it is flushed before the bits are read directly. The pixels are
  // copied out because `bits` goes away with the bitmap.
  GdiFlush();
  Picture picture;
  picture.width = width;
  picture.height = height;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
  // A bitmap can't be deleted while it is selected into a device context, so the old one goes back
  // first.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(bitmap);
  return picture;
}

std::string Difference(const Picture& actual, const Picture& expected) {
  // Sizes are compared first; the loop below uses one index for both pictures and needs them
  // equally large.
  if (actual.width != expected.width || actual.height != expected.height) {
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
           " instead of " + std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  int differing = 0;
  std::string first;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
    // The top byte of a 32-bit pixel carries no colour and may differ, so it is masked out.
    if ((actual.pixels[i] & 0xFFFFFF) == (expected.pixels[i] & 0xFFFFFF)) continue;
    if (differing++ == 0) {
      // The index is turned back into a position: in a picture 400 wide, index 6408 is x=8, y=16.
      first = "first at x=" + std::to_string(i % actual.width) +
              " y=" + std::to_string(i / actual.width);
    }
  }
  return differing ? first + ", " + std::to_string(differing) + " pixels differ" : "";
}

namespace {

// Returns 0 for characters without a key code here; for those the text passed along with the key
// press says what was typed.
int KeyOf(char16_t unit) {
  switch (unit) {
    case u'\r':
      return VK_RETURN;
    case u'\b':
      return VK_BACK;
    case u'\t':
      return VK_TAB;
    default:
      return 0;
  }
}

}  // namespace

void Type(const std::u16string& text) {
  for (char16_t unit : text) {
    input::KeyChanged(KeyOf(unit), true, std::u16string(1, unit));
    input::KeyChanged(KeyOf(unit), false);
  }
}

// The caller must join the thread. A non-zero LineInputWindow is the sign that an input is
// running.
std::thread TypeDuringInput(std::function<void()> typist) {
  return std::thread([typist = std::move(typist)] {
    if (Eventually([] { return LineInputWindow != 0; })) {
      typist();
    } else {
      ADD_FAILURE() << "no line input started to type into";
    }
  });
}

void Press(int vk, bool ctrl) {
  // Ctrl goes down first and up last, so that it is held for both the press and the release of the
  // key.
  if (ctrl) input::KeyChanged(VK_CONTROL, true);
  input::KeyChanged(vk, true);
  input::KeyChanged(vk, false);
  if (ctrl) input::KeyChanged(VK_CONTROL, false);
}

std::string Ansi(const std::u16string& text) {
  return Utf16ToAnsi(text);
}

void TextWindowTest::SetUpTestSuite() {
  // May be called more than once in a process, also by tests outside this fixture: the backend is
  // installed if there is none, and the rest is skipped once the classes are registered.
  if (!HasBackend()) InstallBackend(CreateHeadlessBackend(), PlatformHost());
  static bool registered = false;
  if (registered) return;
  // Every test runs in a process of its own: the folder lives (and is removed) with the process.
  static const ScratchFolder logFolder;
  ASSERT_TRUE(logFolder.Made());
  StartDirectoryPath = logFolder.File("");
  registered = RegisterTestWindowClasses();
}

void TextWindowTest::SetUp() {
  // Started before anything that can fail: googletest runs TearDown after a failed SetUp too, and
  // StopWatchdog needs a thread to join.
  StartWatchdog();
  ASSERT_EQ(GUV_OpenTextWindow(0, 0, 0, 400, 300), 0);
  PumpWorkerMessages();
}

void TextWindowTest::TearDown() {
  // Goes through every slot; closing one that isn't open just returns 1.
  for (int i = 0; i < kTextWindowCount; ++i) CloseTextWindow(i);
  PumpWorkerMessages();
  // Closing the last window leaves its number as the current one, so it is set back by hand.
  CurrentTextWindow = 0;
  StopWatchdog();
}

void TextWindowTest::StartWatchdog() {
  stopped_ = fired_ = false;
  watchdog_ = std::thread([this] {
    std::unique_lock lock(watchdogLock_);
    while (!stopped_) {
      // The 20 s periods run from the start of the test, not of the input, and one that ends with
      // no input running changes nothing. The wait releases the lock, so StopWatchdog can get in.
      if (watchdogStop_.wait_for(lock, std::chrono::seconds(20)) == std::cv_status::timeout &&
          LineInputWindow != 0) {
        fired_ = true;
        CancelLineInput();
      }
    }
  });
}

void TextWindowTest::StopWatchdog() {
  {
    // Set under the lock, so the change can't fall between the watchdog's test of stopped_ and its
    // wait; the notification would be missed and the join would last until the period ends.
    std::lock_guard lock(watchdogLock_);
    stopped_ = true;
  }
  watchdogStop_.notify_all();
  watchdog_.join();
  // Read without the lock, which is fine after the join: the other thread has ended.
  EXPECT_FALSE(fired_) << "a line input waited for keys that never came";
}

}  // namespace textwindow_test
