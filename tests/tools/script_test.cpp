// The runner's script syntax: words, quotes, escapes, comments, malformed lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/script/script.h"

namespace {

using Words = std::vector<std::string>;

struct SplitCase {
  std::string line;
  Words words;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; a failing case then prints its script line.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.line;
}

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, Words) {
  Words words;
  std::string error;
  // A false return stops the test here, since the words are only compared after a successful
  // split.
  ASSERT_TRUE(SplitScriptLine(GetParam().line, &words, &error)) << error;
  EXPECT_EQ(words, GetParam().words);
}

// A # opens a comment only as the first character after leading blanks; elsewhere it is kept, as
// in "button #5". Blank and comment lines succeed with no words, while "" in quotes gives an empty
// word. In the raw strings \t is a backslash and a letter, which the splitter must turn into a
// real tab.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(SplitCase{"click main 10 20", {"click", "main", "10", "20"}},
                    SplitCase{"  \tsettle  \r", {"settle"}}, SplitCase{"", {}},
                    SplitCase{"# a comment", {}}, SplitCase{"  \t# an indented comment", {}},
                    SplitCase{"key S main # Start", {"key", "S", "main", "#", "Start"}},
                    SplitCase{"button #5", {"button", "#5"}},
                    SplitCase{"type a#b", {"type", "a#b"}},
                    SplitCase{R"(type "two words")", {"type", "two words"}},
                    SplitCase{R"(type "a\tb\nc\"d\\e")", {"type", "a\tb\nc\"d\\e"}},
                    SplitCase{R"(x "" y)", {"x", "", "y"}},
                    SplitCase{R"(expect-state status "# not a comment")",
                              {"expect-state", "status", "# not a comment"}},
                    SplitCase{"type \"\xe3\x81\x82 b\"", {"type", "\xe3\x81\x82 b"}}));

TEST(SplitTest, RefusesMalformedQuotes) {
  Words words;
  std::string error;
  EXPECT_FALSE(SplitScriptLine(R"(type "open)", &words, &error));
  EXPECT_FALSE(SplitScriptLine(R"(type "bad \q escape")", &words, &error));
  // The raw string ends in the backslash itself, so the escape has no character after it and the
  // quote is never closed.
  EXPECT_FALSE(SplitScriptLine(R"(type "ends in \)", &words, &error));
}

TEST(ParseScriptTest, KeepsLineNumbersOfCommandLines) {
  std::vector<ScriptLine> lines;
  std::string error;
  // Blank and comment lines count but yield no entry: start is the fourth line, and exit the fifth
  // although no newline ends it.
  ASSERT_TRUE(ParseScript("settle\n\n# note\nstart\r\nexit", &lines, &error));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].words, Words{"start"});
  EXPECT_EQ(lines[2].number, 5);
}

TEST(ParseScriptTest, NamesTheBadLine) {
  std::vector<ScriptLine> lines;
  std::string error;
  EXPECT_FALSE(ParseScript("settle\nsettle\ntype \"x\n", &lines, &error));
  EXPECT_EQ(error, "line 3: unterminated quoted argument");
}

}  // namespace
