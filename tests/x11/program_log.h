// The log a test's user program writes as it goes: what a person did reaches the program on
// its next poll, and the program says so in its log.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/eventually.h"

namespace x11test {

inline std::string LogText(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

inline bool Logged(const std::string& path, const std::string& line) {
  std::istringstream in(LogText(path));
  for (std::string read; std::getline(in, read);)
    if (read == line) return true;
  return false;
}

// Waits for the program to log `line`; the failure shows the whole log.
inline ::testing::AssertionResult LogsWithin(const std::string& path, const std::string& line,
                                             std::chrono::seconds limit) {
  if (Eventually([&] { return Logged(path, line); }, limit, std::chrono::milliseconds(20)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << line << "\" in the log:\n" << LogText(path);
}

}  // namespace x11test
