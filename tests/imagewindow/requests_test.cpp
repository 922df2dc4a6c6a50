// Requests 9001 (create), 9002 (show) and 9003 (load) posted from another thread, carried out by a
// worker thread that owns the Image Windows, as the runtime's idle loop does.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/process_values.h"
#include "core/pumps.h"
#include "core/snap.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "platform/system/system.h"
#include "platform/window/window.h"
#include "runtime/request_channel.h"
#include "tests/support/eventually.h"
#include "tests/support/request_worker.h"
#include "tests/support/scoped_value.h"

namespace {

struct SlotRecord {
  int inUse, depth, width, zoom, displayWidth, current;
};

TEST(Requests, CreateLoadAndShowRunOnTheWorker) {
  RegisterImageWindowClass();
  const ScopedValue ui(UiThreadId, platform::GetCurrentThreadId());
  // Carries out requests until told to stop, then frees every slot on its own thread.
  RequestWorker worker(PumpMessages, DestroyAllImages);
  EXPECT_EQ(AskCreateImage(3, "dropped.png", 40, 30, 32), 0);
  EXPECT_EQ(AskCreateImage(3, "again", 40, 30, 32), 1);
  EXPECT_EQ(AskCreateImage(4, "tall", 1, 2000, 32), 2);
  EXPECT_EQ(AskCreateImage(5, "odd", 40, 30, 16), 3);
  EXPECT_EQ(AskCreateImage(6, "grey", 50, 20, 8), 0);
  EXPECT_EQ(AskLoadImage(3, "/nonexistent/picture.png"), 1);
  AskShowImage(3);
  AskShowImage(200);  // free: nothing to show
  EXPECT_EQ(AskCreateImage(256, "out", 4, 4, 32), 4) << "waits for the shows to be taken";
  // The worker wrote the table before it marked the last request done, and writes nothing
  // more until the next one.
  const SlotRecord three = {ImageSlotTable[3].inUse,        ImageSlotTable[3].depth,
                            ImageSlotTable[3].width,        ImageSlotTable[3].zoom,
                            ImageSlotTable[3].displayWidth, CurrentImage};
  EXPECT_EQ(three.inUse, 1);
  EXPECT_EQ(three.depth, 32);
  EXPECT_EQ(three.width, 40);
  EXPECT_EQ(three.zoom, 300);
  EXPECT_EQ(three.displayWidth, 120);
  EXPECT_EQ(three.current, 3)
      << "each creation makes its image current, the loads leave it, the first show restores 3";
  EXPECT_EQ(ImageSlotTable[6].depth, 8);
  EXPECT_FALSE(ImageSlotTable[4].inUse);
  EXPECT_FALSE(ImageSlotTable[5].inUse);
  worker.Finish();
  ResetImageSelection();
}

// The UI thread rebuilds the snap edges whenever the Main Window moves, while the worker may be
// creating and destroying Image Windows: every table it builds holds the screen's four edges
// and at most the four images' windows, and once they have gone, the screen's edges alone.
TEST(Requests, SnapEdgesRebuiltOnTheUiThreadWhileImagesComeAndGo) {
  RegisterImageWindowClass();
  std::atomic<bool> done{false};
  std::thread worker([&done] {
    for (int round = 0; round < 40; ++round) {
      GUV_CreateImage(round % 4, "churn", -1, -1, 16, 16, 100);
      PumpMessages();
      GUV_DestroyImage((round + 2) % 4);
    }
    for (int slot = 0; slot < 4; ++slot) GUV_DestroyImage(slot);
    done = true;
  });
  int fewest = kSnapCapacity, most = 0;  // entries
  EXPECT_TRUE(Eventually(
      [&] {
        RebuildSnapEdges();
        const int count = CurrentSnapEdges().SnapCount;
        fewest = std::min(fewest, count);
        most = std::max(most, count);
        return done.load();
      },
      std::chrono::seconds(60), std::chrono::milliseconds(0)))
      << "the worker's images did not come and go";
  worker.join();
  EXPECT_GE(fewest, 4) << "a table without the screen's edges";
  EXPECT_LE(most, 4 + 4) << "a table with windows that were never there at once";
  RebuildSnapEdges();
  EXPECT_EQ(CurrentSnapEdges().SnapCount, 4) << "the gone images' windows are still snapped to";
  ResetImageSelection();
}

}  // namespace
