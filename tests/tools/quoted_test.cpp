// How the runner's messages show what it read: escaped to one printable line, cut when long.
#include "tools/script/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// std::string's own fill constructor repeats a single character, while the last case below needs
// the four-character piece "\x00" repeated. Zero times gives an empty string.
std::string Repeated(const std::string& piece, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += piece;
  return all;
}

struct QuotedCase {
  const char* what;
  std::string text;
  std::string shown;
};

// A failing case is shown by its description, because the text itself may hold control bytes or be
// a megabyte long.
void PrintTo(const QuotedCase& c, std::ostream* os) {
  *os << c.what;
}

class QuotedTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, ShowsTextAsOneEscapedLine) {
  EXPECT_EQ(Quoted(GetParam().text), GetParam().shown);
}

// kQuotedUnits is 64, as the 65 bytes of the case one beyond it show. The limit counts units of
// the input and not the characters shown: the megabyte of zeros is cut after 64 of them, shown as
// 256 characters, and the note gives the full size, 1 << 20. The C1 control is well-formed UTF-8
// but is escaped all the same; its literal is split because a following "b" would be read as part
// of the hex escape. Malformed sequences are escaped byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedTest,
    testing::Values(QuotedCase{"plain", "frobnicate", R"("frobnicate")"},
                    QuotedCase{"empty", "", R"("")"},
                    QuotedCase{"quote and backslash", R"(a"b\c)", R"("a\"b\\c")"},
                    QuotedCase{"named escapes", "a\tb\nc\rd", R"("a\tb\nc\rd")"},
                    QuotedCase{"NUL", std::string("a\0b", 3), R"("a\x00b")"},
                    QuotedCase{"escape and DEL", "\x1b[2J\x7f", R"("\x1B[2J\x7F")"},
                    QuotedCase{"C1 control",
                               "a\xc2\x9b"
                               "b",
                               R"("a\xC2\x9Bb")"},
                    QuotedCase{"well-formed UTF-8", "caf\xc3\xa9 \xe3\x81\x82 \xf0\x9f\x98\x80",
                               "\"caf\xc3\xa9 \xe3\x81\x82 \xf0\x9f\x98\x80\""},
                    QuotedCase{"stray bytes", "\xff\xfe\x80", R"("\xFF\xFE\x80")"},
                    QuotedCase{"cut character", "a\xe3\x81", R"("a\xE3\x81")"},
                    QuotedCase{"overlong form", "\xc0\xaf", R"("\xC0\xAF")"},
                    QuotedCase{"surrogate", "\xed\xa0\x80", R"("\xED\xA0\x80")"},
                    QuotedCase{"above U+10FFFF", "\xf4\x90\x80\x80", R"("\xF4\x90\x80\x80")"},
                    QuotedCase{"exactly the limit", std::string(kQuotedUnits, 'z'),
                               "\"" + std::string(kQuotedUnits, 'z') + "\""},
                    QuotedCase{"one beyond the limit", std::string(kQuotedUnits + 1, 'z'),
                               "\"" + std::string(kQuotedUnits, 'z') + "...\" (65 bytes)"},
                    QuotedCase{"a megabyte", std::string(1 << 20, '\0'),
                               "\"" + Repeated("\\x00", kQuotedUnits) + "...\" (1048576 bytes)"}));

}  // namespace
