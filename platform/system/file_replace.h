// Replacing a file's contents so that the older file survives any failure: the bytes go to a
// temporary file beside the target, which is flushed to the disk and then renamed over it. A
// full disk, a file size limit or a crash before the rename leaves the older file as it was.
//
// Every file the program writes goes through here, whole (ReplaceFileContents) or written by
// a library under a name of its own (ReplacingFile). The temporary file is named
// ".NAME.partial-PID-N" in the target's folder: recognisable, and private to one writing
// process. Only a process killed between its write and its rename leaves one behind; the next
// replacement of the same target removes those of processes that no longer run.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

// Makes `path` hold exactly `bytes`. 0 when it does; otherwise the errno of the first step that
// failed, with `path` as it was before and no temporary file left. A symbolic link is followed:
// the file it names is replaced, the link stays. A new file gets the usual 0666 less the umask;
// a replaced one keeps its permissions. A device or pipe (/dev/stdout) is written into as it is.
int ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);

// The same replacement for a writer that opens the file itself: Begin makes the temporary file
// beside `path`, the writer writes TemporaryPath(), Commit flushes it to the disk and renames it
// over `path`. Left without a Commit (a failed write), it removes the temporary file.
class ReplacingFile {
 public:
  // Null with *error set (an errno) when the folder cannot take the temporary file.
  static std::optional<ReplacingFile> Begin(const std::string& path, int* error);
  ReplacingFile(ReplacingFile&& other) noexcept;
  ReplacingFile& operator=(ReplacingFile&&) = delete;
  ~ReplacingFile();

  const std::string& TemporaryPath() const { return temporary_; }
  // 0 once the target holds what was written; else the errno of the flush or the rename, the
  // target as it was and the temporary file removed.
  int Commit();

 private:
  friend int ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);
  ReplacingFile(std::string target, std::string temporary, bool inPlace);
  std::string target_;
  std::string temporary_;
  bool inPlace_;  // a device or pipe: written into as it is, nothing to rename
};

// A write beyond the process's file size limit fails with EFBIG instead of killing the process
// with SIGXFSZ. The writers here set this themselves; a program that writes files by other
// means calls it before them.
void IgnoreFileSizeSignal();

// For tests: called with the temporary file's path once it is complete on the disk, just before
// the rename. Null (the default) calls nothing.
using BeforeRenameHook = void (*)(const std::string& temporaryPath);
void SetBeforeRenameHook(BeforeRenameHook hook);

}  // namespace platform
