// A user program's notice on the status line: when its time is up the line shows again what
// the notice covered, unless the framework has written its own text there meanwhile; a notice
// that replaces another covers what the first one covered. The timer's end is called here
// directly; the program's scenarios see it fall due.
#include <gtest/gtest.h>

#include <string>

#include "core/ansi_text.h"
#include "core/process_values.h"
#include "core/status_field.h"
#include "core/status_notice.h"
#include "platform/window/window.h"
#include "tests/runtime/plain_window_fixture.h"

namespace {

class StatusNoticeTest : public PlainWindowTest {
 protected:
  void SetUp() override {
    PlainWindowTest::SetUp();
    StatusControl = platform::CreateWindowEx(0, u"STATIC", u"", platform::WS_CHILD, 0, 6, 234, 20,
                                             window_, nullptr, nullptr, nullptr);
    ASSERT_NE(StatusControl, nullptr);
  }
  void TearDown() override {
    EndStatusNotice(window_);
    StatusControl = nullptr;
    PlainWindowTest::TearDown();
  }
  // The line's text without the blanks that centre it.
  static std::string Line() {
    char text[kStatusFieldBytes];
    GetWindowTextAnsi(StatusControl, text, sizeof text);
    std::string line = text;
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
  }
};

TEST_F(StatusNoticeTest, TheCoveredTextComesBackAtTheEnd) {
  SetStatusText("32-bit color");
  ShowStatusNotice(window_, "Width 99999 is outside 200-3308; 800 is kept", 5000);
  EXPECT_EQ(Line(), "Width 99999 is outside 200-3308; 800 is kept");
  EndStatusNotice(window_);
  EXPECT_EQ(Line(), "32-bit color");
  SetStatusText("Ready");
  EndStatusNotice(window_);
  EXPECT_EQ(Line(), "Ready") << "an ended notice puts nothing back twice";
}

TEST_F(StatusNoticeTest, AFrameworkTextShownMeanwhileStays) {
  SetStatusText("32-bit color");
  ShowStatusNotice(window_, "Pic_num 64 is refused; 2 is kept", 5000);
  SetStatusText("Input text");
  EndStatusNotice(window_);
  EXPECT_EQ(Line(), "Input text");
}

TEST_F(StatusNoticeTest, ANoticeReplacingAnotherCoversWhatTheFirstCovered) {
  SetStatusText("32-bit color");
  ShowStatusNotice(window_, "first", 5000);
  ShowStatusNotice(window_, "second", 5000);
  EXPECT_EQ(Line(), "second");
  EndStatusNotice(window_);
  EXPECT_EQ(Line(), "32-bit color");
}

TEST_F(StatusNoticeTest, ANoticeAfterAFrameworkTextCoversThatText) {
  SetStatusText("32-bit color");
  ShowStatusNotice(window_, "first", 5000);
  SetStatusText("Input text");
  ShowStatusNotice(window_, "second", 5000);
  EndStatusNotice(window_);
  EXPECT_EQ(Line(), "Input text");
}

}  // namespace
