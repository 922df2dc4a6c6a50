/*
 * Wraps the replacing writer's two steps, begin and commit, and turns their errno values into
 * sentences. The caller writes to the returned file in between, then commits it.
 */
#include "print/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace print {

std::optional<platform::ReplacingFile> BeginOutputFile(const std::string& path, std::string* why) {
  int error = 0;
  std::optional<platform::ReplacingFile> file = platform::ReplacingFile::Begin(path, &error);
  if (file) return file;
  if (error == EISDIR) {
    *why = "output " + path + ": names a folder, not a file";
  } else {
    // A bare file name has an empty parent path, so the message shows "." for the current folder.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    *why = "output " + path + ": cannot write in folder " +
           (parent.empty() ? std::string(".") : parent.string()) + " (" + std::strerror(error) +
           ")";
  }
  return std::nullopt;
}

bool CommitOutputFile(platform::ReplacingFile& file, const std::string& path, std::string* why) {
  const int error = file.Commit();
  if (error == 0) return true;
  *why = "output " + path + ": " + std::strerror(error);
  return false;
}

}  // namespace print
