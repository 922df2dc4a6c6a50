// GUV_ClearTextWindow: the window empty and the output back at its top left; a logging window's
// log keeps what was printed and gets a line break.
#include <cstdio>
#include <string>

#include "core/process_values.h"
#include "guvkit.h"
#include "tests/support/scoped_value.h"
#include "tests/textwindow/text_window_fixture.h"
#include "textwindow/text_log.h"

using namespace textwindow_test;

namespace {

class ClearTextWindow : public TextWindowTest {
 protected:
  void SetUp() override {
    TextWindowTest::SetUp();
    std::remove(LogPath().c_str());
  }
  static std::string LogPath() { return StartDirectoryPath + "GUVKIT00.LOG"; }

  ScopedValue<int> instance_{InstanceNo, 0};
};

TEST_F(ClearTextWindow, EmptiesTheWindowAndPrintsFromTheTopLeft) {
  GUV_Printf("first line\nsecond");
  GUV_ClearTextWindow();
  EXPECT_EQ(Slot().cursorX, 0);
  EXPECT_EQ(Slot().cursorY, 0);
  GUV_Printf("after");
  EXPECT_EQ(Difference(CaptureClient(Window()), Expected(400, 300, {{0, 0, u"after"}})), "");
}

TEST_F(ClearTextWindow, LoggingWindowsLogGetsALineBreak) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("kept");
  GUV_ClearTextWindow();
  GUV_Printf("next\n");
  StopLog(0);
  GUV_ClearTextWindow();
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath()), "kept\r\nnext\r\n") << "a paused log gets nothing";
}

TEST_F(ClearTextWindow, DoesNothingWithoutAnOpenWindow) {
  ASSERT_EQ(CloseTextWindow(0), 0);
  GUV_ClearTextWindow();
  EXPECT_EQ(Slot().open, 0);
}

}  // namespace
