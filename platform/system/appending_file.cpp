// Appends through a window of the file mapped shared, over a reserve taken ahead with
// posix_fallocate.
#include "platform/system/appending_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/system/file_replace.h"

namespace platform {
namespace {

// The mapped window: a multiple of the page size, so that every window's offset is one.
constexpr std::uint64_t kMapBytes = 1 << 20;
constexpr std::uint64_t kLeastReserved = 4096;

std::mutex openFilesLock;
std::vector<AppendingFile*> openFiles;

}  // namespace

std::unique_ptr<AppendingFile> AppendingFile::Open(const std::string& path, bool keep) {
  IgnoreFileSizeSignal();
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (keep ? 0 : O_TRUNC), 0666);
  if (file < 0) return nullptr;
  struct stat status;
  if (fstat(file, &status) != 0) {
    const int error = errno;
    close(file);
    errno = error;
    return nullptr;
  }
  return std::unique_ptr<AppendingFile>(
      new AppendingFile(file, static_cast<std::uint64_t>(status.st_size)));
}

AppendingFile::AppendingFile(int file, std::uint64_t size)
    : file_(file), size_(size), reserved_(size) {
  std::lock_guard lock(openFilesLock);
  openFiles.push_back(this);
}

AppendingFile::~AppendingFile() {
  if (file_ >= 0) Close();
}

int AppendingFile::Append(const char* bytes, std::size_t count) {
  if (int error = Reserve(count)) return error;
  std::uint64_t size = size_.load(std::memory_order_relaxed);
  while (count > 0) {
    if (map_ == nullptr || size >= mapStart_ + kMapBytes) {
      if (int error = MapAt(size - size % kMapBytes)) return error;
    }
    const std::size_t copied = std::min<std::uint64_t>(count, mapStart_ + kMapBytes - size);
    std::memcpy(map_ + (size - mapStart_), bytes, copied);
    size += copied;
    size_.store(size, std::memory_order_relaxed);
    bytes += copied;
    count -= copied;
  }
  return 0;
}

int AppendingFile::Close() {
  {
    std::lock_guard lock(openFilesLock);
    std::erase(openFiles, this);
  }
  Unmap();
  int error = ftruncate(file_, static_cast<off_t>(size_.load())) == 0 ? 0 : errno;
  if (close(file_) != 0 && error == 0) error = errno;
  file_ = -1;
  return error;
}

// The reserve grows with the file, up to kMostReserved at a time; where that much cannot be
// had, just what the append needs.
int AppendingFile::Reserve(std::size_t count) {
  const std::uint64_t needed = size_.load(std::memory_order_relaxed) + count;
  if (needed <= reserved_) return 0;
  const std::uint64_t step = std::clamp(reserved_, kLeastReserved, kMostReserved);
  if (needed < reserved_ + step && ReserveTo(reserved_ + step) == 0) return 0;
  return ReserveTo(needed);
}

int AppendingFile::ReserveTo(std::uint64_t end) {
  const int error =
      posix_fallocate(file_, static_cast<off_t>(reserved_), static_cast<off_t>(end - reserved_));
  if (error == 0) {
    reserved_ = end;
    return 0;
  }
  // A reservation that failed half-way gives back what it took.
  if (ftruncate(file_, static_cast<off_t>(reserved_)) != 0) return errno;
  return error;
}

int AppendingFile::MapAt(std::uint64_t offset) {
  Unmap();
  void* map = mmap(nullptr, kMapBytes, PROT_READ | PROT_WRITE, MAP_SHARED, file_,
                   static_cast<off_t>(offset));
  if (map == MAP_FAILED) return errno;
  map_ = static_cast<char*>(map);
  mapStart_ = offset;
  return 0;
}

void CutAppendingReserves() {
  std::lock_guard lock(openFilesLock);
  for (const AppendingFile* file : openFiles) {
    ftruncate(file->file_, static_cast<off_t>(file->size_.load(std::memory_order_relaxed)));
  }
}

void AppendingFile::Unmap() {
  if (map_ != nullptr) munmap(map_, kMapBytes);
  map_ = nullptr;
}

}  // namespace platform
