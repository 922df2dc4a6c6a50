// The clipboard: opening between threads, replacing data, and the text conversions.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/clipboard/clipboard.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/clipboard/blocks.h"
#include "tests/platform/clipboard/fake_backend.h"

using namespace platform;
using clipboard_test::BlockOf;
using clipboard_test::BytesOf;

namespace {

// Replaces the clipboard's contents with one block.
void Put(UINT format, const void* bytes, std::size_t size) {
  // A failed ASSERT leaves just this helper, not the calling test. Once SetClipboardData accepts
  // the block, it belongs to the clipboard and must not be freed here.
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(SetClipboardData(format, BlockOf(bytes, size)));
  ASSERT_TRUE(CloseClipboard());
}

// The data of one format, read as a program reads it; empty when absent.
std::vector<BYTE> Take(UINT format) {
  std::vector<BYTE> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  // The bytes are copied while the clipboard is still open, because the block stays the
  // clipboard's and may be freed once another caller empties it.
  bytes = BytesOf(GetClipboardData(format));
  CloseClipboard();
  return bytes;
}

// Adds no terminator; a case that needs one appends it, so unterminated blocks can be built too.
std::vector<BYTE> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}
std::vector<BYTE> Units(const std::u16string& s) {
  // Two bytes for each UTF-16 unit and no added terminator: u"ab" gives 4 bytes.
  std::vector<BYTE> b(s.size() * 2);
  std::memcpy(b.data(), s.data(), b.size());
  return b;
}

// The clipboard is shared by the whole process, so each test starts by emptying what the one
// before left behind.
class Clipboard : public testing::Test {
 protected:
  void SetUp() override {
    clipboard_test::InstallFakeBackend();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  }
};

TEST_F(Clipboard, AnotherThreadCannotOpenItWhileItIsOpen) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Opening again on the same thread succeeds but does not nest: the single CloseClipboard below
  // is enough to let the other thread in.
  EXPECT_TRUE(OpenClipboard(nullptr));  // the same thread again
  BOOL openedElsewhere = TRUE;
  // Joining at once makes the result readable without a race and ends the attempt before this
  // thread closes the clipboard.
  std::thread([&] { openedElsewhere = OpenClipboard(nullptr); }).join();
  EXPECT_FALSE(openedElsewhere);
  ASSERT_TRUE(CloseClipboard());
  std::thread([&] {
    openedElsewhere = OpenClipboard(nullptr);
    CloseClipboard();
  }).join();
  EXPECT_TRUE(openedElsewhere);
  EXPECT_FALSE(CloseClipboard());  // not open any more
}

TEST_F(Clipboard, CallsNeedTheClipboardOpenByTheCaller) {
  // The clipboard is closed throughout this test. A refused SetClipboardData takes no ownership,
  // so the final GlobalFree must succeed, which it reports with null.
  HGLOBAL block = BlockOf("x", 2);
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(SetClipboardData(CF_TEXT, block));
  EXPECT_FALSE(GetClipboardData(CF_TEXT));
  EXPECT_EQ(GlobalFree(block), nullptr);  // still the program's
}

TEST_F(Clipboard, SetReplacesTheFormatAndEmptyRemovesAll) {
  Put(CF_TEXT, "one", 4);
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Set without emptying first, so it is the second SetClipboardData that replaces the block
  // holding "one".
  HGLOBAL second = BlockOf("two", 4);
  EXPECT_EQ(static_cast<HGLOBAL>(SetClipboardData(CF_TEXT, second)), second);
  EXPECT_EQ(static_cast<HGLOBAL>(GetClipboardData(CF_TEXT)), second);
  EXPECT_FALSE(SetClipboardData(CF_DIB, second));   // already the clipboard's
  EXPECT_FALSE(SetClipboardData(CF_DIB, nullptr));  // no delayed rendering
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  // The Unicode text that could be made from CF_TEXT disappears together with its source.
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_TRUE(Take(CF_TEXT).empty());
}

TEST_F(Clipboard, OwnerIsTheWindowThatEmptiedIt) {
  // Just a value to compare; no window is created behind it.
  HWND window = reinterpret_cast<HWND>(0x10);
  ASSERT_TRUE(OpenClipboard(window));
  EmptyClipboard();
  CloseClipboard();
  // The window given to OpenClipboard becomes owner through EmptyClipboard and stays owner after
  // the close.
  EXPECT_EQ(GetClipboardOwner(), window);
}

TEST_F(Clipboard, BitmapIsKeptAsABitmapUntilEmptied) {
  HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, nullptr);
  HGLOBAL block = BlockOf("x", 2);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  EXPECT_FALSE(SetClipboardData(CF_BITMAP, block));  // a block is not a bitmap
  EXPECT_FALSE(SetClipboardData(CF_DIB, bitmap));    // nor a bitmap a block
  EXPECT_EQ(static_cast<HBITMAP>(SetClipboardData(CF_BITMAP, bitmap)), bitmap);
  // The returned handle remembers its kind: it converts to the bitmap, and to null when asked for
  // a memory block.
  ClipboardHandle got = GetClipboardData(CF_BITMAP);
  EXPECT_EQ(static_cast<HBITMAP>(got), bitmap);
  EXPECT_EQ(static_cast<HGLOBAL>(got), nullptr);
  BITMAP info;
  // The clipboard owns the bitmap now, yet the handle must stay usable until EmptyClipboard.
  EXPECT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 3);
  EmptyClipboard();  // deletes the bitmap (the sanitizer builds catch a leak or a double delete)
  EXPECT_FALSE(GetClipboardData(CF_BITMAP));
  CloseClipboard();
  // The block was refused above, so it is still the test's to free.
  GlobalFree(block);
}

// One block put under setFormat and the exact bytes, terminator included, expected under
// getFormat.
struct TextCase {
  const char* name;
  UINT setFormat;
  std::vector<BYTE> set;
  UINT getFormat;
  std::vector<BYTE> expected;
};

class TextConversion : public Clipboard, public testing::WithParamInterface<TextCase> {};

TEST_P(TextConversion, OtherTextFormatIsMadeOnRequest) {
  const TextCase& c = GetParam();
  Put(c.setFormat, c.set.data(), c.set.size());
  // Asked before the first Take, so the answer cannot depend on a conversion already made.
  EXPECT_TRUE(IsClipboardFormatAvailable(c.getFormat));
  EXPECT_EQ(Take(c.getFormat), c.expected);
  EXPECT_EQ(Take(c.getFormat), c.expected);  // the made block is kept
  EXPECT_EQ(Take(c.setFormat), c.set);       // the original is untouched
}

// 日本A in CP932: two bytes for each of the first two characters, one for the letter, then the
// terminator.
const std::vector<BYTE> kNihonAnsi = {0x93, 0xFA, 0x96, 0x7B, 'A', 0};

// Sizes matter in the edge cases. The unterminated "ab" is 2 bytes and becomes 6: two units and an
// added zero. The odd block {'a', 0, 'b'} holds one whole unit and a half, so just "a" survives.
// In {'a', 0, 'b', 0}, read as ANSI, the 'b' lies behind the first zero and is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextConversion,
    testing::Values(TextCase{"AnsiToUnicode", CF_TEXT, kNihonAnsi, CF_UNICODETEXT,
                             Units(std::u16string(u"日本A") + u'\0')},
                    TextCase{"UnicodeToAnsi", CF_UNICODETEXT,
                             Units(std::u16string(u"日本A") + u'\0'), CF_TEXT, kNihonAnsi},
                    TextCase{"NoCodeBecomesQuestionMark", CF_UNICODETEXT,
                             Units(std::u16string(u"\u00e9x") + u'\0'), CF_TEXT,
                             Bytes(std::string("?x") + '\0')},
                    TextCase{"UnterminatedAnsiEndsWithTheBlock", CF_TEXT, Bytes("ab"),
                             CF_UNICODETEXT, Units(std::u16string(u"ab") + u'\0')},
                    TextCase{"OddSizedUnicodeDropsTheHalfUnit",
                             CF_UNICODETEXT,
                             {'a', 0, 'b'},
                             CF_TEXT,
                             Bytes(std::string("a") + '\0')},
                    TextCase{"TextStopsAtTheFirstZero",
                             CF_TEXT,
                             {'a', 0, 'b', 0},
                             CF_UNICODETEXT,
                             Units(std::u16string(u"a") + u'\0')}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(Clipboard, MadeTextIsDroppedWhenTheSourceChanges) {
  // 8 bytes are three UTF-16 units and the terminator.
  Put(CF_UNICODETEXT, u"old", 8);
  // This read makes the ANSI block from "old"; without it there would be no stale text for the
  // change below to drop.
  EXPECT_EQ(Take(CF_TEXT), Bytes(std::string("old") + '\0'));
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The clipboard is not emptied here, so replacing the source must by itself discard the text
  // made from it.
  SetClipboardData(CF_UNICODETEXT, BlockOf(u"new", 8));
  CloseClipboard();
  EXPECT_EQ(Take(CF_TEXT), Bytes(std::string("new") + '\0'));
}

TEST_F(Clipboard, TwoThreadsTakingTurnsNeverShareIt) {
  std::atomic<int> inside{0};
  std::atomic<bool> overlap{false};
  auto work = [&](char letter) {
    for (int i = 0; i < 300; ++i) {
      // A failed open skips the round instead of waiting, so how many rounds succeed varies from
      // run to run.
      if (!OpenClipboard(nullptr)) continue;
      // fetch_add returns the count before the addition; anything but 0 means the other thread is
      // also inside.
      if (inside.fetch_add(1) != 0) overlap = true;
      EmptyClipboard();
      char text[2] = {letter, 0};
      SetClipboardData(CF_TEXT, BlockOf(text, 2));
      HGLOBAL got = GetClipboardData(CF_UNICODETEXT);
      // The first byte is the low half of the first UTF-16 unit, so 'a' reads back as 'a'. The
      // other thread's letter would mean that its data got in between.
      if (got && BytesOf(got)[0] != letter) overlap = true;
      // Must come before the close. After it, the other thread could enter while the count is
      // still 1 and report an overlap that never happened.
      inside.fetch_sub(1);
      CloseClipboard();
    }
  };
  std::thread a(work, 'a'), b(work, 'b');
  a.join();
  b.join();
  EXPECT_FALSE(overlap);
}

}  // namespace
