// The log file's name and its text-mode line ends.
//
// Log files are "%sGUVKIT%d%d.LOG" of the start-up directory, the instance number and the
// Text Window index, with nothing between the two numbers, and store every line feed as
// carriage return and line feed, as a text-mode stream of the desktop does.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace textwindow {

// The log file's path: `startDirectory` is the file system's bytes and stays as it is, so the
// file lands in that directory whatever characters its name has (a name too long for the file
// system fails to open rather than being cut into another).
inline std::string LogFilePath(const std::string& startDirectory, int instance, int index) {
  char fileName[40];
  std::snprintf(fileName, sizeof fileName, "GUVKIT%d%d.LOG", instance, index);
  return startDirectory + fileName;
}

// Writes `length` bytes of `text` with each line feed as carriage return and line feed.
inline void WriteLogText(std::FILE* file, const char* text, std::size_t length) {
  while (length > 0) {
    const void* lf = std::memchr(text, '\n', length);
    std::size_t plain = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text) : length;
    std::fwrite(text, 1, plain, file);
    if (!lf) return;
    std::fwrite("\r\n", 1, 2, file);
    text += plain + 1;
    length -= plain + 1;
  }
}

}  // namespace textwindow
