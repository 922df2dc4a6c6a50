// The presenter: what is drawn reaches the backend without the drawing thread pumping, and
// drawing many times while a present is under way costs one present more, of the last picture.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/gdi/gdi.h"
#include "platform/rect.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/eventually.h"
#include "tests/support/watched_backend.h"
#include "window_thread.h"

namespace platform {
namespace {

// The client pixel the tests read from each present, in surface coordinates.
constexpr POINT kSample{20, 40};

struct Presented {
  HWND id = nullptr;
  std::uint32_t sample = 0;
};

// The sample pixel of every present that covers it, in order. While held, a present is noted
// and then kept from returning, as a slow display would keep it.
struct Recording {
  std::vector<Presented> Presents() {
    std::lock_guard<std::mutex> lock(mutex);
    return presents;
  }
  void Note(HWND id, const PixelView& pixels, const RECT& damage) {
    if (!Contains(damage, kSample)) return;
    std::unique_lock<std::mutex> lock(mutex);
    presents.push_back({id, pixels.pixels[kSample.y * pixels.stride + kSample.x]});
    released.wait(lock, [&] { return !held; });
  }
  void Hold(bool hold) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      held = hold;
    }
    released.notify_all();
  }

  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::vector<Presented> presents;
};

Recording* gBackend = nullptr;

class Presenting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gBackend = new Recording;
    InstallBackend(
        std::make_unique<WatchedBackend>(CreateHeadlessBackend(),
                                         [](HWND id, const PixelView& pixels, const RECT& damage) {
                                           gBackend->Note(id, pixels, damage);
                                         }),
        PlatformHost());
  }
  void SetUp() override {
    window_ =
        CreateWindowEx(0, testing::TestClass(u"presented", DefWindowProc), u"",
                       WS_VISIBLE | WS_CAPTION, 0, 0, 200, 150, nullptr, nullptr, nullptr, nullptr);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  void TearDown() override {
    gBackend->Hold(false);
    DestroyWindow(window_);
  }

  // Fills the client area with `colour` through a context of its own, without pumping.
  void Fill(std::uint32_t colour) {
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(RGB(colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window_, dc);
  }

  // Whether the last present of the window shows `colour`, waiting for it.
  bool LastPresentShows(std::uint32_t colour) {
    return Eventually([&] {
      const std::vector<Presented> all = gBackend->Presents();
      return !all.empty() && all.back().id == window_ && all.back().sample == colour;
    });
  }
  std::size_t PresentsOfTheWindow() {
    std::size_t count = 0;
    for (const Presented& p : gBackend->Presents()) count += p.id == window_;
    return count;
  }

  HWND window_ = nullptr;
};

TEST_F(Presenting, DrawingWithoutPumpingIsPresented) {
  for (std::uint32_t colour : {0x123456u, 0xABCDEFu, 0x00FF00u}) {
    Fill(colour);
    EXPECT_TRUE(LastPresentShows(colour)) << std::hex << colour;
  }
}

TEST_F(Presenting, DrawingWhileAPresentIsUnderWayCostsOneMorePresentOfTheLastPicture) {
  Fill(0x111111);
  ASSERT_TRUE(LastPresentShows(0x111111)) << "what the window showed before is presented";
  const std::size_t before = PresentsOfTheWindow();
  gBackend->Hold(true);
  Fill(0x222222);
  ASSERT_TRUE(Eventually([&] { return PresentsOfTheWindow() == before + 1; }))
      << "the first picture is being presented";
  std::uint32_t colour = 0;
  for (int i = 0; i < 300; ++i) {
    colour = 0x010101u * static_cast<std::uint32_t>(i % 200 + 1);
    Fill(colour);
  }
  gBackend->Hold(false);
  EXPECT_TRUE(LastPresentShows(colour));
  EXPECT_EQ(PresentsOfTheWindow(), before + 2) << "the 300 drawings are presented once";
}

}  // namespace
}  // namespace platform
