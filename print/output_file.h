// The print files and their sidecars appear under their names whole or not at all, through the
// platform's replacing writer (platform::ReplacingFile), with the reasons said in the print
// tools' words.
#pragma once

#include <optional>
#include <string>

#include "platform/system/file_replace.h"

namespace print {

// The temporary file beside `path`; nullopt with *why set when the folder cannot take a file.
std::optional<platform::ReplacingFile> BeginOutputFile(const std::string& path, std::string* why);
// Puts what was written under `path`; false with *why set when it could not.
bool CommitOutputFile(platform::ReplacingFile& file, const std::string& path, std::string* why);

}  // namespace print
