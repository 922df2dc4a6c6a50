// GUV_InputText with keys typed through the input path.
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "core/pumps.h"
#include "guvkit.h"
#include "platform/clipboard/clipboard.h"
#include "platform/window/window.h"
#include "tests/support/eventually.h"
#include "tests/textwindow/text_window_fixture.h"
#include "textwindow/line_input.h"

using namespace platform;
using namespace textwindow_test;

namespace {

class LineInput : public TextWindowTest {
 protected:
  // The line read after `keys` were typed (they wait in the queue until the input pumps).
  std::string Read(const std::u16string& keys) {
    Type(keys);
    char line[256];
    GUV_InputText(line);
    return line;
  }
  // The line read while `typist` types on another thread, once the input runs.
  std::string ReadTyped(const std::function<void()>& typist) {
    std::thread thread = TypeDuringInput(typist);
    char line[256];
    GUV_InputText(line);
    thread.join();
    return line;
  }
  void ExpectShows(const std::vector<TextRun>& runs) {
    PumpWorkerMessages();  // the input's last drawing is painted at the next pump
    EXPECT_EQ(Difference(CaptureClient(Window()), Expected(400, 300, runs)), "");
  }
};

// Waits until the output position of Text Window 0 is (x, y): the keys so far have been taken.
void WaitForPosition(int x, int y) {
  for (int i = 0; i < 10000; ++i) {
    {
      TextWindowGuard guard(TextWindowLock());
      if (TextWindowTable[0].cursorX == x && TextWindowTable[0].cursorY == y) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ADD_FAILURE() << "the output position never reached " << x << ", " << y;
}

void PutClipboardText(const std::u16string& text) {
  std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(block), text.c_str(), bytes);
  GlobalUnlock(block);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, block);
  CloseClipboard();
}

TEST_F(LineInput, BackspaceCorrectsAndEnterEnds) {
  EXPECT_EQ(Read(u"12\b3\r"), "13");
  EXPECT_EQ(Slot().cursorX, 0);
  EXPECT_EQ(Slot().cursorY, 16);
  EXPECT_EQ(LineInputWindow, 0);
  ExpectShows({{0, 0, u"13"}});  // the caret is gone
}

TEST_F(LineInput, AnswerFollowsThePromptOnItsLine) {
  GUV_Printf("Width=");
  EXPECT_EQ(Read(u"80\r"), "80");
  GUV_Printf("next");
  ExpectShows({{0, 0, u"Width=80"}, {0, 16, u"next"}});
}

TEST_F(LineInput, UpInsertsTheLastLineAfterWhatWasTyped) {
  EXPECT_EQ(Read(u"100\r"), "100");
  EXPECT_EQ(ReadTyped([] {
              Type(u"5");
              Press(VK_UP);
              WaitForPosition(32, 16);
              Type(u"\r");
            }),
            "5100");
}

TEST_F(LineInput, CtrlVInsertsOnlyTheFirstLineOfTheClipboard) {
  PutClipboardText(u"first\r\nsecond");
  EXPECT_EQ(ReadTyped([] {
              Type(u"<");
              Press('V', true);
              WaitForPosition(48, 0);
              Type(u">\r");
            }),
            "<first>");
}

TEST_F(LineInput, TabBecomesABlankAndEscIsACharacter) {
  EXPECT_EQ(Read(u"a\tb\x1b\r"), "a b\x1b");
}

TEST_F(LineInput, WideCharactersComeBackInTheAnsiCodePage) {
  std::string line = Read(u"日本\r");
  EXPECT_EQ(line, Ansi(u"日本"));
}

TEST_F(LineInput, BackspaceAfterTheFiftiethCharacterReturnsToItsRow) {
  // The 50th character lands at x = 392 and leaves no room for the caret: the caret moves to
  // the next row. Backspace goes back over it; the next character is drawn at x = 392 again.
  std::u16string fifty(50, u'a');
  EXPECT_EQ(Read(fifty + u"\bb\r"), Ansi(std::u16string(49, u'a') + u"b"));
  ExpectShows({{0, 0, std::u16string(49, u'a') + u"b"}});
  EXPECT_EQ(Slot().cursorY, 32);
}

TEST_F(LineInput, WideCharacterMovedWholeToTheNextRowIsTakenBackWithItsRow) {
  std::u16string narrow(49, u'a');
  EXPECT_EQ(Read(narrow + u"日\bb\r"), Ansi(narrow + u"b"));
  ExpectShows({{0, 0, narrow + u"b"}});
  EXPECT_EQ(Slot().cursorY, 32);
}

TEST_F(LineInput, WideCharacterMovedToTheNextRowIsDrawnThere) {
  std::u16string narrow(49, u'a');
  EXPECT_EQ(Read(narrow + u"日\r"), Ansi(narrow + u"日"));
  ExpectShows({{0, 0, narrow}, {0, 16, u"日"}});
  EXPECT_EQ(Slot().cursorY, 32);
}

TEST_F(LineInput, ClosingTheWindowEndsTheInputWithAnEmptyLine) {
  PostMessage(Window(), WM_CLOSE, 0, 0);
  char line[256] = "untouched";
  GUV_InputText(line);
  EXPECT_STREQ(line, "");
  EXPECT_EQ(LineInputWindow, 0);
}

TEST_F(LineInput, EndingFromAnotherThreadReturnsAnEmptyLine) {
  std::thread exit([] {
    if (Eventually([] { return LineInputWindow != 0; })) {
      CancelLineInput();
    } else {
      ADD_FAILURE() << "the line input never started";
    }
  });
  char line[256] = "untouched";
  GUV_InputText(line);
  exit.join();
  EXPECT_STREQ(line, "");
}

TEST_F(LineInput, NoOpenWindowGivesAnEmptyLineAtOnce) {
  CloseTextWindow(0);
  char line[256] = "untouched";
  GUV_InputText(line);
  EXPECT_STREQ(line, "");
}

TEST_F(LineInput, MoreThan255CharactersAreIgnored) {
  // Typed in three parts: the key ring holds 256 keys at a time. Rows hold 50 characters.
  std::string line = ReadTyped([] {
    Type(std::u16string(100, u'x'));
    WaitForPosition(0, 32);
    Type(std::u16string(100, u'x'));
    WaitForPosition(0, 64);
    Type(std::u16string(100, u'x'));
    WaitForPosition(40, 80);
    Type(u"\r");
  });
  EXPECT_EQ(line, std::string(255, 'x'));
}

TEST_F(LineInput, LongWideLineIsCutAtACharacterBoundary) {
  // 200 wide characters are 400 bytes; 127 of them fit into 255 bytes.
  std::string line = Read(std::u16string(200, u'日') + u"\r");
  EXPECT_EQ(line, Ansi(std::u16string(127, u'日')));
}

// In a window narrower than three cells each wide character moves to a new row and then leaves
// no room for the caret: it leaves two rows.
class NarrowLineInput : public LineInput {
 protected:
  void SetUp() override {
    LineInput::SetUp();
    CloseTextWindow(0);
    ASSERT_EQ(GUV_OpenTextWindow(0, 0, 0, 10, 200), 0);
  }
};

TEST_F(NarrowLineInput, TwoHundredWideCharactersLeaveFourHundredRows) {
  EXPECT_EQ(Read(std::u16string(200, u'日') + u"\r"), Ansi(std::u16string(127, u'日')));
}

TEST_F(NarrowLineInput, BackspaceTakesBothRowsOfAWideCharacterBack) {
  // Six rows down and back up; then "x" on the first row leaves no room for the caret either.
  EXPECT_EQ(Read(u"日日日\b\b\bx\r"), "x");
  EXPECT_EQ(Slot().cursorY, 32);
}

TEST_F(LineInput, KeysTypedOutsideAnInputAreNotCollected) {
  Type(u"zz");
  PumpWorkerMessages();
  EXPECT_EQ(Read(u"ok\r"), "ok");
}

// The window belongs to another thread that pumps its messages, as when a Main Window
// dialogue reads on the UI thread while the worker owns the Text Window.
TEST(LineInputAcrossThreads, KeysReachAnInputRunningOnAnotherThread) {
  TextWindowTest::SetUpTestSuite();
  std::atomic<bool> opened{false}, done{false};
  std::thread worker([&] {
    GUV_OpenTextWindow(0, 0, 0, 400, 300);
    opened = true;
    while (!done) {
      PumpWorkerMessages();
      WaitMessageTimeout(5);
    }
    CloseTextWindow(0);
  });
  if (!Eventually([&] { return opened.load(); })) {
    done = true;
    worker.join();
    FAIL() << "the worker opened no Text Window";
  }
  std::memcpy(LastInputLine, u"x", 4);
  std::thread typist = TypeDuringInput([] {
    Type(u"12\b3");
    Press(VK_UP);
    WaitForPosition(24, 0);
    Type(u"\r");
  });
  char line[256];
  GUV_InputText(line);
  typist.join();
  done = true;
  worker.join();
  EXPECT_STREQ(line, "13x");
}

}  // namespace
