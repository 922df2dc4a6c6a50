// The presenter: what is drawn reaches the backend without the drawing thread pumping, within
// a display frame, and drawing many times a frame costs one present a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/gdi/gdi.h"
#include "platform/rect.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/watched_backend.h"
#include "window_thread.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The client pixel the tests read from each present, in surface coordinates.
constexpr POINT kSample{20, 40};

struct Presented {
  HWND id = nullptr;
  std::uint32_t sample = 0;
};

// The sample pixel of every present that covers it, in order.
struct Recording {
  std::vector<Presented> Presents() {
    std::lock_guard<std::mutex> lock(mutex);
    return presents;
  }
  void Note(HWND id, const PixelView& pixels, const RECT& damage) {
    if (!Contains(damage, kSample)) return;
    std::lock_guard<std::mutex> lock(mutex);
    presents.push_back({id, pixels.pixels[kSample.y * pixels.stride + kSample.x]});
  }

  std::mutex mutex;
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
  void TearDown() override { DestroyWindow(window_); }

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

  // Whether the last present of the window showed `colour`, waiting up to a second for it.
  bool LastPresentShows(std::uint32_t colour) {
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < deadline) {
      const std::vector<Presented> all = gBackend->Presents();
      if (!all.empty() && all.back().id == window_ && all.back().sample == colour) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  HWND window_ = nullptr;
};

TEST_F(Presenting, DrawingWithoutPumpingIsPresented) {
  for (std::uint32_t colour : {0x123456u, 0xABCDEFu, 0x00FF00u}) {
    Fill(colour);
    EXPECT_TRUE(LastPresentShows(colour)) << std::hex << colour;
  }
}

TEST_F(Presenting, DrawingManyTimesAFrameIsPresentedAtMostOnceAFrameAndEndsWithTheLast) {
  const std::size_t before = gBackend->Presents().size();
  const auto start = Clock::now();
  std::uint32_t colour = 0;
  for (int i = 0; i < 300; ++i) {
    colour = 0x010101u * static_cast<std::uint32_t>(i % 200 + 1);
    Fill(colour);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  EXPECT_TRUE(LastPresentShows(colour));
  const auto frames = (Clock::now() - start) / std::chrono::milliseconds(kDisplayFrameMs);
  const auto presents = static_cast<long>(gBackend->Presents().size() - before);
  EXPECT_GE(presents, 2);  // not only at the end
  EXPECT_LE(presents, frames + 2);
}

}  // namespace
}  // namespace platform
