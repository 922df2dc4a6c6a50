// Byte-for-byte goldens (logs, clipboard dumps, state files) and where they first part.
#include "tests/support/golden/compare_bytes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

// Gives no value when the file cannot be opened, so that an empty file, which gives an empty
// string, stays distinct from an absent one.
std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The line of `text` that holds byte `at`, without its newline, control and non-ASCII bytes
// written as \xNN so that the report stays one line.
std::string LineAround(const std::string& text, std::size_t at) {
  // The search starts before `at`, so a newline at `at` itself counts as the end of its line, not
  // the start of the next.
  const std::size_t newline = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
  const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
  // With no newline left, or `at` equal to the size, find gives npos and the line ends with the
  // text.
  const std::size_t end = std::min(text.find('\n', at), text.size());
  std::string shown = "\"";
  for (std::size_t i = start; i < end; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Quotes and backslashes are escaped too, so a \x in the report always marks an escaped byte.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      shown.push_back(static_cast<char>(c));
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return shown + "\"";
}

}  // namespace

GoldenResult CompareBytes(const std::string& expected, const std::string& actual) {
  const std::string name = std::filesystem::path(expected).filename().string();
  const auto want = ReadAll(expected);
  const auto got = ReadAll(actual);
  // When neither file can be read, the expected one is named.
  if (!want || !got) return {false, name + ": cannot read " + (want ? actual : expected) + "\n"};
  if (*want == *got) return {true, {}};
  // If one file is a prefix of the other, this is the shorter one's size: "ab" against "abc" gives
  // 2.
  const std::size_t at =
      std::mismatch(want->begin(), want->end(), got->begin(), got->end()).first - want->begin();
  const std::size_t lineStart = at == 0 ? std::string::npos : want->rfind('\n', at - 1);
  const std::size_t line = std::count(want->begin(), want->begin() + at, '\n') + 1;
  const std::size_t column = lineStart == std::string::npos ? at + 1 : at - lineStart;
  std::string report = name + ": differs from " + expected + " at byte " + std::to_string(at) +
                       " (line " + std::to_string(line) + ", column " + std::to_string(column) +
                       "); expected " + std::to_string(want->size()) + " bytes, actual " +
                       std::to_string(got->size()) + "\n";
  report += "  expected: " + LineAround(*want, at) + "\n";
  report += "  actual:   " + LineAround(*got, at) + "\n";
  return {false, report};
}
