// Log files: names, line ends, start, pause, resume, the copy to the clipboard, and Exit.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "core/process_values.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/dialog/message_box.h"
#include "platform/window/inspect.h"
#include "platform/window/window.h"
#include "tests/support/failing_disk.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/status_line.h"
#include "tests/textwindow/text_window_fixture.h"
#include "textwindow/text_log.h"

using namespace platform;
using namespace textwindow_test;

namespace {

// Nothing is put between directory and name, so StartDirectoryPath has to end in a slash. Instance
// 0 and window 0 give GUVKIT00.LOG.
std::string LogPath(int instance, int index) {
  return StartDirectoryPath + "GUVKIT" + std::to_string(instance) + std::to_string(index) + ".LOG";
}

// Returns "" both when the clipboard can't be opened and when it holds no text. The block belongs
// to the clipboard, so the text is copied while it is locked and the block is not freed here.
std::string ClipboardAnsiText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  HGLOBAL block = GetClipboardData(CF_TEXT);
  if (const char* bytes = static_cast<const char*>(GlobalLock(block))) {
    text = bytes;
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

// Once SetClipboardData has taken the block, it belongs to the clipboard and must not be freed
// here. The extra byte is for the terminating zero, which CF_TEXT readers rely on.
void PutClipboardAnsiText(const char* text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::strcpy(static_cast<char*>(GlobalLock(block)), text);
  GlobalUnlock(block);
  OpenClipboard(nullptr);
  EmptyClipboard();
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

// Runs `action` while another thread answers the message box it shows with OK, and returns
// the box's caption and text ("" when none appeared).
std::u16string WithMessageBoxAnswered(const std::function<void()>& action) {
  std::u16string seen;
  std::atomic<bool> finished{false};
  std::thread answerer([&] {
    while (!finished) {
      inspect::MessageBoxInfo box;
      // `action` is blocked inside the box, so the answer has to come from this thread. Caption
      // and text are taken before IDOK is posted, because the box goes away after it. The thread
      // returns after one answer, so an action may show one box at most.
      if (inspect::FrontMessageBox(&box)) {
        seen = box.caption + u": " + box.text;
        PostMessage(box.hwnd, WM_COMMAND, IDOK, 0);
        return;
      }
      std::this_thread::yield();
    }
  });
  action();
  // Ends the polling when no box appeared. `seen` is read after the join, so the two threads never
  // touch it at the same time.
  finished = true;
  answerer.join();
  return seen;
}

class TextLog : public TextWindowTest {
 protected:
  // Window 0's log must not exist when a test starts: one test expects the copy to fail for want
  // of a file. The path matches what the log code uses because instance_ is already constructed
  // when SetUp runs.
  void SetUp() override {
    TextWindowTest::SetUp();
    std::remove(LogPath(0, 0).c_str());
  }

  // Holds the instance number at 0, which the LogPath(0, ...) calls in the tests count on.
  ScopedValue<int> instance_{InstanceNo, 0};
};

TEST_F(TextLog, PrintedLinesAreStoredWithCarriageReturns) {
  ASSERT_EQ(StartLog(0), 0);
  // "two" has no line feed, so the next print continues the same line; a carriage return is added
  // at line feeds, not at the end of each print.
  GUV_Printf("one\ntwo");
  GUV_Printf(" and %d\n", 3);
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "one\r\ntwo and 3\r\n");
  EXPECT_EQ(Slot().logState, 0);
}

TEST_F(TextLog, SecondStartReturnsOneAndLeavesTheFileAlone) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("kept\n");
  // Result 1 means that the log is already running. Were the file created anew here, "kept" would
  // be gone.
  EXPECT_EQ(StartLog(0), 1);
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "kept\r\n");
}

// The states seen in these tests are 0 for no log, 1 for logging and 2 for paused. StartLog
// creates the file from state 0 but goes on in the same file from state 2, which is why "first"
// survives the second start.
TEST_F(TextLog, PausedLogSkipsTheTextAndResumesInTheSameFile) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("first\n");
  EXPECT_EQ(StopLog(0), 0);
  EXPECT_EQ(Slot().logState, 2);
  GUV_Printf("second\n");
  EXPECT_EQ(StartLog(0), 0);
  GUV_Printf("third\n");
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "first\r\nthird\r\n");
}

// Window 7 was never opened and 256 lies outside the table; both count as not open, which is 3 for
// StartLog, 2 for StopLog and 4 for the copy. Window 0 is open without a log, so StopLog gives 1.
TEST_F(TextLog, ResultsForWindowsThatAreNotOpenOrHaveNoLog) {
  EXPECT_EQ(StartLog(7), 3);
  EXPECT_EQ(StartLog(256), 3);
  EXPECT_EQ(StopLog(7), 2);
  EXPECT_EQ(StopLog(0), 1);
  EXPECT_EQ(CopyLogToClipboard(7), 4);
}

TEST_F(TextLog, EnteredLinesFollowTheirPrompt) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("Width=");
  // The keys wait in the queue until GUV_InputText pumps them. The entered line reaches the log
  // with its line end although no print wrote it.
  Type(u"640\r");
  char line[256];
  GUV_InputText(line);
  GUV_Printf("done\n");
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "Width=640\r\ndone\r\n");
}

// A log whose writes fail (`folder` on a full disk, or `limit` bytes of file size) is closed at
// the first failure and says so once in the status line; what it took before stays whole.
void ExpectFailedLogWriteSaidOnce(const std::string& folder, rlim_t limit,
                                  const std::string& reason) {
  // The helper adds the slash itself, so `folder` comes without one.
  const ScopedValue<std::string> start(StartDirectoryPath, folder + "/");
  HWND main = CreateWindowEx(0, u"STATIC", u"main", WS_CAPTION, 1500, 0, 300, 100, nullptr, nullptr,
                             nullptr, nullptr);
  // The failure message is shown in StatusControl, so the test supplies a control with a known
  // text.
  const ScopedValue status(
      StatusControl, CreateWindowEx(0, u"STATIC", u"Ready", WS_CHILD | WS_VISIBLE, 0, 6, 234, 20,
                                    main, nullptr, nullptr, nullptr));
  ASSERT_EQ(StartLog(0), 0);
  std::string printed;
  {
    std::optional<FileSizeLimit> lowered;
    // A limit of 0 sets none, for the disk that fills up by itself. The object dies with this
    // block, before the status line and the file are checked.
    if (limit != 0) lowered.emplace(limit);
    for (int i = 0; i < 100000 && TextWindowTable[0].logState == 1; ++i) {
      const std::string line = "logged line " + std::to_string(i) + "\n";
      GUV_Printf("%s", line.c_str());
      if (TextWindowTable[0].logState == 1) printed += line.substr(0, line.size() - 1) + "\r\n";
    }
  }
  EXPECT_EQ(TextWindowTable[0].logState, 0) << "the log is closed";
  EXPECT_EQ(StatusLineText(), "GUVKIT00.LOG write failed: " + reason);
  // Puts a different text in place, so that a second message would show; the same message written
  // twice could not be told from one.
  SetWindowText(StatusControl, u"Ready");
  GUV_Printf("after the failure\n");
  EXPECT_EQ(StatusLineText(), "Ready") << "said once";
  const std::string log = FileBytes(LogPath(0, 0));
  // Compares just the beginning of the file, since a piece of the failed line may follow the whole
  // ones.
  EXPECT_TRUE(log.compare(0, printed.size(), printed) == 0) << "the lines before were lost";
  DestroyWindow(main);
}

TEST_F(TextLog, AFailedWriteOnAFullDiskClosesTheLogAndSaysSoOnce) {
  // A disk of 65536 bytes, far less than the 100000 lines the loop may print. Where it can't be
  // mounted the test is skipped, not failed.
  SmallTmpfs disk(64 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  ExpectFailedLogWriteSaidOnce(disk.Folder(), 0, "No space left on device");
}

TEST_F(TextLog, AFailedWriteBeyondTheFileSizeLimitClosesTheLogAndSaysSoOnce) {
  ScratchFolder folder;
  // Cuts the final slash that File("") ends with, because the helper appends one.
  ExpectFailedLogWriteSaidOnce(folder.File("").substr(0, folder.File("").size() - 1), 8192,
                               "File too large");
}

struct NameCase {
  int instance;
  int index;
  const char* file;
};

// Takes over TextLog's set-up; each case then puts its own instance number over the 0 held there.
class LogNames : public TextLog, public testing::WithParamInterface<NameCase> {};

TEST_P(LogNames, InstanceAndWindowNumbersFollowEachOther) {
  const ScopedValue instance(InstanceNo, GetParam().instance);
  std::string path = StartDirectoryPath + GetParam().file;
  std::remove(path.c_str());
  // Opening the window also makes it current, so the GUV_Printf below goes to it and not to window
  // 0.
  ASSERT_EQ(GUV_OpenTextWindow(GetParam().index, 0, 0, 100, 50), 0);
  ASSERT_EQ(StartLog(GetParam().index), 0);
  GUV_Printf("x\n");
  CloseAllLogs();
  EXPECT_EQ(FileBytes(path), "x\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, LogNames,
                         testing::Values(NameCase{1, 23, "GUVKIT123.LOG"},
                                         NameCase{0, 123, "GUVKIT0123.LOG"}));

TEST_F(TextLog, CopyWhileLoggingTakesEverythingAndLoggingGoesOn) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("before\n");
  // The text printed so far has to be in the copy although the log is still open, and later prints
  // must land behind it in the same file.
  EXPECT_EQ(CopyLogToClipboard(0), 0);
  EXPECT_EQ(ClipboardAnsiText(), "before\r\n");
  EXPECT_EQ(Slot().logState, 1);
  GUV_Printf("after\n");
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "before\r\nafter\r\n");
}

TEST_F(TextLog, CopyKeepsAPausedLogPaused) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("a\n");
  StopLog(0);
  EXPECT_EQ(CopyLogToClipboard(0), 0);
  // The copy must put back the state it found: "not logged" would appear in the file if it left
  // the log running.
  EXPECT_EQ(Slot().logState, 2);
  GUV_Printf("not logged\n");
  StartLog(0);
  GUV_Printf("b\n");
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "a\r\nb\r\n");
}

// The copy finds the file by its name, not by the slot's state, so a file that this window didn't
// write is taken too, and the window still has no log afterwards.
TEST_F(TextLog, CopyInAWindowThatNeverLoggedTakesAnEarlierRunsFile) {
  {
    std::FILE* earlier = std::fopen(LogPath(0, 0).c_str(), "wb");
    std::fputs("from before\r\n", earlier);
    std::fclose(earlier);
  }
  EXPECT_EQ(CopyLogToClipboard(0), 0);
  EXPECT_EQ(ClipboardAnsiText(), "from before\r\n");
  EXPECT_EQ(Slot().logState, 0);
}

TEST_F(TextLog, CopyWithoutAFileSaysSoAndLeavesTheClipboard) {
  PutClipboardAnsiText("unchanged");
  // Starts at a value that the copy isn't expected to return, so a result that was never assigned
  // can't pass for one.
  int result = -1;
  EXPECT_EQ(WithMessageBoxAnswered([&] { result = CopyLogToClipboard(0); }),
            u"Pause: Can't open LOG file!");
  EXPECT_EQ(result, 2);
  EXPECT_EQ(ClipboardAnsiText(), "unchanged");
}

TEST_F(TextLog, FileThatCannotBeCreatedIsReported) {
  // The directory doesn't exist, so creating the file fails; the slot must stay at state 0 as if
  // no start had been tried.
  const ScopedValue<std::string> missing(StartDirectoryPath, "/nonexistent-guvkit-dir/");
  int result = -1;
  std::u16string box = WithMessageBoxAnswered([&] { result = StartLog(0); });
  EXPECT_EQ(box, u"Error: Can't create file for LOG!");
  EXPECT_EQ(result, 2);
  EXPECT_EQ(Slot().logState, 0);
}

TEST_F(TextLog, ClosingOrReopeningAWindowEndsItsLog) {
  ASSERT_EQ(StartLog(0), 0);
  GUV_Printf("x\n");
  CloseTextWindow(0);
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "x\r\n");
  ASSERT_EQ(GUV_OpenTextWindow(0, 0, 0, 400, 300), 0);
  EXPECT_EQ(Slot().logState, 0);
  // The reopened window starts at state 0, so this creates the file afresh instead of resuming,
  // and "x" is gone from it at the end.
  ASSERT_EQ(StartLog(0), 0);  // a new file
  CloseAllLogs();
  EXPECT_EQ(FileBytes(LogPath(0, 0)), "");
}

TEST_F(TextLog, ClosingAllLogsWhileAnotherThreadPrintsLosesNoLine) {
  ASSERT_EQ(StartLog(0), 0);
  std::thread printer([] {
    for (int i = 0; i < 200; ++i) GUV_Printf("%03d\n", i);
  });
  // Gives the printer a chance to run first, but the test doesn't depend on it: an empty log and a
  // complete one both pass.
  std::this_thread::yield();
  CloseAllLogs();
  printer.join();
  std::string log = FileBytes(LogPath(0, 0));
  // Whole lines only, in order, up to where the log was closed.
  ASSERT_EQ(log.size() % 5, 0u);
  for (std::size_t i = 0; i < log.size() / 5; ++i) {
    char expected[24];
    std::snprintf(expected, sizeof expected, "%03zu\r\n", i);
    ASSERT_EQ(log.substr(i * 5, 5), expected);
  }
}

}  // namespace
