// Replacing a file's contents so that the older file survives any failure: the bytes go to a
// temporary file beside the target, which is flushed to the disk and then renamed over it. A
// full disk, a file size limit or a crash before the rename leaves the older file as it was.
//
// Every file the program writes goes through here. The temporary file is named
// ".NAME.PID-N.partial" in the target's folder: recognisable, and private to one writing process.
// Only a process killed between its write and its rename leaves one behind; the next replacement
// of the same target removes those of processes that no longer run.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Makes `path` hold exactly `bytes`. 0 when it does; otherwise the errno of the first step that
// failed, with `path` as it was before and no temporary file left. A symbolic link is followed:
// the file it names is replaced, the link stays. A new file gets the usual 0666 less the umask;
// a replaced one keeps its permissions. A device or pipe (/dev/stdout) is written into as it is.
int ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes);

// A write beyond the process's file size limit fails with EFBIG instead of killing the process
// with SIGXFSZ. ReplaceFileContents sets this itself; a program that writes files by other means
// (logs) calls it before them.
void IgnoreFileSizeSignal();

// For tests: called with the temporary file's path once it is complete on the disk, just before
// the rename. Null (the default) calls nothing.
using BeforeRenameHook = void (*)(const std::string& temporaryPath);
void SetBeforeRenameHook(BeforeRenameHook hook);

}  // namespace platform
