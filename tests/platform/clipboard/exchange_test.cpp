// The clipboard's exchange with another program through the backend.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/exchange.h"
#include "tests/platform/clipboard/blocks.h"
#include "tests/platform/clipboard/fake_backend.h"

using namespace platform;
using clipboard_test::Other;

namespace {

// Setup resets the other program's record but not the clipboard's contents, so each test first
// puts text or reports a takeover.
class Exchange : public testing::Test {
 protected:
  void SetUp() override { clipboard_test::InstallFreshOtherProgram(); }
};

void PutAnsi(const char* text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The extra byte copies the terminator.
  SetClipboardData(CF_TEXT, clipboard_test::BlockOf(text, std::strlen(text) + 1));
  CloseClipboard();
}

TEST_F(Exchange, ChangedTextIsOfferedAndExportedAsUtf8) {
  PutAnsi("\x93\xfa\x96\x7b");  // 日本 in CP932
  {
    // The guard ends with this block, before more clipboard calls: the fake backend takes the same
    // mutex, which cannot be locked twice by one thread.
    std::lock_guard guard(Other().lock);
    ASSERT_EQ(Other().offers.size(), 1u);
    EXPECT_EQ(Other().offers[0],
              (std::vector<std::string>{"UTF8_STRING", "text/plain;charset=utf-8", "STRING"}));
  }
  std::vector<BYTE> data;
  ASSERT_TRUE(ExportClipboard("text/plain;charset=utf-8", &data));
  // The exported text has no terminator: two characters of three UTF-8 bytes each, 6 bytes in all.
  EXPECT_EQ(std::string(data.begin(), data.end()), "日本");
  EXPECT_FALSE(ExportClipboard("image/png", &data));
}

TEST_F(Exchange, ReadingWithoutChangingOffersNothing) {
  PutAnsi("a");
  ASSERT_TRUE(OpenClipboard(nullptr));
  GetClipboardData(CF_TEXT);
  CloseClipboard();
  std::lock_guard guard(Other().lock);
  // The one offer comes from PutAnsi; opening, reading and closing must add none.
  EXPECT_EQ(Other().offers.size(), 1u);
}

TEST_F(Exchange, TextOfAnotherProgramIsFetchedAndConverted) {
  PutAnsi("ours");
  {
    std::lock_guard guard(Other().lock);
    Other().hasText = true;
    Other().utf8Text = "日本\nx";
  }
  // Told after the other program's text is in place. From here on "ours" is no longer exported,
  // and no window of this program is the owner.
  ClipboardTakenElsewhere();
  std::vector<BYTE> data;
  EXPECT_FALSE(ExportClipboard("UTF8_STRING", &data));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HGLOBAL block = GetClipboardData(CF_TEXT);
  ASSERT_NE(block, nullptr);
  // The UTF-8 text ends up as CP932, the line feed stays single, and a terminator is added.
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "\x93\xfa\x96\x7b\nx");
  GlobalUnlock(block);
  CloseClipboard();
}

TEST_F(Exchange, NothingElsewhereMeansNoText) {
  // Setup left the other program without text, so the takeover leaves nothing to fetch.
  ClipboardTakenElsewhere();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(GetClipboardData(CF_UNICODETEXT));
  CloseClipboard();
}

}  // namespace
