// Command mode: the prompt, the five commands, and everything else.
#include <string>
#include <thread>
#include <vector>

#include "core/process_values.h"
#include "core/pumps.h"
#include "guvkit.h"
#include "imaging/pixels.h"
#include "platform/window/input.h"
#include "platform/window/window.h"
#include "tests/support/scoped_value.h"
#include "tests/textwindow/text_window_fixture.h"
#include "textwindow/command_mode.h"
#include "textwindow/text_log.h"

using namespace platform;
using namespace textwindow_test;

namespace {

// Stands for the Main Window: records the keys posted to it.
std::vector<WPARAM> MainWindowKeys;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN) MainWindowKeys.push_back(wParam);
  return DefWindowProc(window, message, wParam, lParam);
}

class CommandMode : public TextWindowTest {
 protected:
  // Hides the base's static function of the same name, so the base's suite set-up has to be called
  // by hand. InvalidCommand inherits this one, so its suite runs it as well.
  static void SetUpTestSuite() {
    TextWindowTest::SetUpTestSuite();
    WNDCLASSEX wc;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"command_mode_test_main";
    RegisterClassEx(&wc);
  }
  void SetUp() override {
    TextWindowTest::SetUp();
    // Created anew for each test, after the base has opened the Text Window; MainWindowHandle is
    // how the code under test finds it. TearDown sets the handle back to null so that no later
    // test posts to a destroyed window.
    MainWindowHandle = CreateWindowEx(0, u"command_mode_test_main", u"main", WS_CAPTION, 600, 600,
                                      100, 60, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(Window());  // typing goes to the Text Window
    // The vector is a global that outlives the fixture, so keys recorded by an earlier test would
    // otherwise count here.
    MainWindowKeys.clear();
    ASSERT_EQ(StartLog(0), 0);
  }
  void TearDown() override {
    CloseAllLogs();
    DestroyWindow(MainWindowHandle);
    MainWindowHandle = nullptr;
    TextWindowTest::TearDown();
  }
  // Runs command mode with `typed` as the line; returns its result.
  int RunWith(const std::u16string& typed) {
    // RunCommandMode holds this thread until its line is ended, so the typing has to come from a
    // second thread, started first. The added carriage return ends the line; an empty `typed` is
    // therefore just Enter.
    std::thread typist = TypeDuringInput([typed] { Type(typed + u"\r"); });
    int result = RunCommandMode();
    typist.join();
    // Delivers what the command left in the queue, such as a key posted to the Main Window, before
    // the caller checks.
    PumpWorkerMessages();
    return result;
  }
  // Closes the log before reading, so the file is complete; nothing printed afterwards is logged,
  // so a test calls this after its last command.
  std::string Log() {
    CloseAllLogs();
    return FileBytes(StartDirectoryPath + "GUVKIT00.LOG");
  }

  // Number 0 goes with the 00 in the log's name. Members are built before SetUp and destroyed
  // after TearDown, so the number holds from StartLog to the last close.
  ScopedValue<int> instance_{InstanceNo, 0};
  // This and the next two set each colour to the value it already has: only the restoring matters,
  // which lets a test assign the globals freely.
  ScopedValue<int> drawColour_{DrawColor, DrawColor};
  ScopedValue<int> trueTypeColour_{guv_tttc, guv_tttc};
  ScopedValue<int> textColour_{guv_tc, guv_tc};
};

TEST_F(CommandMode, HelpListsTheCommands) {
  EXPECT_EQ(RunWith(u"help"), 0);
  EXPECT_EQ(Log(), "Cmd>help\r\nCommand list:exit help start ver color\r\n");
}

TEST_F(CommandMode, ColorPrintsTheDrawingColoursRightAligned) {
  DrawColor = 0xFFFFFF;
  guv_tttc = 0xFFFFFF;
  guv_tc = 0;
  EXPECT_EQ(RunWith(u"color"), 0);
  EXPECT_EQ(Log(),
            "Cmd>color\r\nRed  :255\r\nGreen:255\r\nBlue :255\r\nguv_tttc=ffffff\r\n"
            "guv_tc=000000\r\n");
}

TEST_F(CommandMode, ColorShowsEachChannel) {
  // Red 0x0A is 10, green 0x14 is 20 and blue 0x64 is 100, each padded to three places. Three
  // different values show up swapped channels, which white cannot.
  DrawColor = 0x0A1464;
  guv_tttc = 0x123456;
  guv_tc = 0xABCDEF;
  RunWith(u"color");
  EXPECT_EQ(Log(),
            "Cmd>color\r\nRed  : 10\r\nGreen: 20\r\nBlue :100\r\nguv_tttc=123456\r\n"
            "guv_tc=abcdef\r\n");
}

TEST_F(CommandMode, VerPrintsTheBannerInGreenOnGrey) {
  EXPECT_EQ(RunWith(u"ver"), 0);
  EXPECT_EQ(Log(), "Cmd>ver\r\nGUVKIT 7.3  2009/4/30\r\n");
  // The log holds text alone, so the colours are checked on the window: the banner stands on the
  // second line, 16 pixels down.
  EXPECT_EQ(Difference(CaptureClient(Window()),
                       Expected(400, 300,
                                {{0, 0, u"Cmd>ver"},
                                 {0, 16, u"GUVKIT 7.3  2009/4/30", 0x00FF00, 0x808080}})),
            "");
}

TEST_F(CommandMode, ExitAndStartGoToTheMainWindow) {
  EXPECT_EQ(RunWith(u"exit"), 0);
  EXPECT_EQ(RunWith(u"start"), 0);
  PumpWorkerMessages();
  // Comparing the whole vector checks the order too, and that neither command posted a second key.
  EXPECT_EQ(MainWindowKeys, (std::vector<WPARAM>{VK_ESCAPE, 'S'}));
}

struct InvalidCase {
  const char* name;
  std::u16string typed;
  const char* log;
};

class InvalidCommand : public CommandMode, public testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidCommand, IsReportedAndDoesNothing) {
  EXPECT_EQ(RunWith(GetParam().typed), 1);
  PumpWorkerMessages();
  EXPECT_TRUE(MainWindowKeys.empty());
  EXPECT_EQ(Log(), GetParam().log);
}

// Commands match exactly: capitals or a leading blank make a known word invalid, and so does an
// empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidCommand,
    testing::Values(InvalidCase{"Capitals", u"EXIT", "Cmd>EXIT\r\nInvalid command\r\n"},
                    InvalidCase{"LeadingBlank", u" exit", "Cmd> exit\r\nInvalid command\r\n"},
                    InvalidCase{"Empty", u"", "Cmd>\r\nInvalid command\r\n"}),
    [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

TEST_F(CommandMode, SpaceInATextWindowMakesItCurrentAndRunsCommandMode) {
  ASSERT_EQ(GUV_OpenTextWindow(1, 500, 0, 200, 100), 0);
  // Opening window 1 made it current, so the 0 expected at the end can only come from the key
  // pressed in window 0.
  EXPECT_EQ(CurrentTextWindow, 1);
  SetForegroundWindow(Window(0));
  // The key types a blank as well; the prompt's pump takes it before the input starts.
  input::KeyChanged(VK_SPACE, true, u" ");
  input::KeyChanged(VK_SPACE, false);
  std::thread typist = TypeDuringInput([] { Type(u"help\r"); });
  PumpWorkerMessages();
  typist.join();
  EXPECT_EQ(CurrentTextWindow, 0);
  EXPECT_EQ(Log(), "Cmd>help\r\nCommand list:exit help start ver color\r\n");
}

TEST_F(CommandMode, MenuItemRunsInTheCurrentWindowNotTheClickedOne) {
  ASSERT_EQ(GUV_OpenTextWindow(1, 500, 0, 200, 100), 0);
  SelectTextWindow(0);
  // Posted to window 1 while window 0 is current. The log was started for window 0, so finding the
  // command's text there shows where it ran.
  PostMessage(Window(1), WM_COMMAND, kTextCommandCommandMode, 0);
  std::thread typist = TypeDuringInput([] { Type(u"help\r"); });
  PumpWorkerMessages();
  typist.join();
  EXPECT_EQ(CurrentTextWindow, 0);
  EXPECT_EQ(Log(), "Cmd>help\r\nCommand list:exit help start ver color\r\n");
}

}  // namespace
