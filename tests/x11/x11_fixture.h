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

  Xvfb xvfb_;
  std::unique_ptr<platform::Backend> backend_;
  Display* observer_ = nullptr;
  std::vector<Window> known_;
};

}  // namespace x11test
