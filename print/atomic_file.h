// A file that appears under its name whole or not at all: written under a temporary name in
// the same folder and renamed over the name at the end, so a failed or killed run leaves any
// older file of that name as it was. (The rename is atomic because both names are in one
// folder, on one file system.)
#pragma once

#include <optional>
#include <string>

namespace print {

class AtomicFile {
 public:
  // Reserves the temporary name beside `path`; nullopt with *why set when the folder cannot
  // take a file.
  static std::optional<AtomicFile> Begin(const std::string& path, std::string* why);
  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&&) = delete;
  ~AtomicFile();  // removes the temporary file unless committed

  // Where to write the contents.
  const std::string& TemporaryPath() const { return temporary_; }
  // Flushes the written file to disk and renames it over the final name.
  bool Commit(std::string* why);

 private:
  AtomicFile(std::string path, std::string temporary);
  std::string path_;
  std::string temporary_;
};

}  // namespace print
