// Rebuilding the work image and the map windows for new parameters.
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/image_access.h"
#include "app/work_images.h"
#include "lenticular_env.h"

namespace {

TEST_F(Lenticular, RebuildResizesWorkAndMapsForTheScale) {
  struct Case {
    int scale, pic_num;
    int workWidth, map_width, map_height;
  };
  const Case cases[] = {{3, 2, 24, 12, 2}, {1, 2, 8, 4, 6}, {3, 3, 36, 12, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " pictures " << c.pic_num);
    DestroyAllImages();
    // Each source column is numbered; picture_width 2 of a 7-wide source with three pictures
    // leaves column 6 out.
    MakeImage(kSourceSlot, 7, 3, [](int x, int) { return x + 1; });
    for (int slot = kWorkSlot; slot <= kSecondPosMapSlot; ++slot) {
      MakeImage(slot, 5, 5, [](int, int) { return 0x123456; });
    }
    App.width = 4;
    App.height = 6;
    App.scale = c.scale;
    App.pic_num = c.pic_num;
    App.picture_width = 7 / c.pic_num;
    App.source_height = 3;
    RebuildWorkImages();
    EXPECT_EQ(ImageSlotTable[kWorkSlot].width, c.workWidth);
    EXPECT_EQ(ImageSlotTable[kWorkSlot].height, 6);
    for (int slot = kPosMapSlot; slot <= kSecondPosMapSlot; ++slot) {
      EXPECT_EQ(ImageSlotTable[slot].width, c.map_width) << slot;
      EXPECT_EQ(ImageSlotTable[slot].height, c.map_height) << slot;
      EXPECT_EQ(ReadPixelOf(slot, 0, 0), 0) << "re-created black";
    }
    // Nearest: the strip of pic_num * picture_width columns spread over the work width.
    const int strip = c.pic_num * App.picture_width;
    for (int x = 0; x < c.workWidth; ++x) {
      EXPECT_EQ(ReadPixelOf(kWorkSlot, x, 5), x * strip / c.workWidth + 1) << x;
    }
    EXPECT_EQ(ReadPixelOf(kWorkSlot, 0, 0), 1);
  }
}

TEST_F(Lenticular, RebuildWithAnUnknownKernelLeavesTheWorkImageBlack) {
  MakeImage(kSourceSlot, 4, 2, [](int, int) { return 0xFFFFFF; });
  MakeImage(kWorkSlot, 5, 5, [](int, int) { return 0x123456; });
  App.width = 2;
  App.height = 2;
  App.picture_width = 2;
  App.source_height = 2;
  App.resample_mode = 9;
  RebuildWorkImages();
  // The white source would show if anything were copied.
  EXPECT_EQ(PixelRows(kWorkSlot), (std::vector<std::vector<int>>(2, std::vector<int>(12, 0))));
}

}  // namespace
