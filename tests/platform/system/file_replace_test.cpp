// Replacing a file whole or not at all: on a full disk, beyond the file size limit, into a
// folder that is not there, and killed between the write and the rename, the older file keeps
// every byte and no temporary file stays (but the killed writer's, which the next write removes).
#include "platform/system/file_replace.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/failing_disk.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using Names = std::vector<std::string>;

// Byte i is seed + 7 * i, cut to eight bits, so Pattern(3, 3) holds 3, 10, 17. Two seeds differ at
// every position, which keeps older and newer contents from being mistaken for each other.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

// Built from the iterator range, so zero bytes inside the pattern are kept and do not end the
// text.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

TEST(ReplaceFileContents, WritesANewFileAndReplacesAnOlderOneKeepingItsPermissions) {
  ScratchFolder folder;
  const std::string path = folder.File("picture.png");
  // Compared through EXPECT_TRUE, so that a mismatch does not print a thousand raw bytes.
  ASSERT_EQ(platform::ReplaceFileContents(path, Pattern(1000, 1)), 0);
  EXPECT_TRUE(FileBytes(path) == AsText(Pattern(1000, 1)));
  // An explicit mode makes the later check independent of the umask the file was first created
  // under.
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Ten bytes over a thousand: a replacement that merely overwrote the start would leave 990 older
  // bytes behind.
  ASSERT_EQ(platform::ReplaceFileContents(path, Pattern(10, 2)), 0);
  EXPECT_EQ(FileBytes(path), AsText(Pattern(10, 2)));
  struct stat status;
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(folder.File("")), Names{"picture.png"});
}

TEST(ReplaceFileContents, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  ScratchFolder folder;
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("real"), Pattern(5, 1)), 0);
  // The target is relative, so the link resolves inside the scratch folder itself.
  ASSERT_EQ(symlink("real", folder.File("link").c_str()), 0);
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("link"), Pattern(7, 3)), 0);
  EXPECT_EQ(FileBytes(folder.File("real")), AsText(Pattern(7, 3)));
  struct stat status;
  // stat would follow the link and describe "real". lstat looks at the link, which a rename onto
  // the link's own path would have turned into a regular file.
  ASSERT_EQ(lstat(folder.File("link").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST(ReplaceFileContents, WritesIntoADeviceAsItIs) {
  // /dev/null accepts every write, while /dev/full fails each one with ENOSPC, so the second call
  // shows that a write error comes back as its errno.
  EXPECT_EQ(platform::ReplaceFileContents("/dev/null", Pattern(100, 1)), 0);
  EXPECT_EQ(platform::ReplaceFileContents("/dev/full", Pattern(100, 1)), ENOSPC);
  struct stat status;
  ASSERT_EQ(stat("/dev/full", &status), 0);
  // Renaming a temporary file over the path would have left a regular file here, so the type check
  // tells the two ways of writing apart.
  EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device is still a device";
}

// Each failure: the errno, the older file as it was, nothing else in its folder.
void ExpectOlderFileKept(const std::string& folder, int error, int expected) {
  // The caller must already have stored Pattern(4096, 9) as "older" in this folder, with nothing
  // beside it, and must pass the folder without a trailing slash.
  EXPECT_EQ(error, expected) << strerrordesc_np(error);
  EXPECT_TRUE(FileBytes(folder + "/older") == AsText(Pattern(4096, 9))) << "the older file changed";
  EXPECT_EQ(FolderEntries(folder), Names{"older"});
}

TEST(ReplaceFileContents, OnAFullDiskKeepsTheOlderFile) {
  // 64 KiB holds the 4096 older bytes but not the 256 KiB that follow, so the second write runs
  // out of space partway.
  SmallTmpfs disk(64 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  ASSERT_EQ(platform::ReplaceFileContents(disk.File("older"), Pattern(4096, 9)), 0);
  const int error = platform::ReplaceFileContents(disk.File("older"), Pattern(256 << 10, 4));
  ExpectOlderFileKept(disk.Folder(), error, ENOSPC);
}

TEST(ReplaceFileContents, BeyondTheFileSizeLimitKeepsTheOlderFileAndTheProcessLives) {
  ScratchFolder folder;
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("older"), Pattern(4096, 9)), 0);
  int error = 0;
  {
    // Writing past the process's file size limit raises SIGXFSZ, which ends the process by
    // default; getting EFBIG back shows that the signal did not. The limit of 16 KiB lies below
    // the 64 KiB written, and its object is confined to this block so that the checks run after
    // it.
    FileSizeLimit limit(16 << 10);
    error = platform::ReplaceFileContents(folder.File("older"), Pattern(64 << 10, 4));
  }
  // The helper adds its own slash, so the last character of File("") is cut off first.
  ExpectOlderFileKept(folder.File("").substr(0, folder.File("").size() - 1), error, EFBIG);
}

TEST(ReplaceFileContents, RefusesAMissingFolderAndAFolderAsTheTarget) {
  ScratchFolder folder;
  const std::string root = folder.File("").substr(0, folder.File("").size() - 1);
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("older"), Pattern(4096, 9)), 0);
  // The parent "none" does not exist, and the unchanged listing also shows that it was not created
  // on the way.
  ExpectOlderFileKept(root, platform::ReplaceFileContents(folder.File("none/x"), Pattern(9, 1)),
                      ENOENT);
  ExpectOlderFileKept(root, platform::ReplaceFileContents(root, Pattern(9, 1)), EISDIR);
  // With the trailing slash the last path component is empty, yet the answer has to be the same
  // EISDIR as for the bare folder name.
  ExpectOlderFileKept(root, platform::ReplaceFileContents(root + "/", Pattern(9, 1)), EISDIR);
}

// SIGKILL cannot be caught, so no destructor or exit handler gets a chance to remove the temporary
// file. The unused parameter is there to fit the hook's signature.
void KillMyself(const std::string&) {
  raise(SIGKILL);
}

TEST(ReplaceFileContents, KilledBeforeTheRenameKeepsTheOlderFileAndTheNextWriteCleansUp) {
  ScratchFolder folder;
  const std::string root = folder.File("").substr(0, folder.File("").size() - 1);
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("older"), Pattern(4096, 9)), 0);
  // The hook is set in the child alone; the parent's later writes have to reach their rename.
  const pid_t writer = fork();
  if (writer == 0) {
    platform::SetBeforeRenameHook(KillMyself);
    platform::ReplaceFileContents(folder.File("older"), Pattern(8192, 5));
    // Reached only if the hook did not kill the child. _exit skips the destructors and exit
    // handlers inherited from the parent, so the child does not touch the scratch folder, and the
    // normal exit then fails the signal check below.
    _exit(0);
  }
  int status = 0;
  // Waiting also reaps the child, so its pid no longer names even a zombie when the next write has
  // to judge whether the writer is gone.
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_TRUE(FileBytes(folder.File("older")) == AsText(Pattern(4096, 9)));
  const Names left = FolderEntries(root);
  ASSERT_EQ(left.size(), 2u);
  // In name order '.' comes before 'o', so the leftover is the first entry and "older" the second.
  const std::string& abandoned = left[0];
  EXPECT_TRUE(abandoned.starts_with(".older.partial-" + std::to_string(writer) + "-")) << abandoned;
  // All 8192 bytes are there because the hook runs after the write and before the rename.
  EXPECT_TRUE(FileBytes(folder.File(abandoned)) == AsText(Pattern(8192, 5)))
      << "the killed writer's bytes were complete on the disk";

  // A temporary file of a process that still runs (pid 1) is its writer's own.
  const std::string living = ".older.partial-1-0";
  ASSERT_EQ(platform::ReplaceFileContents(folder.File(living), Pattern(3, 3)), 0);
  ASSERT_EQ(platform::ReplaceFileContents(folder.File("older"), Pattern(100, 6)), 0);
  EXPECT_TRUE(FileBytes(folder.File("older")) == AsText(Pattern(100, 6)));
  // The killed writer's file has gone and the one carrying pid 1 has stayed, so the cleanup goes
  // by the pid in the name and not by the prefix alone.
  EXPECT_EQ(FolderEntries(root), (Names{living, "older"}));
}

}  // namespace
