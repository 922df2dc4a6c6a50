// The Xvfb test fixture and the observing connection's queries.
#include "tests/x11/x11_fixture.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

#include "platform/backend/x11/x11.h"
#include "tests/x11/recorded_input.h"

namespace x11test {

platform::PixelView ViewOf(const Picture& picture) {
  return {picture.pixels.data(), picture.width, picture.height, picture.width};
}

// Distinct n give distinct handles: SurfaceId(2) is 0x1002. The base keeps n = 0 from giving a
// null handle.
platform::HWND SurfaceId(int n) {
  return reinterpret_cast<platform::HWND>(0x1000 + n);
}

void X11Test::SetUp() {
  // The skip returns from SetUp with observer_ and backend_ still null. TearDown runs all the
  // same, which is why it checks observer_ before closing it.
  if (!xvfb_.Start(SharedMemory(), Screen()))
    GTEST_SKIP() << "Xvfb could not be started; no X server to test on";
  observer_ = XOpenDisplay(xvfb_.Name().c_str());
  ASSERT_NE(observer_, nullptr);
  PrepareServer();
  // The server keeps no order between requests of different connections, so the round trip makes
  // sure that what PrepareServer sent has been processed before the backend is made.
  XSync(observer_, False);
  backend_ = platform::CreateX11Backend();
  ASSERT_NE(backend_, nullptr) << "no backend on " << xvfb_.Name();
  backend_->Start(RecordingHost());
}

void X11Test::TearDown() {
  // The backend goes while its server still runs: xvfb_ is a member and is destroyed only after
  // TearDown.
  backend_.reset();
  ResetHostAnswers();
  if (observer_ != nullptr) XCloseDisplay(observer_);
}

std::vector<Window> X11Test::SurfaceWindows() {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> surfaces;
  XQueryTree(observer_, DefaultRootWindow(observer_), &root, &parent, &children, &count);
  for (unsigned int i = 0; i < count; ++i) {
    XClassHint hint{};
    // Zero means the window has no WM_CLASS; the hint then holds no strings to compare or free.
    if (XGetClassHint(observer_, children[i], &hint) == 0) continue;
    if (std::strcmp(hint.res_name, "guvkit") == 0) surfaces.push_back(children[i]);
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  if (children != nullptr) XFree(children);
  return surfaces;
}

Window X11Test::NewSurfaceWindow() {
  std::vector<Window> fresh;
  Eventually([&] {
    // Each poll lists the windows anew, so what an earlier poll gathered must go or it would be
    // counted twice.
    fresh.clear();
    for (Window w : SurfaceWindows()) {
      if (std::find(known_.begin(), known_.end(), w) == known_.end()) fresh.push_back(w);
    }
    return !fresh.empty();
  });
  EXPECT_EQ(fresh.size(), 1u);
  if (fresh.empty()) return 0;
  // Remembered so that the next call passes over it. When nothing appeared before the wait ran
  // out, the call has already returned 0 and known_ is unchanged.
  known_.push_back(fresh[0]);
  return fresh[0];
}

XWindowAttributes X11Test::Attributes(Window window) {
  XWindowAttributes a{};
  XGetWindowAttributes(observer_, window, &a);
  return a;
}

Picture X11Test::ScreenPixels(const platform::RECT& rect) {
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  Picture p{w, h, RootPixels(observer_, rect.left, rect.top, w, h)};
  // Black where the server handed out nothing, so that At() stays within the picture.
  p.pixels.resize(static_cast<std::size_t>(w) * h);
  return p;
}

// A present returns once its requests are sent, before the server has drawn them, so the screen
// is read until it shows the picture or the wait runs out; the last difference is reported.
::testing::AssertionResult X11Test::ScreenShows(const Picture& picture, const platform::RECT& part,
                                                platform::POINT at) {
  // The right and bottom edges are exclusive. With `part` (10, 20, 30, 25) and `at` (100, 50), 20
  // by 5 pixels are compared, the screen's (100, 50) against the picture's (10, 20) first.
  const int w = part.right - part.left;
  const int h = part.bottom - part.top;
  ::testing::AssertionResult shows = ::testing::AssertionSuccess();
  Eventually([&] {
    const Picture screen = ScreenPixels({at.x, at.y, at.x + w, at.y + h});
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t want = picture.At(part.left + x, part.top + y);
        if (screen.At(x, y) != want) {
          shows = ::testing::AssertionFailure()
                  << "screen (" << at.x + x << ", " << at.y + y << ") is 0x" << std::hex
                  << screen.At(x, y) << ", the picture's (" << std::dec << part.left + x << ", "
                  << part.top + y << ") is 0x" << std::hex << want;
          return false;
        }
      }
    }
    // Replaces the failure an earlier poll may have left, since `shows` outlives the polls.
    shows = ::testing::AssertionSuccess();
    return true;
  });
  return shows;
}

}  // namespace x11test
