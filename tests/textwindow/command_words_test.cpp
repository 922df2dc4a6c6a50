// Command mode's words: exact, case and blanks counting.
#include <gtest/gtest.h>

#include "textwindow/command_words.h"

namespace {

using textwindow::Command;

// A line and the command that ParseCommand must make of it.
struct WordCase {
  const char* line;
  Command command;
};

class Words : public testing::TestWithParam<WordCase> {};

// The line is added to the failure message because the cases have only numbers for names.
TEST_P(Words, LineMustBeTheWordExactly) {
  EXPECT_EQ(textwindow::ParseCommand(GetParam().line), GetParam().command) << GetParam().line;
}

// Each valid word once, then near misses: capitals, a blank on either side, another spelling,
// nothing at all. "version" starts with "ver", so comparing only the beginning of the line would
// fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, Words,
    testing::Values(WordCase{"exit", Command::kExit}, WordCase{"start", Command::kStart},
                    WordCase{"help", Command::kHelp}, WordCase{"ver", Command::kVersion},
                    WordCase{"color", Command::kColour}, WordCase{"EXIT", Command::kInvalid},
                    WordCase{" exit", Command::kInvalid}, WordCase{"exit ", Command::kInvalid},
                    WordCase{"colour", Command::kInvalid}, WordCase{"", Command::kInvalid},
                    WordCase{"version", Command::kInvalid}));

}  // namespace
