/*
 * Carries a file from an empty temporary to its final name. Begin creates the temporary and closes
 * it, the caller writes to it by path, and Commit syncs and renames it. A non-empty temporary_
 * means there is still a file for the destructor to remove.
 */
#include "print/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace print {

namespace {

std::string FolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

std::string SystemReason() {
  return std::strerror(errno);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, std::string temporary)
    : path_(std::move(path)), temporary_(std::move(temporary)) {}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : path_(std::move(other.path_)), temporary_(std::move(other.temporary_)) {
  // A moved-from string need not be empty; left as it was, the old object could delete the new
  // one's file.
  other.temporary_.clear();
}

AtomicFile::~AtomicFile() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

std::optional<AtomicFile> AtomicFile::Begin(const std::string& path, std::string* why) {
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.empty()) {
    *why = "output " + path + ": names a folder, not a file";
    return std::nullopt;
  }
  // For "out/a.png" this gives "out/.a.png.partial-XXXXXX", whose last six characters mkstemp
  // fills in.
  std::string pattern = FolderOf(path) + "/." + name + ".partial-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd < 0) {
    *why = "output " + path + ": cannot write in folder " + FolderOf(path) + " (" + SystemReason() +
           ")";
    return std::nullopt;
  }
  // mkstemp makes the file readable by its owner only; a print is an ordinary file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  ::close(fd);
  return AtomicFile(path, buffer.data());
}

bool AtomicFile::Commit(std::string* why) {
  // Reopened just for fsync, which must come before the rename so that the final name never
  // replaces an older file with unsynced contents.
  const int fd = ::open(temporary_.c_str(), O_RDONLY);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced || ::rename(temporary_.c_str(), path_.c_str()) != 0) {
    *why = "output " + path_ + ": " + SystemReason();
    return false;
  }
  temporary_.clear();
  return true;
}

}  // namespace print
