// The directories recorded at start-up: kept as the file system's bytes whatever their names
// hold, with the forms they are shown in beside them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/process_values.h"
#include "platform/text/codepage.h"
#include "runtime/directories.h"

namespace {

// Paths are plain byte strings here, so the comparison involves no code page.
struct SeparatorCase {
  std::string path;
  std::string expected;
};

// A slash is added only where one is lacking. The empty path stays empty, because a slash alone
// would turn it into the root directory. The name of 5000 bytes checks that long paths are not
// cut.
TEST(WithSeparatorTest, EndsInOneSlash) {
  const std::string longName = "/" + std::string(5000, 'x');
  const SeparatorCase cases[] = {{"/home/user", "/home/user/"},
                                 {"/", "/"},
                                 {"/tmp/", "/tmp/"},
                                 {"", ""},
                                 {"/caf\xc3\xa9", "/caf\xc3\xa9/"},
                                 {longName, longName + "/"}};
  for (const SeparatorCase& c : cases) {
    EXPECT_EQ(WithSeparator(c.path), c.expected) << c.path.size() << " bytes";
  }
}

// `name` and `shown` are given separately because the second cannot always be turned back into the
// first, as the "not utf8" case shows.
struct DirectoryCase {
  const char* what;
  std::string name;  // the directory's bytes on disk
  std::u16string shown;
};

void PrintTo(const DirectoryCase& c, std::ostream* os) {
  *os << c.what;
}

// Starts in a fresh "<tmp>/guvkit_start_XXXXXX/<name>" and leaves it again.
class StartDirectoriesTest : public testing::TestWithParam<DirectoryCase> {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X's in place with the name it chose.
    char parent[] = "/tmp/guvkit_start_XXXXXX";
    ASSERT_NE(mkdtemp(parent), nullptr);
    parent_ = parent;
    folder_ = parent_ + "/" + GetParam().name;
    ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
    // Must be remembered before chdir, as TearDown goes back to it.
    previous_ = std::filesystem::current_path();
    ASSERT_EQ(chdir(folder_.c_str()), 0);
  }
  void TearDown() override {
    // Leaves the folder before deleting it; otherwise the process would stand in a removed
    // directory and the next SetUp could not read its current path.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(parent_);
  }

  std::filesystem::path previous_;
  std::string parent_;
  std::string folder_;
};

TEST_P(StartDirectoriesTest, KeepTheBytesAndShowThroughTheCodePage) {
  // Records the process's current directory, so it has to come after the chdir in SetUp.
  ReadStartDirectories();
  // Only the start directory carries the closing slash; the load and save directories are recorded
  // without it.
  EXPECT_EQ(StartDirectoryPath, folder_ + "/");
  EXPECT_EQ(LoadDirectoryPath, folder_);
  EXPECT_EQ(SaveDirectoryPath, folder_);
  const std::u16string shown = platform::Utf8ToUtf16(parent_) + u"/" + GetParam().shown;
  EXPECT_EQ(std::u16string(StartDirectory), shown + u"/");
  EXPECT_EQ(std::u16string(LoadDirectory), shown);
  // The ANSI form is expected to come from the UTF-16 form, not from the bytes on disk, so
  // characters the code page lacks are replaced in the same way on both sides.
  EXPECT_EQ(std::string(StartDirectoryAnsi), platform::Utf16ToAnsi(shown + u"/"));
  EXPECT_EQ(std::string(SaveDirectoryAnsi), platform::Utf16ToAnsi(shown));
}

// In the last case the lone byte 0xE9 is not valid UTF-8: it is shown as U+FFFD, while the
// recorded path still holds the byte itself.
INSTANTIATE_TEST_SUITE_P(Names, StartDirectoriesTest,
                         testing::Values(DirectoryCase{"ascii", "plain", u"plain"},
                                         DirectoryCase{"japanese", "\xe6\xbc\xa2\xe5\xad\x97",
                                                       u"漢字"},
                                         DirectoryCase{"accent", "caf\xc3\xa9", u"café"},
                                         DirectoryCase{"emoji", "\xf0\x9f\x98\x80", u"😀"},
                                         DirectoryCase{"not utf8", "caf\xe9", u"caf\ufffd"}),
                         [](const testing::TestParamInfo<DirectoryCase>& info) {
                           std::string name = info.param.what;
                           // googletest allows only letters, digits and underscores in these
                           // names, so "not utf8" becomes "not_utf8".
                           for (char& c : name) c = c == ' ' ? '_' : c;
                           return name;
                         });

// A directory whose shown form does not fit its buffer is shown as nothing, never cut short;
// its bytes are kept whole.
TEST(StartDirectoriesLengthTest, TooLongToShowIsKeptWhole) {
  const std::filesystem::path previous = std::filesystem::current_path();
  char parent[] = "/tmp/guvkit_start_XXXXXX";
  ASSERT_NE(mkdtemp(parent), nullptr);
  std::string folder = parent;
  // Four nested folders add 4 * 101 = 404 bytes to the parent's 24. The length is spread over
  // levels because file systems commonly limit a single name to 255 bytes.
  for (int i = 0; i < 4; ++i) {
    folder += "/" + std::string(100, 'd');
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  }
  ASSERT_EQ(chdir(folder.c_str()), 0);
  ReadStartDirectories();
  // Goes back and cleans up before the checks, which need only the recorded values.
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(parent);
  EXPECT_EQ(StartDirectoryPath, folder + "/");
  // A zero in the first place means an empty text, not the beginning of the path.
  EXPECT_EQ(StartDirectory[0], 0);
  EXPECT_EQ(StartDirectoryAnsi[0], 0);
}

}  // namespace
