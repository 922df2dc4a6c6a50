// A file that grows by appends, each append safe from the end of the process the moment it
// returns: the bytes are copied into a shared mapping of the file, which puts them in the
// system's page cache at once. A process killed with SIGKILL loses nothing it appended, and an
// append costs a copy instead of a write(2) call (which would cost a log a quarter of the
// printing it records).
//
// The file is reserved ahead of the text (posix_fallocate, in steps of up to kMostReserved), so
// that a full disk or the file size limit shows as a failed append and never as SIGBUS on a
// mapped page. Closing cuts the reserve off, and so does CutAppendingReserves for a process that
// ends without closing its files; a killed process leaves it as NUL bytes after the text.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class AppendingFile {
 public:
  static constexpr std::uint64_t kMostReserved = 64 << 10;

  // Opens `path`, emptied first or, with `keep`, appending to what it holds; created when it is
  // not there. Null with errno set when it cannot be opened.
  static std::unique_ptr<AppendingFile> Open(const std::string& path, bool keep);
  ~AppendingFile();
  AppendingFile(const AppendingFile&) = delete;
  AppendingFile& operator=(const AppendingFile&) = delete;

  // 0 when all of `bytes` were appended; else the errno of the failure, with only a part (or
  // none) of them in the file.
  int Append(const char* bytes, std::size_t count);
  // Cuts the reserve off and closes the file: 0, or the errno of the first failure. The
  // destructor closes a file that is still open, without a word.
  int Close();

 private:
  AppendingFile(int file, std::uint64_t size);
  int Reserve(std::size_t count);
  int ReserveTo(std::uint64_t end);
  int MapAt(std::uint64_t offset);
  void Unmap();

  friend void CutAppendingReserves();

  int file_;
  // The text's length; read by CutAppendingReserves on whatever thread ends the process.
  std::atomic<std::uint64_t> size_;
  std::uint64_t reserved_;  // the file's length: the text and the reserve after it
  char* map_ = nullptr;     // kMapBytes of the file from mapStart_
  std::uint64_t mapStart_ = 0;
};

// Cuts the reserve off every file still open for appending, so that each holds just its text:
// for a process that is about to end without closing them (std::_Exit on a lost display).
void CutAppendingReserves();

}  // namespace platform
