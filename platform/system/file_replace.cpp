// Temporary file, write, fsync, rename; and the clean-up of temporaries that a killed writer
// left behind.
#include "platform/system/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace platform {
namespace {

std::atomic<BeforeRenameHook> beforeRename{nullptr};
std::atomic<unsigned> temporaryCount{0};

// The folder part keeps its trailing '/' (empty for the current folder), so that folder + name
// is the path again.
struct Place {
  std::string folder;
  std::string name;
};

Place PlaceOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The file a symbolic link names, so that the rename replaces that file rather than the link.
std::string FollowedPath(const std::string& path) {
  struct stat status;
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string TemporaryPrefix(const Place& place) {
  return "." + place.name + ".partial-";
}

std::string TemporaryNameFor(const Place& place) {
  return place.folder + TemporaryPrefix(place) + std::to_string(getpid()) + "-" +
         std::to_string(temporaryCount.fetch_add(1));
}

// The process that wrote a temporary file of `prefix`, from the "PID-N" after the prefix; 0
// when `entry` is no such file.
pid_t WriterOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() <= prefix.size() || !entry.starts_with(prefix)) return 0;
  const std::string middle(entry.substr(prefix.size()));
  char* end = nullptr;
  const long pid = std::strtol(middle.c_str(), &end, 10);
  return pid > 0 && *end == '-' ? static_cast<pid_t>(pid) : 0;
}

void RemoveAbandonedTemporaries(const Place& place) {
  DIR* folder = opendir(place.folder.empty() ? "." : place.folder.c_str());
  if (folder == nullptr) return;
  const std::string prefix = TemporaryPrefix(place);
  while (const dirent* entry = readdir(folder)) {
    const pid_t writer = WriterOf(entry->d_name, prefix);
    if (writer != 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
      unlink((place.folder + entry->d_name).c_str());
    }
  }
  closedir(folder);
}

int WriteAll(int file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// A replaced file keeps who may read it; a failure here costs only that.
void KeepPermissions(int file, const std::string& target) {
  struct stat status;
  if (stat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    fchmod(file, status.st_mode & 07777);
  }
}

// The new contents are on the disk under the temporary name; this makes the new name durable.
// A failure is not reported: the target already holds the new contents.
void SyncFolder(const Place& place) {
  const int folder =
      open(place.folder.empty() ? "." : place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

// A device, pipe or socket cannot be renamed over: it takes the bytes themselves.
bool IsSpecialFile(const std::string& target) {
  struct stat status;
  return stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

int FlushToDisk(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return errno;
  const int error = fsync(file) == 0 ? 0 : errno;
  close(file);
  return error;
}

// Opens `path` for writing and writes all of `bytes`: 0 or the errno of the failure.
int WriteWhole(const std::string& path, int flags, std::span<const std::uint8_t> bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC | flags);
  if (file < 0) return errno;
  int error = WriteAll(file, bytes);
  if (close(file) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::optional<ReplacingFile> ReplacingFile::Begin(const std::string& path, int* error) {
  IgnoreFileSizeSignal();
  const std::string target = FollowedPath(path);
  const Place place = PlaceOf(target);
  if (place.name.empty()) {
    *error = path.empty() ? ENOENT : EISDIR;
    return std::nullopt;
  }
  if (IsSpecialFile(target)) return ReplacingFile(target, target, true);
  RemoveAbandonedTemporaries(place);
  std::string temporary = TemporaryNameFor(place);
  const int file =
      open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (file < 0) {
    *error = errno;
    return std::nullopt;
  }
  KeepPermissions(file, target);
  close(file);
  return ReplacingFile(target, std::move(temporary), false);
}

ReplacingFile::ReplacingFile(std::string target, std::string temporary, bool inPlace)
    : target_(std::move(target)), temporary_(std::move(temporary)), inPlace_(inPlace) {}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      inPlace_(other.inPlace_) {
  other.temporary_.clear();
}

ReplacingFile::~ReplacingFile() {
  if (!temporary_.empty() && !inPlace_) unlink(temporary_.c_str());
}

int ReplacingFile::Commit() {
  if (inPlace_) return 0;
  int error = FlushToDisk(temporary_);
  if (error == 0) {
    if (const BeforeRenameHook hook = beforeRename.load()) hook(temporary_);
    if (rename(temporary_.c_str(), target_.c_str()) != 0) error = errno;
  }
  if (error != 0) {
    unlink(temporary_.c_str());
  } else {
    SyncFolder(PlaceOf(target_));
  }
  temporary_.clear();
  return error;
}

int ReplaceFileContents(const std::string& path, std::span<const std::uint8_t> bytes) {
  int error = 0;
  std::optional<ReplacingFile> file = ReplacingFile::Begin(path, &error);
  if (!file) return error;
  error = WriteWhole(file->TemporaryPath(), file->inPlace_ ? 0 : O_TRUNC, bytes);
  if (error != 0) return error;
  return file->Commit();
}

void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] {
    // A handler the program installed itself is left alone.
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      signal(SIGXFSZ, SIG_IGN);
    }
  });
}

void SetBeforeRenameHook(BeforeRenameHook hook) {
  beforeRename.store(hook);
}

}  // namespace platform
