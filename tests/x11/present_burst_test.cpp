// A burst of presents straight on the backend's surface and connection: every present's
// pixels reach the screen exactly, through shared memory or in the requests, and no present
// waits for the server on the way.
// gtest before X11: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>

#include "platform/backend/x11/connection.h"
#include "platform/backend/x11/surface.h"
#include "tests/support/picture.h"
#include "tests/x11/x11_fixture.h"
#include "tests/x11/xvfb.h"

namespace x11test {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 128;
// Small tiles keep each put in one request.
constexpr int kTile = 16;
// A present is the put and the clearing of the window's part that shows it; a round trip
// (XSync, or any call with a reply) would add a request of its own.
constexpr unsigned long kRequestsPerPresent = 2;

class PresentBurstTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!xvfb_.Start(GetParam()))
      GTEST_SKIP() << "Xvfb could not be started; no X server to test on";
    connection_ = platform::x11::OpenConnection(nullptr);
    ASSERT_NE(connection_, nullptr);
    observer_ = XOpenDisplay(xvfb_.Name().c_str());
    ASSERT_NE(observer_, nullptr);
  }
  void TearDown() override {
    surface_.reset();
    connection_.reset();
    if (observer_ != nullptr) XCloseDisplay(observer_);
  }

  unsigned long NextRequestNumber() { return NextRequest(connection_->display); }

  Xvfb xvfb_;
  std::unique_ptr<platform::x11::Connection> connection_;
  std::unique_ptr<platform::x11::Surface> surface_;
  Display* observer_ = nullptr;
};

// The first picture fills the surface; a second one arrives tile by tile, then a third over
// it, so that the shared buffers are in use again and again while the server still reads.
TEST_P(PresentBurstTest, EveryTileArrivesAndNoPresentWaitsForTheServer) {
  EXPECT_EQ(connection_->hasShm, GetParam());
  const platform::RECT outer{40, 30, 40 + kWidth, 30 + kHeight};
  surface_ = std::make_unique<platform::x11::Surface>(
      *connection_, SurfaceId(1), platform::SurfaceKind::kPopup, outer, platform::SurfaceRole{}, 0);
  surface_->Show(true);
  surface_->Present(ViewOf(Picture::Pattern(kWidth, kHeight, 1)), {0, 0, kWidth, kHeight});
  XSync(connection_->display, False);
  const unsigned long before = NextRequestNumber();
  int presents = 0;
  for (int seed : {2, 3}) {
    const Picture picture = Picture::Pattern(kWidth, kHeight, seed);
    for (int y = 0; y < kHeight; y += kTile) {
      for (int x = 0; x < kWidth; x += kTile) {
        surface_->Present(ViewOf(picture), {x, y, x + kTile, y + kTile});
        ++presents;
      }
    }
  }
  EXPECT_EQ(NextRequestNumber() - before, kRequestsPerPresent * presents)
      << "requests beyond the presents' own during " << presents << " presents";

  const Picture last = Picture::Pattern(kWidth, kHeight, 3);
  ASSERT_TRUE(Eventually([&] {
    return RootPixels(observer_, outer.left, outer.top, kWidth, kHeight) == last.pixels;
  })) << "the screen does not show the last picture";
}

INSTANTIATE_TEST_SUITE_P(Presenting, PresentBurstTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SharedMemory" : "PutImage"; });

}  // namespace
}  // namespace x11test
