// Full path names and the current directory, from a current directory whose name is not
// ASCII, so that the UTF-8 <-> UTF-16 crossing is exercised as well, and from one whose name
// is not UTF-8.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/system/system.h"
#include "platform/text/codepage.h"

namespace platform {
namespace {

// Runs the current-directory and full-path calls against real folders made under /tmp. The fixture
// enters a fresh folder with a non-ASCII name before a test and goes back afterwards, so expected
// results are built from its stored paths. The calls give the length without the terminator on
// success, the needed size including it when the buffer is short, and 0 on failure. Buffers
// prefilled with this marker unit show whether a short call wrote anything. The current directory
// belongs to the whole process, so a test that changes it relies on TearDown to restore it.
constexpr WCHAR kUntouched = 0xABCD;

// Enters a fresh folder "<tmp>/guvkit_paths_XXXXXX/漢字" and leaves it again.
class PathsTest : public testing::Test {
 protected:
  void SetUp() override {
    char parentTemplate[] = "/tmp/guvkit_paths_XXXXXX";
    ASSERT_NE(mkdtemp(parentTemplate), nullptr);
    parent_ = parentTemplate;
    folder_ = parent_ + "/漢字";
    ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
    char previous[4096];
    // Read before the chdir below, since TearDown needs the directory the process started in.
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    previous_ = previous;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
  }
  void TearDown() override {
    // rmdir removes only empty folders, so the process leaves first, the child goes before the
    // parent, and a test has to delete whatever it adds under parent_.
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    rmdir(folder_.c_str());
    rmdir(parent_.c_str());
  }
  std::u16string Folder() const { return Utf8ToUtf16(folder_); }
  std::u16string Parent() const { return Utf8ToUtf16(parent_); }

  std::string previous_;
  std::string parent_;
  std::string folder_;
};

TEST_F(PathsTest, CurrentDirectoryIsReadInUtf16) {
  WCHAR buffer[512];
  const DWORD n = GetCurrentDirectory(512, buffer);
  EXPECT_EQ(std::u16string(buffer, n), Folder());
  EXPECT_EQ(buffer[n], 0);
}

TEST_F(PathsTest, CurrentDirectoryTooSmallReportsTheNeededSize) {
  const DWORD length = static_cast<DWORD>(Folder().size());
  std::u16string buffer(length + 1, kUntouched);
  EXPECT_EQ(GetCurrentDirectory(0, nullptr), length + 1);
  // A buffer of `length` units lacks room for the terminator alone, the largest size that still
  // has to fail.
  EXPECT_EQ(GetCurrentDirectory(length, buffer.data()), length + 1);
  EXPECT_EQ(buffer, std::u16string(length + 1, kUntouched));
  EXPECT_EQ(GetCurrentDirectory(length + 1, buffer.data()), length);
}

TEST_F(PathsTest, CurrentDirectoryPathIsTheBytes) {
  EXPECT_EQ(CurrentDirectoryPath(), folder_);
}

// A name on disk that is not UTF-8 has no UTF-16 form: the UTF-16 calls fail instead of
// naming another directory, and the bytes still name it.
TEST_F(PathsTest, NameThatIsNotUtf8HasNoUtf16Form) {
  const std::string latin1 = parent_ + "/caf\xe9";
  ASSERT_EQ(mkdir(latin1.c_str(), 0700), 0);
  ASSERT_EQ(chdir(latin1.c_str()), 0);
  const std::string bytes = CurrentDirectoryPath();
  WCHAR buffer[512];
  const DWORD current = GetCurrentDirectory(512, buffer);
  const DWORD full = GetFullPathName(u"a.png", 512, buffer, nullptr);
  const DWORD absolute = GetFullPathName(u"/abs/a.png", 512, buffer, nullptr);
  // The results above were taken while the odd folder was current; leaving and removing it before
  // the checks lets TearDown find parent_ empty.
  ASSERT_EQ(chdir(folder_.c_str()), 0);
  rmdir(latin1.c_str());
  EXPECT_EQ(bytes, latin1);
  EXPECT_EQ(current, 0u);
  EXPECT_EQ(full, 0u);
  // An absolute name does not need the current directory, so it still works here: "/abs/a.png" is
  // 10 units.
  EXPECT_EQ(absolute, 10u);
}

TEST_F(PathsTest, SetCurrentDirectoryTakesUtf16) {
  ASSERT_TRUE(SetCurrentDirectory(Parent().c_str()));
  WCHAR buffer[512];
  EXPECT_EQ(std::u16string(buffer, GetCurrentDirectory(512, buffer)), Parent());
  EXPECT_TRUE(SetCurrentDirectory(u"漢字"));
  EXPECT_EQ(std::u16string(buffer, GetCurrentDirectory(512, buffer)), Folder());
  EXPECT_FALSE(SetCurrentDirectory(u"no such folder"));
  EXPECT_FALSE(SetCurrentDirectory(u""));
  // A lone surrogate would become U+FFFD, the name of another folder.
  ASSERT_EQ(mkdir((parent_ + "/\xef\xbf\xbd").c_str(), 0700), 0);
  // From folder_ this leads to parent_ plus the bad unit. The U+FFFD folder made above exists
  // there, so a failure cannot be blamed on a missing target.
  const char16_t lone[] = {u'.', u'.', u'/', 0xD800, 0};
  EXPECT_FALSE(SetCurrentDirectory(lone));
  rmdir((parent_ + "/\xef\xbf\xbd").c_str());
  EXPECT_EQ(std::u16string(buffer, GetCurrentDirectory(512, buffer)), Folder());
}

struct FullPathCase {
  const char16_t* name;
  // The expected result and file part: "%c" stands for the current directory, "%p" for its
  // parent and "%n" for the parent's own name.
  const char16_t* full;
  const char16_t* filePart;  // null when the result has none
};

// The folder "sub" is not created, so names are resolved as text. A trailing slash is kept and
// means no file part, while "sub/." loses its dot and has "sub" as file part. ".." at the root
// stays at the root.
const FullPathCase kFullPathCases[] = {
    {u"a.png", u"%c/a.png", u"a.png"},
    {u"./a.png", u"%c/a.png", u"a.png"},
    {u"sub/../a.png", u"%c/a.png", u"a.png"},
    {u"../b.bmp", u"%p/b.bmp", u"b.bmp"},
    {u"sub//x/./y.jpg", u"%c/sub/x/y.jpg", u"y.jpg"},
    {u".", u"%c", u"漢字"},
    {u"..", u"%p", u"%n"},
    {u"sub/", u"%c/sub/", nullptr},
    {u"sub/.", u"%c/sub", u"sub"},
    {u"/abs/./p/../q.gif", u"/abs/q.gif", u"q.gif"},
    {u"/", u"/", nullptr},
    {u"/../..", u"/", nullptr},
    {u"/x/", u"/x/", nullptr},
    {u"/x//", u"/x/", nullptr},
    {u"ｶﾅ 名前.tif", u"%c/ｶﾅ 名前.tif", u"ｶﾅ 名前.tif"},
};

// Replaces the first occurrence of each key; a pattern without keys comes back unchanged. For the
// parent "/tmp/guvkit_paths_ab12cd", "%n" becomes "guvkit_paths_ab12cd".
std::u16string Expand(std::u16string pattern, const std::u16string& current,
                      const std::u16string& parent) {
  const std::u16string parentName = parent.substr(parent.rfind(u'/') + 1);
  for (auto [key, value] :
       {std::pair{u"%c", &current}, std::pair{u"%p", &parent}, std::pair{u"%n", &parentName}}) {
    const std::size_t at = pattern.find(key);
    if (at != std::u16string::npos) pattern.replace(at, 2, *value);
  }
  return pattern;
}

TEST_F(PathsTest, FullPathCases) {
  for (const FullPathCase& c : kFullPathCases) {
    SCOPED_TRACE(Utf16ToUtf8(c.name));
    const std::u16string expected = Expand(c.full, Folder(), Parent());
    WCHAR buffer[512];
    // Starts as a non-null pointer, so a null seen afterwards must have been written by the call.
    WCHAR* filePart = &buffer[511];
    const DWORD n = GetFullPathName(c.name, 512, buffer, &filePart);
    EXPECT_EQ(std::u16string(buffer, n), expected);
    EXPECT_EQ(buffer[n], 0);
    if (c.filePart == nullptr) {
      EXPECT_EQ(filePart, nullptr);
    } else {
      ASSERT_NE(filePart, nullptr);
      EXPECT_EQ(std::u16string(filePart), Expand(c.filePart, Folder(), Parent()));
    }
  }
}

TEST_F(PathsTest, FullPathTooSmallReportsTheNeededSizeAndTouchesNothing) {
  const std::u16string expected = Folder() + u"/a.png";
  const auto length = static_cast<DWORD>(expected.size());
  std::u16string buffer(length + 1, kUntouched);
  WCHAR* filePart = nullptr;
  EXPECT_EQ(GetFullPathName(u"a.png", 0, nullptr, nullptr), length + 1);
  EXPECT_EQ(GetFullPathName(u"a.png", length, buffer.data(), &filePart), length + 1);
  EXPECT_EQ(buffer, std::u16string(length + 1, kUntouched));
  EXPECT_EQ(filePart, nullptr);
  EXPECT_EQ(GetFullPathName(u"a.png", length + 1, buffer.data(), &filePart), length);
  // "a.png" is five units long, so the file part starts five units before the end of the result.
  EXPECT_EQ(filePart, buffer.data() + length - 5);
}

TEST_F(PathsTest, EmptyOrNullNameFails) {
  WCHAR buffer[16];
  EXPECT_EQ(GetFullPathName(u"", 16, buffer, nullptr), 0u);
  EXPECT_EQ(GetFullPathName(nullptr, 16, buffer, nullptr), 0u);
}

}  // namespace
}  // namespace platform
