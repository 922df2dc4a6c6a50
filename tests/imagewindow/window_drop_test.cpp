// Files dropped on an Image Window: the first is drawn into the window's image at (0, 0), the
// others are left alone, the current image stays, and the window comes to the front; during a
// point pick nothing is drawn.
#include <gtest/gtest.h>

#include <string>

#include "core/point_picking_flag.h"
#include "core/pumps.h"
#include "image_window_env.h"
#include "imagewindow/image_slots.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"

namespace {

// Blue, so that neither the red nor the green picture can be mistaken for the untouched
// background.
constexpr int kBackground = 0x000000FF;

// Slot `slot` filled with `colour`, `width` x `height`.
void CreateFilled(int slot, int width, int height, int colour) {
  // A failed ASSERT leaves only this helper and the calling test carries on, so a failure here may
  // bring others after it.
  ASSERT_EQ(GUV_CreateImageFL(slot, "drop", 0, 0, width, height, 100), 0);
  GUV_SelectImage(slot);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) GUV_SetPixel(x, y, colour);
  }
}

// A `width` x `height` PNG of one colour, saved from slot 9, which is freed again.
std::string WritePicture(const ScratchFolder& folder, const std::string& name, int width,
                         int height, int colour) {
  // Borrows slot 9 and leaves CurrentImage on it after it is freed, so tests write their pictures
  // first and select their own image afterwards.
  CreateFilled(9, width, height, colour);
  const std::string path = folder.File(name);
  // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. The
  // save adds the extension itself, hence the path returned below.
  EXPECT_EQ(GUV_SaveImage(width, height, 3, path.c_str()), 0);
  GUV_DestroyImage(9);
  return path + ".png";
}

class WindowDrop : public ImageWindows {
 protected:
  ScratchFolder folder_;
};

TEST_F(WindowDrop, TheFirstFileIsDrawnAtTheCornerAndTheCurrentImageStays) {
  const std::string red = WritePicture(folder_, "red", 3, 2, 0xFF0000);
  // As large as the target image: if the second file were drawn as well, it would cover the whole
  // background and the count below would show it.
  const std::string green = WritePicture(folder_, "green", 8, 6, 0x00FF00);
  CreateFilled(1, 4, 4, 0x123456);
  CreateFilled(2, 8, 6, kBackground);
  GUV_SelectImage(1);
  const platform::HWND window = ImageSlotHandleTable[2].window;
  // Puts the other window in front first, so that the target being in front afterwards is the
  // drop's doing.
  platform::SetForegroundWindow(ImageSlotHandleTable[1].window);
  PumpMessages();

  platform::RECT frame;
  platform::GetWindowRect(window, &frame);
  // The drop point lies away from the corner, yet the picture has to land at (0, 0).
  platform::InjectedInput().FilesDropped(window, {frame.left + 20, frame.top + 40}, {red, green});
  PumpMessages();

  // Has to be checked before the test selects slot 2 itself to read the pixels.
  EXPECT_EQ(CurrentImage, 1);
  EXPECT_EQ(platform::GetForegroundWindow(), window);
  GUV_SelectImage(2);
  int wrong = 0;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Six pixels, 3 x 2, must be red and the other 42 of the 8 x 6 image blue. The mask ignores
      // the top byte of the stored pixel.
      const int expected = x < 3 && y < 2 ? 0xFF0000 : kBackground;
      if ((GUV_GetPixel(x, y) & 0xFFFFFF) != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels other than the first file's at (0, 0)";
  EXPECT_EQ(ClientPixel(window, 0, 0), 0xFF0000u) << "the window shows the new pixels";
}

TEST_F(WindowDrop, AFileThatIsNoPictureChangesNothing) {
  CreateFilled(2, 5, 5, kBackground);
  GUV_SelectImage(2);
  const platform::HWND window = ImageSlotHandleTable[2].window;
  platform::RECT frame;
  platform::GetWindowRect(window, &frame);
  platform::InjectedInput().FilesDropped(window, {frame.left + 20, frame.top + 40},
                                         {folder_.File("")});
  PumpMessages();
  EXPECT_EQ(CurrentImage, 2);
  EXPECT_EQ(GUV_GetPixel(0, 0) & 0xFFFFFF, kBackground);
}

TEST_F(WindowDrop, ADropDuringAPointPickIsRefused) {
  const std::string red = WritePicture(folder_, "red", 3, 2, 0xFF0000);
  CreateFilled(2, 5, 5, kBackground);
  GUV_SelectImage(2);
  const platform::HWND window = ImageSlotHandleTable[2].window;
  platform::RECT frame;
  platform::GetWindowRect(window, &frame);
  {
    // The pump stays inside this block: the flag has to be set while the drop message is handled,
    // and it gets its old value back at the closing brace.
    const ScopedValue picking(PointPickingActive, 1);
    platform::InjectedInput().FilesDropped(window, {frame.left + 20, frame.top + 40}, {red});
    PumpMessages();
  }
  // The corner is where the red picture would have been drawn.
  EXPECT_EQ(GUV_GetPixel(0, 0) & 0xFFFFFF, kBackground);
  EXPECT_EQ(CurrentImage, 2);
}

}  // namespace
