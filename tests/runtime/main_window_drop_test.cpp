// Files dropped on the Main Window, with a worker that carries the requests out: a picture is
// decoded before an image of its size is made, so that files whose headers claim more than
// their data holds leave no image behind and cost no memory in proportion to the claim, and
// the pictures dropped with them open as if they had come alone.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/pumps.h"
#include "guvkit.h"
#include "imagewindow/image_slots.h"
#include "platform/dragdrop/dragdrop.h"
#include "platform/window/inspect.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "runtime/main_window_drop.h"
#include "tests/platform/codec/claimed_sizes.h"
#include "tests/support/eventually.h"
#include "tests/support/request_worker.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_classes.h"

namespace {

using codec_test::Bytes;

constexpr std::uint32_t kSide = 16384;  // kSide x kSide is the largest picture allowed
// An image of kSide x kSide takes 1 GB; the refusals take far less than this.
constexpr long kMostPeakGrowthKb = 64 * 1024;

platform::LRESULT DropProc(platform::HWND hwnd, platform::UINT msg, platform::WPARAM wParam,
                           platform::LPARAM lParam) {
  if (msg == platform::WM_DROPFILES) {
    OnMainWindowDrop(reinterpret_cast<platform::HDROP>(wParam));
    return 0;
  }
  return platform::DefWindowProc(hwnd, msg, wParam, lParam);
}

long PeakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void DestroyEveryImage() {
  for (int slot = 0; slot < kImageSlotCount; ++slot) GUV_DestroyImage(slot);
}

int ImagesInUse() {
  int count = 0;
  for (int slot = 0; slot < kImageSlotCount; ++slot) count += ImageSlotTable[slot].inUse;
  return count;
}

// A window that takes drops as the Main Window does, on this thread (the UI thread), and a
// worker that owns the Image Windows. Each test runs in a process of its own under ctest, so
// the peak resident size before a drop is the start-up's.
class MainWindowDrop : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(RegisterTestWindowClasses());
    ASSERT_TRUE(folder_.Made());
    platform::WNDCLASSEX wc{};
    wc.lpfnWndProc = DropProc;
    wc.lpszClassName = u"main_window_drop_test";
    platform::RegisterClassEx(&wc);
    window_ = platform::CreateWindowEx(0, u"main_window_drop_test", u"", platform::WS_CAPTION, 0, 0,
                                       240, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    platform::DragAcceptFiles(window_, platform::TRUE);
  }
  void TearDown() override {
    worker_.Finish();
    platform::DestroyWindow(window_);
    CurrentImage = 0;
    SelectionStack = {};
  }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    const std::string path = folder_.File(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Drops the files on the window and waits until the drop is finished; false at the deadline.
  bool Drop(const std::vector<std::string>& paths) {
    platform::RECT frame;
    platform::GetWindowRect(window_, &frame);
    platform::InjectedInput().FilesDropped(window_, {frame.left + 20, frame.top + 40}, paths);
    return Eventually([] {
      PumpMessages();
      return platform::inspect::UnfinishedDrops() == 0;
    });
  }

  ScopedValue<std::atomic<platform::DWORD>> ui_{UiThreadId, platform::GetCurrentThreadId()};
  ScratchFolder folder_;
  platform::HWND window_ = nullptr;
  RequestWorker worker_{PumpMessages, DestroyEveryImage};
};

struct HostileFile {
  const char* name;
  Bytes (*make)();
};

Bytes LargestPng() {
  Bytes file = codec_test::Encoded("image/png", false);
  codec_test::SetPngSize(file, kSide, kSide);
  return file;
}

// The fax file's header names a size the probe allows: only decoding finds it empty.
const HostileFile kHostileFiles[] = {
    {"fax.tif", [] { return codec_test::FaxTiff(kSide, 300); }},
    {"largest.png", LargestPng},
};

TEST_F(MainWindowDrop, AFileClaimingMoreThanItHoldsLeavesNoImageAndCostsNoImageOfItsSize) {
  for (const HostileFile& hostile : kHostileFiles) {
    const std::string path = Write(hostile.name, hostile.make());
    const long peakBefore = PeakResidentKb();
    ASSERT_TRUE(Drop({path})) << hostile.name << ": the drop was never finished";
    EXPECT_EQ(ImagesInUse(), 0) << hostile.name;
    EXPECT_LE(PeakResidentKb() - peakBefore, kMostPeakGrowthKb) << hostile.name;
  }
}

TEST_F(MainWindowDrop, APictureAfterAnUnreadableFileTakesTheSlotTheFileWasOffered) {
  const std::string fax = Write("fax.tif", codec_test::FaxTiff(kSide, 300));
  const std::string good = Write("good.png", codec_test::Encoded("image/png", false));
  ASSERT_TRUE(Drop({fax, good, fax})) << "the drop was never finished";
  EXPECT_EQ(ImagesInUse(), 1);
  ASSERT_TRUE(ImageSlotTable[0].inUse);
  EXPECT_STREQ(ImageSlotTable[0].name, "000 good.png");
  EXPECT_EQ(ImageSlotTable[0].width, 9);
  EXPECT_EQ(ImageSlotTable[0].height, 7);
  // The encoder's picture: pixel i holds i * 0x030507.
  EXPECT_EQ(ImageSlotTable[0].depth, 32);
  EXPECT_EQ(*PixelWord(0, 4, 2) & 0xFFFFFFu, (2u * 9 + 4) * 0x030507u) << "the picture was drawn";
}

}  // namespace
