// The log file's name and its text-mode line ends.
//
// Log files are "%sGUVKIT%d%d.LOG" of the start-up directory, the instance number and the
// Text Window index, with nothing between the two numbers, and store every line feed as
// carriage return and line feed, as a text-mode stream of the desktop does. They are appended
// to through platform::AppendingFile, so that everything logged is on its way to the disk as
// soon as it is written, even if the process is killed right after.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/appending_file.h"

namespace textwindow {

// The log file's path: `startDirectory` is the file system's bytes and stays as it is, so the
// file lands in that directory whatever characters its name has (a name too long for the file
// system fails to open rather than being cut into another).
inline std::string LogFilePath(const std::string& startDirectory, int instance, int index) {
  char fileName[40];
  std::snprintf(fileName, sizeof fileName, "GUVKIT%d%d.LOG", instance, index);
  return startDirectory + fileName;
}

// Appends `length` bytes of `text` with each line feed as carriage return and line feed. 0, or
// the errno of the append that failed.
inline int WriteLogText(platform::AppendingFile& file, const char* text, std::size_t length) {
  while (length > 0) {
    const void* lf = std::memchr(text, '\n', length);
    std::size_t plain = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text) : length;
    if (int error = file.Append(text, plain)) return error;
    if (!lf) return 0;
    if (int error = file.Append("\r\n", 2)) return error;
    text += plain + 1;
    length -= plain + 1;
  }
  return 0;
}

}  // namespace textwindow
