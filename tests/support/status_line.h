// The Main Window's status line as a test reads it: its text without the blanks that centre it.
#pragma once

#include <string>

#include "core/process_values.h"
#include "platform/window/inspect.h"

inline std::string StatusLineText() {
  platform::inspect::WindowInfo info;
  platform::inspect::Describe(StatusControl, &info);
  std::string text;
  for (char16_t c : info.title) text += static_cast<char>(c);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}
