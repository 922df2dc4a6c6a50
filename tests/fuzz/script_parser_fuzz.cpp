// The script parser on any text: it never reads out of bounds, numbers its lines in order,
// and what it parsed, written out again with every word quoted, parses to the same words.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "tools/script/script.h"

namespace {

std::string Quoted(const std::string& word) {
  std::string text = "\"";
  for (char c : word) {
    switch (c) {
      case '\t':
        text += "\\t";
        break;
      case '\n':
        text += "\\n";
        break;
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      default:
        text.push_back(c);
    }
  }
  return text + "\"";
}

std::string Written(const std::vector<ScriptLine>& lines) {
  std::string text;
  for (const ScriptLine& line : lines) {
    for (const std::string& word : line.words) text += Quoted(word) + " ";
    text += "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptLine> lines;
  std::string error;
  if (!ParseScript(text, &lines, &error)) {
    FUZZ_CHECK(error.rfind("line ", 0) == 0);
    return 0;
  }
  int previous = 0;
  for (const ScriptLine& line : lines) {
    FUZZ_CHECK(line.number > previous);
    FUZZ_CHECK(!line.words.empty());
    previous = line.number;
  }
  std::vector<ScriptLine> again;
  FUZZ_CHECK(ParseScript(Written(lines), &again, &error));
  FUZZ_CHECK(again.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FUZZ_CHECK(again[i].number == static_cast<int>(i) + 1);
    FUZZ_CHECK(again[i].words == lines[i].words);
  }
  return 0;
}
