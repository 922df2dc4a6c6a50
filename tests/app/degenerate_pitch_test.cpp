// Pitches the Input Box can deliver that make no lens: the renders still finish and stay
// within the work image's columns and the int range.
#include <gtest/gtest.h>

#include <limits>

#include "app/app_state.h"
#include "app/beta_render.h"
#include "app/image_access.h"
#include "app/print_render.h"
#include "app/stable_render.h"
#include "lenticular_env.h"

namespace {

TEST_F(Lenticular, RendersFinishForPitchesWithoutLenses) {
  const double pitches[] = {std::numeric_limits<double>::quiet_NaN(), -1e300, -3.0, 0.0};
  MakeImage(kWorkSlot, 24, 6, [](int x, int) { return Colour(x); });
  MakeImage(kResultSlot, 4, 6, [](int, int) { return 0; });
  for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
    MakeImage(slot, 12, 2, [](int, int) { return 0; });
  }
  App.width = 4;
  App.height = 6;
  for (const double pitch : pitches) {
    SCOPED_TRACE(pitch);
    App.pitch = pitch;
    BuildBetaMaps();
    RenderBeta();
    // No band starts: diagonal d shows column d of picture 0, Colour(d).
    EXPECT_EQ(ReadPixelOf(kResultSlot, 1, 0), Rgb(3, 5, 7));
    RenderStable();
    RenderPrint();
    EXPECT_EQ(CurrentImage, kResultSlot);
  }
}

}  // namespace
