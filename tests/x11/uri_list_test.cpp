// Which lines of a dragged text/uri-list become file paths, and how they are decoded.
#include "platform/backend/x11/uri_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::x11 {
namespace {

using Paths = std::vector<std::string>;

TEST(UriList, FileUrisOfThisMachineBecomeDecodedPaths) {
  const struct {
    const char* list;
    Paths paths;
  } cases[] = {
      {"file:///tmp/a.png\r\n", {"/tmp/a.png"}},
      {"file:///tmp/a.png", {"/tmp/a.png"}},
      {"file://localhost/tmp/a%20b.png\r\n", {"/tmp/a b.png"}},
      {"file://LocalHost/x\r\n", {"/x"}},
      {"file://workstation/x\r\n", {"/x"}},
      {"file://WorkStation/x\r\n", {"/x"}},
      {"FILE:///x\r\n", {"/x"}},
      {"file:/x\r\n", {"/x"}},
      {"file:///%E7%94%BB%E5%83%8F%201.bmp\r\n", {"/画像 1.bmp"}},
      {"file:///a%2fb%2Fc\r\n", {"/a/b/c"}},
      {"file:///percent%25sign\r\n", {"/percent%sign"}},
      {"file:///a.png?size=2#top\r\n", {"/a.png"}},
      // Several, in order; bare line feeds too; comments and empty lines are not URIs.
      {"file:///a\r\nfile:///b\r\n", {"/a", "/b"}},
      {"file:///a\nfile:///b\n", {"/a", "/b"}},
      {"# dragged from a file manager\r\n\r\nfile:///a\r\n", {"/a"}},
      // Other machines, other schemes and broken URIs are skipped, the rest kept.
      {"file://elsewhere/a\r\nfile:///b\r\n", {"/b"}},
      {"http://example.com/a.png\r\nfile:///b\r\n", {"/b"}},
      {"smb://server/share/a.png\r\n", {}},
      {"file://workstation\r\n", {}},
      {"file:relative/a.png\r\n", {}},
      {"fil:///a\r\n", {}},
      {"file:///a%2\r\n", {}},
      {"file:///a%\r\n", {}},
      {"file:///a%zz\r\n", {}},
      {"file:///a%00b\r\n", {}},
      {"", {}},
      {"\r\n\r\n", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePathsOfUriList(c.list, "workstation"), c.paths) << c.list;
  }
}

TEST(UriList, WithoutAHostNameOnlyLocalFileUrisCount) {
  EXPECT_EQ(FilePathsOfUriList("file:///a\r\nfile://localhost/b\r\nfile://x/c\r\n", ""),
            (Paths{"/a", "/b"}));
}

}  // namespace
}  // namespace platform::x11
