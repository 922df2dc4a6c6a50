// Drops from another client by XDND: the test's own source drags lists onto a surface whose
// host takes drops or refuses them, and the host must hear exactly the local files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/x11/recorded_input.h"
#include "tests/x11/x11_fixture.h"
#include "tests/x11/xdnd_source.h"

namespace x11test {
namespace {

using Calls = std::vector<std::string>;

// Drags lists from an XdndSource onto one visible surface and compares both ends of the exchange:
// what the source was answered, and which calls the host recorded. SetUp leaves a mapped window
// and an empty record, so the calls found later come from the drags. The first test goes through
// combinations of offered types, list contents and host consent; the second covers a source that
// stays silent.
class XdndTest : public X11Test {
 protected:
  void SetUp() override {
    ForgetRecordedInput();
    X11Test::SetUp();
    // A skip or fatal failure in X11Test::SetUp returns only from that function, and backend_ or
    // observer_ may then be null.
    if (IsSkipped() || HasFatalFailure()) return;
    backend_->CreateSurface(SurfaceId(1), platform::SurfaceKind::kTopLevel, {100, 100, 500, 400});
    backend_->ShowSurface(SurfaceId(1), true);
    window_ = NewSurfaceWindow();
    ASSERT_TRUE(Eventually([&] { return Attributes(window_).map_state == IsViewable; }));
    // Drops whatever creating and showing the surface made the host record, so that the tests can
    // compare whole call lists.
    ForgetRecordedInput();
  }

  Window window_ = 0;
};

// Of the three entries in files, two reach the host: %20 is decoded to a space, the http address
// is left out, and the host name localhost counts as local while "far" does not. The expected
// position is 150 120 although the surface starts at (100, 100), so the host hears screen
// coordinates. A list without local files is still accepted at the position stage, where only the
// types are known, and refused after the drop.
TEST_F(XdndTest, LocalFilesOfAnAcceptedDropReachTheHost) {
  const std::string files =
      "file:///tmp/a%20b.png\r\nhttp://example.com/x.png\r\nfile://localhost/tmp/c.bmp\r\n";
  const std::string drop = "drop " + std::to_string(reinterpret_cast<std::uintptr_t>(SurfaceId(1)));
  const struct {
    const char* name;
    bool hostTakesFiles;
    std::vector<std::string> types;
    std::string list;
    bool drop;
    bool accepted, listAsked, taken;
    Calls calls;
  } cases[] = {
      {"from a file manager",
       true,
       {kUriList},
       files,
       true,
       true,
       true,
       true,
       {drop + " 150 120 /tmp/a b.png /tmp/c.bmp"}},
      {"types in the type list",
       true,
       {"text/plain", "UTF8_STRING", "STRING", kUriList},
       files,
       true,
       true,
       true,
       true,
       {drop + " 150 120 /tmp/a b.png /tmp/c.bmp"}},
      {"refused by the window", false, {kUriList}, files, true, false, false, false, {}},
      {"no list offered",
       true,
       {"text/plain", "UTF8_STRING"},
       files,
       true,
       false,
       false,
       false,
       {}},
      {"no local file in it",
       true,
       {kUriList},
       "http://example.com/a.png\r\nfile://far/b\r\n",
       true,
       true,
       true,
       false,
       {}},
      {"left without a drop", true, {kUriList}, files, false, true, false, false, {}},
  };
  XdndSource source(xvfb_.Name());
  ASSERT_TRUE(source.valid());
  // All rows share one source, so the XdndTypeList written by the second row stays on its window.
  // The row without a list type therefore also checks that the target obeys the flag in XdndEnter
  // and does not read the old property.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetFilesAccepted(c.hostTakesFiles);
    const DragOutcome outcome = source.Drag(window_, 150, 120, c.types, c.list, c.drop);
    EXPECT_TRUE(outcome.statusSeen);
    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(outcome.listAsked, c.listAsked);
    EXPECT_EQ(outcome.finished, c.drop);
    EXPECT_EQ(outcome.taken, c.taken);
    EXPECT_EQ(TakeRecordedInput(c.calls.size()), c.calls);
  }
}

// The target waits a bounded time for the list; then the drop counts as refused.
TEST_F(XdndTest, ASourceThatNeverHandsOverTheListCostsABoundedWait) {
  SetFilesAccepted(true);
  XdndSource source(xvfb_.Name());
  ASSERT_TRUE(source.valid());
  source.SetSilent(true);
  const DragOutcome outcome = source.Drag(window_, 150, 120, {kUriList}, "file:///tmp/a\r\n");
  EXPECT_TRUE(outcome.accepted);
  EXPECT_TRUE(outcome.listAsked);
  // XdndFinished must arrive within the source's own five-second wait, so the target has to give
  // up on the list sooner than that.
  EXPECT_TRUE(outcome.finished);
  EXPECT_FALSE(outcome.taken);
  EXPECT_EQ(TakeRecordedInput(0), Calls{});
}

}  // namespace
}  // namespace x11test
