// Log file names and the carriage return before each line feed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "textwindow/log_text.h"

namespace {

struct NameCase {
  int instance;
  int index;
  const char* expected;
};

class LogName : public testing::TestWithParam<NameCase> {};

TEST_P(LogName, NumbersFollowEachOtherWithoutSeparator) {
  char name[64];
  ASSERT_TRUE(textwindow::FormatLogFileName(name, sizeof name, "/tmp/run/", GetParam().instance,
                                            GetParam().index));
  EXPECT_STREQ(name, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogName,
                         testing::Values(NameCase{0, 12, "/tmp/run/GUVKIT012.LOG"},
                                         NameCase{1, 23, "/tmp/run/GUVKIT123.LOG"},
                                         NameCase{0, 123, "/tmp/run/GUVKIT0123.LOG"},
                                         NameCase{9, 255, "/tmp/run/GUVKIT9255.LOG"}));

TEST(LogName, NameThatDoesNotFitFails) {
  char name[16];
  std::string directory = "/tmp/run/";
  EXPECT_FALSE(textwindow::FormatLogFileName(name, sizeof name, directory.c_str(), 0, 0));
}

std::string Written(const std::string& text) {
  std::FILE* file = std::tmpfile();
  textwindow::WriteLogText(file, text.data(), text.size());
  std::string back(static_cast<std::size_t>(std::ftell(file)), '\0');
  std::rewind(file);
  std::fread(back.data(), 1, back.size(), file);
  std::fclose(file);
  return back;
}

TEST(LogText, EveryLineFeedGetsACarriageReturn) {
  EXPECT_EQ(Written("a\nbc\n\n"), "a\r\nbc\r\n\r\n");
  EXPECT_EQ(Written("no end"), "no end");
  EXPECT_EQ(Written("\r\n"), "\r\r\n");  // as a text stream writes it
  EXPECT_EQ(Written(std::string("x\0y\n", 4)), std::string("x\0y\r\n", 5));
  EXPECT_EQ(Written(""), "");
}

}  // namespace
