// Files dropped through the platform's host: WM_DROPFILES for the window that accepts them,
// and what the drop handle answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dragdrop/dragdrop.h"
#include "platform/window/platform_host.h"
#include "platform/window/window.h"
#include "window_thread.h"

namespace platform {
namespace {

using testing::Settle;
using testing::WindowThread;

// Injects file drops at the host level and checks the WM_DROPFILES that comes of them. Drop()
// hands the host a screen point and UTF-8 paths, waits for the window's thread to settle, then
// takes what DropProc recorded in gReceived. A window gets nothing until a test calls
// DragAcceptFiles on it, so the results depend on which of the parent and child has opted in. With
// gKeepDrop set, DropProc leaves the handle unfinished in gKept for the test to query and finish.
struct Received {
  HWND window;
  std::vector<std::u16string> paths;
  POINT point;
  BOOL inClient;
};
// Touched only on the window's thread: DropProc appends there, and the fixture clears and takes it
// through thread_.Run.
std::vector<Received> gReceived;
// Set by a test that looks at the handle itself after the window procedure has run.
bool gKeepDrop = false;
HDROP gKept = nullptr;

// Asks twice: a null buffer gives the length without the terminator, then size() + 1 makes room
// for the terminator, which lands on the string's own closing null. For "/x" that is a length of 2
// and a buffer size of 3.
std::u16string FileOf(HDROP drop, UINT index) {
  std::u16string name(DragQueryFile(drop, index, nullptr, 0), u'\0');
  DragQueryFile(drop, index, name.data(), static_cast<UINT>(name.size() + 1));
  return name;
}

LRESULT DropProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_DROPFILES) {
    auto drop = reinterpret_cast<HDROP>(w);
    if (gKeepDrop) {
      gKept = drop;
      return 0;
    }
    Received r{h, {}, {}, FALSE};
    for (UINT i = 0; i < DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0); ++i)
      r.paths.push_back(FileOf(drop, i));
    r.inClient = DragQueryPoint(drop, &r.point);
    // The paths and the point must be read before this: a finished handle answers 0 and FALSE.
    DragFinish(drop);
    gReceived.push_back(r);
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

// A 300 x 200 popup (its client is all of it) at (100, 100), and a 100 x 80 child at (50, 40)
// of its client.
class DropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    thread_.Run([this] {
      gReceived.clear();
      const WCHAR* cls = testing::TestClass(u"drops", DropProc);
      top_ = CreateWindowEx(0, cls, u"drops", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                            nullptr, nullptr, nullptr);
      child_ = CreateWindowEx(0, cls, u"", WS_CHILD | WS_VISIBLE, 50, 40, 100, 80, top_, nullptr,
                              nullptr, nullptr);
      return 0;
    });
    Settle();
  }
  void TearDown() override {
    thread_.Run([this] { return DestroyWindow(top_); });
  }
  std::vector<Received> Drop(POINT at, const std::vector<std::string>& paths) {
    InjectedInput().FilesDropped(top_, at, paths);
    Settle();
    return thread_.Run([] { return std::exchange(gReceived, {}); });
  }

  WindowThread thread_;
  HWND top_ = nullptr;
  HWND child_ = nullptr;
};

TEST_F(DropTest, NothingArrivesWhereNoWindowAcceptsFiles) {
  EXPECT_TRUE(Drop({110, 110}, {"/tmp/a.bmp"}).empty());
}

TEST_F(DropTest, TheWindowThatAcceptsGetsThePathsAndItsClientPoint) {
  DragAcceptFiles(top_, TRUE);
  const std::vector<Received> got = Drop({110, 120}, {"/tmp/a.bmp", "/tmp/日本.png"});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].window, top_);
  EXPECT_EQ(got[0].paths, (std::vector<std::u16string>{u"/tmp/a.bmp", u"/tmp/日本.png"}));
  EXPECT_EQ(got[0].point.x, 10);
  EXPECT_EQ(got[0].point.y, 20);
  EXPECT_TRUE(got[0].inClient);
}

TEST_F(DropTest, ADropOnAChildGoesToItsNearestAcceptingAncestor) {
  DragAcceptFiles(top_, TRUE);
  // The child covers (150, 140) to (250, 220) on screen, so this point is inside it. Its x is 160
  // - 100 = 60 for the parent, and 160 - 150 = 10 once the child accepts.
  std::vector<Received> got = Drop({160, 150}, {"/x"});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].window, top_);
  EXPECT_EQ(got[0].point.x, 60);

  DragAcceptFiles(child_, TRUE);
  got = Drop({160, 150}, {"/x"});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].window, child_);
  EXPECT_EQ(got[0].point.x, 10);
  EXPECT_EQ(got[0].point.y, 10);

  DragAcceptFiles(top_, FALSE);
  EXPECT_TRUE(Drop({110, 110}, {"/x"}).empty());  // beside the child
}

TEST_F(DropTest, PathsThatAreNotUtf8AreLeftOut) {
  DragAcceptFiles(top_, TRUE);
  // The byte 0xFF never occurs in UTF-8, and the empty path is dropped as well, so one of three
  // remains. When no path remains, as in the second drop, no message is sent at all.
  std::vector<Received> got = Drop({110, 110}, {"/tmp/\xff.bmp", "/tmp/b.bmp", ""});
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].paths, std::vector<std::u16string>{u"/tmp/b.bmp"});
  EXPECT_TRUE(Drop({110, 110}, {"/tmp/\xc3("}).empty());
}

TEST_F(DropTest, TheHandleAnswersWithinItsBoundsUntilFinished) {
  DragAcceptFiles(top_, TRUE);
  gKeepDrop = true;
  Drop({90, 110}, {"/abcdef"});  // left of the window: still its drop, but not in its client
  gKeepDrop = false;
  ASSERT_NE(gKept, nullptr);
  WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
  // Four units hold three characters and the terminator, and the count returned leaves the
  // terminator out.
  EXPECT_EQ(DragQueryFile(gKept, 0, buffer, 4), 3u);
  EXPECT_EQ(std::u16string(buffer), u"/ab");
  EXPECT_EQ(DragQueryFile(gKept, 0, nullptr, 0), 7u);
  EXPECT_EQ(DragQueryFile(gKept, 0, buffer, 0), 0u);
  EXPECT_EQ(DragQueryFile(gKept, 1, buffer, 4), 0u);
  POINT p{};
  EXPECT_FALSE(DragQueryPoint(gKept, &p));
  EXPECT_EQ(p.x, -10);
  DragFinish(gKept);
  EXPECT_EQ(DragQueryFile(gKept, 0xFFFFFFFF, nullptr, 0), 0u);
  EXPECT_FALSE(DragQueryPoint(gKept, &p));
}

}  // namespace
}  // namespace platform
