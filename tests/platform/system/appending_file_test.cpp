// Appends that survive the process: what a killed process appended is in the file, Close leaves
// just the text, a full disk and the file size limit fail the append (never SIGBUS) and keep
// what came before.
#include "platform/system/appending_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "tests/support/failing_disk.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace {

using platform::AppendingFile;

std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// Appends `text` in pieces of `piece` bytes; the first failure's errno, or 0.
int AppendInPieces(AppendingFile& file, const std::string& text, std::size_t piece) {
  for (std::size_t at = 0; at < text.size(); at += piece) {
    if (int error = file.Append(text.data() + at, std::min(piece, text.size() - at))) return error;
  }
  return 0;
}

TEST(AppendingFile, CloseLeavesJustTheTextAndKeepAppendsToIt) {
  ScratchFolder folder;
  const std::string path = folder.File("log");
  // Past the reserve's steps and the mapped window's end.
  const std::string first = Lines(200000);
  ASSERT_GT(first.size(), std::size_t{2} << 20);
  auto file = AppendingFile::Open(path, false);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(AppendInPieces(*file, first, 13), 0);
  ASSERT_EQ(file->Close(), 0);
  EXPECT_TRUE(FileBytes(path) == first);
  file = AppendingFile::Open(path, true);
  ASSERT_EQ(file->Append("more", 4), 0);
  file.reset();
  EXPECT_TRUE(FileBytes(path) == first + "more");
  file = AppendingFile::Open(path, false);
  ASSERT_EQ(file->Close(), 0);
  EXPECT_EQ(FileBytes(path), "") << "opened without keep, the file starts empty";
  EXPECT_EQ(AppendingFile::Open(folder.File("none/log"), false), nullptr);
  EXPECT_EQ(errno, ENOENT);
}

TEST(AppendingFile, WhatAKilledProcessAppendedIsInTheFile) {
  ScratchFolder folder;
  const std::string path = folder.File("log");
  const std::string text = Lines(1000);
  const pid_t writer = fork();
  if (writer == 0) {
    auto file = AppendingFile::Open(path, false);
    if (file == nullptr || AppendInPieces(*file, text, 7) != 0) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before it was killed";
  const std::string left = FileBytes(path);
  ASSERT_GE(left.size(), text.size());
  EXPECT_TRUE(left.compare(0, text.size(), text) == 0) << "the appended text was lost";
  EXPECT_EQ(left.find_first_not_of('\0', text.size()), std::string::npos)
      << "after the text only the reserve, as NUL bytes";
  EXPECT_LE(left.size() - text.size(), AppendingFile::kMostReserved);
}

// The text appended before the failure stays, whole.
void ExpectFailedAppendKeepsTheText(const std::string& path, int expected, rlim_t limit) {
  auto file = AppendingFile::Open(path, false);
  ASSERT_NE(file, nullptr);
  const std::string text = Lines(100000);
  int error = 0;
  std::size_t appended = 0;
  {
    std::optional<FileSizeLimit> lowered;
    if (limit != 0) lowered.emplace(limit);
    for (; appended < text.size() && error == 0; appended += 10) {
      error = file->Append(text.data() + appended, 10);
    }
  }
  EXPECT_EQ(error, expected) << strerrordesc_np(error);
  appended -= 10;
  EXPECT_GT(appended, std::size_t{0});
  file.reset();
  EXPECT_TRUE(FileBytes(path) == text.substr(0, appended)) << FileBytes(path).size();
}

TEST(AppendingFile, OnAFullDiskTheAppendFails) {
  SmallTmpfs disk(64 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
  ExpectFailedAppendKeepsTheText(disk.File("log"), ENOSPC, 0);
}

TEST(AppendingFile, BeyondTheFileSizeLimitTheAppendFailsAndTheProcessLives) {
  ScratchFolder folder;
  // Below the first reserve's step: the appends go on up to the limit itself.
  ExpectFailedAppendKeepsTheText(folder.File("log"), EFBIG, 1000);
  EXPECT_EQ(FileBytes(folder.File("log")).size(), 1000u);
}

}  // namespace
