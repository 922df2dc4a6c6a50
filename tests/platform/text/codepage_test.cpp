// The conversion calls' conventions, case by case: lengths, size queries, short buffers,
// replacement of bad input, default characters, and the characters CP932 maps specially.
#include "platform/text/codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Drives the two conversion calls through tables of cases, then through short buffers, bad
// arguments, whole-string helpers and several threads at once. Each table row runs twice, once
// into a 32-element buffer and once as a size query, and both have to give the same count. Buffers
// are filled beforehand with a marker, so a changed element just past the result reveals an
// overrun, and markers left in a short buffer show where writing stopped.
constexpr WCHAR kUntouched = 0xABCD;
constexpr char kUntouchedByte = '#';

struct DecodeCase {
  const char* name;
  UINT codePage;
  DWORD flags;
  // Rows with a NUL inside the data build the string with an explicit count, since a plain literal
  // would stop at the first NUL.
  std::string bytes;
  // With -1 the terminator is converted and counted too, so "abc" gives 4.
  int length;  // passed as mbBytes: the byte count or -1
  int result;
  std::u16string wide;  // what the buffer holds afterwards (the first `result` units)
};

// GoogleTest prints a failing parameter through this operator; without it the output would be a
// dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) {
  return os << c.name;
}

// How much one U+FFFD replaces depends on the input. 0x88 before a space is replaced alone and the
// space survives, while the pair 0x85 0x40 is replaced as a whole, so adding "z" gives 2 units. In
// UTF-8 the cut-off E4 BA gives one replacement, but the overlong C0 80 gives two. With
// MB_ERR_INVALID_CHARS bad input gives 0 instead.
const DecodeCase kDecodeCases[] = {
    {"ascii", CP_ACP, 0, "abc", 3, 3, u"abc"},
    {"ascii_terminated", CP_ACP, 0, std::string("abc\0", 4), -1, 4, std::u16string(u"abc\0", 4)},
    {"backslash_and_tilde_stay_ascii", 932, 0, "\\~", 2, 2, u"\\~"},
    {"half_width_katakana", CP_ACP, 0, "\xA1\xB1\xDF", 3, 3, u"\uFF61\uFF71\uFF9F"},
    {"kanji", CP_ACP, 0, "\x88\x9F\x8A\xBF\x8E\x9A", 6, 3, u"亜漢字"},
    {"fullwidth_signs_of_the_microsoft_table", CP_ACP, 0, "\x81\x5F\x81\x60\x81\x7C\x81\x91", 8, 4,
     u"\uFF3C\uFF5E\uFF0D\uFFE0"},
    {"nec_special_row", CP_ACP, 0, "\x87\x40", 2, 1, u"①"},
    {"ibm_extension", CP_ACP, 0, "\xFA\x40", 2, 1, u"ⅰ"},
    {"user_defined_area", CP_ACP, 0, "\xF0\x40\xF9\xFC", 4, 2, u"\uE000\uE757"},
    {"bytes_glibc_refuses", CP_ACP, 0, "\x80\xA0\xFD\xFE\xFF", 5, 5,
     u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
    {"lead_byte_at_the_end", CP_ACP, 0, "a\x88", 2, 2, u"a\uFFFD"},
    {"lead_byte_before_the_terminator", CP_ACP, 0, std::string("\x88\0", 2), -1, 2,
     std::u16string(u"\uFFFD\0", 2)},
    {"lead_byte_before_a_non_trail_byte", CP_ACP, 0, "\x88 x", 3, 3, u"\uFFFD x"},
    {"unassigned_pair_is_one_character", CP_ACP, 0, "\x85\x40z", 3, 2, u"\uFFFDz"},
    {"strict_fails_on_lone_lead_byte", CP_ACP, MB_ERR_INVALID_CHARS, "a\x88", 2, 0, u""},
    {"strict_fails_on_unassigned_pair", CP_ACP, MB_ERR_INVALID_CHARS, "\x85\x40", 2, 0, u""},
    {"strict_accepts_valid_text", CP_ACP, MB_ERR_INVALID_CHARS, "\x88\x9F\xB1", 3, 2, u"亜ｱ"},
    {"utf8_two_and_three_bytes", CP_UTF8, 0, "\xC3\xA9\xE4\xBA\x9C", 5, 2, u"é亜"},
    {"utf8_four_bytes_become_a_pair", CP_UTF8, 0, "\xF0\x9F\x98\x80", 4, 2, u"\U0001F600"},
    {"utf8_overlong", CP_UTF8, 0, "\xC0\x80", 2, 2, u"\uFFFD\uFFFD"},
    {"utf8_encoded_surrogate", CP_UTF8, 0, "\xED\xA0\x80", 3, 3, u"\uFFFD\uFFFD\uFFFD"},
    {"utf8_truncated_sequence_is_one_replacement", CP_UTF8, 0, "\xE4\xBA!", 3, 2, u"\uFFFD!"},
    {"utf8_past_the_last_code_point", CP_UTF8, 0, "\xF4\x90\x80\x80", 4, 4,
     u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"utf8_strict_fails", CP_UTF8, MB_ERR_INVALID_CHARS, "a\xE4\xBA", 3, 0, u""},
    {"unknown_code_page", 1252, 0, "abc", 3, 0, u""},
    {"empty_input_fails", CP_ACP, 0, "", 0, 0, u""},
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ConvertsIntoALargeBuffer) {
  const DecodeCase& c = GetParam();
  std::vector<WCHAR> buffer(32, kUntouched);
  const int n = MultiByteToWideChar(c.codePage, c.flags, c.bytes.data(), c.length, buffer.data(),
                                    static_cast<int>(buffer.size()));
  ASSERT_EQ(n, c.result);
  EXPECT_EQ(std::u16string(buffer.data(), n), c.wide);
  // For rows with result 0 this looks at the first unit, so a strict failure on "a\x88" must not
  // have written even the valid "a".
  EXPECT_EQ(buffer[n], kUntouched);
}

TEST_P(DecodeTest, SizeQueryMatchesTheConversion) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(MultiByteToWideChar(c.codePage, c.flags, c.bytes.data(), c.length, nullptr, 0),
            c.result);
}

// The names become part of the test names, so they have to be unique within the table and use only
// ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeTest, testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EncodeCase {
  const char* name;
  UINT codePage;
  DWORD flags;
  std::u16string wide;
  int length;  // wideUnits: the unit count or -1
  // Null leaves the choice to the call, which then uses "?".
  const char* defaultChar;
  int result;
  std::string bytes;
  // Compared only for rows that are not UTF-8 and have a nonzero result.
  BOOL usedDefault;
};

std::ostream& operator<<(std::ostream& os, const EncodeCase& c) {
  return os << c.name;
}

// Where several codes mean one character, a fixed one is chosen, as for ⅰ, which gives FA 40. The
// yen sign falls back to 5C without counting as a default, but becomes "?" under
// WC_NO_BEST_FIT_CHARS. A surrogate pair gives one "?", not two. The "utf8" row adds up to 2 + 3 +
// 4 = 9 bytes.
const EncodeCase kEncodeCases[] = {
    {"ascii", CP_ACP, 0, u"abc", 3, nullptr, 3, "abc", FALSE},
    {"ascii_terminated", CP_ACP, 0, u"ab", -1, nullptr, 3, std::string("ab\0", 3), FALSE},
    {"kanji_and_katakana", CP_ACP, 0, u"亜ｱ一", 3, nullptr, 5, "\x88\x9F\xB1\x88\xEA", FALSE},
    {"backslash_stays_5c", 932, 0, u"\\", 1, nullptr, 1, "\x5C", FALSE},
    {"special_characters_back_to_single_bytes", CP_ACP, 0, u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3", 5,
     nullptr, 5, "\x80\xA0\xFD\xFE\xFF", FALSE},
    {"duplicates_choose_the_jis_row", CP_ACP, 0, u"≒∵", 2, nullptr, 4, "\x81\xE0\x81\xE6", FALSE},
    {"duplicates_choose_the_ibm_extension", CP_ACP, 0, u"ⅰ", 1, nullptr, 2, "\xFA\x40", FALSE},
    {"best_fit_yen_sign", CP_ACP, 0, u"¥", 1, nullptr, 1, "\x5C", FALSE},
    {"no_best_fit_uses_the_default", CP_ACP, WC_NO_BEST_FIT_CHARS, u"¥", 1, nullptr, 1, "?", TRUE},
    {"no_code_becomes_question_mark", CP_ACP, 0, u"aé", 2, nullptr, 2, "a?", TRUE},
    {"given_default_char", CP_ACP, 0, u"é", 1, "*", 1, "*", TRUE},
    {"double_byte_default_char", CP_ACP, 0, u"é", 1, "\x81\x45", 2, "\x81\x45", TRUE},
    {"lone_surrogate_has_no_code", CP_ACP, 0, u"\xD800x", 2, nullptr, 2, "?x", TRUE},
    {"pair_is_one_character", CP_ACP, 0, u"\U0001F600", 2, nullptr, 1, "?", TRUE},
    {"utf8", CP_UTF8, 0, u"é亜\U0001F600", 4, nullptr, 9, "\xC3\xA9\xE4\xBA\x9C\xF0\x9F\x98\x80",
     FALSE},
    {"utf8_lone_surrogate_is_replaced", CP_UTF8, 0, u"\xDC00", 1, nullptr, 3, "\xEF\xBF\xBD",
     FALSE},
    {"utf8_strict_fails_on_lone_surrogate", CP_UTF8, WC_ERR_INVALID_CHARS, u"a\xDC00", 2, nullptr,
     0, "", FALSE},
    {"utf8_refuses_a_default_char", CP_UTF8, 0, u"a", 1, "?", 0, "", FALSE},
    {"unknown_code_page", 437, 0, u"a", 1, nullptr, 0, "", FALSE},
    {"empty_input_fails", CP_ACP, 0, u"", 0, nullptr, 0, "", FALSE},
};

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, ConvertsIntoALargeBuffer) {
  const EncodeCase& c = GetParam();
  std::string buffer(32, kUntouchedByte);
  // Neither TRUE nor FALSE, so the comparison below fails unless the call really writes the flag.
  BOOL usedDefault = 7;
  // Win32 wants this pointer to be null for CP_UTF8; passing it would make the UTF-8 rows fail for
  // the wrong reason.
  BOOL* usedDefaultArg = c.codePage == CP_UTF8 ? nullptr : &usedDefault;
  const int n = WideCharToMultiByte(c.codePage, c.flags, c.wide.data(), c.length, buffer.data(),
                                    static_cast<int>(buffer.size()), c.defaultChar, usedDefaultArg);
  ASSERT_EQ(n, c.result);
  EXPECT_EQ(buffer.substr(0, n), c.bytes);
  EXPECT_EQ(buffer[n], kUntouchedByte);
  if (usedDefaultArg != nullptr && c.result != 0) {
    EXPECT_EQ(usedDefault, c.usedDefault);
  }
}

TEST_P(EncodeTest, SizeQueryMatchesTheConversion) {
  const EncodeCase& c = GetParam();
  EXPECT_EQ(WideCharToMultiByte(c.codePage, c.flags, c.wide.data(), c.length, nullptr, 0,
                                c.defaultChar, nullptr),
            c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodeTest, testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A short buffer makes the call return 0, yet the characters that fit are written: two units take
// 亜 and 漢, and the rest keeps its marker.
TEST(ShortBuffer, DecodeKeepsTheWholeCharactersThatFit) {
  const char kanji[] = "\x88\x9F\x8A\xBF\x8E\x9A";
  std::u16string buffer(4, kUntouched);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kanji, 6, buffer.data(), 2), 0);
  EXPECT_EQ(buffer, (std::u16string{u'亜', u'漢', kUntouched, kUntouched}));
}

// "a" and the pair need 3 units. With 2 allowed, the second one stays free instead of receiving
// half a pair.
TEST(ShortBuffer, DecodeDoesNotSplitASurrogatePair) {
  std::u16string buffer(3, kUntouched);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xF0\x9F\x98\x80", 5, buffer.data(), 2), 0);
  EXPECT_EQ(buffer, (std::u16string{u'a', kUntouched, kUntouched}));
}

// The length -1 asks for 4 units including the terminator, so 3 is too short even though every
// letter is stored.
TEST(ShortBuffer, DecodeOfAsciiLeavesNoRoomForTheTerminator) {
  std::u16string buffer(4, kUntouched);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, buffer.data(), 3), 0);
  EXPECT_EQ(buffer, (std::u16string{u'a', u'b', u'c', kUntouched}));
}

// "a" and 亜 use 3 of the 4 bytes; 漢 needs two more, so the last byte stays unused.
TEST(ShortBuffer, EncodeDoesNotSplitADoubleByteCharacter) {
  std::string buffer(4, kUntouchedByte);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a亜漢", 3, buffer.data(), 4, nullptr, nullptr), 0);
  EXPECT_EQ(buffer, "a\x88\x9F#");
}

// é takes 2 bytes and 亜 needs 3, but only 2 are left, so neither of them is written.
TEST(ShortBuffer, EncodeDoesNotSplitAUtf8Sequence) {
  std::string buffer(4, kUntouchedByte);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"é亜", 2, buffer.data(), 4, nullptr, nullptr), 0);
  EXPECT_EQ(buffer, "\xC3\xA9##");
}

// Both lengths are -1, so the sizes include the terminator: 1 + 1 units and 2 + 1 bytes. No spare
// element is needed.
TEST(ShortBuffer, ExactFitSucceeds) {
  std::u16string wide(2, kUntouched);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x88\x9F", -1, wide.data(), 2), 2);
  EXPECT_EQ(wide, std::u16string(u"亜\0", 2));
  std::string bytes(3, kUntouchedByte);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"亜", -1, bytes.data(), 3, nullptr, nullptr), 3);
  EXPECT_EQ(bytes, std::string("\x88\x9F\0", 3));
}

// Each call spoils one argument and keeps the others valid: a null source, a negative length other
// than -1, a negative buffer size, or a null buffer with a nonzero size.
TEST(BadArguments, FailWithoutTouchingTheBuffer) {
  WCHAR wide[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, 3, wide, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -2, wide, 4), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, wide, -1), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 3, nullptr, 4), 0);
  EXPECT_EQ(wide[0], kUntouched);
  char bytes[4] = {kUntouchedByte, kUntouchedByte, kUntouchedByte, kUntouchedByte};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, nullptr, 1, bytes, 4, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", -3, bytes, 4, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a", 1, nullptr, 4, nullptr, nullptr), 0);
  EXPECT_EQ(bytes[0], kUntouchedByte);
}

TEST(Helpers, ConvertWholeStrings) {
  const std::u16string mixed = u"a\\~ｶﾅ漢字①\U0001F600é";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(mixed)), mixed);
  EXPECT_EQ(Utf16ToUtf8(u"é"), "\xC3\xA9");
  EXPECT_EQ(Utf8ToUtf16("\xFF"), u"\uFFFD");
  // é has no CP932 code, so it becomes "?" and this direction can lose text, unlike the UTF-8
  // round trip above.
  EXPECT_EQ(Utf16ToAnsi(u"漢ｶ\\é"), "\x8A\xBF\xB6\\?");
  EXPECT_EQ(AnsiToUtf16("\x8A\xBF\xB6\\\x80"), u"漢ｶ\\\u0080");
  // The helper converts by the string's size, so a NUL inside does not end it.
  EXPECT_EQ(AnsiToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(Threads, ConvertAtOnceFromManyThreads) {
  std::vector<std::thread> threads;
  // One counter per thread, so no two threads write the same element; they are read only after
  // every join.
  std::vector<int> failures(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < 200; ++i) {
        WCHAR wide[8];
        char bytes[8];
        const int units = MultiByteToWideChar(CP_ACP, 0, "\x8A\xBF\xB6", 3, wide, 8);
        const int n = WideCharToMultiByte(CP_ACP, 0, wide, units, bytes, 8, nullptr, nullptr);
        // The three bytes are 漢 (8A BF) and ｶ (B6), hence two units, and encoding them has to give
        // the same bytes back.
        if (units != 2 || std::string(bytes, n) != "\x8A\xBF\xB6") ++failures[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace platform
