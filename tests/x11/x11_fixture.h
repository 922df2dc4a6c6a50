// A test with its own Xvfb, an X11 backend on it and a second connection that looks at the
// screen the way another client would (window attributes, properties, root pixels).
#pragma once

// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "tests/support/picture.h"
#include "tests/support/scoped_value.h"
#include "tests/x11/xvfb.h"

namespace x11test {

// A picture as the backend takes it.
platform::PixelView ViewOf(const Picture& picture);

// A surface handle for the backend; only its value matters.
platform::HWND SurfaceId(int n);

class X11Test : public ::testing::Test {
 protected:
  void SetUp() override;
  // Whether the test's server offers MIT-SHM.
  virtual bool SharedMemory() const { return true; }
  // The test's screen, as Xvfb's -screen takes it.
  virtual std::string Screen() const { return Xvfb::kScreen; }
  // What the desktop has set on the server before the program starts (the X resources), set
  // on the observing connection before the backend is made.
  virtual void PrepareServer() {}
  void TearDown() override;

  // The backend's surface windows, bottom to top.
  std::vector<Window> SurfaceWindows();
  // The one surface window created since the last call (fails the test when not exactly one).
  Window NewSurfaceWindow();
  XWindowAttributes Attributes(Window window);
  // The screen's pixels in `rect` (screen coordinates), 0x00RRGGBB.
  Picture ScreenPixels(const platform::RECT& rect);
  // Whether the screen at `at` shows the rectangle `part` of `picture`.
  ::testing::AssertionResult ScreenShows(const Picture& picture, const platform::RECT& part,
                                         platform::POINT at);

  // A desktop's scale where the tests run must not scale the backend; tests that want one
  // set the server's resources.
  ScopedEnvironment noDesktopScale_{"GDK_SCALE", std::nullopt};
  Xvfb xvfb_;
  std::unique_ptr<platform::Backend> backend_;
  Display* observer_ = nullptr;
  std::vector<Window> known_;
};

}  // namespace x11test
