// Log file names and the carriage return before each line feed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_folder.h"
#include "textwindow/log_text.h"

namespace {

// One row of the naming table: what goes into LogFilePath and the whole path that must come out.
struct NameCase {
  const char* directory;
  int instance;
  int index;
  const char* expected;
};

// The two numbers are joined in decimal without padding: instance 1 with index 23 gives "123",
// instance 0 with index 123 gives "0123", so the leading 0 keeps them apart. Directory bytes pass
// through untouched, valid UTF-8 or not.
TEST(LogName, NumbersFollowEachOtherWithoutSeparatorAfterTheDirectoryAsItIs) {
  const NameCase cases[] = {{"/tmp/run/", 0, 12, "/tmp/run/GUVKIT012.LOG"},
                            {"/tmp/run/", 1, 23, "/tmp/run/GUVKIT123.LOG"},
                            {"/tmp/run/", 0, 123, "/tmp/run/GUVKIT0123.LOG"},
                            {"/tmp/run/", 9, 255, "/tmp/run/GUVKIT9255.LOG"},
                            {"/tmp/caf\xc3\xa9/", 0, 0, "/tmp/caf\xc3\xa9/GUVKIT00.LOG"},
                            {"/tmp/caf\xe9/", 0, 1, "/tmp/caf\xe9/GUVKIT01.LOG"},
                            {"", 2, 3, "GUVKIT23.LOG"}};
  for (const NameCase& c : cases) {
    EXPECT_EQ(textwindow::LogFilePath(c.directory, c.instance, c.index), c.expected);
  }
}

// The file is closed before it is read back, and read in binary so that carriage returns stay
// visible.
std::string Written(const std::string& text) {
  ScratchFolder folder;
  const std::string path = folder.File("log");
  auto file = platform::AppendingFile::Open(path, false);
  EXPECT_EQ(textwindow::WriteLogText(*file, text.data(), text.size()), 0);
  EXPECT_EQ(file->Close(), 0);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LogText, EveryLineFeedGetsACarriageReturn) {
  EXPECT_EQ(Written("a\nbc\n\n"), "a\r\nbc\r\n\r\n");
  EXPECT_EQ(Written("no end"), "no end");
  EXPECT_EQ(Written("\r\n"), "\r\r\n");  // as a text stream writes it
  // The length is passed because the literal holds a zero byte, where a plain C string would end:
  // 4 bytes go in, 5 come out.
  EXPECT_EQ(Written(std::string("x\0y\n", 4)), std::string("x\0y\r\n", 5));
  EXPECT_EQ(Written(""), "");
}

}  // namespace
